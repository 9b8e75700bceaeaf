// The allowed values of the declaration's choices with the texts they are
// shown with: the federal states, the distribution keys, the time-share and
// distribution modes of the general data, and the partner's choices. The
// window's radio buttons and lists, the variable list of the command line
// and its refusal messages read them from the host's text registry.

#include "gef0060.h"
#include "lookup.h"
#include "vartexte.h"

namespace {

/// The distribution keys (`Aufteilungsart`) with the texts of the key lists.
QList<VariablenAuswahl> schluessel()
{
    QList<VariablenAuswahl> auswahl;
    for (int art = 100; art <= 104; ++art)
        auswahl.append({art, Gef0060_::schluesselText(art)});
    return auswahl;
}

/// The states of the general data: 0 until a state is chosen.
QList<VariablenAuswahl> bundeslaenderDerAllgemeinenAngaben()
{
    return QList<VariablenAuswahl>{{0, QStringLiteral("nicht gewählt")}} + rsStaatInfoList::GetBundeslandAuswahl();
}

VariablenText auswahl(const char* variable, const QList<VariablenAuswahl>& werte)
{
    return {QString::fromLatin1(variable), QString(), werte};
}

const VariablenTexte g_allgemeineDaten(
    QStringLiteral("Gef0001_"),
    {auswahl("gef1_Bundesland", bundeslaenderDerAllgemeinenAngaben()),
     auswahl("gef1_PrivatBundesland", bundeslaenderDerAllgemeinenAngaben()),
     auswahl("gef1_ZeitanteilBerechnungsArt",
             {{140, QStringLiteral("nach Tagen")}, {141, QStringLiteral("nach vollen Monaten")}}),
     auswahl("gef1_VerteilungsArt", {{142, QStringLiteral("nach dem allgemeinen Schlüssel")},
                                     {143, QStringLiteral("abweichend vom allgemeinen Schlüssel")}})});

const VariablenTexte g_beteiligter(
    QStringLiteral("Gef0004a_"),
    {auswahl("gef4a_Bundesland", rsStaatInfoList::GetBundeslandAuswahl()),
     auswahl("gef4a_AnderesBundesland", rsStaatInfoList::GetBundeslandAuswahl()),
     auswahl("gef4a_PrivatOderBetriebsvermoegen",
             {{122, QStringLiteral("Privatvermögen")}, {123, QStringLiteral("Betriebsvermögen")}})});

const VariablenTexte g_verteilungsschluessel(QStringLiteral("Gef0008_"), {auswahl("gef8_Aufteilungsart", schluessel())});

const VariablenTexte g_anteilszeitraeume(QStringLiteral("Gef0060_"), {auswahl("gef60_art", schluessel())});

} // namespace

// The texts of the per-partner tables' dialogs: the table and its columns,
// titled from each class's record, and the amount fields of the tables that
// hold an amount of their own.

#include "gefsummen.h"
#include "gefverteilung.h"
#include "vartexte.h"

namespace {

// The label is read as UTF-8, which the umlauts, the section signs and the typographic characters
// in the literals below need.
VariablenText text(const QString& variable, const char* label) { return {variable, QString::fromUtf8(label), {}}; }

/// The labels of columns 2 to 5 of a family.
struct Spaltentitel {
    // Entry i labels column i + 2, so the strings must follow the column order of the family's
    // record.
    const char* spalte[4];
};

const Spaltentitel kVerteilung = {{"Berechneter Betrag", "Manuell", "Manueller Betrag", "Quote"}};
// The dialog hides columns 3 to 5 while the time share is 0, so that of these four labels only the
// first is then seen.
const Spaltentitel kZeitanteil = {{"Betrag (1. Wirtschaftsjahr)", "davon zeitanteilig\n(1. Wirtschaftsjahr)",
                                   "Betrag (2. Wirtschaftsjahr)", "davon zeitanteilig\n(2. Wirtschaftsjahr)"}};
const Spaltentitel kTeileinkunft = {{"Gewinne nach dem Teileinkünfteverfahren", "davon 40 % steuerfrei", "Gewinne",
                                     "Pauschaler Betriebsausgabenabzug"}};
const Spaltentitel kVeraeusserung = {{"Vermögen der Ergänzungsbilanz", "Gewinn der Sonderbilanz",
                                      "Zeitpunkt der Veräußerung des ganzen Anteils",
                                      "Zeitpunkt der Veräußerung eines Teilanteils"}};

// Files the labels under the bare column variables, without "[i]", because the dialog looks them
// up by spaltenVariable, which gives the name without an index. For Gef0290_ column 5 takes
// titel.spalte[3], so gef290_Berechneter_Anteil is labelled "Quote".
void melde(const GefTabellenArt& art, const char* const (&spalten)[6], const Spaltentitel& titel, const char* was,
           bool mitBetrag)
{
    QList<VariablenText> t = {
        text(QStringLiteral("tabellenDaten"), was),
        text(QLatin1String(spalten[0]), "Nr."),
        text(QLatin1String(spalten[1]), "Beteiligter"),
    };
    for (int c = 2; c < 6; ++c)
        t.append(text(QLatin1String(spalten[c]), titel.spalte[c - 2]));
    // All three amount labels are filed together. The last two concern variables that initVars
    // declares only where the record sets korrektur, as Gef0493_ does.
    if (mitBetrag) {
        t.append(text(QStringLiteral("Verteilungsbetrag"), "Zu verteilender Betrag"));
        t.append(text(QStringLiteral("Abweichend"), "Abweichender Betrag"));
        t.append(text(QStringLiteral("VerteilungsbetragAbweichend"), "Abweichend zu verteilender Betrag"));
    }
    VariablenTexte(QLatin1String(art.klassenname), t);
}

void melde(const GefSummenArt& a, const Spaltentitel& titel, const char* was)
{
    melde(a.rahmen, a.spalten, titel, was, false);
}

// The amount labels follow the record's own flag: tables that read their amount from the parent
// form get none.
void melde(const GefVerteilungsArt& a, const char* was) { melde(a.rahmen, a.spalten, kVerteilung, was, a.verteilungsbetrag); }

bool registriere()
{
    melde(Gef0134_::ART, kTeileinkunft, "Teileinkünfte aus Ergänzungsbilanzen je Beteiligten");
    melde(Gef0135_::ART, kTeileinkunft, "Teileinkünfte aus Sonderbilanzen je Beteiligten");
    melde(Gef0144_::ART, kTeileinkunft, "Teileinkünfte aus Buchwertabgängen je Beteiligten");
    melde(Gef0145_::ART, kTeileinkunft, "Teileinkünfte aus Veräußerungsgewinnen je Beteiligten");
    melde(Gef0152_::ART, kVeraeusserung, "Ergänzungs- und Sonderbilanzen je Beteiligten");
    melde(Gef0160_::ART, kZeitanteil, "Sondereinnahmen und -ausgaben je Beteiligten");
    melde(Gef0525_::ART, kZeitanteil, "Sondereinnahmen und -ausgaben je Beteiligten");
    melde(Gef0190_::ART, "Abweichende Verteilung des Gewinns je Beteiligten");
    // Under the letting form the table distributes part of the surplus.
    VariablenTexte(QStringLiteral("Gef0190_/VV"),
                   {text(QStringLiteral("tabellenDaten"), "Abweichende Verteilung des Überschusses je Beteiligten")});
    melde(Gef0191_::ART, "Abweichende Verteilung der Teileinkünfte je Beteiligten");
    melde(Gef0192_::ART, "Abweichende Verteilung der Einkünfte nach § 8b KStG je Beteiligten");
    melde(Gef0193_::ART, "Abweichende Verteilung der Teileinkünfte aus Veräußerung je Beteiligten");
    melde(Gef0194_::ART, "Abweichende Verteilung der Einkünfte nach § 8b KStG aus Veräußerung je Beteiligten");
    // These eleven records all hold an amount of their own, so each also receives the amount
    // labels.
    for (const GefVerteilungsArt* a : {&Gef0290_::ART, &Gef0291_::ART, &Gef0292_::ART, &Gef0390_::ART, &Gef0391_::ART,
                                       &Gef0490_::ART, &Gef0491_::ART, &Gef0492_::ART, &Gef0493_::ART, &Gef0590_::ART,
                                       &Gef0690_::ART})
        melde(*a, "Verteilung je Beteiligten");
    return true;
}

// Registration runs during static initialisation, and the distribution records it reads are
// defined in another source file. The order between source files is not fixed, so the records must
// stay constant-initialised; one that needed code at start-up could still be zero here.
const bool g_registriert = registriere();

} // namespace

/*
 * Keeps a company's tax office and tax number, checks them against each other and against the list
 * of offices, and lets the user edit them in a dialog. The data object keeps the tax number as
 * typed and derives the 13-digit ELSTER form whenever it is needed; checking, printing and form
 * output all start from that conversion. Edits pass through postEditDB, which fills gaps from the
 * office list, and through postEditGui, which refills the dialog's list of offices. Global objects
 * at the end register the data class and the dialog by name during static initialisation.
 */
#include "finanzamtsdaten.h"

#include "dlg_controls.h"
#include "form.h"
#include "global.h"
#include "lookup.h"
#include "lookup_intern.h"
#include "msg.h"
#include "registry.h"

#include <QFormLayout>
#include <QLabel>

namespace {

bool istLand(int land) { return land >= 1 && land <= 16; }

QString landName(int land)
{
    const lookup_intern::Bundesland* l = lookup_intern::bundesland(land);
    return l ? QString::fromUtf8(l->name) : QString();
}

/// The layout of a state's tax numbers as a person types it: "99 999 99999".
QString eingabeAufbau(int land)
{
    // The formatter quotes its blanks, so 99' '999' '99999 becomes 99 999 99999 for display in a
    // message.
    QString muster = NOX_Steuernummer::getFormatter(land, 0, QString());
    muster.replace(QStringLiteral("' '"), QStringLiteral(" "));
    return muster;
}

QString inAnfuehrung(const QString& text) { return QStringLiteral("„%1“").arg(text); }

} // namespace

// ---------------------------------------------------------------------------
// Data object

Ad0031_::Ad0031_()
{
    setClassName(QStringLiteral("Ad0031_"));
    init();
    Clear(0);
}

Ad0031_::Ad0031_(int, int, int, int) : Ad0031_() {}

// A list that is already filled returns its count at once, so the variables are not declared
// twice. postEditDB and the dialog's getControl calls use the same names as strings; renaming one
// here means renaming it there too.
int Ad0031_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("ad31_Bundesland"), DatenTyp(ad31_Bundesland), 100);
    declare(QStringLiteral("ad31_FANr"), DatenTyp(ad31_FANr), 101);
    declare(QStringLiteral("ad31_Finanzamt"), DatenTyp(ad31_Finanzamt), 102);
    declare(QStringLiteral("ad31_Steuernummer"), DatenTyp(ad31_Steuernummer), 103);
    return varCount();
}

int Ad0031_::Clear(int mode)
{
    const int ergebnis = DatenBase::Clear(mode);
    ad31_Bundesland = BUNDESLAND_KEINES;
    ad31_FANr = 0;
    ad31_Finanzamt.clear();
    ad31_Steuernummer.clear();
    return ergebnis;
}

// A state outside 1 to 16 goes into the conversion as BUNDESLAND_KEINES. The result has not been
// validated yet: pruefung needs this raw form to tell a wrong layout (empty result) from a wrong
// check digit.
QString Ad0031_::umgewandelt() const
{
    const int land = istLand(ad31_Bundesland) ? ad31_Bundesland : BUNDESLAND_KEINES;
    return NOX_Steuernummer::ConvertSTNRToElster(ad31_Steuernummer.trimmed(), 0, int(ad31_FANr), 0, land, 1);
}

// Empty unless the converted number passes checkSteuernummer, so callers can treat a non-empty
// result as a valid number.
QString Ad0031_::elsterSteuernummer() const
{
    const QString elster = umgewandelt();
    return NOX_Steuernummer::checkSteuernummer(elster) == NOX_Steuernummer::STNR_GUELTIG ? elster : QString();
}

// A valid number is converted to ELSTER form and back, which gives it the printed layout however
// it was typed. If either step yields nothing, the typed text is returned trimmed, so the user's
// input still appears.
QString Ad0031_::gedruckteSteuernummer() const
{
    const QString elster = elsterSteuernummer();
    const QString gedruckt = elster.isEmpty() ? QString() : NOX_Steuernummer::ConvertElsterToSTNR(elster, 0);
    return gedruckt.isEmpty() ? ad31_Steuernummer.trimmed() : gedruckt;
}

// A typed name takes precedence over the one in the list. The result is empty if neither exists.
QString Ad0031_::finanzamtsname() const
{
    if (!ad31_Finanzamt.trimmed().isEmpty())
        return ad31_Finanzamt.trimmed();
    Finanzamt amt;
    return ad31_FANr != 0 && Finanzamtliste(0).GetAdresse(int(ad31_FANr), amt) ? amt.name : QString();
}

// Returns the message for the first fault found, or an empty text if there is none. The order
// matters: the office is checked first, then the number's layout and check digit, and last whether
// number, state and office agree. An empty tax number ends the check without a fault, so an office
// alone, or no entry at all, is accepted.
QString Ad0031_::pruefung() const
{
    const Finanzamtliste liste(0);
    const bool mitLand = istLand(ad31_Bundesland);
    Finanzamt amt;
    if (ad31_FANr != 0) {
        if (!liste.GetAdresse(int(ad31_FANr), amt))
            return QStringLiteral("Ein Finanzamt mit der Nummer %1 gibt es nicht.").arg(ad31_FANr);
        if (mitLand && amt.state != ad31_Bundesland)
            return QStringLiteral("Das Finanzamt %1 liegt nicht in %2, sondern in %3.")
                .arg(ad31_FANr)
                .arg(landName(ad31_Bundesland), landName(amt.state));
    }
    const QString stnr = ad31_Steuernummer.trimmed();
    if (stnr.isEmpty())
        return QString();
    const QString elster = umgewandelt();
    // An empty conversion means the text fits no known layout. Without a state the layout cannot
    // be determined, so the user is asked for the state first; otherwise the message shows the
    // layout expected there.
    if (elster.isEmpty()) {
        if (!mitLand)
            return QStringLiteral("Bitte wählen Sie das Bundesland des Finanzamts: die Steuernummer %1 wird im "
                                  "Aufbau ihres Bundeslands eingegeben (oder 13-stellig).")
                .arg(inAnfuehrung(stnr));
        return QStringLiteral("Die Steuernummer %1 hat nicht den Aufbau der Steuernummern in %2 (%3).")
            .arg(inAnfuehrung(stnr), landName(ad31_Bundesland), eingabeAufbau(ad31_Bundesland));
    }
    switch (NOX_Steuernummer::checkSteuernummer(elster)) {
    case NOX_Steuernummer::STNR_GUELTIG:
        break;
    case NOX_Steuernummer::STNR_PRUEFZIFFER:
        return QStringLiteral("Die Prüfziffer der Steuernummer %1 stimmt nicht: bitte prüfen Sie die Steuernummer.")
            .arg(inAnfuehrung(stnr));
    case NOX_Steuernummer::STNR_KEINE_NULL:
        return QStringLiteral("Die Steuernummer %1 ist ungültig: in der 13-stelligen Form ist die fünfte Ziffer 0.")
            .arg(inAnfuehrung(stnr));
    default:
        return QStringLiteral("Die Steuernummer %1 gehört zu keinem Bundesland.").arg(inAnfuehrung(stnr));
    }
    // The first four digits of the 13-digit form are the office number: a number beginning with
    // 5133 belongs to office 5133. The lookup below overwrites amt, so from here on it describes
    // the number's office, not the chosen one.
    const int amtDerNummer = elster.left(4).toInt();
    if (!liste.GetAdresse(amtDerNummer, amt))
        return QStringLiteral("Die Steuernummer %1 nennt das Finanzamt %2, das es nicht gibt.")
            .arg(inAnfuehrung(stnr))
            .arg(amtDerNummer);
    if (mitLand && amt.state != ad31_Bundesland)
        return QStringLiteral("Die Steuernummer %1 gehört zu einem Finanzamt in %2, gewählt ist %3.")
            .arg(inAnfuehrung(stnr), landName(amt.state), landName(ad31_Bundesland));
    if (ad31_FANr != 0 && amtDerNummer != int(ad31_FANr))
        return QStringLiteral("Die Steuernummer %1 gehört zum Finanzamt %2, gewählt ist das Finanzamt %3.")
            .arg(inAnfuehrung(stnr))
            .arg(amtDerNummer)
            .arg(ad31_FANr);
    return QString();
}

// Fills only what is still open: a chosen state and a typed name are kept, even if they contradict
// the office. pruefung reports a contradicting state later. An unknown office changes nothing.
void Ad0031_::uebernimmLandDesAmts()
{
    Finanzamt amt;
    if (ad31_FANr == 0 || !Finanzamtliste(0).GetAdresse(int(ad31_FANr), amt))
        return;
    if (!istLand(ad31_Bundesland))
        ad31_Bundesland = amt.state;
    // The list names an office by its number where it knows no name: that
    // is no name to enter.
    if (ad31_Finanzamt.trimmed().isEmpty() && amt.name != QString::number(amt.number))
        ad31_Finanzamt = amt.name;
}

// Editing the office brings in its state and name. Editing the tax number while no office is
// chosen works the other way round: the office is read from the number, then its state and name
// follow. An office already chosen is not replaced, and an invalid number sets nothing because
// elsterSteuernummer returns an empty text for it.
int Ad0031_::postEditDB(const QString& name, const int&)
{
    if (name == QLatin1String("ad31_FANr") || name == QLatin1String("ad31_Finanzamt.Beide")) {
        uebernimmLandDesAmts();
    } else if (name == QLatin1String("ad31_Steuernummer") && ad31_FANr == 0) {
        const QString elster = elsterSteuernummer();
        Finanzamt amt;
        if (!elster.isEmpty() && Finanzamtliste(0).GetAdresse(elster.left(4).toInt(), amt)) {
            // Must be set before the call below, which returns at once while the office number is
            // 0.
            ad31_FANr = unsigned(amt.number);
            uebernimmLandDesAmts();
        }
    }
    return 1;
}

int Ad0031_::Formular(FormularType&)
{
    GlobalInst* g = GetGlobal();
    const QString steuernummer = gedruckteSteuernummer();
    g->setFormInfo(QStringLiteral("GEF_Name1"), QString());
    g->setFormInfo(QStringLiteral("GEF_Vorname1"), QString());
    g->setFormInfo(QStringLiteral("GEF_Finanzamt"), finanzamtsname());
    // Number 0 means no office and is passed on as an empty text, not as "0".
    g->setFormInfo(QStringLiteral("FinanzamtNr"), ad31_FANr != 0 ? QString::number(ad31_FANr) : QString());
    g->setFormInfo(QStringLiteral("GEF_Steuernummer"), steuernummer);
    g->setFormInfo(QStringLiteral("ElsterSteuernummer"), elsterSteuernummer());
    g->setFormInfo(QStringLiteral("Steuernummer"), steuernummer);
    return 0;
}

// ---------------------------------------------------------------------------
// Dialog

Ad0031::Ad0031(QWidget* parent, const zResId& res) : zWinDialog(parent, res)
{
    setWindowTitle(QStringLiteral("Finanzamt und Steuernummer der Gesellschaft"));
}

void Ad0031::initDatenZeiger()
{
    m_daten = dynamic_cast<Ad0031_*>(GetEditDatenPtr());
    // The control is replaced only if it is not a combo box yet, so a repeated call keeps the
    // existing one. If the replacement fails, the new box is deleted, as it would otherwise stay
    // in the dialog as a stray child.
    if (!qobject_cast<rsComboBox*>(getControl(QStringLiteral("ad31_Bundesland")))) {
        auto* laender = new rsComboBox(this);
        laender->fillItemData(QList<QPair<QString, int>>{{QStringLiteral("Bitte auswählen..."), BUNDESLAND_KEINES}}
                              + rsStaatInfoList::GetBundeslandList());
        if (!replaceControlInLayout(laender, QStringLiteral("ad31_Bundesland")))
            delete laender;
    }
    m_aemter = qobject_cast<rsComboBox*>(getControl(QStringLiteral("ad31_FANr")));
    if (!m_aemter) {
        m_aemter = new rsComboBox(this);
        if (!replaceControlInLayout(m_aemter, QStringLiteral("ad31_FANr"))) {
            delete m_aemter;
            // Cleared after the delete so that fuelleAemter skips the list instead of using a
            // dangling pointer.
            m_aemter = nullptr;
        }
    }
    fuelleAemter();

    const QPair<const char*, const char*> beschriftungen[] = {{"ad31_Bundesland", "Bundesland"},
                                                             {"ad31_FANr", "Finanzamtsnummer"},
                                                             {"ad31_Finanzamt", "Finanzamt"},
                                                             {"ad31_Steuernummer", "Steuernummer"}};
    // The captions are set after the replacements, because labelForField has to be asked about the
    // widget that is now in the layout. It returns null in a form that does not contain the field,
    // so every form layout can be tried.
    const QList<QFormLayout*> formen = findChildren<QFormLayout*>();
    for (const auto& b : beschriftungen) {
        QWidget* feld = getControl(QLatin1String(b.first));
        for (QFormLayout* form : formen)
            if (auto* label = qobject_cast<QLabel*>(feld ? form->labelForField(feld) : nullptr))
                label->setText(QString::fromUtf8(b.second));
    }
}

// Only drops the pointers and deletes nothing. Afterwards fuelleAemter returns at once and
// allowedToClick no longer runs the check.
void Ad0031::resetDatenZeiger()
{
    m_daten = nullptr;
    m_aemter = nullptr;
}

// Lists the offices for the data object's current state. An entry reads "5133 Musterstadt", or
// just "5133" if the list has only the number as its name; the entry's value is the office number
// in both cases.
void Ad0031::fuelleAemter()
{
    if (!m_aemter || !m_daten)
        return;
    QList<QPair<QString, int>> eintraege;
    for (const Finanzamt& amt : Finanzamtliste(0).aemter(m_daten->ad31_Bundesland)) {
        const QString nummer = QString::number(amt.number);
        eintraege.append(qMakePair(amt.name == nummer ? nummer : nummer + QLatin1Char(' ') + amt.name, amt.number));
    }
    m_aemter->fillItemData(eintraege);
    m_aemter->setToDefault();
}

// An edit of the office name is left out because postEditDB changes neither state nor office for
// it, so the list would stay the same.
int Ad0031::postEditGui(const QString& name)
{
    // The state may have changed: by choice, or taken from the office.
    if (name != QLatin1String("ad31_Finanzamt"))
        fuelleAemter();
    return zWinDialog::postEditGui(name);
}

// Button 900 is refused while pruefung reports a fault, and its message is shown. Other buttons,
// and a dialog without a data object, go straight to the base class.
bool Ad0031::allowedToClick(int id)
{
    if (id == 900 && m_daten) {
        const QString fehler = m_daten->pruefung();
        if (!fehler.isEmpty()) {
            rsError(this, fehler, false, QStringLiteral("Fehler"), BoxStil::Fehler);
            return false;
        }
    }
    return zWinDialog::allowedToClick(id);
}

// ---------------------------------------------------------------------------
// Registration: the host's class and its dialog are known from the moment
// the host's GUI layer is loaded.

namespace {
zWinDialog* erzeugeAd0031(QWidget* parent, int resId) { return new Ad0031(parent, zResId(resId)); }

// The constructor does the registering, so defining the global object is enough. The data class is
// registered with the trailing underscore, the dialog below without it.
struct RegistriereFinanzamtsdaten {
    RegistriereFinanzamtsdaten() { HostRegistry::addHostClass(QStringLiteral("Ad0031_"), &rsDatenBaseBuild<Ad0031_>); }
} g_registriereFinanzamtsdaten;

const rsAddBuildList g_dialogAd0031(QStringLiteral("Ad0031"), &erzeugeAd0031);
} // namespace

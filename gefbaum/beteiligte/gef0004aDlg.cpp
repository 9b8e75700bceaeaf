/*
 * Keeps one partner's record consistent while the user edits it, above all the link between
 * federal state, tax office and tax number. When the dialog is bound, the record pointer is set
 * first, then the choice lists replace the plain controls, then the control pointers are looked
 * up. After showing, the current values are stored in the "Alt" fields. Each edit handler finds
 * the new value already in the record, compares it with its "Alt" twin, and either accepts the
 * change, dropping office data that no longer fit, or restores the old value. It then stores the
 * outcome as the next basis of comparison.
 */
#include "gef0004aDlg.h"

#include "dlg_controls.h"
#include "dlg_format.h"
#include "dlghilfe.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gefbaum.h"
#include "lookup.h"
#include "msg.h"
#include "steuer.h"

namespace {

// Control ids of the dialog (the control ids of the variables).
constexpr int ID_PLZ = 103;
constexpr int ID_LAUFENDE_NUMMER = 108;
constexpr int ID_ANDERES_BUNDESLAND_SCHALTER = 118;
constexpr int ID_ANDERES_BUNDESLAND = 119;
constexpr int ID_FINANZAMT = 120;
constexpr int ID_BUNDESLAND = 121;
// This id is also a data value: gef4a_PrivatOderBetriebsvermoegen holds the id of the chosen radio
// button and defaults to 122 in the record, so renumbering the control would change the meaning of
// the field.
constexpr int ID_PRIVATVERMOEGEN = 122;
constexpr int ID_BETRIEBSVERMOEGEN = 123;
constexpr int ID_WOHNT_IM_AUSLAND = 130;
constexpr int ID_HAUSNUMMER = 170;
constexpr int ID_LOESCHEN = 902;

// The text is a function-local static, built at the first call, so the returned reference stays
// valid for the rest of the program.
const QString& textPlzFrage()
{
    static const QString t = QStringLiteral(
        "Durch die Änderung der Postleitzahl ergibt sich ein neues Bundesland, dadurch werden die bisherige "
        "Steuernummer des Beteiligten und die bisherigen Finanzamtsdaten des Beteiligten gelöscht. Wollen Sie "
        "dennoch eine neue Postleitzahl wählen?");
    return t;
}

const QString& textBundeslandFrage()
{
    static const QString t = QStringLiteral(
        "Sie haben ein neues Bundesland gewählt, dadurch werden die Steuernummer und die Finanzamtsdaten ungültig "
        "und gelöscht. Wollen Sie dennoch ein neues Bundesland wählen?");
    return t;
}

} // namespace

Gef0004a::Gef0004a(QWidget* parent, const zResId& res) : zWinDialog(parent, res)
{
    // Private or business assets: one radio button each.
    addRadioGroup(ID_PRIVATVERMOEGEN, {ID_PRIVATVERMOEGEN, ID_BETRIEBSVERMOEGEN});
}

Gef0004a::~Gef0004a() = default;

// ---- controls --------------------------------------------------------------------

void Gef0004a::richteAuswahlfelderEin()
{
    // Both state fields get a list of their own, because the state of residence and the state of
    // the tax office can differ.
    for (const QString& name : {QStringLiteral("gef4a_Bundesland"), QStringLiteral("gef4a_AnderesBundesland")})
        ersetzeDurchAuswahlliste(this, name, neueBundeslandliste(this));
    ersetzeDurchAuswahlliste(this, QStringLiteral("gef4a_Land"), new rsComboBox(this));
    ersetzeDurchAuswahlliste(this, QStringLiteral("gef4a_FA"), new rsComboBox(this));
}

void Gef0004a::initDatenZeiger()
{
    // The cast gives null when the edited object is not a partner record; the handlers therefore
    // test DatenPtr before they use it.
    DatenPtr = dynamic_cast<Gef0004a_*>(GetEditDatenPtr());
    // Must run before initControlPtrs(): the tax-office control is looked up there as a combo box,
    // and it becomes one only by this replacement.
    richteAuswahlfelderEin();
    initControlPtrs();
}

void Gef0004a::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0004a::initControlPtrs()
{
    AnderesBundeslandBox = qobject_cast<rsCheckBox*>(getControl(QStringLiteral("gef4a_istAnderesBundeslandFuerFinanzamt")));
    FinanzamtCombo = qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef4a_FA")));
    IDNummerEdit = qobject_cast<rsEdit*>(getControl(QStringLiteral("gef4a_IDNummer")));
    setzeIDNummernFormat(IDNummerEdit);
}

void Gef0004a::initAboutToShow()
{
    fuelleStaatenliste(qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef4a_Land"))));
}

void Gef0004a::ListBoxUpdate() { setControlsToDefault(); }

Gef0004_* Gef0004a::partnerListe() const
{
    // The root's list comes first; if the case, the root or its list is null, the search falls
    // through to the list the record itself belongs to.
    if (Steuer* st = GetSteuerPtr(-1))
        if (Gef_* root = st->Gef())
            if (auto* liste = dynamic_cast<Gef0004_*>(root->Gef0004_Ptr))
                return liste;
    return DatenPtr ? dynamic_cast<Gef0004_*>(DatenPtr->partnerListe()) : nullptr;
}

void Gef0004a::fuelleFinanzamtsliste()
{
    // The leading "::" is needed: without it the name would find this parameterless member instead
    // of the free function. The state passed is that of the tax office, not necessarily that of
    // residence.
    if (DatenPtr)
        ::fuelleFinanzamtsliste(FinanzamtCombo, DatenPtr->getBundeslandFuerFinanzamt());
}

void Gef0004a::initAfterShow()
{
    if (!DatenPtr)
        return;
    Gef0004a_* d = DatenPtr;
    // Number 0 means that none has been given yet. A free one is taken from the partner list;
    // without a list the number stays 0.
    if (d->gef4a_laufendeNummer == 0) {
        if (Gef0004_* liste = partnerListe())
            d->gef4a_laufendeNummer = liste->getFreieLaufendeNummer(-1);
        if (auto* feld = qobject_cast<rsEdit*>(getControl(QStringLiteral("gef4a_laufendeNummer"))))
            feld->setToDefault();
    }
    // These copies are what a refused change returns to, so they have to match the record before
    // the first edit.
    d->gef4a_BundeslandAlt = d->gef4a_Bundesland;
    d->gef4a_AnderesBundeslandAlt = d->gef4a_AnderesBundesland;
    OrtAlt = d->gef4a_Wohnort;
    // A refused postcode goes back to the postcode shown now, also when the
    // stored one was entered without this dialog.
    d->gef4a_PlzAlt = d->gef4a_Plz;
    fuelleFinanzamtsliste();
    ListBoxUpdate();
    // The title names the partner, as the partner list shows it.
    const QString name = d->gef4a_ListBoxName.trimmed();
    setWindowTitle(QStringLiteral("Beteiligter Nr. %1").arg(d->gef4a_laufendeNummer)
                   + (name.isEmpty() ? QString() : QStringLiteral(": ") + name));
}

// Callers set the new state in the record before this call, because the office choice is filled
// from getBundeslandFuerFinanzamt(). It asks nothing itself; a question that is due has to be
// answered beforehand.
void Gef0004a::aktualisiereFinanzamtsliste()
{
    if (!DatenPtr)
        return;
    Gef0004a_* d = DatenPtr;
    d->gef4a_FA.clear();
    fuelleFinanzamtsliste();
    d->gef4a_Steuernummer.clear();
    // Office 0 clears number and name. With the old number then 0 as well, the next real office
    // counts as new.
    d->setzeFinanzamt(0);
    // The office compared with on the next choice is the one just cleared.
    d->gef4a_FANralt = d->gef4a_FANr;
    ListBoxUpdate();
}

// ---- edits -----------------------------------------------------------------------

int Gef0004a::ortZurPostleitzahl(const QString& plz, int& finanzamt, QString& ort)
{
    return fillOrtWithPlz(plz, finanzamt, ort, qobject_cast<rsEdit*>(getControl(QStringLiteral("gef4a_Wohnort"))),
                          QString(), qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef4a_Bundesland"))));
}

bool Gef0004a::frageBundeslandwechsel(const QString& text)
{
    // Only a yes accepts; any other answer counts as a refusal and makes the caller restore the
    // old state.
    return rsError(this, text, false, QStringLiteral("Achtung"), BoxStil::WarnFrage).isYes();
}

void Gef0004a::uebernimmFinanzamt(int nummer)
{
    Gef0004a_* d = DatenPtr;
    d->gef4a_FANr = nummer;
    // Example: with old office 12, choosing 12 again keeps the tax number. Choosing 15 clears it
    // and sets number and name for 15, and 15 becomes the number to compare with.
    if (d->gef4a_FANr != d->gef4a_FANralt) {
        d->gef4a_Steuernummer.clear();
        d->setzeFinanzamt(d->gef4a_FANr);
    }
    // The accepted office is the one the next choice is compared with: a
    // second choice of the same office keeps the tax number.
    d->gef4a_FANralt = d->gef4a_FANr;
}

int Gef0004a::postEdit(int id)
{
    // The handlers work on the record and may correct it before the base runs. Without a record
    // only the base reacts.
    if (DatenPtr) {
        Gef0004a_* d = DatenPtr;
        switch (id) {
        case ID_LAUFENDE_NUMMER:
            aendereLaufendeNummer();
            break;
        case ID_HAUSNUMMER:
            rs_splitFullStreetNo(d->gef4a_HausnummerUndZusatz, d->gef4a_Hausnummer, d->gef4a_Hausnummerzusatz);
            break;
        case ID_PLZ:
            aenderePlz();
            break;
        case ID_BUNDESLAND:
            aendereBundesland();
            break;
        case ID_ANDERES_BUNDESLAND_SCHALTER:
            aendereAnderesBundeslandSchalter();
            break;
        case ID_ANDERES_BUNDESLAND:
            aendereAnderesBundesland();
            break;
        case ID_FINANZAMT:
            // An empty office name is ignored, so it clears neither the office number nor the tax
            // number. The name is resolved within the state that applies to the tax office.
            if (!d->gef4a_FA.isEmpty())
                uebernimmFinanzamt(Finanzamtliste(0).GetFinanzamt(d->gef4a_FA, d->getBundeslandFuerFinanzamt(), 0));
            break;
        case ID_WOHNT_IM_AUSLAND:
            if (d->gef4a_WohntImAusland)
                d->setzeFinanzamt(0);
            break;
        case ID_PRIVATVERMOEGEN:
        case ID_BETRIEBSVERMOEGEN:
            // Both buttons lead here, and the field tells which one is set: 122 gives type 4, 123
            // gives type 1.
            d->gef4a_BetriebsTyp = d->gef4a_PrivatOderBetriebsvermoegen == ID_PRIVATVERMOEGEN ? 4 : 1;
            break;
        default:
            break;
        }
    }
    return zWinDialog::postEdit(id);
}

void Gef0004a::aendereLaufendeNummer()
{
    Gef0004_* liste = partnerListe();
    Gef0004a_* d = DatenPtr;
    // The record's own position, its list box number less one, goes along with the number. Without
    // a partner list the number is accepted unchecked.
    if (!liste || liste->istLaufendeNummerFrei(d->gef4a_laufendeNummer, d->GetListBoxNr() - 1))
        return;
    // The taken number is replaced before the message appears, so the record no longer holds the
    // duplicate while the user reads it.
    d->gef4a_laufendeNummer = liste->getFreieLaufendeNummer(-1);
    rsError(this, QStringLiteral("Diese laufende Nummer ist bereits vergeben.\n Bitte überprüfen Sie Ihre Angaben."),
            false, QStringLiteral("Fehler"), BoxStil::Fehler);
}

void Gef0004a::aenderePlz()
{
    Gef0004a_* d = DatenPtr;
    QString ort = d->gef4a_Wohnort;
    int finanzamt = 0;
    // The place found goes into a local copy, and the record takes it over only once the change is
    // accepted.
    const int land = ortZurPostleitzahl(d->gef4a_Plz, finanzamt, ort);
    bool amtSuchen = false;
    if (land != BUNDESLAND_KEINES) {
        // The question comes only if the state changes, a place was already entered and the office
        // follows the state of residence. With old state 17, an empty place and a postcode in
        // state 5, the else branch takes over 5 without asking.
        if (land != d->gef4a_BundeslandAlt && !d->gef4a_Wohnort.isEmpty() &&
            !d->gef4a_istAnderesBundeslandFuerFinanzamt) {
            if (frageBundeslandwechsel(textPlzFrage())) {
                d->gef4a_Wohnort = ort;
                d->gef4a_Bundesland = land;
                aktualisiereFinanzamtsliste();
                amtSuchen = true;
            } else {
                // Postcode, state and place go back together, so that the address stays
                // consistent.
                d->gef4a_Plz = d->gef4a_PlzAlt;
                d->gef4a_Bundesland = d->gef4a_BundeslandAlt;
                d->gef4a_Wohnort = OrtAlt;
            }
        } else {
            d->gef4a_Wohnort = ort;
            d->gef4a_Bundesland = land;
            // With a separate state for the tax office, a move changes only the address; office
            // and tax number stay.
            if (!d->gef4a_istAnderesBundeslandFuerFinanzamt) {
                if (d->gef4a_Bundesland != d->gef4a_BundeslandAlt)
                    aktualisiereFinanzamtsliste();
                amtSuchen = true;
            }
        }
    }
    // Runs on every path, also when the postcode names no state: the postcode then stands and
    // becomes the value a later refusal returns to.
    d->gef4a_PlzAlt = d->gef4a_Plz;
    d->gef4a_BundeslandAlt = d->gef4a_Bundesland;
    OrtAlt = d->gef4a_Wohnort;

    const Finanzamtliste aemter(0);
    Finanzamt amt;
    // The office is looked up only for an accepted change whose office follows the residence. If
    // the lookup finds none, the office data stay as the steps above left them.
    if (amtSuchen && aemter.GetAdresse(finanzamt, amt)) {
        d->gef4a_FA = amt.name;
        uebernimmFinanzamt(aemter.GetFinanzamt(d->gef4a_FA, d->getBundeslandFuerFinanzamt(), 0));
    }
}

void Gef0004a::aendereBundesland()
{
    Gef0004a_* d = DatenPtr;
    // The state of residence matters here only while it also determines the tax office. The
    // question protects the tax number; if that is empty, the office is dropped without asking.
    if (!d->gef4a_istAnderesBundeslandFuerFinanzamt && d->gef4a_Bundesland != d->gef4a_BundeslandAlt) {
        if (d->gef4a_Steuernummer.isEmpty() || frageBundeslandwechsel(textBundeslandFrage()))
            aktualisiereFinanzamtsliste();
        else
            d->gef4a_Bundesland = d->gef4a_BundeslandAlt;
    }
    d->gef4a_BundeslandAlt = d->gef4a_Bundesland;
}

void Gef0004a::aendereAnderesBundeslandSchalter()
{
    Gef0004a_* d = DatenPtr;
    // The other state taken over here is the one a refused change of it
    // returns to.
    if (d->gef4a_istAnderesBundeslandFuerFinanzamt) {
        // Starting with the state of residence leaves the applicable state unchanged, so the
        // office and the tax number remain valid.
        d->gef4a_AnderesBundesland = d->gef4a_AnderesBundeslandAlt = d->gef4a_Bundesland;
        return;
    }
    // Switching off makes the state of residence apply again. If both states are equal, nothing
    // changes for the office; with residence 5 and other state 8, the office data for 8 no longer
    // fit.
    if (d->gef4a_AnderesBundesland == d->gef4a_Bundesland)
        return;
    const bool amtsdaten = !d->gef4a_FA.isEmpty() || !d->gef4a_Steuernummer.isEmpty();
    if (!amtsdaten || frageBundeslandwechsel(textBundeslandFrage())) {
        d->gef4a_AnderesBundesland = d->gef4a_AnderesBundeslandAlt = d->gef4a_Bundesland;
        aktualisiereFinanzamtsliste();
    } else {
        // A refusal turns the switch on again in the record, and the check box has to be refreshed
        // because it still shows the user's click.
        d->gef4a_istAnderesBundeslandFuerFinanzamt = true;
        if (AnderesBundeslandBox)
            AnderesBundeslandBox->setToDefault();
    }
}

void Gef0004a::aendereAnderesBundesland()
{
    Gef0004a_* d = DatenPtr;
    if (d->gef4a_AnderesBundesland != d->gef4a_AnderesBundeslandAlt) {
        // Either an office name or a tax number is enough to ask; with both empty there is nothing
        // to lose.
        const bool amtsdaten = !d->gef4a_FA.isEmpty() || !d->gef4a_Steuernummer.isEmpty();
        if (!amtsdaten || frageBundeslandwechsel(textBundeslandFrage()))
            aktualisiereFinanzamtsliste();
        else
            d->gef4a_AnderesBundesland = d->gef4a_AnderesBundeslandAlt;
    }
    d->gef4a_AnderesBundeslandAlt = d->gef4a_AnderesBundesland;
}

// ---- buttons ---------------------------------------------------------------------

bool Gef0004a::allowedToClick(int id)
{
    auto* einAustritt = DatenPtr ? dynamic_cast<Gef0004b_*>(DatenPtr->Gef0004b_Ptr) : nullptr;
    // Without a valid earlier entry or exit date this block is skipped and the deletion is left
    // entirely to the base.
    if (id == ID_LOESCHEN && einAustritt &&
        (einAustritt->gef4b_vorherEintrittsdatum.isValid() || einAustritt->gef4b_vorherAustrittsdatum.isValid())) {
        RS_Message frage(this,
                         QStringLiteral("Da Sie vorher ein Eintrittsdatum bzw. Austrittsdatum eingetragen hatten, wird "
                                        "durch diesen Löschvorgang die Anteilsaufteilung angepasst und müsste deshalb "
                                        "im Anschluss, von Ihnen, eventuell neu angepasst werden. Möchten Sie "
                                        "wirklich fortfahren?"),
                         QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
        if (!frage.isYes())
            return false;
        // The flag starts as false for each of the two calls, so the entry's result does not carry
        // over into the exit's.
        bool hat = false;
        if (einAustritt->gef4b_vorherEintrittsdatum.isValid())
            einAustritt->aktualisiereAnteilswechsel(hat, einAustritt->gef4b_Eintrittsdatum,
                                                    einAustritt->gef4b_vorherEintrittsdatum, Gef0004b_::EINTRITT, true);
        hat = false;
        if (einAustritt->gef4b_vorherAustrittsdatum.isValid())
            einAustritt->aktualisiereAnteilswechsel(hat, einAustritt->gef4b_Austrittsdatum,
                                                    einAustritt->gef4b_vorherAustrittsdatum, Gef0004b_::AUSTRITT, true);
        // Comes after both calls, because they still need the dates held in this record.
        einAustritt->Clear(0);
        einAustritt->GetDBPtr()->ClearAll(1);
        // The user has answered for the deletion: the host deletes without
        // asking a second time.
        confirmDeleteAll();
    }
    return zWinDialog::allowedToClick(id);
}

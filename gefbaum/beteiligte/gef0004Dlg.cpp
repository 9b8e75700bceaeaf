/*
 * Connects the generic list dialog to the partner list being edited. The list pointer is fetched
 * through initDatenZeiger and dropped through resetDatenZeiger, and the handlers test it before
 * use. New and copied entries get their running number from the list itself, so numbers stay
 * unique across all partners. Button clicks pass through allowedToClick, which puts its questions
 * before the base class decides.
 */
#include "gef0004Dlg.h"

#include "arraydlist.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004aDlg.h"
#include "gef0004b.h"
#include "gefbaum.h"
#include "msg.h"
#include "steuer.h"

namespace {

constexpr int ID_VERBORGEN = 913;
constexpr int ID_UEBERNEHMEN = 900;
constexpr int ID_LOESCHEN = 902;

// Reaches the root through the current case; null when there is no case, so callers test the
// result.
Gef_* wurzelDesFalls()
{
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

} // namespace

Gef0004::Gef0004(QWidget* parent, const zResId& res) : ListboxDialog(parent, res) {}

Gef0004::~Gef0004() = default;

// The cast gives null when the edited object is not a partner list; the dialog then behaves like a
// plain list dialog.
void Gef0004::initDatenZeiger() { DatenPtr = dynamic_cast<Gef0004_*>(GetEditDatenPtr()); }

void Gef0004::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0004::initAfterShow()
{
    if (QWidget* w = getWidget(ID_VERBORGEN))
        w->hide();
    // Only an existing array without positions brings the notice; with no array at all nothing is
    // shown.
    if (DatenPtr && DatenPtr->Gef0004a_Arr && DatenPtr->Gef0004a_Arr->Dim() == 0)
        Hinweis(this,
                QStringLiteral("Sobald Beteiligte eingetragen sind, können Sie die Daten zum abweichenden "
                               "Wirtschaftsjahr oder zum Rumpfwirtschaftsjahr nicht mehr ändern.<br><br>Falls Sie "
                               "diese Daten noch korrigieren bzw. ergänzen möchten, tun Sie dies bitte jetzt im "
                               "Dialog 'Angaben zur Gesellschaft / Gemeinschaft'."),
                QStringLiteral("Hinweis"));
}

bool Gef0004::allowedToClick(int id)
{
    if (id == ID_UEBERNEHMEN && DatenPtr) {
        // The parameter is a non-const reference, so a named variable has to be passed; its value
        // is not used afterwards.
        int unbenutzt = 0;
        if (DatenPtr->hatLeerenAnteilszeitraum(unbenutzt)) {
            RS_Message frage(this,
                             QStringLiteral("Durch Ihre Angaben zu den Beteiligten existiert ein leerer "
                                            "Anteilszeitraum. Dies ist steuerrechtlich nicht möglich. Möchten Sie "
                                            "trotzdem fortfahren?"),
                             QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
            if (!frage.isYes())
                return false;
        }
        // Both questions can come up one after the other; a refusal of either keeps the dialog
        // open.
        if (DatenPtr->Gef0004a_Arr && DatenPtr->Gef0004a_Arr->Dim() == 1) {
            RS_Message frage(
                this,
                QStringLiteral("Wollen Sie nur einen Beteiligten eintragen? Oder sind Sie Einzelunternehmer und müssen "
                               "ggf. nur eine gesonderte Feststellungserklärung erstellen?\nAls Einzelunternehmer "
                               "klicken Sie bitte auf [JA] und wählen unter [Allgemeine Angaben] die gesonderte "
                               "Feststellungserklärung aus.\nWenn Sie weitere Beteiligte eingeben möchten, klicken Sie "
                               "bitte auf [Nein]."),
                QStringLiteral("Sicherheitsabfrage"), BoxStil::Bestaetigung);
            if (!frage.isYes())
                return false;
        }
        return zWinDialog::allowedToClick(id);
    }
    if (id == ID_LOESCHEN) {
        // The shares per share period go only with the partners: a refused
        // deletion keeps them.
        if (!zWinDialog::allowedToClick(id))
            return false;
        // The root is looked up only after the base class has agreed to the deletion.
        Gef_* root = wurzelDesFalls();
        if (root && root->Gef0060_Ptr)
            root->KillAppendingDialog(&root->Gef0060_Ptr);
        return true;
    }
    return zWinDialog::allowedToClick(id);
}

zWinDialog* Gef0004::createEntryDialog() { return new Gef0004a(this, zResId(Gef0004a_::FORMULARNUMMER, QString())); }

void Gef0004::ListboxNew(DatenBase* newEntry, int)
{
    auto* beteiligter = dynamic_cast<Gef0004a_*>(newEntry);
    // Number 0 means not numbered yet; an entry that already carries a number keeps it.
    if (beteiligter && beteiligter->gef4a_laufendeNummer == 0 && DatenPtr)
        beteiligter->gef4a_laufendeNummer = DatenPtr->getFreieLaufendeNummer(-1);
}

int Gef0004::ListboxDuplicate(DatenBase* copy, int, DatenBase*)
{
    auto* kopie = dynamic_cast<Gef0004a_*>(copy);
    if (!kopie)
        return 1;
    // Replaced without a test for 0, because the copy carries the number of its source.
    if (DatenPtr)
        kopie->gef4a_laufendeNummer = DatenPtr->getFreieLaufendeNummer(-1);
    // The period keys stay in the map, so the copy still has an entry for each share period, only
    // without values.
    kopie->setzeAnteilsdatenZurueck();
    // The copy enters and leaves nowhere: its entry and exit record holds
    // no dates and no registered share changes, so that deleting the copy
    // later gives back nothing of the source's.
    if (auto* einAustritt = dynamic_cast<Gef0004b_*>(kopie->Gef0004b_Ptr))
        einAustritt->Clear(0);
    return 1;
}

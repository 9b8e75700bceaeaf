/*
 * Runs the dialog that spreads one income item over the partners, by the key or by amounts entered
 * by hand. initDatenZeiger comes first: it finds the data object and the two controls the other
 * methods depend on. An edit reaches postEdit, which changes the selected partner's list or takes
 * over the chosen tree item, recalculates, and has zeigeBeteiligten copy that partner's figures
 * into the data object's fields. Those fields hold one partner at a time; the amounts by hand stay
 * in the partners' lists.
 */
#include "gef0090Dlg.h"

#include "dlg_controls.h"
#include "einkbase.h"
#include "einkfkt.h"
#include "gef0004a.h"
#include "gef0090.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "msg.h"

#include <QPushButton>

namespace {

constexpr int ID_EINKUNFT = 111;
constexpr int ID_ABWEICHEND = 102;
constexpr int ID_GEAENDERT = 153;
/// An item whose share is not changed by hand.
constexpr int FLAG_NICHT_AENDERBAR = 0x200;

const QString& nameGeaendert()
{
    static const QString n = QStringLiteral("_gef90_anteil_geaendert");
    return n;
}

} // namespace

Gef0090::Gef0090(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0090::~Gef0090()
{
    EinkunftBaum.clear();
    ListBox.clear();
}

void Gef0090::initDatenZeiger()
{
    DatenPtr = dynamic_cast<Gef0090_*>(GetEditDatenPtr());
    // The layout built from the variable table knows neither the income
    // tree nor the partner list: the dialog brings its own.
    const QString baumName = QStringLiteral("gef90_Einkunfts_ID");
    // The cast also fails for a control of another kind under this name, which is then replaced; a
    // repeated call leaves the tree alone.
    if (!qobject_cast<rsTreeComboBox*>(getControl(baumName)))
        replaceControlInLayout(new rsTreeComboBox(this), baumName);
    if (!getControl(QStringLiteral("ListBox1")))
        addControl(new rsListBox(this), QStringLiteral("ListBox1"), ID_LISTE);
    EinkunftBaum = qobject_cast<rsTreeComboBox*>(getControl(baumName));
    ListBox = qobject_cast<rsListBox*>(getControl(QStringLiteral("ListBox1")));
    if (ListBox) {
        ListBox->setHeaderCaption(QStringLiteral("Beteiligter"), 0);
        ListBox->setHeaderCaption(QStringLiteral("Nr."), 1);
    }
}

void Gef0090::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0090::createDlgFrameButtons()
{
    zWinDialog::createDlgFrameButtons();
    if (DlgFrame* rahmen = parentDlgFrame())
        if (QPushButton* b = rahmen->button(902))
            b->hide();
}

void Gef0090::deleteDlgFrameButtons()
{
    if (DlgFrame* rahmen = parentDlgFrame())
        if (QPushButton* b = rahmen->button(902))
            b->show();
}

int Gef0090::aktuelleZeile() const { return ListBox ? ListBox->selection() : -1; }

Gef0004a_* Gef0090::beteiligterInZeile(int row) const
{
    if (!DatenPtr || !ListBox || row < 0)
        return nullptr;
    // Rows and slots differ once an empty slot is skipped: with slots 0 and 2 occupied, row 1
    // carries the value 2, so the slot must come from the row's value.
    const QVariant slot = ListBox->rowValue(row);
    return slot.isValid() ? DatenPtr->beteiligterAn(slot.toInt()) : nullptr;
}

void Gef0090::uebernimmEinkunft()
{
    rsTreeWidgetItem* item = EinkunftBaum ? EinkunftBaum->currentItem() : nullptr;
    if (!DatenPtr || !item)
        return;
    DatenPtr->gef90_einkunftTCB = item->text(0);
    DatenPtr->gef90_einkunft = item->amount(1);
    // Written only while the dialog has the checkbox; without it the data object keeps its former
    // value. Flags of 0x201 give 1, flags of 0x001 give 0.
    if (getControl(nameGeaendert()))
        DatenPtr->gef90_nichtAenderbarerAnteil = (item->data(2, Qt::UserRole).toInt() & FLAG_NICHT_AENDERBAR) ? 1 : 0;
}

void Gef0090::initAfterShow()
{
    if (!DatenPtr)
        return;
    Gef0090_* d = DatenPtr;
    // Integer division cuts vari to its hundreds: 312 gives 300, and the rest 12 selects a fixed
    // income item below. A rest of 0, as with 300, fixes none.
    const int bereich = (d->vari / 100) * 100;
    if (Gef_* w = gefWurzelVon(d))
        w->istAbweichendeAufteilung |= Gef0090_::abweichungsBit(d->vari);
    if (EinkunftBaum)
        fuelleEinkunftBaum(EinkunftBaum, gefWurzelVon(d));
    if (d->vari - bereich != 0) {
        d->gef90_Einkunfts_ID = Gef_::getEinkunftsKennziffer(d->vari - bereich);
        if (EinkunftBaum) {
            EinkunftBaum->setToDefault();
            if (EinkunftBaum->currentItem()) {
                uebernimmEinkunft();
                zeigeBeteiligten(0);
                d->Rechnung();
                EinkunftBaum->setEnabled(false);
                setControlsToDefault();
            }
        }
    }
    // Remembered before the refill, which clears the list and selects row 0.
    m_zeile = aktuelleZeile();
    aktualisiereBeteiligtenListe();
    if (ListBox) {
        ListBox->show();
        ListBox->setMinimumHeight(ListBox->sizeHint().height());
    }
    zeigeBeteiligten(m_zeile);
    // Run as if the item had just been chosen, so that the amount is taken over and recalculated
    // on opening, without an edit.
    postEdit(ID_EINKUNFT);
    doActionInControlsMap(false);
}

void Gef0090::fuelleBeteiligtenListe()
{
    if (!ListBox)
        return;
    ListBox->clear();
    const int n = DatenPtr ? DatenPtr->anzahlSlots() : 0;
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = DatenPtr->beteiligterAn(i);
        if (!b)
            continue;
        // The tab starts the second column. Title "Dr.", name "Berg", first name "Eva", name part
        // "von" and number 3 give "Dr. Berg, Eva von", a tab, then 3.
        QString zeile;
        if (!b->gef4a_Titel.isEmpty())
            zeile += b->gef4a_Titel + QLatin1Char(' ');
        zeile += b->gef4a_Name;
        if (!b->gef4a_Vorname.isEmpty())
            zeile += QStringLiteral(", ") + b->gef4a_Vorname;
        if (!b->gef4a_Namensbestandteil.isEmpty())
            zeile += QLatin1Char(' ') + b->gef4a_Namensbestandteil;
        zeile += QLatin1Char('\t') + QString::number(b->gef4a_laufendeNummer);
        ListBox->add(zeile, QVariant(i));
    }
    ListBox->selection(0);
}

void Gef0090::aktualisiereBeteiligtenListe()
{
    fuelleBeteiligtenListe();
    if (ListBox && ListBox->selection(m_zeile) == -1) {
        ListBox->selection(0);
        // -1 matches no row, so slot_updateDialog does not take row 0 for the one already shown.
        m_zeile = -1;
    }
}

void Gef0090::zeigeBeteiligten(int row)
{
    Gef0090_* d = DatenPtr;
    if (!d)
        return;
    if (row < 0) {
        d->static1Text.clear();
    } else if (Gef0004a_* p = beteiligterInZeile(row)) {
        d->static1Text = d->gef90_einkunftTCB;
        d->gef90_Beteiligter = p->gef4a_Name;
        d->gef90_berechneter_anteil = p->Berechneter_Anteil;
        // The key's share comes first: 1000.00 at 0.25 gives 250.00, and a factor of 0 or less
        // gives zero. An entry in the second list replaces it below.
        d->gef90_anteil = d->gef90_berechneter_anteil > 0.0 ? d->gef90_einkunft * d->gef90_berechneter_anteil : EuroType();
        if (rsTreeWidgetItem* item = EinkunftBaum ? EinkunftBaum->currentItem() : nullptr)
            d->gef90_einkunft = item->amount(1);
        const unsigned code = unsigned(d->gef90_Einkunfts_ID);
        EuroType a1, a2;
        const bool inHand = p->getBetragZuSchluessel(code, a1) == 1;
        const bool inRest = p->getBetragZuSchluessel2(code, a2) == 1;
        // The second list wins even when the partner also has an amount by hand: the box is then
        // unticked and the manual amount shows as zero, but neither list is changed.
        if (inRest) {
            d->_gef90_anteil_geaendert = false;
            d->gef90_anteil = a2;
            d->gef90_abweichend = EuroType();
        } else if (inHand) {
            d->_gef90_anteil_geaendert = true;
            d->gef90_abweichend = a1;
        } else {
            d->_gef90_anteil_geaendert = false;
            d->gef90_abweichend = EuroType();
        }
        d->gef90_anteil = d->gef90_anteil.Runden(2, 0);
    }
    if (auto* box = qobject_cast<rsCheckBox*>(getControl(nameGeaendert()))) {
        box->setChecked(d->_gef90_anteil_geaendert);
        box->setToDefault();
        box->handleChildren(false, nullptr);
    }
    setControlsToDefault();
    doMakros();
}

int Gef0090::postEdit(int id)
{
    Gef0090_* d = DatenPtr;
    if (!d)
        return 1;
    const unsigned code = unsigned(d->gef90_Einkunfts_ID);
    Gef0004a_* p = beteiligterInZeile(aktuelleZeile());
    switch (id) {
    case ID_GEAENDERT:
        if (p) {
            CEinkunftDynList& hand = p->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND);
            if (d->_gef90_anteil_geaendert)
                hand.fuegeHinzu(Gef0090_::posten(code, d->gef90_abweichend));
            else
                hand.entferne(Gef0090_::posten(code));
        }
        break;
    case ID_ABWEICHEND:
        // The tick is not consulted: zeigeBeteiligten finds the new entry and ticks the box
        // itself, unless an entry in the second list takes precedence.
        if (p)
            p->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND).fuegeHinzu(Gef0090_::posten(code, d->gef90_abweichend));
        break;
    case ID_EINKUNFT:
        uebernimmEinkunft();
        break;
    default:
        break;
    }
    // Ids without a case of their own end here too. The recalculation precedes the display, which
    // reads the partner's share and lists as they then stand.
    d->Rechnung();
    zeigeBeteiligten(aktuelleZeile());
    setControlsToDefault();
    return 1;
}

void Gef0090::slot_updateDialog(int)
{
    // The row comes from the list, not from the argument; a signal for the row already shown
    // leaves the fields untouched.
    const int zeile = aktuelleZeile();
    if (zeile < 0 || zeile == m_zeile)
        return;
    m_zeile = zeile;
    zeigeBeteiligten(zeile);
    setControlsToDefault();
}

bool Gef0090::allowedToClick(int id)
{
    Gef0090_* d = DatenPtr;
    if (id == 900 && d && !d->pruefeManuelleVerteilung()) {
        rsError(this,
                QStringLiteral("Sie haben alle Anteile manuell verteilt. Die zugewiesenen Anteile ergeben aber nicht "
                               "die Summe. Bitte überprüfen Sie die Anteile."),
                false, QStringLiteral("Fehler"), BoxStil::Fehler);
        return false;
    }
    if (id != 902 || !d)
        return zWinDialog::allowedToClick(id);
    RS_Message frage(this, QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"),
                     QStringLiteral("Bestätigung"), BoxStil::Bestaetigung, -1, false);
    if (!frage.isYes())
        return false;
    d->_gef90_anteil_geaendert = false;
    d->gef90_abweichend = EuroType();
    setControlsToDefault();
    if (EinkunftBaum)
        EinkunftBaum->setToDefault();
    // The amounts must leave the lists before the display is renewed; otherwise zeigeBeteiligten
    // would fill the fields just reset from them again.
    d->entferneHandbetraege();
    d->Rechnung();
    zeigeBeteiligten(aktuelleZeile());
    setControlsToDefault();
    // False even after a yes: the removal is complete at this point, and the base class is not
    // asked.
    return false;
}

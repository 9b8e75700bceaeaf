/*
 * Lists the partners of a profit income kind and lets the user edit one partner's amounts, beside
 * two small handlers that check a kind and switch a deviating distribution off. Opening a table
 * loads the partners' values into maps keyed by running number, and the selected partner's entries
 * are copied from there into the edit variables. Each edit goes into the map first, then the list
 * is rebuilt and the fields are read back from the map. Accepting (900) writes the maps to the
 * partners, while 902 resets the values after a question. The shared list handling finds partners
 * by row value, which is their list index.
 */
#include "gefunterformDlg.h"

#include "arraydlist.h"
#include "dlg_controls.h"
#include "dlg_format.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "gefunterform.h"
#include "logging.h"
#include "lookup.h"
#include "mainwin.h"
#include "msg.h"

// ---- further findings ----------------------------------------------------------------

void Gef0045::initAfterShow()
{
    // The kind is the Variante without its last decimal digit: 4005 / 10.0 is 400.5, cut to 400. A
    // mismatch is only logged and the dialog stays usable; without data nothing is checked.
    if (Gef0045_* o = daten())
        if (unsigned(int(o->vari / 10.0)) != o->m_ID)
            rs_logAssert("gefbaum/gef0045Dlg", __LINE__, "%s", "_id==d->m_ID");
}

// ---- the partial income and § 8b amounts ---------------------------------------------

int Gef0046::postEdit(int id)
{
    // The controls of the two switches are their variables' ids.
    static const struct {
        int id;
        // A pointer to member lets one loop serve both switches; a further switch needs just
        // another row here.
        bool Gef0046_::*schalter;
    } kSchalter[] = {{120, &Gef0046_::gef46_manHEV}, {121, &Gef0046_::gef46_manP8b}};
    // An id that is no switch passes through untouched, and the base class handles the edit in
    // either case.
    if (Gef0046_* d = daten())
        for (const auto& s : kSchalter)
            if (s.id == id)
                gefSchalteTeilAb(this, *d, s.schalter, Gef0046_::SCHALTTEILE);
    return zWinDialog::postEdit(id);
}

// ---- the partner list ------------------------------------------------------------------

namespace {
// The id given to the list when the dialog has to create it; the lookups themselves go by the name
// "ListBox1".
constexpr int kListe = 925;
// A tax number mask without digits: two blanks, a slash, four blanks, a slash, two blanks.
// fuelleListe leaves it out of the row just like an empty string.
const QString kLeereSteuernummer = QStringLiteral("  /  ") + QStringLiteral("  /  ");

// For the form of address "Firma", compared exactly, the name stands in the title field; everyone
// else is shown as surname, comma, first name.
QString personName(const Gef0004a_& b)
{
    return b.gef4a_Anrede == QLatin1String("Firma")
               ? b.gef4a_Titel
               : StringKommaString(b.gef4a_Name, b.gef4a_Vorname, QStringLiteral(", "));
}

/// A partner's amount in the list, in euros and cents, its thousands
/// grouped.
QString betragText(const EuroType& e) { return rsFormatGrouped(DatenTyp::ofEuro(e), 2); }
} // namespace

// The list is not looked up here; initDatenZeiger of the derived dialogs does it through
// bindeListe.
GefBeteiligtenlisteDlg::GefBeteiligtenlisteDlg(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

// Clearing the QPointer drops the reference and does not delete the list box.
GefBeteiligtenlisteDlg::~GefBeteiligtenlisteDlg() { m_pListBox.clear(); }

void GefBeteiligtenlisteDlg::bindeListe()
{
    // The host's layout of these objects has no partner list: the dialog
    // brings its own.
    if (!getControl(QStringLiteral("ListBox1")))
        addControl(new rsListBox(this), QStringLiteral("ListBox1"), kListe);
    // Looked up by name again so that a list from the layout and one just added take the same
    // path. A control of another type gives null, which is why the users of m_pListBox test it.
    m_pListBox = qobject_cast<rsListBox*>(getControl(QStringLiteral("ListBox1")));
    if (m_pListBox) {
        // The first two columns are the same for every table. The heading of column 2 depends on
        // the kind and index and is set in initAboutToShow.
        m_pListBox->setHeaderCaption(QStringLiteral("Beteiligter"), 0);
        m_pListBox->setHeaderCaption(QStringLiteral("Nr."), 1);
    }
}

// Null comes back for a missing partner array, an index out of range and an entry of another type,
// so the -1 of zeile() can be passed in directly.
Gef0004a_* GefBeteiligtenlisteDlg::beteiligterAn(int i) const
{
    ArrayDlist_U* arr = gefPartnerArrayVon(GetEditDatenPtr());
    return arr && i >= 0 && i < arr->Dim() ? dynamic_cast<Gef0004a_*>(arr->Get(i)) : nullptr;
}

// Gives -1 when there is no list, the same value aktualisiereListe treats as no selection.
int GefBeteiligtenlisteDlg::zeile() const { return m_pListBox ? m_pListBox->selection() : -1; }

void GefBeteiligtenlisteDlg::fuelleListe()
{
    if (!m_pListBox)
        return;
    // Emptying the list loses the selection, so a caller that wants to keep the row must note it
    // beforehand.
    m_pListBox->clear();
    ArrayDlist_U* arr = gefPartnerArrayVon(GetEditDatenPtr());
    for (int i = 0; arr && i < arr->Dim(); ++i) {
        auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i));
        // A skipped entry leaves a gap in the row values but does not shift them: with entry 1
        // skipped, the rows carry 0 and 2 and still lead beteiligterAn to the right partner.
        if (!b)
            continue;
        QString text = personName(*b);
        if (!b->gef4a_Steuernummer.isEmpty() && b->gef4a_Steuernummer != kLeereSteuernummer)
            text += QStringLiteral(", ") + b->gef4a_Steuernummer;
        // Tabs separate the columns: name and tax number in column 0, the running number in column
        // 1, the amount in column 2. The comma before the tax number therefore stays inside column
        // 0.
        text += QLatin1Char('\t') + QString::number(b->gef4a_laufendeNummer);
        if (mitZeilenbetrag())
            text += QLatin1Char('\t') + betragText(zeilenbetrag(*b));
        // The array index goes along as the row's value; zeile() hands it back later.
        m_pListBox->add(text, i);
    }
    m_pListBox->selection(0);
}

// m_letzteZeile serves one rebuild and is then set to -1. A caller that did not set it before ends
// up on row 0 and has to select its row itself, as the postEdit methods do.
void GefBeteiligtenlisteDlg::aktualisiereListe()
{
    fuelleListe();
    // The remembered row can be gone, for instance when the list has become shorter; then row 0 is
    // taken.
    if (m_pListBox && m_pListBox->selection(m_letzteZeile) == -1)
        m_pListBox->selection(0);
    m_letzteZeile = -1;
}

// The text breaks off after "entfallende" on purpose of grammar: it is a heading such as "Auf die
// Firma X entfallende", completed by the fields below it.
QString GefBeteiligtenlisteDlg::entfallendText(const Gef0004a_& b)
{
    const QString wer = b.gef4a_Anrede == QLatin1String("Firma")
                            ? QStringLiteral("Auf die Firma ") + b.gef4a_Titel
                            : QStringLiteral("Auf den Beteiligten ") +
                                  StringKommaString(b.gef4a_Name, b.gef4a_Vorname, QStringLiteral(", "));
    return wer + QStringLiteral(" entfallende");
}

// The callback runs inside this call, before it returns, so the callers' lambdas may capture this.
void GefBeteiligtenlisteDlg::loescheAlleNachFrage(const std::function<bool()>& zuruecksetzen)
{
    RS_Message frage(this, QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"),
                     QStringLiteral("Bestätigung"), BoxStil::Bestaetigung, -1, false);
    if (!frage.isYes())
        return;
    // With nothing reset, the fields and the list are left as they are.
    if (!zuruecksetzen())
        return;
    // The reset has to come first, since both the fields and the list rows are filled from the
    // values it changes.
    setControlsToDefault();
    aktualisiereListe();
}

void GefBeteiligtenlisteDlg::hauptfensterAktualisieren()
{
    // Without a main window of this type the call does nothing.
    if (auto* fenster = dynamic_cast<rsCommonMainWindow*>(rsCommonApplication::commonMainWidget()))
        fenster->refresh();
}

// ---- Gef0024: per-partner item amounts ---------------------------------------------------

void Gef0024::initDatenZeiger()
{
    // Other data leaves d null, and the methods called by the dialog test it before they work.
    d = dynamic_cast<Gef0024_*>(GetEditDatenPtr());
    bindeListe();
}

namespace {
/// A field of the item dialog: its control id, its variable and whether the
/// user enters it (else it shows a part worked out from the entries).
struct Gef0024Feld {
    int id;
    const char* variable;
    // False makes hostBuildControls create the field read-only and outside the focus order.
    bool eingabe;
};

/// The fields the item shows, in their order. Agriculture's receipts and
/// expenses: each financial year's amount and, beside it, its part of the
/// tax year (their labels are the agriculture texts of the class). Every
/// other item: the partner's amount (the receipts and expenses only, the
/// breakdowns under the partial-income form keep none), its part under the
/// partial-income procedure with the 40 % tax-free part worked out from it,
/// the § 8b amount and the flat deduction.
QList<Gef0024Feld> gef0024Felder(const Gef0024Slots& s, bool dekodiert)
{
    // Here BetragP8B and BetragPauschBA stand for the second financial year. Field 106 is thus
    // worked out, while for the other items the user enters it.
    if (s.landwirtschaft())
        return {{100, "gef24_Anteil", true},
                {102, "gef24_Betrag50P", false},
                {103, "gef24_BetragP8B", true},
                {106, "gef24_BetragPauschBA", false}};
    QList<Gef0024Feld> f;
    // Index 2 or 3 gives five fields, another decoded index four. If the Variante could not be
    // decoded, the amount is shown as well.
    if (!dekodiert || s.index == 2 || s.index == 3)
        f.append({100, "gef24_Anteil", true});
    f.append({101, "gef24_BetragHEV", true});
    f.append({102, "gef24_Betrag50P", false});
    f.append({103, "gef24_BetragP8B", true});
    f.append({106, "gef24_BetragPauschBA", true});
    return f;
}
} // namespace

// Missing fields are registered before the base class builds the controls and added to the dialog
// after it. The data comes from GetEditDatenPtr, so this does not depend on d being set already.
void Gef0024::hostBuildControls()
{
    QList<Gef0024Feld> eigene;
    if (auto* o = dynamic_cast<Gef0024_*>(GetEditDatenPtr())) {
        Gef0024Slots s;
        const bool dekodiert = s.dekodiere(o->vari);
        // A field the layout already brings is left alone, so no variable gets a second control.
        for (const Gef0024Feld& f : gef0024Felder(s, dekodiert))
            if (!getControl(QLatin1String(f.variable))) {
                auto* feld = new rsEuroEdit(this);
                if (!f.eingabe) {
                    // A part worked out from the entries: shown, not entered.
                    feld->setReadOnly(true);
                    // A read-only edit can still take the focus; without this the user would tab
                    // through fields that accept nothing.
                    feld->setFocusPolicy(Qt::NoFocus);
                    QPalette p = feld->palette();
                    // The window colour as background makes the field look like a display, not an
                    // input.
                    p.setColor(QPalette::Base, p.color(QPalette::Window));
                    feld->setPalette(p);
                }
                registerControl(feld, QLatin1String(f.variable), f.id, QLatin1String(f.variable));
                eigene.append(f);
            }
    }
    zWinDialog::hostBuildControls();
    // After registration a lookup by name finds these fields too, so eigene is needed to tell them
    // from the layout's own.
    for (const Gef0024Feld& f : eigene)
        addControl(getControl(QLatin1String(f.variable)), QLatin1String(f.variable), f.id,
                   QLatin1String(f.variable));
}

// Runs after loading, before a partner is shown and before the values are written back.
void Gef0024::pruefe() const
{
    if (d)
        d->pruefeDekodierung("gefbaum/gef0024Dlg",
                             "d->m_ID==_id&&d->m_Index==_index&&d->m_Index2==_index2&&d->m_Index3==_index3");
}

bool Gef0024::landwirtschaft() const { return d && d->belegung().landwirtschaft(); }

// The rounding argument for gefProzentAnteil. List rows and fields both take it from here, so that
// they show the same figure.
int Gef0024::rundung() const { return d && d->m_Index == 2 ? 0 : 1; }

// Needs d to be set. A partner without an entry in a map counts with a default-constructed amount,
// as value() returns it.
EuroType Gef0024::zeilenbetrag(Gef0004a_& b)
{
    const unsigned nr = b.gef4a_laufendeNummer;
    // The row adds the tax-year parts of the two financial years, not the amounts entered.
    if (landwirtschaft()) {
        EuroType t1, t2;
        gefProzentAnteil(d->m_mapAnteil.value(nr), t1, d->m_mapBetragP8B.value(nr), t2, d->gef24_Zeitanteil,
                         rundung());
        return t1 + t2;
    }
    if (d->belegung().einzelbetrag())
        return d->m_mapAnteil.value(nr);
    // With 1,000 under the partial-income procedure and 500 under § 8b the row shows 1,500; the
    // tax-free part and the flat deduction are not in it.
    return d->m_mapBetragHEV.value(nr) + d->m_mapBetragP8B.value(nr);
}

void Gef0024::initAboutToShow()
{
    if (!d)
        return;
    // As the amount tables: the working copy is taken from the partners each
    // time the item is opened, so that its accept writes back what they
    // hold, also what another table wrote into the same slots since.
    d->calcIDundIndex(0);
    // Rechnung follows the load because it has to work on the values just taken from the partners.
    d->ladeBeteiligtenWerte();
    d->Rechnung();
    pruefe();
    m_letzteZeile = zeile();
    QString titel = QStringLiteral("Betrag");
    // Only these kinds have special headings; for any other the column is called "Betrag".
    if (d->m_ID == 400 || d->m_ID == 500 || d->m_ID == 600) {
        // Views 0 and 1 share a heading. Odd views from 3 on reach the default and keep "Betrag".
        switch (d->m_IndexView) {
        case 0:
        case 1: titel = QStringLiteral("Gewinne"); break;
        case 2: titel = QStringLiteral("Sonderbetriebseinnahmen"); break;
        case 4: titel = QStringLiteral("Sonderbetriebsausgaben"); break;
        case 6: titel = QStringLiteral("steuerfr. Buchwertabgänge"); break;
        case 8: titel = QStringLiteral("steuerfr. Veräußerungsgewinne"); break;
        default: break;
        }
    }
    if (m_pListBox)
        m_pListBox->setHeaderCaption(titel, 2);
    // Noted before the rebuild empties the list, so that reopening the item stays on the same
    // partner.
    m_letzteZeile = zeile();
    aktualisiereListe();
    // Measured once the rows are in, so the size hint can take them into account.
    if (m_pListBox)
        m_pListBox->setMinimumHeight(m_pListBox->sizeHint().height());
    setControlsToDefault();
}

// Copies from the maps into the edit variables and never the other way; an entry not yet stored in
// its map is overwritten here.
void Gef0024::zeigeBeteiligten(int z)
{
    if (!d || z < 0)
        return;
    ArrayDlist_U* arr = gefPartnerArrayVon(d);
    if (!arr)
        return;
    pruefe();
    // With no partners the variables keep their values and only the controls and macros are
    // brought up to date.
    if (arr->Dim() == 0) {
        setControlsToDefault();
        doMakros();
        return;
    }
    Gef0004a_* b = beteiligterAn(z);
    if (!b)
        return;
    // The key is the running number, not the row, so values stay with their partner when rows
    // move.
    const unsigned nr = b->gef4a_laufendeNummer;
    if (landwirtschaft()) {
        d->gef24_Anteil = d->m_mapAnteil.value(nr);
        d->gef24_BetragP8B = d->m_mapBetragP8B.value(nr);
        // Takes both financial years' amounts and fills both tax-year parts in one call.
        gefProzentAnteil(d->gef24_Anteil, d->gef24_Betrag50P, d->gef24_BetragP8B, d->gef24_BetragPauschBA,
                         d->gef24_Zeitanteil, rundung());
        d->gef24_Insgesamt = d->gef24_Betrag50P + d->gef24_BetragPauschBA;
    } else {
        // The 40 % part below has no map of its own and is derived each time: 100.01 gives 40.004,
        // shown as 40.01.
        d->gef24_Anteil = d->m_mapAnteil.value(nr);
        d->gef24_BetragHEV = d->m_mapBetragHEV.value(nr);
        d->gef24_BetragP8B = d->m_mapBetragP8B.value(nr);
        d->gef24_BetragPauschBA = d->m_mapBetragPauschBA.value(nr);
        // The partner's 40 % part, rounded up to cents as the object's
        // computation after each edit rounds it: the field shows one figure
        // whether a partner was chosen or an amount entered.
        d->gef24_Betrag50P = (d->gef24_BetragHEV * 4.0 / 10.0).RundenAuf2(0);
    }
    // Set before the controls are refreshed so that the heading changes together with the fields.
    d->static0Text = entfallendText(*b);
    setControlsToDefault();
    doMakros();
}

int Gef0024::postEdit(int id)
{
    if (id == 0 || !d)
        return 1;
    // Field 102 is missing because it is worked out; an edit under another id only refreshes the
    // display.
    if (id == 100 || id == 101 || id == 103 || id == 106) {
        // The row is kept here because the rebuild below empties the list.
        const int z = zeile();
        if (Gef0004a_* b = beteiligterAn(z)) {
            if (id == 100 || id == 103)
                pruefe();
            const unsigned nr = b->gef4a_laufendeNummer;
            // insert replaces the partner's earlier value. The partner itself is changed only when
            // the dialog is accepted.
            switch (id) {
            case 100: d->m_mapAnteil.insert(nr, d->gef24_Anteil); break;
            case 101: d->m_mapBetragHEV.insert(nr, d->gef24_BetragHEV); break;
            case 103: d->m_mapBetragP8B.insert(nr, d->gef24_BetragP8B); break;
            default: d->m_mapBetragPauschBA.insert(nr, d->gef24_BetragPauschBA); break;
            }
            if ((id == 100 || id == 103) && landwirtschaft())
                gefProzentAnteil(d->gef24_Anteil, d->gef24_Betrag50P, d->gef24_BetragP8B, d->gef24_BetragPauschBA,
                                 d->gef24_Zeitanteil, rundung());
        }
        aktualisiereListe();
        // The rebuild went to row 0, since no row was remembered for it; the edited partner is
        // selected again.
        if (m_pListBox)
            m_pListBox->selection(z);
    }
    // Reads the fields back from the maps, so it must come after the insert or the entry would be
    // lost.
    zeigeBeteiligten(zeile());
    d->Rechnung();
    setControlsToDefault();
    return 1;
}

bool Gef0024::allowedToClick(int id)
{
    // The delete button returns false in every case and does not reach the base class, whether the
    // user confirmed or not.
    if (id == 902) {
        loescheAlleNachFrage([this] {
            if (!d)
                return false;
            d->loescheWerte(0);
            return true;
        });
        return false;
    }
    if (id == 900 && d) {
        if (ArrayDlist_U* arr = gefPartnerArrayVon(d)) {
            pruefe();
            for (int i = 0; i < arr->Dim(); ++i) {
                auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i));
                if (!b)
                    continue;
                const unsigned nr = b->gef4a_laufendeNummer;
                // The order is fixed: amount, partial income, § 8b, flat deduction. Partners
                // without map entries are written too, with default amounts.
                d->schreibeWerte(*b, {d->m_mapAnteil.value(nr), d->m_mapBetragHEV.value(nr),
                                      d->m_mapBetragP8B.value(nr), d->m_mapBetragPauschBA.value(nr)});
            }
            // Comes after the loop so that the main window shows the values of all partners at
            // once.
            hauptfensterAktualisieren();
        }
    }
    return zWinDialog::allowedToClick(id);
}

// ---- Gef0022: remuneration, profit and sale tables ---------------------------------------

void Gef0022::initDatenZeiger()
{
    d = dynamic_cast<Gef0022_*>(GetEditDatenPtr());
    bindeListe();
}

void Gef0022::pruefe() const
{
    if (d)
        d->pruefeDekodierung("gefbaum/gef0022Dlg", "_id==d->m_ID&&_index==d->m_Index");
}

// Needs d to be set. Outside agriculture 300 and 200 give a row of 500; in agriculture the
// tax-year parts of the two amounts are added.
EuroType Gef0022::zeilenbetrag(Gef0004a_& b)
{
    const unsigned nr = b.gef4a_laufendeNummer;
    const EuroType a = d->m_Beteiligtenbetraege[0].value(nr);
    const EuroType c = d->m_Beteiligtenbetraege[1].value(nr);
    if (!d->landwirtschaft())
        return a + c;
    EuroType t1, t2;
    // The rounding argument 2 is the same as in zeigeBeteiligten; changing one alone would let
    // list and fields differ.
    gefProzentAnteil(a, t1, c, t2, d->gef22_Zeitanteil, 2);
    return t1 + t2;
}

void Gef0022::initAboutToShow()
{
    if (!d)
        return;
    // The working copy is taken from the partners each time the table is
    // opened: values written into the partners since the load, and a
    // running number changed since, are not overwritten by an old copy.
    d->calcIDundIndex(0);
    d->ladeBetraege();
    d->Rechnung();
    pruefe();
    // Stays empty for kinds not named below, and then the heading of column 2 is not touched.
    QString titel;
    const unsigned id = d->m_ID;
    const unsigned i = d->m_Index;
    // The two groups of kinds differ at index 3: here it is "Betrag", for 100 and 300 it is
    // "Gewinne/Verluste".
    if (id == 400 || id == 500 || id == 600)
        titel = i == 0 ? QStringLiteral("Vergütung") : i == 1 ? QStringLiteral("Gewinne/Verluste") : QStringLiteral("Betrag");
    else if (id == 100 || id == 300)
        titel = i == 0 ? QStringLiteral("Vergütung")
                : i == 1 || i == 3 ? QStringLiteral("Gewinne/Verluste")
                                   : QStringLiteral("Betrag");
    if (m_pListBox && !titel.isEmpty())
        m_pListBox->setHeaderCaption(titel, 2);
    // Must precede the rebuild, which empties the list and with it the selection.
    m_letzteZeile = zeile();
    aktualisiereListe();
    if (m_pListBox)
        m_pListBox->setMinimumHeight(m_pListBox->sizeHint().height());
    setControlsToDefault();
}

void Gef0022::zeigeBeteiligten(int z)
{
    if (!d || z < 0)
        return;
    ArrayDlist_U* arr = gefPartnerArrayVon(d);
    if (!arr)
        return;
    pruefe();
    Gef0004a_* b = beteiligterAn(z);
    // This branch returns before the controls are refreshed and the macros run; postEdit calls
    // setControlsToDefault itself afterwards.
    if (d->landwirtschaft()) {
        if (!b)
            return;
        const unsigned nr = b->gef4a_laufendeNummer;
        d->gef22_Betrag = d->m_Beteiligtenbetraege[0].value(nr);
        d->gef22_Betrag2 = d->m_Beteiligtenbetraege[1].value(nr);
        gefProzentAnteil(d->gef22_Betrag, d->gef22_BetragAnteil, d->gef22_Betrag2, d->gef22_Betrag2Anteil,
                         d->gef22_Zeitanteil, 2);
        d->static0Text = entfallendText(*b);
        return;
    }
    // Without a partner the variables stay as they are, but the controls are still refreshed.
    if (b) {
        const unsigned nr = b->gef4a_laufendeNummer;
        d->gef22_Betrag = d->m_Beteiligtenbetraege[0].value(nr);
        d->gef22_Betrag2 = d->m_Beteiligtenbetraege[1].value(nr);
        d->gef22_ZVA = d->m_Beteiligtendaten[0].value(nr);
        d->gef22_ZVA2 = d->m_Beteiligtendaten[1].value(nr);
        d->static0Text = entfallendText(*b);
    }
    setControlsToDefault();
    doMakros();
}

int Gef0022::postEdit(int id)
{
    if (id == 0 || !d)
        return 1;
    const int z = zeile();
    Gef0004a_* b = beteiligterAn(z);
    const unsigned nr = b ? b->gef4a_laufendeNummer : 0;
    // The dates 104 and 105 count as partner values only in a sale table; elsewhere they do not
    // trigger the refusal below.
    const bool wert = id == 100 || id == 101 || ((id == 104 || id == 105) && d->datumstabelle());
    if (wert && !d->fuehrtBeteiligtenwerte()) {
        // An amount the partners keep no place for would be lost on the
        // next load: the entry is put back.
        rsError(this,
                QStringLiteral("Diese Tabelle kann keine Angaben der Beteiligten aufnehmen: Sie gehört zu keiner "
                               "Einkunftsart und Tabellennummer, für die die Beteiligten Beträge führen. Die "
                               "Eingabe wird nicht übernommen."),
                false, QStringLiteral("Fehler"), BoxStil::Fehler);
        // Putting back means copying the stored value over the entry. The refresh after it is
        // needed for agriculture, where zeigeBeteiligten does not do it.
        zeigeBeteiligten(z);
        setControlsToDefault();
        return 1;
    }
    if (id == 100 || id == 101) {
        if (b) {
            pruefe();
            // Id 100 belongs to the first map and 101 to the second; zeilenbetrag and
            // zeigeBeteiligten rely on the same order.
            d->m_Beteiligtenbetraege[id == 100 ? 0 : 1].insert(nr, id == 100 ? d->gef22_Betrag : d->gef22_Betrag2);
        }
        aktualisiereListe();
        if (m_pListBox)
            m_pListBox->selection(z);
    } else if (id == 104 || id == 105) {
        pruefe();
        // Only a sale table keeps the dates.
        if (d->datumstabelle()) {
            // Slot 0 takes the date of 104, slot 1 that of 105.
            if (b)
                d->m_Beteiligtendaten[id == 104 ? 0 : 1].insert(nr, id == 104 ? d->gef22_ZVA : d->gef22_ZVA2);
            aktualisiereListe();
            if (m_pListBox)
                m_pListBox->selection(z);
        }
    }
    // Fills the fields from the maps again, so it has to follow the inserts above.
    zeigeBeteiligten(zeile());
    d->Rechnung();
    setControlsToDefault();
    return 1;
}

bool Gef0022::allowedToClick(int id)
{
    if (id == 902) {
        loescheAlleNachFrage([this] {
            if (!d)
                return false;
            d->setzeTabelleZurueck(0);
            return true;
        });
        return false;
    }
    // Here the data object writes all partners itself; the base class decides about the click only
    // after that.
    if (id == 900 && d && gefPartnerArrayVon(d)) {
        d->schreibeBetraege();
        hauptfensterAktualisieren();
    }
    return zWinDialog::allowedToClick(id);
}

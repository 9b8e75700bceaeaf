/*
 * Connects the share table and up to twelve share periods on screen with one Gef0060_ data object,
 * which does the date and share arithmetic. initDatenZeiger binds data and controls and arranges
 * the layout, and initAboutToShow calculates the first state from the partner list. Edits come in
 * through postEdit and postTableItemEdit, links through slot_doLink; they change the data object,
 * and aktualisiereTabelle brings the view back in line with it. AnteileVorher and AnteileAktuell
 * are snapshots of the result column that show whether overall shares were changed. Accepting runs
 * through allowedToClick, which recalculates, checks, and only then hands over to the base class.
 */
#include "gef0060Dlg.h"

#include "arraydlist.h"
#include "dlg_controls.h"
#include "dlg_format.h"
#include "dlg_table.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "gefconst.h"
#include "logging.h"
#include "mainwin.h"
#include "msg.h"
#include "print.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const QUELLE = "gefbaum/gef0060Dlg";

// Control ids of the dialog (the control ids of the variables).
constexpr int ID_ERSTER_START = 100;
// Starts have even ids and keys odd ones, so period i has its start at 100 + 2 * i and its key at
// 101 + 2 * i. Period 11 therefore ends the ranges with 122 and 123.
constexpr int ID_LETZTER_START = 122;
constexpr int ID_ERSTER_SCHLUESSEL = 101;
constexpr int ID_LETZTER_SCHLUESSEL = 123;
constexpr int ID_MANUELL = 125;
constexpr int ID_ERGEBNIS = 201;

// Refresh masks of the view.
constexpr int ALLES = 16;
// The masks are sums of the bits that aktualisiereTabelle tests: 17 is 16 + 1 and 24 is 16 + 8.
// Both contain bit 16, so they cause the full refresh just as ALLES does.
constexpr int SCHLUESSEL_GEAENDERT = 17;
constexpr int MANUELL_GEAENDERT = 24;

/// The share overview that the root's print produces.
constexpr int ANLAGE_ANTEILSUEBERSICHT = 2499;

// The name is built once, at the first call, and the same string serves each later lookup of the
// table control.
const QString& tabellenName()
{
    static const QString n = QStringLiteral("gef60_tabellenDaten");
    return n;
}

// Id 100 is left out on purpose: the start of period 0 is fixed, so it must not reach
// aendereStart.
bool istStartId(int id) { return id > ID_ERSTER_START && id <= ID_LETZTER_START && id % 2 == 0; }
bool istSchluesselId(int id) { return id >= ID_ERSTER_SCHLUESSEL && id <= ID_LETZTER_SCHLUESSEL && id % 2 == 1; }

} // namespace

bool holeEinheitZurAufteilungsart(int art, QString& einheit, int& breite, int& nachkommastellen)
{
    switch (art) {
    case 100:
        einheit.clear();
        breite = 3;
        nachkommastellen = 0;
        return true;
    case 101:
        einheit.clear();
        breite = 10;
        nachkommastellen = 0;
        return true;
    case 102:
        einheit = QStringLiteral("%");
        breite = 3;
        nachkommastellen = 2;
        return true;
    case 103:
    case 104:
        einheit = QStringLiteral("€");
        breite = 10;
        nachkommastellen = 2;
        return true;
    default:
        return false;
    }
}

Gef0060::Gef0060(QWidget* parent, const zResId& res) : PrtBase(parent, res.id(), Qt::WindowFlags(), 0, 2) {}

Gef0060::~Gef0060() = default;

// ---- binding ---------------------------------------------------------------------

void Gef0060::initDatenZeiger()
{
    // The cast gives null when the edit data are of another type. The event handlers test DatenPtr
    // for this before they use it.
    DatenPtr = dynamic_cast<Gef0060_*>(GetEditDatenPtr());
    TabellenView = qobject_cast<rsTableView*>(getControl(tabellenName()));
    // The unique connection keeps a repeated binding from adding a second connection, which would
    // refresh the view twice per signal.
    if (TabellenView)
        connect(TabellenView.data(), &rsTableView::tableIsReady, this, &Gef0060::slot_updateTable,
                Qt::UniqueConnection);
    // The key lists offer the five keys by their codes.
    QList<QPair<QString, int>> schluessel;
    // Each entry pairs the text the user sees with its code, so the lists work with the numbers
    // 100 to 104 that gef60_art holds.
    for (int art = 100; art <= 104; ++art)
        schluessel.append(qMakePair(Gef0060_::schluesselText(art), art));
    for (int i = 0; i < Gef0060_::MAX_ZEITRAEUME; ++i)
        if (auto* liste = qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef60_art[%1]").arg(i))))
            liste->fillItemData(schluessel);
    richteAnordnungEin();
}

void Gef0060::richteAnordnungEin()
{
    // m_neu is created near the end of this method and so serves as the mark that the layout
    // stands. A second binding must not move the controls again or append further entries to the
    // two lists.
    if (m_neu)
        return;
    if (TabellenView && takeFromLayout(TabellenView)) {
        auto* anteile = new QGroupBox(labelOf(tabellenName()), this);
        anteile->setObjectName(QStringLiteral("Anteile"));
        TabellenView->setAccessibleName(labelOf(tabellenName()));
        auto* spalte = new QVBoxLayout(anteile);
        spalte->addWidget(TabellenView);
        addSection(anteile, true);
    }
    auto* zeitraeume = new QGroupBox(QStringLiteral("Anteilszeiträume"), this);
    zeitraeume->setObjectName(QStringLiteral("Anteilszeitraeume"));
    auto* raster = new QGridLayout(zeitraeume);
    raster->addWidget(new QLabel(QStringLiteral("Nr.")), 0, 0);
    raster->addWidget(new QLabel(labelOf(QStringLiteral("gef60_start"))), 0, 1);
    raster->addWidget(new QLabel(labelOf(QStringLiteral("gef60_art"))), 0, 2);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 2);
    // Grid row 0 holds the headings, so period i goes into row i + 1 and carries the number i + 1.
    for (int i = 0; i < Gef0060_::MAX_ZEITRAEUME; ++i) {
        QWidget* start = getWidget(ID_ERSTER_START + 2 * i);
        QWidget* schluessel = getWidget(ID_ERSTER_SCHLUESSEL + 2 * i);
        // A period whose controls can't be moved still gets an empty entry in both lists.
        // sperreUnbenutzteZeitraeume reads them by period index, and a skipped entry would shift
        // the buttons of the later periods.
        if (!start || !schluessel || !takeFromLayout(start) || !takeFromLayout(schluessel)) {
            m_zeitraumNummern.append(QPointer<QWidget>());
            m_loeschen.append(QPointer<QPushButton>());
            continue;
        }
        auto* nummer = new QLabel(QStringLiteral("%1.").arg(i + 1));
        start->setAccessibleName(QStringLiteral("Beginn des %1. Anteilszeitraums").arg(i + 1));
        schluessel->setAccessibleName(QStringLiteral("Verteilungsschlüssel des %1. Anteilszeitraums").arg(i + 1));
        auto* loeschen = new QPushButton(QStringLiteral("Löschen"));
        loeschen->setObjectName(QStringLiteral("del:%1").arg(i));
        // In a Qt dialog an auto-default button can be triggered by the Enter key; confirming a
        // date with Enter must not delete a period.
        loeschen->setAutoDefault(false);
        loeschen->setToolTip(QStringLiteral("Löscht den %1. Anteilszeitraum; nur ein Zeitraum, der ohne Ein- oder "
                                            "Austritt beginnt, kann gelöscht werden.")
                                 .arg(i + 1));
        // The link text is copied into the lambda, so it doesn't depend on the button or the loop
        // variable. The third row sends "del:2", since the link counts periods from 0 while the
        // label shows "3.".
        const QString verweis = loeschen->objectName();
        connect(loeschen, &QPushButton::clicked, this, [this, verweis]() { hostLink(verweis); });
        raster->addWidget(nummer, i + 1, 0);
        raster->addWidget(start, i + 1, 1);
        raster->addWidget(schluessel, i + 1, 2);
        raster->addWidget(loeschen, i + 1, 3);
        m_zeitraumNummern.append(nummer);
        m_loeschen.append(loeschen);
    }
    m_neu = new QPushButton(QStringLiteral("Anteilszeitraum hinzufügen"));
    m_neu->setObjectName(QStringLiteral("new"));
    m_neu->setAutoDefault(false);
    m_neu->setToolTip(QStringLiteral("Teilt den letzten Anteilszeitraum, der lang genug ist, in zwei"));
    connect(m_neu.data(), &QPushButton::clicked, this, [this]() { hostLink(QStringLiteral("new")); });
    // Row 13 lies below the twelve period rows, and the button spans all four columns of the grid.
    raster->addWidget(m_neu, Gef0060_::MAX_ZEITRAEUME + 1, 0, 1, 4, Qt::AlignLeft);
    addSection(zeitraeume, false);
}

// After this the handlers that test DatenPtr return early or pass to the base class, and
// sperreUnbenutzteZeitraeume counts no periods.
void Gef0060::resetDatenZeiger() { DatenPtr = nullptr; }

Gef_* Gef0060::wurzel() const { return DatenPtr ? gefWurzelVon(DatenPtr) : nullptr; }

bool Gef0060::hatAbweichendesEndeLF() const
{
    // Without data there is no root, and the answer is then false, the same as for a root without
    // a valid date.
    const Gef_* g = wurzel();
    return g && g->EndeGewinnermittlungszeitraumLF.isValid();
}

QWidget* Gef0060::hinweisControl() const
{
    // The layout has no control of its own for the notices: they go to the
    // share table.
    if (QWidget* w = getWidget(ID_ERGEBNIS))
        return w;
    return getControl(tabellenName());
}

QList<double> Gef0060::ergebnisspalte() const
{
    QList<double> werte;
    if (!DatenPtr)
        return werte;
    const TabListeSum& t = DatenPtr->gef60_tabellenDaten;
    // The partner count and the table's row count can differ, so the smaller one limits the loop,
    // and a negative partner count is taken as 0. With 5 partners and 3 table rows, three values
    // are returned.
    const int zeilen = std::min(std::max(DatenPtr->gef60_anzBeteiligter, 0), t.getNumRows());
    for (int r = 0; r < zeilen; ++r)
        werte.append(t.get(r, Gef0060_::ERGEBNISSPALTE));
    return werte;
}

// ---- opening ---------------------------------------------------------------------

void Gef0060::initAboutToShow()
{
    // Without data there is nothing to calculate, and the view isn't refreshed from here either.
    if (!DatenPtr)
        return;
    Gef0060_* d = DatenPtr;
    ArrayDlist_U* partner = gefPartnerArray(gefPartnerliste(wurzel()));
    if (partner) {
        d->gef60_anzBeteiligter = partner->Dim();
        // The number of periods is taken from the first partner alone. If the first entry isn't a
        // Gef0004a_, both period counts keep the values they had.
        if (auto* erster = dynamic_cast<Gef0004a_*>(partner->Get(0))) {
            // The form holds twelve periods; a map with more is shown with
            // its first twelve, as the loading does.
            const int n = std::min(int(erster->BeteiligterAnteil.size()), int(Gef0060_::MAX_ZEITRAEUME));
            d->gef60_anzZeitraum = n;
            d->gef60_anzZeitraumOld = n;
        }
    } else {
        // Without a partner list the dialog still opens with one period and no rows, so the
        // calculations below have a valid period count.
        d->gef60_anzBeteiligter = 0;
        d->gef60_anzZeitraum = 1;
        d->gef60_anzZeitraumOld = 1;
    }
    d->Rechnung();
    d->berechneAnteilsSummen(1);
    d->erzeugeAnteilsTabelle(1);
    d->berechneSummeAusTabelle(-1, -1);
    d->gef60_exist = 1;

    // Both snapshots start out equal and the flag is cleared, so the dialog's own first
    // calculation doesn't count as a change. Only a later difference marks the shares for a new
    // distribution.
    d->AnteileAktuell = ergebnisspalte();
    d->AnteileVorher = d->AnteileAktuell;
    d->gef60_BeteiligterAnteilNeedRecalc = 0;

    // A single period is split at the end of the deviating profit period. When several periods
    // exist already, they stay as they are. The split changes the periods, so the calculation and
    // the table have to be done again before the view is refreshed.
    if (hatAbweichendesEndeLF() && d->gef60_anzZeitraum == 1) {
        d->gef60_istAbweichenderGewinnermittlungszeitraumLF = true;
        d->teileEinzigenZeitraum(wurzel()->EndeGewinnermittlungszeitraumLF);
        d->Rechnung();
        d->erzeugeAnteilsTabelle(2);
    }
    aktualisiereTabelle(0);
}

// ---- the view --------------------------------------------------------------------

void Gef0060::aktualisiereTabelle(int maske)
{
    // Mask 0 stands for everything and becomes 31, the sum of the bits 1, 2, 4, 8 and 16.
    if (maske == 0)
        maske = 31;
    rsTableView* view = TabellenView;
    if (view && DatenPtr) {
        Gef0060_* d = DatenPtr;
        const bool alles = maske & ALLES;
        const int anzahl = d->anzahlZeitraeume();
        const bool manuell = d->gef60_manuelleEingabe;
        if (alles || (maske & 1)) {
            for (int c = 0; c < anzahl; ++c) {
                auto* editor = qobject_cast<rsEdit*>(view->itemPrototypeEditorForColumn(c));
                QString einheit;
                int breite = 0;
                int stellen = 0;
                // The formatter follows the key of the column: key 102 gives "%" with three digits
                // and two decimals, key 101 ten digits without decimals. A column without an
                // editor, or with a key outside 100 to 104, keeps the formatter it has.
                if (editor &&
                    holeEinheitZurAufteilungsart(d->gef60_art[unsigned(c)], einheit, breite, stellen))
                    editor->setFormatter(new zEinheitFormatter(editor, einheit, breite, stellen, 0, true, 0x100),
                                         true, false);
            }
            // Eight decimals for the overall shares.
            if (auto* editor = qobject_cast<rsEdit*>(view->itemPrototypeEditorForColumn(Gef0060_::ERGEBNISSPALTE)))
                editor->setFormatter(new zEinheitFormatter(editor, QString(), 1, 8, 0, true, 0x100), true, false);
        }
        // Period columns show only when they are in use and manual mode is off. With three
        // periods, columns 0 to 2 are visible and 3 to 11 hidden; in manual mode all twelve are
        // hidden.
        if (alles || (maske & 2))
            for (int c = 0; c < Gef0060_::MAX_ZEITRAEUME; ++c)
                view->setColumnHidden(c, !(c < anzahl && !manuell));
        // Period columns and result column take entries in turn: manual mode opens the result
        // column and closes the others, and without it the reverse holds.
        if (alles || (maske & 8)) {
            for (int c = 0; c < Gef0060_::MAX_ZEITRAEUME; ++c)
                view->setColumnEnabled(c, !manuell);
            view->setColumnEnabled(Gef0060_::ERGEBNISSPALTE, manuell);
            // With a deviating agriculture and forestry period the overall
            // shares are not the user's to see or enter.
            view->setColumnHidden(Gef0060_::ERGEBNISSPALTE, hatAbweichendesEndeLF());
        }
        // A cell takes an entry only if the partner takes part in that period and its key isn't
        // 100. Manual mode skips this, because the period columns are hidden then.
        if ((alles || (maske & 4)) && !manuell) {
            const int zeilen = std::max(d->gef60_anzBeteiligter, 0);
            for (int r = 0; r < zeilen; ++r)
                for (int c = 0; c < anzahl; ++c)
                    view->setItemEnabled(r, c, d->nimmtTeil(r, c) && d->gef60_art[unsigned(c)] != 100);
        }
        // Headers are shown as plain text: the row headers carry the
        // partners' names as the user entered them.
        view->setColumnHeaderTexts(d->Spaltentexte);
        view->setRowHeaderTexts(d->Zeilentexte);
        view->setVisibleRows(std::max(d->gef60_anzBeteiligter, 0));
        view->setTableItemsToDefault();
        view->tableModel()->resetModel(true);
        view->adjustTable(true);
        view->updateGeometry();
        setControlsToDefault();
    }
    // This runs even without a view or data; the period count is then 0, and the start and key
    // controls are locked.
    sperreUnbenutzteZeitraeume();
    doActionInControlsMap(false);
}

void Gef0060::sperreUnbenutzteZeitraeume()
{
    const int anzahl = DatenPtr ? DatenPtr->anzahlZeitraeume() : 0;
    for (int i = 0; i < Gef0060_::MAX_ZEITRAEUME; ++i) {
        // Period 0 always begins with the profit period.
        QWidget* start = getWidget(ID_ERSTER_START + 2 * i);
        QWidget* schluessel = getWidget(ID_ERSTER_SCHLUESSEL + 2 * i);
        // Two conditions apply: the start of period 0 stays locked, and periods beyond the count
        // are locked as well. With one period in use, no start can be edited, but its key can.
        if (start)
            start->setEnabled(i > 0 && i < anzahl);
        if (schluessel)
            schluessel->setEnabled(i < anzahl);
        // Only the periods in use are shown; only one that begins without a
        // partner change can be deleted.
        if (i >= m_loeschen.size() || !m_loeschen.at(i))
            continue;
        // The row's number, start, key and button are shown or hidden together. Rows without a
        // button were passed over above and keep their visibility.
        const bool inGebrauch = i < anzahl;
        for (QWidget* w : {start, schluessel, m_zeitraumNummern.at(i).data(), static_cast<QWidget*>(m_loeschen.at(i))})
            if (w)
                w->setVisible(inGebrauch);
        // The order of the conditions matters: inGebrauch is true only when DatenPtr is set,
        // because the count is 0 otherwise. Testing it first keeps the null pointer from being
        // read.
        m_loeschen.at(i)->setEnabled(inGebrauch && i > 0 &&
                                     DatenPtr->gef60_ModifyTyp[unsigned(i)] == Gef0060_::ZEITRAUM_OHNE_WECHSEL);
    }
    if (m_neu)
        m_neu->setEnabled(DatenPtr && anzahl < Gef0060_::MAX_ZEITRAEUME);
}

void Gef0060::slot_updateTable() { aktualisiereTabelle(0); }

// ---- edits -----------------------------------------------------------------------

int Gef0060::inEdit(int id)
{
    // Starts of later periods are answered here without asking the base class. Id 100 isn't a
    // start id in this sense and goes to the base.
    if (istStartId(id))
        return 0;
    return PrtBase::inEdit(id);
}

int Gef0060::postEdit(int id)
{
    if (DatenPtr) {
        // The period index comes from the distance to the first id: start 106 gives (106 - 100) /
        // 2 = 3, and key 107 gives (107 - 101) / 2 = 3 as well.
        if (istStartId(id))
            aendereStart((id - ID_ERSTER_START) / 2);
        else if (istSchluesselId(id))
            aendereSchluessel((id - ID_ERSTER_SCHLUESSEL) / 2);
        else if (id == ID_MANUELL)
            aktualisiereTabelle(MANUELL_GEAENDERT);
        else if (id == ID_ERGEBNIS)
            vergleicheErgebnisspalte();
    }
    return PrtBase::postEdit(id);
}

void Gef0060::aendereStart(int n)
{
    Gef0060_* d = DatenPtr;
    const unsigned u = unsigned(n);
    const int code = d->pruefeStartDatum(n);
    // Codes 1 to 7 have an error text, and the previous date is put back before the notice
    // appears. Any other code except 0 ends the method without a notice and without touching the
    // usage counts.
    if (code >= 1 && code <= 7) {
        d->gef60_start[u] = d->gef60_oldStart[u];
        Hinweis(getWidget(ID_ERSTER_START + 2 * n),
                QStringLiteral("Diese Eingabe ist nicht erlaubt:\n") + DatumsFehlertexteAnteile().at(unsigned(code)) +
                    QStringLiteral(".\nBitte wiederholen Sie die Eingabe."),
                QStringLiteral("Hinweis"));
        return;
    }
    if (code != 0)
        return;
    // The new date can change the order of the periods, so the edited one may now stand at another
    // index. From here on its old and new start are read at p instead of n. A result of 0 means
    // there is nothing to refresh or to count.
    const int p = d->ordneZeitraumEin(n);
    if (p == 0)
        return;
    aktualisiereTabelle(ALLES);
    const unsigned q = unsigned(p);
    // One use moves from the old start to the new one. Only a use that is
    // there can go: a date never gets a count below 1, and none is added by
    // taking a use away.
    auto alt = d->ZeitpunktNutzung.find(d->gef60_oldStart[q]);
    // A date used twice goes from 2 to 1 and stays in the map; a date used once reaches 0 and its
    // entry is removed.
    if (alt != d->ZeitpunktNutzung.end() && alt.value() > 0) {
        if (--alt.value() == 0)
            d->ZeitpunktNutzung.erase(alt);
    }
    // The map creates a missing date with the count 0, so the first use gives 1. The old start may
    // be overwritten only after this block, because the search above needs it to find the date
    // that was left.
    d->ZeitpunktNutzung[d->gef60_start[q]] += 1;
    d->gef60_oldStart[q] = d->gef60_start[q];
}

void Gef0060::aendereSchluessel(int p)
{
    Gef0060_* d = DatenPtr;
    const unsigned u = unsigned(p);
    // Choosing the same key again must not ask the question or recalculate the period.
    if (d->gef60_art[u] == d->gef60_oldArt[u])
        return;
    const int neu = d->gef60_art[u];
    // Only a change to 100 or 102 asks first. On "No" the old key, its text and the list's display
    // are put back together, and the steps below then run with the restored key.
    if (neu == 100 || neu == 102) {
        if (auto* liste = qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef60_art[%1]").arg(p)))) {
            rsError frage(this,
                          QStringLiteral("Durch diese Änderung verlieren Sie Ihre bisherigen Werte. Möchten Sie "
                                         "fortfahren?"),
                          false, QStringLiteral("Frage"), BoxStil::Frage);
            if (!frage.isYes()) {
                d->gef60_art[u] = d->gef60_oldArt[u];
                d->gef60_artText[u] = Gef0060_::schluesselText(d->gef60_art[u]);
                liste->setToDefault();
            }
        }
    }
    d->berechneAnteilsSumme(p);
    aktualisiereTabelle(SCHLUESSEL_GEAENDERT);
    // The accepted key becomes the value the next edit is compared with. It is set last, since the
    // question above needs the earlier key to restore it.
    d->gef60_oldArt[u] = d->gef60_art[u];
}

void Gef0060::vergleicheErgebnisspalte()
{
    Gef0060_* d = DatenPtr;
    d->AnteileAktuell = ergebnisspalte();
    // The lists are compared value by value and also by length, so a changed number of rows counts
    // as a change too. The snapshot then moves on, and a second call without a new edit finds no
    // difference. Typing the earlier value again doesn't clear the flag.
    if (d->AnteileAktuell != d->AnteileVorher) {
        d->gef60_BeteiligterAnteilNeedRecalc = 1;
        d->AnteileVorher = d->AnteileAktuell;
    }
}

int Gef0060::postTableItemEdit(QWidget*, int row, int column)
{
    if (!DatenPtr)
        return 1;
    // The data object gets the edited cell here, whereas initAboutToShow passes -1 for row and
    // column, where no single cell was edited.
    DatenPtr->berechneSummeAusTabelle(row, column);
    // An entered overall share (manual mode) is the edit that marks the
    // partners' shares for a new distribution.
    if (column == Gef0060_::ERGEBNISSPALTE)
        vergleicheErgebnisspalte();
    return 1;
}

// ---- links -----------------------------------------------------------------------

void Gef0060::slot_doLink(const QString& link, const QString&)
{
    if (!DatenPtr)
        return;
    Gef0060_* d = DatenPtr;
    // The prefix is compared without regard to case. Everything after the first colon is taken as
    // the number, so "del:2" deletes index 2, while "del:" or "del:2:1" can't be read and deletes
    // nothing.
    if (link.left(4).toLower() == QLatin1String("del:")) {
        // The index is read as a whole decimal number; the deletion itself
        // refuses an index outside the periods.
        bool gelesen = false;
        const int n = link.section(QLatin1Char(':'), 1, -1).toInt(&gelesen, 10);
        if (gelesen)
            d->loescheZeitraum(n);
    } else if (link.left(3).toLower() == QLatin1String("new")) {
        AnteilDaten neu;
        d->neuerZeitraum(Gef0060_::ZEITRAUM_OHNE_WECHSEL, neu);
        // Twelve periods are the most the form holds.
        if (d->gef60_anzZeitraum == Gef0060_::MAX_ZEITRAEUME)
            rsError(this, QStringLiteral("Es werden nicht mehr als 12 Anteilszeiträume unterstützt."), false,
                    QStringLiteral("Achtung"), BoxStil::Warnung);
    }
    if (!DatenPtr)
        return;
    // A link may have changed the number of periods, so the calculation and the table come before
    // the refresh, which takes its columns and headers from them. This also happens when no
    // deletion took place.
    d->Rechnung();
    d->erzeugeAnteilsTabelle(2);
    aktualisiereTabelle(0);
}

// ---- checks and buttons ----------------------------------------------------------

int Gef0060::pruefeEingaben(int)
{
    if (!DatenPtr)
        return 0;
    Gef0060_* d = DatenPtr;
    int ergebnis = 0;
    // Without manual mode all periods in use are checked even after a failure, so the user gets a
    // notice for each one concerned. Codes outside 1 to 5 count as passed.
    if (!d->gef60_manuelleEingabe) {
        for (int i = 0; i < d->gef60_anzZeitraum; ++i) {
            const int code = d->pruefeZeitraum(unsigned(i));
            if (code < 1 || code > 5)
                continue;
            Hinweis(hinweisControl(), Gef0060_::zeitraumHinweis(i, d->zeitraum(i), code), QStringLiteral("Hinweis"));
            ergebnis = 1;
        }
    } else {
        // In manual mode the result column's index is passed in place of a period index, and this
        // single check decides the result.
        const int code = d->pruefeZeitraum(unsigned(Gef0060_::ERGEBNISSPALTE));
        if (code >= 1 && code <= 5) {
            Hinweis(hinweisControl(),
                    QStringLiteral("Diese Eingabe ist nicht erlaubt:\n") + ZeitraumFehlertexte().at(unsigned(code)) +
                        QStringLiteral("\nBitte korrigieren Sie die Eingabe."),
                    QStringLiteral("Hinweis"));
            return 1;
        }
    }
    return ergebnis;
}

bool Gef0060::allowedToClick(int id)
{
    // Button 901 needs no check and no recalculation, so unfinished entries can't keep the user
    // from leaving.
    if (id == 901)
        return true;
    if (id != 900)
        return PrtBase::allowedToClick(id);
    if (DatenPtr && !DatenPtr->IstLeer()) {
        // The key sums are taken from the table first: a reorder or a new
        // period may have left them behind the values they divide.
        DatenPtr->berechneAnteilsSummen(2);
        DatenPtr->erzeugeAnteilsTabelle(2);
    }
    // Without data the check returns 0 and the click goes on to the base class. On a failure the
    // focus moves to the share table, and false holds back the click.
    if (pruefeEingaben(0) == 1) {
        setFocusTo(getControl(tabellenName()), Qt::OtherFocusReason);
        return false;
    }
    // This step comes after the checks because it is where accepted shares go back into the
    // partners; a failed check has returned before it. Empty data are passed over here as they are
    // above.
    if (DatenPtr && !DatenPtr->IstLeer()) {
        DatenPtr->berechneAnteilsSummen(2);
        DatenPtr->erzeugeAnteilsTabelle(4);
    }
    return PrtBase::allowedToClick(900);
}

void Gef0060::createDlgFrameButtons()
{
    createButton(908, 0);
    createButtonSlotStretch(1, 10);
    createButton(901, 2);
    createButton(900, 3);
}

void Gef0060::deleteDlgFrameButtons()
{
    // Without a surrounding frame there are no buttons to exchange, so the case is logged and the
    // method ends.
    DlgFrame* rahmen = parentDlgFrame();
    if (!rahmen) {
        rs_logAssert(QUELLE, __LINE__, "%s", "dlgFrame");
        return;
    }
    // The list is wider than what createDlgFrameButtons sets up: 906 and 903 are removed as well
    // before the frame creates its own buttons again.
    for (int id : {900, 908, 906, 903, 901})
        rahmen->removeButton(id);
    rs_setTagValue(rahmen, QStringLiteral("CONTEXT"), QStringLiteral("DIALOG"));
    rahmen->createButtons();
}

// ---- print actions ---------------------------------------------------------------

bool Gef0060::ausgabeAktionA() { return gebeAnteilsuebersichtAus(WmPrint); }

// Preview and print differ only in the command they pass; the saving and the refresh are the same
// for both.
bool Gef0060::ausgabeAktionB() { return gebeAnteilsuebersichtAus(WmPrintPreview); }

bool Gef0060::gebeAnteilsuebersichtAus(int befehl)
{
    // The entries are stored before any command is posted, so that the overview is produced from
    // the current values and not from those before the last edit.
    storeData();
    if (DatenPtr)
        DatenPtr->Set(0);
    QWidget* haupt = rsCommonApplication::appMainWidget();
    // The host keeps no print data of its own between outputs, so there is
    // nothing to discard before the refresh.
    PostQtWmCommand(haupt, WmRefresh, 0);
    declSlist<Identifikator> anlagen;
    Identifikator uebersicht(ANLAGE_ANTEILSUEBERSICHT, 1, 3, 1, 0, 0);
    uebersicht.clearFlag(0x80);
    anlagen.append(uebersicht);
    // The commands are posted in a fixed order: refresh, tree refresh, then output. The output
    // command carries the list with the overview as its only entry.
    PostQtWmCommand(haupt, WmRefreshTree, 0);
    PostQtWmCommand(haupt, befehl, QVariant::fromValue(anlagen));
    return false;
}

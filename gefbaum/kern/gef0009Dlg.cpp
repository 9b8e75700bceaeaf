/*
 * Shows one result table in a view whose headings, format and visible columns follow from the
 * table's kind, and captions the holder dialog's link buttons with the titles of the kinds. The
 * data pointer must be set by initDatenZeiger before initAboutToShow runs; without it neither a
 * window title nor a view is made.
 */
#include "gef0009Dlg.h"

#include "dlg_controls.h"
#include "dlg_table.h"
#include "gef0009.h"

namespace {
const QString kFormat3 = QStringLiteral("SI(2,0)E(7,2)E(7,2)E(7,2)");
const QString kFormat2 = QStringLiteral("SI(2,0)E(7,2)E(7,2)");
const QString kFormat4 = QStringLiteral("SI(2,0)E(7,2)E(7,2)E(7,2)E(7,2)");
} // namespace

// Visible columns are the name, the running number and one per heading: kind 300 has two headings,
// so 2 + 2 = 4. A single heading uses the longest format, but only its first three columns show.
Gef0009::Darstellung Gef0009::darstellung(int variante)
{
    const QStringList ueberschriften = Gef0009_::spaltentitel(variante);
    switch (ueberschriften.size()) {
    case 0: return {{}, kFormat3, 0};
    case 1: return {ueberschriften, kFormat4, 3};
    case 2: return {ueberschriften, kFormat2, 4};
    case 3: return {ueberschriften, kFormat3, 5};
    default: return {ueberschriften, kFormat4, 6};
    }
}

QString Gef0009::titel(int variante) { return Gef0009_::titel(variante); }

Gef0009::Gef0009(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0009::~Gef0009() = default;

void Gef0009::initDatenZeiger() { m_daten = dynamic_cast<Gef0009_*>(GetEditDatenPtr()); }

void Gef0009::resetDatenZeiger() { m_daten = nullptr; }

void Gef0009::initAboutToShow()
{
    if (!m_daten)
        return;
    setWindowTitle(titel(m_daten->GetVariante()));
    erzeugeTabellenansicht(m_daten->GetVariante());
}

void Gef0009::erzeugeTabellenansicht(int variante)
{
    if (!m_daten)
        return;
    const Darstellung d = darstellung(variante);
    QStringList ueberschriften;
    // An unknown kind gets no headings at all, not even the two fixed ones.
    if (!d.ueberschriften.isEmpty())
        ueberschriften << QStringLiteral("Beteiligter") << QStringLiteral("lfd. Nr.") << d.ueberschriften;
    // The view works on the edited object's own table, not on a copy; the row count is the one at
    // the time of building.
    TabListe* tabelle = &m_daten->gef9_tabellenDaten;
    auto* ansicht = new rsTableView(this, tabelle, d.format, 200, ueberschriften, QStringList(), tabelle->getNumRows(),
                                    248, 210346112);
    m_ansicht = ansicht;
    const QString name = QStringLiteral("gef9_tabellenDaten");
    // The table has no control of its own at the first showing; later the
    // view of the previous showing stands under its name and is replaced.
    if (!replaceControlInLayout(ansicht, name, true, 0))
        addControl(ansicht, name, 0);
    ansicht->setVisibleColumns(d.sichtbar);
}

Gef0009b::Gef0009b(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0009b::~Gef0009b() = default;

void Gef0009b::initDatenZeiger()
{
    m_daten = dynamic_cast<Gef0009b_*>(GetEditDatenPtr());
    // The nine tables hold, by their slot, the results of these kinds.
    static const int varianten[] = {600, 400, 500, 100, 200, 300, 700, 800, 900};
    for (int k = 0; k < 9; ++k)
        if (auto* knopf = qobject_cast<rsLinkButton*>(getControl(QStringLiteral("Gef0009_Ptr[%1]").arg(k))))
            knopf->setCaption(Gef0009::titel(varianten[k]));
}

void Gef0009b::resetDatenZeiger() { m_daten = nullptr; }

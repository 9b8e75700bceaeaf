#include "gef0009Dlg.h"

#include "dlg_controls.h"
#include "dlg_table.h"
#include "gef0009.h"

namespace {
const QString kFormat3 = QStringLiteral("SI(2,0)E(7,2)E(7,2)E(7,2)");
const QString kFormat2 = QStringLiteral("SI(2,0)E(7,2)E(7,2)");
const QString kFormat4 = QStringLiteral("SI(2,0)E(7,2)E(7,2)E(7,2)E(7,2)");
} // namespace

Gef0009::Darstellung Gef0009::darstellung(int variante)
{
    const QStringList gewinn = {QStringLiteral("Anteil an\nEinkünften"),
                                QStringLiteral("Sonder-\nbetriebs-\neinnahmen/\nausgaben"),
                                QStringLiteral("Zuzu-\nrechnende\nEinkünfte")};
    switch (variante) {
    case 600:
    case 400:
    case 500: return {gewinn, kFormat3, 5};
    case 100:
        return {{QStringLiteral("Anteil an\nEinkünften"), QStringLiteral("Sonder-\neinnahmen/\n-werbungs-\nkosten"),
                 QStringLiteral("Zuzu-\nrechnende\nEinkünfte")},
                kFormat3,
                5};
    case 200:
        return {{QStringLiteral("Einnahmen"), QStringLiteral("anzurechnende\ninländische\nSteuern")}, kFormat2, 4};
    case 300:
        return {{QStringLiteral("Einkünften"), QStringLiteral("davon unterliegen dem\nTeileinkünfteverfahren")},
                kFormat2,
                4};
    case 700:
        return {{QStringLiteral("Eigenheimzulage"), QStringLiteral("nach § 10e\nAbs.1 oder 2 EStG"),
                 QStringLiteral("für ökologische\nZusatzförderung")},
                kFormat3,
                5};
    case 800: return {{QStringLiteral("§ 10f EStG")}, kFormat4, 3};
    case 900:
        return {{QStringLiteral("Kapitalertrag-\nsteuer"), QStringLiteral("Kirchensteuer"),
                 QStringLiteral("Solidaritäts-\nzuschlag"), QStringLiteral("Quellensteuer\nnach ZIV")},
                kFormat4,
                6};
    default: return {{}, kFormat3, 0};
    }
}

QString Gef0009::titel(int variante)
{
    const char* art = nullptr;
    switch (variante) {
    case 100: art = "Vermietung und Verpachtung"; break;
    case 200: art = "Kapitalvermögen"; break;
    case 300: art = "Sonstige Einkünfte"; break;
    case 400: art = "Gewerbebetrieb"; break;
    case 500: art = "Selbständige Arbeit"; break;
    case 600: art = "Land- und Forstwirtschaft"; break;
    case 700: art = "Eigenheimzulage"; break;
    case 800: art = "§ 10f EStG"; break;
    case 900: art = "Anrechenbare Steuern"; break;
    default: return QStringLiteral("Ergebnisse je Beteiligten");
    }
    return QStringLiteral("Ergebnisse: ") + QString::fromUtf8(art);
}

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
    if (!d.ueberschriften.isEmpty())
        ueberschriften << QStringLiteral("Beteiligter") << QStringLiteral("lfd. Nr.") << d.ueberschriften;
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

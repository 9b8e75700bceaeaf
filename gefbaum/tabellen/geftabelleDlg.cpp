#include "geftabelleDlg.h"

#include "anteilstabelle.h"
#include "anteilsync.h"
#include "arraydlist.h"
#include "dlg_controls.h"
#include "dlg_format.h"
#include "dlg_table.h"
#include "dlghilfe.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "gefkvkategorie.h"
#include "gefverteilung.h"
#include "mainwin.h"
#include "tabliste.h"
#include "varread.h"

#include <QHash>

namespace {

/// The cells of the mark column of a distribution table: a whole number,
/// 0 or 1 only; any other is refused with the column's rule.
class MarkenFormatter : public rsValueFormatter {
public:
    MarkenFormatter(char kind, quint32 flags, const QString& regel) : rsValueFormatter(kind, flags), m_regel(regel) {}

    bool parse(const QString& text, DatenTyp& value, QString* error) const override
    {
        DatenTyp probe = DatenTyp::owned(value.typeCode());
        probe.SetValue(value);
        if (!rsValueFormatter::parse(text, probe, error))
            return false;
        if (!Anteilstabelle::istMarke(probe.toInt())) {
            if (error)
                *error = m_regel;
            return false;
        }
        value.SetValue(probe);
        return true;
    }

private:
    QString m_regel;
};

} // namespace

void GefTabellenDlg::initAfterShow()
{
    executeTableconditions();
    auto* tabelle = dynamic_cast<rsTableView*>(getControl(QStringLiteral("tabellenDaten")));
    if (tabelle && m_daten) {
        // The columns are titled by the labels of their variables; what the
        // row builder and the computation write is shown and never entered
        // (a partner's row is found by its number).
        QStringList titel;
        for (int c = 0; c < 6; ++c) {
            titel << labelOf(m_daten->spaltenVariable(c));
            tabelle->setColumnEnabled(c, m_daten->spalteEingegeben(c));
        }
        tabelle->setColumnHeaderTexts(titel);
        if (auto* verteilung = dynamic_cast<GefVerteilungstabelle*>(m_daten)) {
            const int c = Anteilstabelle::FEST;
            auto* editor = qobject_cast<rsEdit*>(tabelle->itemPrototypeEditorForColumn(c));
            const rsFormatter* bisher = tabelle->columnFormatter(c);
            if (editor)
                editor->setFormatter(new MarkenFormatter(verteilung->tabelle().columnTypes().at(c).toLatin1(),
                                                         bisher ? bisher->flags() : 0, verteilung->markenRegel()),
                                     true, false);
        }
        if (m_daten->rahmenArt().zeitanteilZellen)
            zeitanteilZellen();
    }
    kapitalVorzeichen(tabelle);
    setControlsToDefault();
    update();
    zWinDialog::initAfterShow();
}

void GefTabellenDlg::kapitalVorzeichen(rsTableView* tabelle)
{
    // A capital-income category's amount takes the sign its FE-KAP line
    // takes: a loss is negative only where the line takes a gain or a loss.
    auto* kategorie = m_daten ? dynamic_cast<GefKvKategorie*>(m_daten->GetParentPtr(0)) : nullptr;
    if (!kategorie || !kategorie->hatKategorie(int(m_daten->m_Index)))
        return;
    // The corrected amount of a certificate keeps the sign its variable
    // takes.
    const QString grund = kategorie->ohneMinusGrund(int(m_daten->m_Index));
    setzeVorzeichen(qobject_cast<rsEdit*>(getControl(QStringLiteral("Verteilungsbetrag"))), grund);
    const QString spalten = m_daten->tabelle().columnTypes();
    if (tabelle)
        for (int c = 0; c < spalten.size(); ++c)
            if (spalten.at(c) == QLatin1Char('e'))
                setzeVorzeichen(qobject_cast<rsEdit*>(tabelle->itemPrototypeEditorForColumn(c)), grund);
}

void GefTabellenDlg::zeitanteilZellen()
{
    auto* tabelle = dynamic_cast<rsTableView*>(getControl(QStringLiteral("tabellenDaten")));
    const double zeitanteil = getVarDouble(m_daten, QStringLiteral("Zeitanteil"));
    // Without a time share only the first amount counts: the time-share
    // parts and the second financial year are not shown.
    for (int c = 3; c <= 5; ++c)
        tabelle->setColumnHidden(c, zeitanteil == 0.0);
    ArrayDlist_U* partner = gefPartnerArrayVon(m_daten);
    if (!partner || partner->Dim() <= 0)
        return;
    const auto* erster = dynamic_cast<Gef0004a_*>(partner->Get(0));
    const QList<rsPeriod> zeitraeume = erster ? erster->BeteiligterAnteil.keys() : QList<rsPeriod>();
    if (zeitraeume.size() == 2 && zeitanteil != 0.0) {
        // Rows are kept by running number: a partner's row is the one whose
        // column 0 holds the partner's number, wherever it stands.
        const TabListeSum& t = m_daten->tabelle();
        QHash<unsigned int, int> zeileZu;
        for (int r = 0; r < t.getNumRows(); ++r)
            zeileZu.insert(t.data(r, 0).toUInt(), r);
        auto nimmtTeil = [](const Gef0004a_* b, const rsPeriod& z) {
            const auto it = b->BeteiligterAnteil.constFind(z);
            return it == b->BeteiligterAnteil.constEnd() || it->Anwesend;
        };
        for (int i = 0; i < partner->Dim(); ++i) {
            const auto* b = dynamic_cast<Gef0004a_*>(partner->Get(i));
            if (!b)
                continue;
            const int r = zeileZu.value(b->gef4a_laufendeNummer, -1);
            if (r < 0)
                continue;
            tabelle->setItemEnabled(r, 2, nimmtTeil(b, zeitraeume.at(0)));
            tabelle->setItemEnabled(r, 4, nimmtTeil(b, zeitraeume.at(1)));
        }
    }
    tabelle->setTableItemsToDefault();
}

void GefTabellenDlg::DatenBase_Set(int id)
{
    if (m_daten)
        m_daten->requestTableEntrys(1);
    zWinDialog::DatenBase_Set(id);
}

void GefTabellenDlg::setzeZurueck()
{
    if (m_daten) {
        m_daten->resetTabelle(0);
        if (m_daten->rahmenArt().nachResetRechnen)
            m_daten->Rechnung();
    }
    setControlsToDefault();
    update();
}

bool GefTabellenDlg::allowedToClick(int id)
{
    if (id == 902) {
        if (!frageLoeschenBeteiligte(this))
            return false;
        setzeZurueck();
        return true;
    }
    if (id == 900 && m_daten) {
        if (m_daten->rahmenArt().leerZuruecksetzen && m_daten->nichtsZuVerteilen()) {
            setzeZurueck();
        } else if (gefPartnerArrayVon(m_daten)) {
            if (auto* fenster = dynamic_cast<rsCommonMainWindow*>(rsCommonApplication::commonMainWidget()))
                fenster->refresh();
        }
    }
    return zWinDialog::allowedToClick(id);
}

#include "gefzeitanteilDlg.h"

#include "anteilsync.h"
#include "arraydlist.h"
#include "dlg_table.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "mainwin.h"

#include <QHash>

void GefZeitanteilDlg::initAfterShow()
{
    executeTableconditions();
    auto* tabelle = dynamic_cast<rsTableView*>(getControl(QStringLiteral("tabellenDaten")));
    // Number and name are the row builder's: a partner's row is found by its
    // number, so they are shown and never entered.
    if (tabelle) {
        tabelle->setColumnEnabled(GefZeitanteilTabListe::NR, false);
        tabelle->setColumnEnabled(GefZeitanteilTabListe::NAME, false);
        // The columns are titled by the labels of their variables.
        if (m_daten) {
            QStringList titel;
            for (const QString& spalte : m_daten->getSpaltenNamen())
                titel << labelOf(spalte);
            tabelle->setColumnHeaderTexts(titel);
        }
        // Without a time share only the first amount counts: the time-share
        // parts and the second financial year are not shown.
        const bool zeitanteilig = m_daten && m_daten->Zeitanteil != 0.0;
        for (int c = GefZeitanteilTabListe::ANTEIL1; c <= GefZeitanteilTabListe::ANTEIL2; ++c)
            tabelle->setColumnHidden(c, !zeitanteilig);
    }
    ArrayDlist_U* partner = m_daten ? gefPartnerArrayVon(m_daten) : nullptr;
    if (tabelle && partner && partner->Dim() > 0) {
        const auto* erster = dynamic_cast<Gef0004a_*>(partner->Get(0));
        const QList<rsPeriod> zeitraeume = erster ? erster->BeteiligterAnteil.keys() : QList<rsPeriod>();
        if (zeitraeume.size() == 2 && m_daten->Zeitanteil != 0.0) {
            // Rows are kept by running number: a partner's row is the one
            // whose column 0 holds the partner's number, wherever it stands.
            const GefZeitanteilTabListe& t = m_daten->tabellenDaten;
            QHash<unsigned int, int> zeileZu;
            for (int r = 0; r < t.getNumRows(); ++r)
                zeileZu.insert(t.data(r, GefZeitanteilTabListe::NR).toUInt(), r);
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
                tabelle->setItemEnabled(r, GefZeitanteilTabListe::BETRAG1, nimmtTeil(b, zeitraeume.at(0)));
                tabelle->setItemEnabled(r, GefZeitanteilTabListe::BETRAG2, nimmtTeil(b, zeitraeume.at(1)));
            }
        }
        tabelle->setTableItemsToDefault();
    }
    setControlsToDefault();
    update();
    zWinDialog::initAfterShow();
}

void GefZeitanteilDlg::DatenBase_Set(int id)
{
    if (m_daten)
        m_daten->requestTableEntrys(1);
    zWinDialog::DatenBase_Set(id);
}

bool GefZeitanteilDlg::allowedToClick(int id)
{
    if (id == 902) {
        if (!frageLoeschenBeteiligte(this))
            return false;
        if (m_daten)
            m_daten->resetTabelle(0);
        setControlsToDefault();
        update();
        return true;
    }
    if (id == 900 && m_daten && gefPartnerArrayVon(m_daten)) {
        if (auto* fenster = dynamic_cast<rsCommonMainWindow*>(rsCommonApplication::commonMainWidget()))
            fenster->refresh();
    }
    return zWinDialog::allowedToClick(id);
}

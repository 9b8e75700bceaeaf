#include "gefsatzlisteDlg.h"

#include "anteilsync.h"
#include "msg.h"
#include "registry.h"

void GefSatzlisteDlg::initDatenZeiger() { m_daten = dynamic_cast<GefSatzlisteBasis*>(GetEditDatenPtr()); }

zWinDialog* GefSatzlisteDlg::createEntryDialog()
{
    // The record dialog registered for the family ("Gef0117a" for the
    // records "Gef0117a_"), with the record's form number as its resource.
    const SatzlistenArt* art = m_daten ? &m_daten->art() : nullptr;
    if (!art)
        return ListboxDialog::createEntryDialog();
    QString name = art->satzKlasse();
    name.chop(1);
    if (DialogFactory f = HostRegistry::dialogFactory(name))
        return f(this, art->satzFormular);
    return new GefSatzDlg(this, zResId(art->satzFormular, QString()));
}

bool GefSatzlisteDlg::isDeletingAllowed(QList<DatenBase*> entries)
{
    for (DatenBase* e : qAsConst(entries)) {
        const QString grund = m_daten ? m_daten->eintragNichtLoeschbar(e) : QString();
        if (!grund.isEmpty()) {
            Hinweis(this, grund, QStringLiteral("Hinweis"));
            return false;
        }
    }
    return true;
}

void GefSatzDlg::DatenBase_Set(int id)
{
    if (!m_daten)
        return;
    m_daten->requestTableEntrys(1);
    zWinDialog::DatenBase_Set(id);
}

QString GefSatzDlg::refusesVariable(const QString& varName) const
{
    // The record belongs to the partner of that number: another number
    // would leave it to no partner, and the row builder would drop it.
    if (m_daten && (varName == m_daten->art().nrName() || varName == m_daten->art().nameName()))
        return QStringLiteral("Die Nummer und der Name des Beteiligten werden aus der Liste der Beteiligten "
                              "übernommen und können hier nicht geändert werden.");
    return zWinDialog::refusesVariable(varName);
}

bool GefSatzDlg::allowedToClick(int id)
{
    if (id != 902)
        return zWinDialog::allowedToClick(id);
    if (!frageLoeschenBeteiligte(this))
        return false;
    if (m_daten)
        m_daten->resetEintrag(0);
    setControlsToDefault();
    update();
    if (rsDialogObserver* beobachter = rsDialogObserver::getDialogObserver())
        beobachter->updateNaviTree();
    return true;
}

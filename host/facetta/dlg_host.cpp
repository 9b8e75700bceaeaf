#include "dlg_host.h"

#include "dlg_controls.h"
#include "dlg_dialog.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "varlist.h"
#include "vartexte.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

QList<QPointer<zWinDialog>>& openList()
{
    static QList<QPointer<zWinDialog>> l;
    return l;
}

std::function<void()>& recalculation()
{
    static std::function<void()> f;
    return f;
}

bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The shared children of a fresh copy are replaced by copies of their own, so
// that the copy owns what it holds and never frees the source's children.
void ownChildren(DatenBase* copy, DatenBase* source);

DatenBase* copyTree(DatenBase* source)
{
    if (!source)
        return nullptr;
    DatenBase* slot = nullptr;
    DatenBase* copy = rs_callDatenBaseBuildProc(source->className(), nullptr, &slot, 0, source->getBesitzer(), false);
    if (!copy && (copy = source->build()))
        copy->finishVarTable();
    if (!copy)
        return nullptr;
    copy->SetDBPtr(nullptr);
    copy->copy(copy, source);
    copy->setGenTemp(false);
    ownChildren(copy, source);
    copy->setUniqueLb(0);
    if (source->getUniqueLb() != 0)
        if (Steuer* st = Steuer::current())
            copy->setUniqueLb(st->nextUniqueLb());
    return copy;
}

void ownChildren(DatenBase* copy, DatenBase* source)
{
    rsVarListHash* table = copy->varListHash();
    for (Variable* v : table->all()) {
        if (!table->isPreferred(v) || v->isDynamic())
            continue;
        Variable* sv = source->getVar(v->name());
        if (!sv)
            continue;
        DatenTyp& d = v->value();
        if (d.typeCode() == DatenTyp::Link) {
            DatenBase** slot = d.linkSlot();
            DatenBase* shared = slot ? *slot : nullptr;
            if (!shared || shared != sv->value().link())
                continue;
            *slot = nullptr;
            if (DatenBase* own = copyTree(shared))
                own->SetConnectionWithClear(copy, slot, 0, shared->getBesitzer());
        } else if (d.typeCode() == DatenTyp::List) {
            ArrayDlist_U** slot = d.listSlot();
            ArrayDlist_U* shared = slot ? *slot : nullptr;
            if (!shared || shared != sv->value().list())
                continue;
            auto* own = new ArrayDlist_U(shared->entryClassName(), copy);
            *slot = own;
            for (int i = 0; i < shared->Dim(); ++i)
                if (DatenBase* e = copyTree(shared->Get(i)))
                    own->append(e);
        }
    }
}

} // namespace

void DialogHost::install()
{
    DatenBaseHooks::closeDialog = [](zWinDialog* d) { DialogHost::closeForDeletedObject(d); };
}

// Dialogs close when their object goes, also before any dialog was made.
[[maybe_unused]] static const bool s_hookInstalled = (DialogHost::install(), true);

QString DialogHost::dialogName(const DatenBase* obj)
{
    if (!obj)
        return QString();
    QString n = obj->className();
    if (n.endsWith(QLatin1Char('_')))
        n.chop(1);
    return n;
}

QString DialogHost::titleOf(const DatenBase* obj)
{
    // The label of the link through which its owner holds the object.
    DatenBase* owner = obj ? obj->parentObject() : nullptr;
    if (owner && obj->slot())
        for (Variable* v : owner->getVars())
            if (v->value().typeCode() == DatenTyp::Link && v->value().linkSlot() == obj->slot()
                && VariablenTexte::hatLabel(VariablenTexte::klasseVon(owner), v->name()))
                return VariablenTexte::label(VariablenTexte::klasseVon(owner), v->name());
    // An entry of a list by the values its list is sorted by ("1 Klaus
    // Berger"), as the list shows it.
    ArrayDlist_U* liste = owner ? owner->GetListBoxArray() : nullptr;
    if (liste && liste->indexOf(obj) >= 0) {
        QStringList werte;
        for (const SortKey& k : owner->orderVarnames())
            if (Variable* v = k.kind == 'e' ? nullptr : const_cast<DatenBase*>(obj)->getVar(k.text))
                if (!v->value().toString().trimmed().isEmpty())
                    werte << v->value().toString().trimmed();
        if (!werte.isEmpty())
            return werte.join(QLatin1Char(' '));
    }
    return dialogName(obj);
}

zWinDialog* DialogHost::createDialog(DatenBase* obj, QWidget* parent)
{
    if (!obj)
        return nullptr;
    // A view's dialog is the dialog of its view number.
    const int resId = obj->ViewNo() ? int(obj->ViewNo() & 0x7fffffffu) : obj->ID();
    zWinDialog* dlg = nullptr;
    if (DialogFactory f = HostRegistry::dialogFactory(dialogName(obj)))
        dlg = f(parent, resId);
    if (!dlg) {
        // No dialog of its own: the host shows the object's variables.
        if (obj->GetListBoxArrayAdr())
            dlg = new ListboxDialog(parent, zResId(resId));
        else
            dlg = new zWinDialog(parent, zResId(resId));
    }
    return dlg;
}

zWinDialog* DialogHost::open(DatenBase* obj, zWinDialog* opener, QString* error)
{
    if (!obj) {
        failWith(error, QStringLiteral("Es ist kein Objekt gewählt."));
        return nullptr;
    }
    if (zWinDialog* existing = obj->GetDialog()) {
        existing->show();
        existing->raise();
        existing->activateWindow();
        return existing;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        failWith(error, QStringLiteral("Dialoge brauchen eine Fensteranwendung."));
        return nullptr;
    }
    return openWith(createDialog(obj, opener), obj, opener, true, error);
}

zWinDialog* DialogHost::openWith(zWinDialog* dlg, DatenBase* obj, zWinDialog* opener, bool runInitAfterOpen,
                                 QString* error)
{
    if (!dlg || !obj) {
        if (dlg)
            dlg->deleteLater();
        failWith(error, QStringLiteral("Der Dialog kann nicht geöffnet werden."));
        return nullptr;
    }
    if (zWinDialog* existing = obj->GetDialog()) {
        if (existing != dlg) {
            dlg->deleteLater();
            existing->show();
            existing->raise();
            return existing;
        }
        return dlg;
    }
    install();
    QPointer<zWinDialog> d(dlg);
    QPointer<DatenBase> o(obj);
    dlg->m_opener = opener;
    if (runInitAfterOpen)
        obj->initAfterOpen();
    if (!o) {
        failWith(error, QStringLiteral("Das Objekt ist nicht mehr vorhanden."));
        dlg->deleteLater();
        return nullptr;
    }
    dlg->bindObject(obj);
    openList().append(dlg);
    if (dlg->windowTitle().isEmpty())
        dlg->setWindowTitle(titleOf(obj));
    dlg->hostBuildControls();
    if (auto* p = dynamic_cast<PrtBase*>(dlg))
        p->createViewTabs();
    if (d && !d->m_closing)
        d->initDatenZeiger();
    if (d && !d->m_closing)
        d->initControlPtrs();
    if (d && !d->m_closing)
        d->initAboutToShow();
    if (d && !d->m_closing) {
        d->ensureFrame();
        d->createDlgFrameButtons();
        d->setControlsToDefault();
        d->show();
    }
    if (d && !d->m_closing)
        d->initAfterShow();
    // Sized once it shows all it holds; the user may resize it then.
    if (d && !d->m_closing)
        d->fitToContents();
    return d;
}

QList<zWinDialog*> DialogHost::openDialogs()
{
    QList<zWinDialog*> out;
    for (const QPointer<zWinDialog>& d : openList())
        if (d && !d->m_closing)
            out.append(d);
    return out;
}

void DialogHost::forget(zWinDialog* dlg)
{
    openList().removeAll(QPointer<zWinDialog>(dlg));
    openList().removeAll(QPointer<zWinDialog>());
}

void DialogHost::close(zWinDialog* dlg) { close(dlg, true); }

void DialogHost::close(zWinDialog* dlg, bool notifyOpener)
{
    if (!dlg || dlg->m_closing)
        return;
    dlg->m_closing = true;
    for (zWinDialog* sub : openDialogs())
        if (sub->m_opener == dlg)
            close(sub, false);
    QPointer<zWinDialog> self(dlg);
    dlg->deleteDlgFrameButtons();
    dlg->resetDatenZeiger();
    DatenBase* obj = dlg->m_obj;
    QPointer<zWinDialog> opener = dlg->m_opener;
    auto* list = dynamic_cast<ListboxDialog*>(opener.data());
    const bool entryOfList = list && obj && list->entryList() && list->entryList()->indexOf(obj) >= 0;
    if (obj && obj->GetDialog() == dlg)
        obj->setDialog(nullptr);
    dlg->unbindControls();
    forget(dlg);
    dlg->hide();
    dlg->deleteLater();
    if (notifyOpener && opener && !opener->m_closing) {
        // The sub dialog still answers its object here; it is destroyed later.
        opener->slot_afterSubDialog(dlg);
        if (entryOfList && opener && opener->m_obj) {
            opener->m_obj->afterSubListBoxDlgDB();
            if (opener)
                opener->ListBoxUpdate();
            recalculate();
        }
        refreshAll();
        if (opener)
            opener->CheckButtons();
    }
    if (self)
        dlg->m_obj = nullptr;
}

void DialogHost::closeForDeletedObject(zWinDialog* dlg)
{
    if (!dlg)
        return;
    if (dlg->m_closing) {
        dlg->m_obj = nullptr;
        return;
    }
    dlg->m_closing = true;
    for (zWinDialog* sub : openDialogs())
        if (sub->m_opener == dlg)
            close(sub, false);
    dlg->deleteDlgFrameButtons();
    dlg->resetDatenZeiger();
    dlg->m_obj = nullptr;
    dlg->unbindControls();
    forget(dlg);
    dlg->hide();
    QPointer<zWinDialog> opener = dlg->m_opener;
    // The object is in the middle of being deleted: the opener hears of it
    // after the current event.
    QTimer::singleShot(0, dlg, [dlg, opener]() {
        if (opener && !opener->m_closing) {
            opener->slot_afterSubDialog(dlg);
            if (auto* list = dynamic_cast<ListboxDialog*>(opener.data()))
                list->ListBoxUpdate();
            if (opener)
                opener->CheckButtons();
        }
        dlg->deleteLater();
    });
}

void DialogHost::setRecalculation(std::function<void()> fn) { recalculation() = std::move(fn); }

void DialogHost::recalculate()
{
    if (recalculation()) {
        recalculation()();
        return;
    }
    if (Steuer* st = Steuer::current())
        CaseStore::recalculate(st);
}

void DialogHost::refreshAll()
{
    for (const QPointer<zWinDialog>& d : QList<QPointer<zWinDialog>>(openList()))
        if (d && !d->m_closing)
            d->setControlsToDefault();
}

DatenBase* DialogHost::linkedChild(DatenBase* parent, Variable* link)
{
    if (!parent || !link || link->value().typeCode() != DatenTyp::Link)
        return nullptr;
    DatenBase** slot = link->value().linkSlot();
    if (!slot)
        return nullptr;
    if (*slot)
        return *slot;
    if (!parent->bietetKindAn(link->name()))
        return nullptr;
    DatenBase* c =
        rs_callDatenBaseBuildProc(link->value().className(), parent, slot, 0, parent->getBesitzer(), true);
    if (!c)
        return nullptr;
    c->SetVariante(link->Instanznummer());
    c->Creat();
    c->initForNaviTree();
    return c;
}

DatenBase* DialogHost::duplicate(DatenBase* source) { return copyTree(source); }

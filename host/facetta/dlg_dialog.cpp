/*
 * Builds, lays out and runs the data dialogs. Controls are derived from the variables of the bound
 * DatenBase, registered under the variable's name and control id, and placed in forms inside a
 * scroll area. Signals of the controls reach the host... methods, which store the value, call the
 * dialog's hooks, let the object follow up and finally have DialogHost recalculate and refresh.
 * Hooks and message boxes can close the dialog in the middle of such a cycle, so QPointer checks
 * stand between the steps. The list dialog adds a sorted view of entries with commands, the print
 * base two output ids.
 */
#include "dlg_dialog.h"
#include "sicht.h"

#include "dlg_controls.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "msg.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "formel.h"
#include "tabliste.h"
#include "varlist.h"
#include "vartexte.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One slot for the whole process, made on first use so that no static initialisation order
// matters. It is returned by reference because setLayoutProvider assigns through it. While nothing
// is set the function is empty and tests false, which hostBuildControls relies on.
std::function<void(zWinDialog*)>& layoutProvider()
{
    static std::function<void(zWinDialog*)> f;
    return f;
}

// Returns the pointer itself by reference, so that the setter and the observer's destructor can
// change it. Null means that nobody observes.
rsDialogObserver*& observerSlot()
{
    static rsDialogObserver* o = nullptr;
    return o;
}

// A default names a button of its own group only this close to the group's
// first id.
constexpr int kMaxRadioButtons = 32;

// buildControlFor makes a button only for a link with one of these ids, and hostAfterClick opens a
// child only for them. Both use this one test, so the two stay in step.
bool isLinkButtonId(int id) { return (id >= 800 && id <= 818) || id == 855; }

// The prefix keeps tags apart from the dynamic properties the dialog sets itself: a tag "varName"
// becomes "tag:varName" and leaves the control's own "varName" alone.
QByteArray tagName(const QString& key) { return (QStringLiteral("tag:") + key).toUtf8(); }

// Counts the edit cycles running in a dialog; a user edit that arrives while
// one runs (a focus change caused by a message box) waits for it.
struct CycleGuard {
    // A counter rather than a flag, since cycles can nest: the inner one ending must not make the
    // outer one look finished.
    explicit CycleGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~CycleGuard() { --m_depth; }
    int& m_depth;
};

// Text of one sort key for one list entry. Kind 'e' holds an expression, evaluated over the
// entry's own variables and shown as an amount with two decimals; other kinds name a variable. A
// name the entry does not have gives an empty cell, so the columns after it keep their place.
QString shownKeyText(DatenBase* e, const SortKey& key)
{
    if (key.kind == 'e') {
        const EuroType a = rsFormel::evaluateAmount(key.text, rsFormel::variablesOf(e));
        return rsFormatGrouped(DatenTyp::ofEuro(a), 2);
    }
    Variable* v = e->getVar(key.text);
    if (!v)
        return QString();
    // An amount in euros and cents, its thousands grouped.
    if (v->value().typeCode() == DatenTyp::Euro)
        return rsFormatGrouped(v->value(), 2);
    return rsValueFormatter(v->value().typeCode(), v->FormatFlags()).format(v->value());
}

} // namespace

void rs_setTagValue(QObject* obj, const QString& key, const QString& value)
{
    if (obj)
        obj->setProperty(tagName(key).constData(), value);
}

// A null object and a tag that was not set both give an empty string, so a caller cannot tell them
// apart from a tag set to empty.
QString rs_getTagValue(const QObject* obj, const QString& key)
{
    return obj ? obj->property(tagName(key).constData()).toString() : QString();
}

// ---------------------------------------------------------------------------

rsDialogObserver::~rsDialogObserver()
{
    // Only the observer that is still installed clears the slot. One that was replaced earlier
    // must not remove its successor when it is destroyed.
    if (observerSlot() == this)
        observerSlot() = nullptr;
}

rsDialogObserver* rsDialogObserver::getDialogObserver() { return observerSlot(); }
void rsDialogObserver::setDialogObserver(rsDialogObserver* observer) { observerSlot() = observer; }

// ---------------------------------------------------------------------------

DlgFrame::DlgFrame(zWinDialog* dialog) : QWidget(dialog), m_dialog(dialog), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("DlgFrame"));
    m_row->setContentsMargins(0, 0, 0, 0);
}

QString DlgFrame::caption(int id)
{
    switch (id) {
    case 900: return QStringLiteral("OK");
    case 901: return QStringLiteral("Schließen");
    case 902: return QStringLiteral("Alles löschen");
    case 903: return QStringLiteral("Hilfe");
    case 906: return QStringLiteral("Drucken");
    case 908: return QStringLiteral("Vorschau");
    default: return QString::number(id);
    }
}

void DlgFrame::createButtons()
{
    // takeAt hands over only the layout item, which the caller then owns. The widget remains a
    // child of the frame, so it is hidden at once and deleted later, because this may run inside
    // its own click. A stretch is an item without a widget.
    while (QLayoutItem* item = m_row->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Emptied before the new buttons are made, so that createButton does not find and remove the
    // old ones a second time.
    m_buttons.clear();
    // The positions yield the delete button at the left edge, the stretch as a gap, then OK and
    // close at the right.
    createButton(902, 0);
    createButtonSlotStretch(1, 1);
    createButton(900, 2);
    createButton(901, 3);
}

QPushButton* DlgFrame::createButton(int id, int pos, const QString& text)
{
    // A second button with the same id would leave the first one without an entry in m_buttons, so
    // the old one goes first. The position is applied after that removal, when the items to its
    // right have already moved one place left.
    removeButton(id);
    auto* b = new QPushButton(text.isEmpty() ? caption(id) : text, this);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    b->setProperty("controlId", id);
    // Buttons in a QDialog are auto-default, and Enter in a field would press one of them.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, id]() {
        if (m_dialog)
            m_dialog->hostClick(id);
    });
    // Positions outside the row are clamped: with two items, position 7 becomes 2 and position -1
    // becomes 0.
    m_row->insertWidget(qBound(0, pos, m_row->count()), b);
    m_buttons.insert(id, b);
    return b;
}

void DlgFrame::createButtonSlotStretch(int pos, int stretch)
{
    m_row->insertStretch(qBound(0, pos, m_row->count()), stretch);
}

void DlgFrame::removeButton(int id)
{
    QPushButton* b = m_buttons.take(id);
    if (!b)
        return;
    m_row->removeWidget(b);
    // Deletion waits for the event loop, so the button would remain on screen until then.
    b->hide();
    // The button may be the one whose click is being handled.
    b->deleteLater();
}

QPushButton* DlgFrame::button(int id) const { return m_buttons.value(id, nullptr); }

// Ids in the order shown, read from the layout because m_buttons knows nothing about positions.
// Stretches have no widget and are left out.
QList<int> DlgFrame::buttonIds() const
{
    QList<int> ids;
    for (int i = 0; i < m_row->count(); ++i)
        if (QWidget* w = m_row->itemAt(i)->widget())
            ids.append(w->property("controlId").toInt());
    return ids;
}

// ---------------------------------------------------------------------------

zWinDialog::zWinDialog(QWidget* parent, const zResId& res) : QDialog(parent), m_res(res)
{
    DialogHost::install();
    m_main = new QVBoxLayout(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Felder"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* formHost = new QWidget(m_scroll);
    m_sections = new QVBoxLayout(formHost);
    // This stretch stays the last item and pushes the sections to the top. Code that adds a
    // section inserts at count() - 1, just before it.
    m_sections->addStretch(1);
    m_scroll->setWidget(formHost);
    m_main->addWidget(m_scroll, 1);
}

zWinDialog::~zWinDialog()
{
    // The object may meanwhile point to another dialog, and that link has to survive this one's
    // end.
    if (m_obj && m_obj->GetDialog() == this)
        m_obj->setDialog(nullptr);
    m_obj = nullptr;
    DialogHost::forget(this);
}

// Registered controls come first; the search through all children then also finds widgets the
// dialog made without registering them. A replaced control cannot turn up here, since
// replaceControlInLayout takes its name away.
QWidget* zWinDialog::getControl(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const QPointer<QWidget>& w : m_controls)
        if (w && w->objectName() == name)
            return w;
    return findChild<QWidget*>(name);
}

// Searches the registered controls, then the radio buttons inside groups, then the command
// buttons. The order matters where an id occurs twice: a group registered under the id of its
// first button is returned instead of that button.
QWidget* zWinDialog::getWidget(int id) const
{
    if (id == 0)
        return nullptr; // 0 is "no control"
    for (const QPointer<QWidget>& w : m_controls)
        if (w && controlId(w) == id)
            return w;
    for (QRadioButton* b : findChildren<QRadioButton*>())
        if (controlId(b) == id)
            return b;
    return getCmdWidget(id);
}

QWidget* zWinDialog::getCmdWidget(int id) const
{
    if (id == 0)
        return nullptr;
    if (m_frame)
        if (QPushButton* b = m_frame->button(id))
            return b;
    for (const QPointer<QWidget>& w : m_controls)
        if (w && controlId(w) == id && qobject_cast<QPushButton*>(w))
            return w;
    return nullptr;
}

// A null widget and one without the property both give 0, the value the lookups treat as no
// control.
int zWinDialog::controlId(const QWidget* w) { return w ? w->property("controlId").toInt() : 0; }

// A copy with the destroyed controls left out. Callers loop over it while they run code that can
// change m_controls, such as a message box in storeData.
QList<QWidget*> zWinDialog::controls() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_controls)
        if (w)
            out.append(w);
    return out;
}

QString zWinDialog::labelOf(const QString& varName) const
{
    return m_obj ? VariablenTexte::label(VariablenTexte::klasseVon(m_obj), varName) : VariablenTexte::lesbarerName(varName);
}

QList<QWidget*> zWinDialog::shownControls() const
{
    QList<QWidget*> out;
    // isVisibleTo asks whether the control would show if the dialog did, so the result is also
    // right before the dialog is opened.
    for (QWidget* w : controls())
        if (w->isVisibleTo(const_cast<zWinDialog*>(this)))
            out.append(w);
    // By their place in the dialog: rows top to bottom, a row left to right.
    const auto ort = [this](QWidget* w) { return w->mapTo(const_cast<zWinDialog*>(this), QPoint(0, 0)); };
    // Controls at (200,40), (10,40) and (10,12) come out as (10,12), (10,40), (200,40). Rows are
    // told apart by the exact y, so controls of one line whose tops differ by a pixel count as two
    // rows. Equal positions keep the order of registration.
    std::stable_sort(out.begin(), out.end(), [&ort](QWidget* a, QWidget* b) {
        const QPoint pa = ort(a), pb = ort(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

// Looks for the caption in the order of how directly it belongs to the control: its own text or
// title, its label in a form, a label that has it as buddy, and last its accessible name. The form
// and buddy lookups depend on how addToLayout places labels.
QString zWinDialog::captionOf(QWidget* ctrl) const
{
    if (!ctrl)
        return QString();
    if (auto* b = qobject_cast<QAbstractButton*>(ctrl))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(ctrl))
        return g->title();
    // labelForField gives null for a widget that is not in the asked form, so the forms are simply
    // tried in turn.
    for (QFormLayout* form : findChildren<QFormLayout*>())
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(ctrl)))
            return l->text();
    // A table's or a list's title stands above it, its buddy.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == ctrl)
            return l->text();
    // A control the dialog placed itself names itself.
    return ctrl->accessibleName();
}

QString zWinDialog::groupOf(QWidget* ctrl) const
{
    // Walks outwards to the nearest group box. A radio group is passed over because it is a
    // control, so a button inside it reports the title of the section around it. Without a section
    // the result is empty.
    for (QWidget* p = ctrl ? ctrl->parentWidget() : nullptr; p && p != this; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            if (!qobject_cast<rsRadioGroup*>(g))
                return g->title();
    return QString();
}

void zWinDialog::fitToContents()
{
    // Brings the size hints up to date; controls added since the last layout pass would otherwise
    // not be counted.
    if (QLayout* l = layout())
        l->activate();
    QWidget* inhalt = m_scroll->widget();
    // A dialog whose controls all stand outside the fields (a list) shows no
    // empty field area.
    bool hatFelder = false;
    // isHidden is used instead of isVisible because the dialog may not be on screen yet, when
    // nothing in it is visible.
    for (const QPointer<QWidget>& w : m_controls)
        if (w && inhalt && inhalt->isAncestorOf(w) && !w->isHidden())
            hatFelder = true;
    if (inhalt)
        for (QWidget* teil : inhalt->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!teil->isHidden() && !m_controls.contains(QPointer<QWidget>(teil)) && !qobject_cast<QLabel*>(teil))
                hatFelder = true; // a part of the dialog's own layout
    m_scroll->setVisible(hatFelder);
    // With no fields shown, the fields count as zero in both directions and the list and buttons
    // alone decide the size.
    const QSize felder = inhalt && hatFelder ? inhalt->sizeHint() : QSize(0, 0);
    const QMargins rand = m_main->contentsMargins();
    // Everything outside the scrolled fields: margins, list, buttons.
    int aussen = rand.top() + rand.bottom();
    int breite = felder.width();
    for (int i = 0; i < m_main->count(); ++i) {
        QLayoutItem* item = m_main->itemAt(i);
        // The scroll area is left out because its contents were measured through felder; its own
        // hint would count them twice. Hidden widgets take no room. An item that is a layout has
        // no widget and is counted.
        if (item->widget() == m_scroll || (item->widget() && item->widget()->isHidden()))
            continue;
        const QSize h = item->sizeHint();
        aussen += h.height() + m_main->spacing();
        breite = std::max(breite, h.width());
    }
    // Room for the vertical scroll bar, so that a long dialog never needs a
    // horizontal one.
    breite += rand.left() + rand.right() + m_scroll->verticalScrollBar()->sizeHint().width() + 2;
    int hoehe = aussen + felder.height() + 2;
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect platz = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    // The lower bound is applied first and the screen limit last, so the screen wins. On a screen
    // 1920 by 1080 the dialog is 360 to 1824 wide and 160 to 972 high; on one only 300 wide it
    // gets 285.
    breite = std::min(std::max(breite, 360), platz.width() * 19 / 20);
    hoehe = std::min(std::max(hoehe, 160), platz.height() * 9 / 10);
    // The fields keep the width they open with: a dialog made narrower
    // scrolls sideways rather than squeezing them.
    if (inhalt)
        inhalt->setMinimumWidth(std::min(felder.width(), breite - rand.left() - rand.right()
                                                             - m_scroll->verticalScrollBar()->sizeHint().width() - 2));
    resize(breite, hoehe);
}

void zWinDialog::setControlsToDefault()
{
    const QList<QWidget*> all = controls();
    for (QWidget* w : all)
        if (rsCtrlInterface* ci = rsControlInterface(w))
            ci->setToDefault();
}

void zWinDialog::setFocusTo(QWidget* w, Qt::FocusReason reason)
{
    if (w)
        w->setFocus(reason);
}

// Without a frame the call has no effect, so ensureFrame must have run before a dialog adds its
// buttons.
void zWinDialog::createButton(int id, int pos, const QString& text)
{
    if (m_frame)
        m_frame->createButton(id, pos, text);
}

void zWinDialog::createButtonSlotStretch(int pos, int stretch)
{
    if (m_frame)
        m_frame->createButtonSlotStretch(pos, stretch);
}

// Stores what was typed but not yet taken over. This is not an edit cycle: it calls no hook and
// starts no recalculation itself. One refused entry does not stop the others.
void zWinDialog::storeData()
{
    const QList<QWidget*> all = controls();
    for (QWidget* w : all) {
        rsCtrlInterface* ci = rsControlInterface(w);
        if (!ci || !ci->hasPendingEdit())
            continue;
        QString err;
        if (!ci->storeValue(&err)) {
            // The control is set back before the message opens, so the refused text is not still
            // pending while the box is up.
            ci->setToDefault();
            rsError(w, rsHtmlEscape(err), false, QStringLiteral("Fehler"), BoxStil::Fehler);
        }
    }
}

void zWinDialog::CheckButtons()
{
    const QList<QWidget*> all = controls();
    for (QWidget* w : all)
        if (auto* b = qobject_cast<rsLinkButton*>(w))
            b->setToDefault();
}

// Puts newCtrl in the place of the control called oldName and hands over its name, id and
// variable. False means that newCtrl is null or no such control exists. With deleteOld false the
// old widget is kept, hidden and stripped of everything by which the dialog would find it.
bool zWinDialog::replaceControlInLayout(QWidget* newCtrl, const QString& oldName, bool deleteOld, int, Qt::Alignment)
{
    if (!newCtrl)
        return false;
    QWidget* old = getControl(oldName);
    if (!old)
        return false;
    if (old == newCtrl)
        return true;
    // Id and variable name are read here because the same properties are cleared further down.
    const int id = controlId(old);
    QString var = old->property("varName").toString();
    if (rsCtrlInterface* ci = rsControlInterface(old)) {
        if (var.isEmpty())
            var = ci->variableName();
        // Released before the new control is bound, so that the two do not hold the variable at
        // the same time.
        ci->unbindVariable();
    }
    QLayout* l = old->parentWidget() ? old->parentWidget()->layout() : nullptr;
    // replaceWidget returns the layout item of the old widget, which then belongs to the caller.
    // Null means the old control was in no layout, and the new one is added to a form as if it
    // were new.
    QLayoutItem* item = l ? l->replaceWidget(old, newCtrl, Qt::FindChildrenRecursively) : nullptr;
    if (item)
        delete item;
    else
        addToLayout(newCtrl, oldName);
    m_controls.removeAll(old);
    // The old widget may live on for a while or be kept by the caller, and its signals must no
    // longer start cycles here.
    disconnect(old, nullptr, this, nullptr);
    // With its name and id gone, the hidden widget no longer answers to lookups for its successor.
    old->setObjectName(QString());
    old->setProperty("controlId", QVariant());
    old->setProperty("varName", QVariant());
    old->hide();
    if (deleteOld)
        old->deleteLater();
    // Registration binds the variable, so it has to come before setToDefault.
    registerControl(newCtrl, oldName, id, var);
    if (rsCtrlInterface* ci = rsControlInterface(newCtrl))
        if (m_obj)
            ci->setToDefault();
    // A widget created under a parent that is already visible starts out hidden.
    if (isVisible())
        newCtrl->show();
    return true;
}

// For controls a dialog makes itself. The layout comes first, then the registration that binds the
// variable, then the first display of its value; the last step is left out while there is no
// object or no variable name.
void zWinDialog::addControl(QWidget* ctrl, const QString& name, int id, const QString& varName)
{
    if (!ctrl)
        return;
    addToLayout(ctrl, name);
    registerControl(ctrl, name, id, varName);
    if (rsCtrlInterface* ci = rsControlInterface(ctrl))
        if (m_obj && !varName.isEmpty())
            ci->setToDefault();
}

// Removes the control's row, with its label, from whichever form holds it. The control itself is
// not deleted and is left to the caller. False means that no form of the dialog contains it.
bool zWinDialog::takeFromLayout(QWidget* ctrl)
{
    for (const auto& f : m_forms) {
        QFormLayout* form = f.second;
        int zeile = -1;
        QFormLayout::ItemRole rolle;
        form->getWidgetPosition(ctrl, &zeile, &rolle);
        // getWidgetPosition leaves the row at -1 if the widget is not in this form, and the role
        // is only meaningful once the row is known.
        if (zeile < 0)
            continue;
        // A table's label stands in the row above it.
        QLabel* titel = nullptr;
        // A check box also spans its row, so the row above may belong to another field. Only a
        // label whose buddy is this control counts as its title.
        if (rolle == QFormLayout::SpanningRole && zeile > 0)
            if (QLayoutItem* oben = form->itemAt(zeile - 1, QFormLayout::SpanningRole))
                if (auto* l = qobject_cast<QLabel*>(oben->widget()))
                    if (l->buddy() == ctrl)
                        titel = l;
        // The label goes at once: it is the dialog's own and nothing else
        // refers to it.
        const QFormLayout::TakeRowResult r = form->takeRow(zeile);
        if (r.labelItem) {
            delete r.labelItem->widget();
            delete r.labelItem;
        }
        // Only the item is deleted; the widget in it is the control the caller wants to keep.
        delete r.fieldItem;
        if (titel) {
            // Taking out the lower row does not move the one above it: with the control in row 5,
            // its title is still in row 4.
            const QFormLayout::TakeRowResult t = form->takeRow(zeile - 1);
            delete t.labelItem;
            delete t.fieldItem;
            delete titel;
        }
        return true;
    }
    return false;
}

void zWinDialog::addSection(QWidget* section, bool atTop)
{
    if (!section)
        return;
    section->setParent(m_scroll->widget());
    // Inserted before the closing stretch: three sections and the stretch make a count of 4, and
    // the new one goes to index 3.
    m_sections->insertWidget(atTop ? 0 : m_sections->count() - 1, section);
}

// Before the controls are built this only records the ids, and buildControlFor reads them.
// Afterwards it changes the control already there: an existing group gets the new buttons, another
// control is exchanged for a group.
void zWinDialog::addRadioGroup(int firstId, const QList<int>& buttonIds)
{
    m_radioGroups.insert(firstId, buttonIds);
    if (!m_built)
        return;
    QWidget* w = nullptr;
    for (const QPointer<QWidget>& c : m_controls)
        if (c && controlId(c) == firstId)
            w = c;
    if (!w)
        return;
    if (auto* g = qobject_cast<rsRadioGroup*>(w)) {
        g->setButtonIds(buttonIds);
        g->setToDefault();
        return;
    }
    rsCtrlInterface* ci = rsControlInterface(w);
    Variable* v = ci ? ci->boundVariable() : nullptr;
    // Only whole numbers can stand for the id of a chosen button. A control bound to another type,
    // or to nothing, stays as it is.
    if (v && (v->value().typeCode() == DatenTyp::Int || v->value().typeCode() == DatenTyp::UInt))
        replaceControlInLayout(new rsRadioGroup(this, buttonIds), w->objectName());
}

// One provider serves every dialog. It is called at the end of hostBuildControls, so setting it
// does not touch dialogs that are already built.
void zWinDialog::setLayoutProvider(std::function<void(zWinDialog*)> provider)
{
    layoutProvider() = std::move(provider);
}

void zWinDialog::createDlgFrameButtons()
{
    if (m_frame)
        m_frame->createButtons();
}

// Hook called before the new value is stored, the last moment at which the object still holds the
// old one. The cycles here do not look at the result; what counts is whether dialog and object
// still exist afterwards.
int zWinDialog::inEdit(int) { return 1; }

// Tells the object what was edited. With an id that belongs to a variable it passes the name
// along; with 0, or an id such as 900 that matches none, only the status is set.
void zWinDialog::DatenBase_Set(int id)
{
    if (!m_obj)
        return;
    Variable* v = id > 0 ? m_obj->getVarByControlId(quint16(id)) : nullptr;
    if (v)
        m_obj->setEditingStatus(5, v->name());
    else
        m_obj->setEditingStatus(5);
}

// Hook called after the value is stored and the object has been told through DatenBase_Set.
// postEditGui follows later, after the object's own postEditDB.
int zWinDialog::postEdit(int) { return 1; }
int zWinDialog::postEditGui(const QString&) { return 1; }
int zWinDialog::postTableItemEdit(QWidget*, int, int) { return 1; }
void zWinDialog::ListBoxUpdate() { setControlsToDefault(); }

// Every id but 902 passes. For 902 this method does the deleting itself, and true means that it is
// done; hostAfterClick then only recalculates and refreshes. An override that returns true for 902
// without calling this one leaves the data in place.
bool zWinDialog::allowedToClick(int id)
{
    if (id != 902)
        return true;
    // Read and cleared in one go, so that a confirmation covers a single deletion.
    const bool confirmed = m_deleteConfirmed;
    m_deleteConfirmed = false;
    // A list dialog deletes the entries of its list and leaves the other fields of the object
    // alone.
    if (auto* list = dynamic_cast<ListboxDialog*>(this))
        return list->hostDeleteAll(confirmed);
    if (!m_obj)
        return false;
    if (!confirmed) {
        RS_Message q(this, QStringLiteral("Wollen Sie wirklich alle Angaben dieses Dialogs löschen?"),
                     QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
        // The dialog can lose its object while the question is open, so m_obj is tested again
        // after the answer.
        if (!q.isYes() || !m_obj)
            return false;
    }
    m_obj->ClearAll(0);
    m_obj->setEditingStatus(5);
    return true;
}

void zWinDialog::slot_doLink(const QString&, const QString&) {}
void zWinDialog::slot_updateDialog(int) {}
void zWinDialog::slot_afterSubDialog(zWinDialog*) {}
void zWinDialog::slot_updateTable() {}

// ---- edit cycle

namespace {
// Lets a caller report the reason and leave in one statement. A caller that passes no error
// pointer still gets false.
bool refuse(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}
} // namespace

namespace {
/// The value a variable holds, as a value of its own.
DatenTyp snapshot(const DatenTyp& value)
{
    // A reference to the variable's value would change along with it, and a later comparison would
    // compare the value with itself.
    DatenTyp copy = DatenTyp::owned(value.typeCode());
    copy.SetValue(value);
    return copy;
}
} // namespace

// Tells whether the value survived the cycle. If 12 was entered and a hook or the recalculation
// made it 10, the result is false; a value that still equals the snapshot gives true.
bool zWinDialog::keepsValue(const QString& name, const DatenTyp& stored) const
{
    // An object that went away with the cycle kept nothing to compare.
    Variable* v = m_obj ? m_obj->getVar(name) : nullptr;
    return !v || v->value().valueEquals(stored);
}

// The full cycle for an edit made in a control: inEdit, store, DatenBase_Set, postEdit, then
// finishCycle. Returns false, with a reason in error, if nothing was stored. kept is a separate
// answer: it tells whether the stored value was still there after the cycle.
bool zWinDialog::hostEdit(QWidget* ctrl, QString* error, bool* kept)
{
    rsCtrlInterface* ci = rsControlInterface(ctrl);
    if (!ci || !m_obj || m_closing)
        return refuse(error, QStringLiteral("Dieses Feld kann nicht bearbeitet werden."));
    Variable* v = ci->boundVariable();
    if (!v)
        return refuse(error, QStringLiteral("Dieses Feld ist an keinen Wert gebunden."));
    // The name is kept instead of the pointer, because the hooks may change the object. From here
    // on the variable is looked up again each time.
    const QString name = v->name();
    const int c = ci->editId(controlId(ctrl));
    QPointer<zWinDialog> self(this);
    QPointer<QWidget> control(ctrl);
    CycleGuard guard(m_cycleDepth);
    inEdit(c);
    // inEdit may have closed the dialog, taken away the object or replaced the control, and the
    // next line uses ci, which belongs to that control.
    if (!self || !m_obj || !control)
        return refuse(error, QStringLiteral("Der Dialog wurde geschlossen."));
    if (!ci->storeValue(error)) {
        // A refused entry is replaced by the control's default display, and the cycle ends here:
        // the object is not told and postEdit is not called.
        ci->setToDefault();
        return false;
    }
    DatenTyp stored;
    if (Variable* sv = m_obj->getVar(name)) {
        sv->value().pushHistory(2);
        // Taken right after storing, before any hook or recalculation can alter the value.
        stored = snapshot(sv->value());
    }
    DatenBase_Set(c);
    if (self && m_obj)
        postEdit(c);
    finishCycle(name, c);
    if (kept)
        *kept = !self || keepsValue(name, stored);
    return true;
}

// Hook for entries made by variable name without a control. A text that is not empty is the reason
// for refusing; empty means the dialog takes the entry.
QString zWinDialog::refusesVariable(const QString&) const { return QString(); }

// Sets a variable by name, as if the user had typed the text. If a control shows the variable, the
// edit goes through it and keeps its rules; otherwise the text is parsed with the variable's own
// format and runs through the same hooks in the same order.
bool zWinDialog::hostEditVariable(const QString& varName, const QString& text, QString* error, bool* kept)
{
    if (!m_obj || m_closing)
        return refuse(error, QStringLiteral("Der Dialog bearbeitet kein Objekt."));
    if (QWidget* w = getControl(varName)) {
        rsCtrlInterface* ci = rsControlInterface(w);
        if (ci && ci->variableName() == varName) {
            // A field locked on screen must not be changed by way of its name either.
            if (!w->isEnabled())
                return refuse(error, QStringLiteral("Das Feld „%1“ ist gesperrt.").arg(labelOf(varName)));
            // This only places the text in the control; hostEdit then stores it and runs the
            // cycle.
            if (!ci->setUserText(text, error))
                return false;
            return hostEdit(w, error, kept);
        }
    }
    Variable* v = m_obj->getVar(varName);
    if (!v)
        return refuse(error, QStringLiteral("„%1“ ist kein Wert dieses Dialogs.").arg(varName));
    if (!v->value().isValueKind())
        return refuse(error, QStringLiteral("„%1“ ist kein einzelner Wert.").arg(varName));
    // Nothing is stored of an entry the dialog does not take.
    const QString grund = refusesVariable(v->name());
    if (!grund.isEmpty())
        return refuse(error, grund);
    const QString name = v->name();
    const int c = v->ControlId();
    QPointer<zWinDialog> self(this);
    CycleGuard guard(m_cycleDepth);
    inEdit(c);
    if (!self || !m_obj)
        return refuse(error, QStringLiteral("Der Dialog wurde geschlossen."));
    // inEdit may have altered the object's variables, so the pointer from before the hook is not
    // used again.
    v = m_obj->getVar(name);
    if (!v)
        return refuse(error, QStringLiteral("„%1“ ist kein Wert dieses Dialogs.").arg(varName));
    // The text is parsed into a copy that starts from the current value. If parsing fails halfway,
    // the variable itself is untouched.
    DatenTyp probe = DatenTyp::owned(v->value().typeCode());
    probe.SetValue(v->value());
    if (!rsValueFormatter(v->value().typeCode(), v->FormatFlags()).parse(text, probe, error))
        return false;
    v->value().SetValue(probe);
    v->value().pushHistory(2);
    const DatenTyp stored = snapshot(v->value());
    DatenBase_Set(c);
    if (self && m_obj)
        postEdit(c);
    finishCycle(name, c);
    if (kept)
        *kept = !self || keepsValue(name, stored);
    return true;
}

// Shared end of both edit cycles. The object reacts first, then the dialog, then the object is set
// anew, and only after that are results computed and dialogs refreshed, so that they show the
// final state. Each step may close the dialog, hence the repeated test; the last two concern all
// dialogs.
void zWinDialog::finishCycle(const QString& name, int c)
{
    QPointer<zWinDialog> self(this);
    if (self && m_obj)
        m_obj->postEditDB(name, c);
    if (self && m_obj)
        postEditGui(name);
    if (self && m_obj) {
        m_obj->Set(0);
        m_obj->initAfterSet(0);
    }
    DialogHost::recalculate();
    DialogHost::refreshAll();
}

// Cycle for a table, which has already taken the new value when this is called. row and col name
// the edited cell; a change of whole rows comes with col -1, for which there is no cell to compare
// and kept becomes true.
void zWinDialog::hostTableEdit(QWidget* table, int row, int col, bool* kept)
{
    if (!m_obj || m_closing)
        return;
    QPointer<zWinDialog> self(this);
    QPointer<rsTableView> view(qobject_cast<rsTableView*>(table));
    // Fetches the cell anew on each call, because recalculation can replace the table or shorten
    // it. Null stands for a position the table does not have.
    auto cell = [&view, row, col]() -> const DatenTyp* {
        TabListe* t = view ? view->table() : nullptr;
        if (!t || row < 0 || col < 0 || row >= t->getNumRows() || col >= t->getNumCols())
            return nullptr;
        return &t->data(row, col);
    };
    const DatenTyp* before = cell();
    const DatenTyp stored = before ? snapshot(*before) : DatenTyp();
    CycleGuard guard(m_cycleDepth);
    // The object computes the edited table before the dialog takes the data
    // over, so that what it hands on (a per-partner table its rows to the
    // partners) holds the edit's results.
    m_obj->Rechnung();
    // Rechnung may already have closed the dialog or dropped the object.
    if (self && m_obj)
        DatenBase_Set(controlId(table));
    if (self && m_obj)
        postTableItemEdit(table, row, col);
    DialogHost::recalculate();
    DialogHost::refreshAll();
    if (kept) {
        // A cell whose row went away was not kept either.
        const DatenTyp* after = before ? cell() : nullptr;
        *kept = !before || (after && after->valueEquals(stored));
    }
}

// Selecting a row stores nothing, so there is no recalculation: postEdit is told the list's id,
// then slot_updateDialog the row. postEdit may close the dialog, in which case the second call is
// left out.
void zWinDialog::hostListSelection(QWidget* list, int row)
{
    if (m_closing)
        return;
    QPointer<zWinDialog> self(this);
    postEdit(controlId(list));
    if (self && !m_closing)
        slot_updateDialog(row);
}

// Entry point for all buttons and for closing. allowedToClick decides and, for 902, also deletes;
// hostAfterClick carries out the rest. False means refused or already closing.
bool zWinDialog::hostClick(int id)
{
    if (m_closing)
        return false;
    QPointer<zWinDialog> self(this);
    // A confirmation belongs to the click it was given for.
    m_deleteConfirmed = false;
    const bool allowed = allowedToClick(id);
    // An override of allowedToClick can set the flag to skip the question. It is cleared again
    // here so that it does not carry over to the next click, provided the dialog still exists.
    if (self)
        m_deleteConfirmed = false;
    if (!allowed)
        return false;
    if (self && !m_closing)
        hostAfterClick(id);
    return true;
}

void zWinDialog::hostLink(const QString& link)
{
    if (!m_closing)
        slot_doLink(link, QString());
}

void zWinDialog::hostAfterClick(int id)
{
    switch (id) {
    // OK tells the object and recalculates before closing. The close button skips both but takes
    // nothing back: values stored by earlier edit cycles stay.
    case 900:
        if (m_obj)
            DatenBase_Set(900);
        DialogHost::recalculate();
        DialogHost::close(this);
        return;
    case 901:
        DialogHost::close(this);
        return;
    // The data was already cleared in allowedToClick; what remains is to bring the results and all
    // dialogs up to date.
    case 902:
        DialogHost::recalculate();
        DialogHost::refreshAll();
        return;
    default:
        break;
    }
    if (!isLinkButtonId(id) || !m_obj)
        return;
    rsLinkButton* button = nullptr;
    for (const QPointer<QWidget>& w : m_controls)
        if (w && controlId(w) == id)
            button = qobject_cast<rsLinkButton*>(w);
    Variable* link = button ? button->boundVariable() : nullptr;
    if (!link)
        return;
    DatenBase* child = DialogHost::linkedChild(m_obj, link);
    if (!child) {
        // The name is escaped because the message text is read as HTML.
        rsError(this, QStringLiteral("Für „%1“ kann kein Objekt angelegt werden.").arg(rsHtmlEscape(link->name())),
                false, QStringLiteral("Fehler"), BoxStil::Fehler);
        return;
    }
    CheckButtons();
    QString err;
    // A failure without a text is passed over in silence, so that no empty message box appears.
    if (!DialogHost::open(child, this, &err) && !err.isEmpty())
        rsError(this, rsHtmlEscape(err), false, QStringLiteral("Fehler"), BoxStil::Fehler);
}

// QDialog calls this for Escape. It takes the same way as the close button, so that a subclass can
// refuse in allowedToClick.
void zWinDialog::reject()
{
    if (!m_closing)
        hostClick(901);
}

// The window's own close button is turned into a click on 901. The event is ignored because
// DialogHost does the closing; once m_closing is set, the event is let through.
void zWinDialog::closeEvent(QCloseEvent* e)
{
    if (m_closing) {
        e->accept();
        return;
    }
    e->ignore();
    hostClick(901);
}

void zWinDialog::onControlEdited()
{
    // sender() is only valid during the signal, while the edit may run later, so the control is
    // kept in a QPointer that turns null if it is deleted meanwhile.
    QPointer<QWidget> w = qobject_cast<QWidget*>(sender());
    if (!w)
        return;
    auto run = [this, w]() {
        if (!w || m_closing)
            return;
        QString err;
        if (!hostEdit(w, &err) && !err.isEmpty() && w)
            rsError(w, rsHtmlEscape(err), false, QStringLiteral("Fehler"), BoxStil::Fehler);
    };
    // Within a running cycle the edit is handed to the event loop instead of starting inside the
    // signal. With this as context, Qt drops the call if the dialog is destroyed first.
    if (m_cycleDepth > 0)
        QTimer::singleShot(0, this, run);
    else
        run();
}

void zWinDialog::onListSelection(int row)
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        hostListSelection(w, row);
}

void zWinDialog::onTableCellEdited(int row, int col)
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        hostTableEdit(w, row, col);
}

// Adding or removing rows concerns no single cell, so the column is passed as -1.
void zWinDialog::onTableRowsChanged(int row)
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        hostTableEdit(w, row, -1);
}

void zWinDialog::onButtonClicked()
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        hostClick(controlId(w));
}

// ---- building

void zWinDialog::registerControl(QWidget* w, const QString& name, int id, const QString& varName)
{
    // Makes the widget findable by name and id, connects it to the cycles and binds it. It can run
    // again for the same widget: the list takes it once, and the unique connections keep one edit
    // from starting two cycles.
    w->setObjectName(name);
    w->setProperty("controlId", id);
    w->setProperty("varName", varName);
    labelControl(w, varName.isEmpty() ? name : varName);
    if (!m_controls.contains(QPointer<QWidget>(w)))
        m_controls.append(w);
    if (auto* t = qobject_cast<rsTableView*>(w)) {
        connect(t, &rsTableView::userCellEdited, this, &zWinDialog::onTableCellEdited, Qt::UniqueConnection);
        connect(t, &rsTableView::userRowsChanged, this, &zWinDialog::onTableRowsChanged, Qt::UniqueConnection);
    } else if (auto* l = qobject_cast<rsListBox*>(w))
        connect(l, &rsListBox::userSelectionChanged, this, &zWinDialog::onListSelection, Qt::UniqueConnection);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        connect(b, &QPushButton::clicked, this, &zWinDialog::onButtonClicked, Qt::UniqueConnection);
    // Looked up by signature, so that control classes without a common base can take part. The
    // test first avoids Qt's runtime warning for widgets that have no such signal.
    if (w->metaObject()->indexOfSignal("userEdited()") >= 0)
        connect(w, SIGNAL(userEdited()), this, SLOT(onControlEdited()), Qt::UniqueConnection);
    // A control registered before the dialog has its object is bound later by bindObject, from the
    // varName property set above.
    if (m_obj && !varName.isEmpty())
        if (rsCtrlInterface* ci = rsControlInterface(w))
            ci->bindVariable(m_obj, varName);
}

// Finds or makes the form for a group. For fields of the groups A, none, B, A, none, the second A
// goes back to the first form, while the second field without a group gets a form of its own below
// B, because B was the last form opened.
QFormLayout* zWinDialog::formOf(const QString& group)
{
    // Fields of one group stay together; fields outside any group follow
    // the section before them.
    if (!m_forms.isEmpty() && m_forms.last().first == group)
        return m_forms.last().second;
    if (!group.isEmpty())
        for (const auto& f : m_forms)
            if (f.first == group)
                return f.second;
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    // The index just before the closing stretch, so that new sections follow the earlier ones.
    const int vorStretch = m_sections->count() - 1;
    if (group.isEmpty()) {
        m_sections->insertLayout(vorStretch, form);
    } else {
        auto* rahmen = new QGroupBox(group, m_scroll->widget());
        rahmen->setObjectName(QStringLiteral("Gruppe ") + group);
        rahmen->setLayout(form);
        m_sections->insertWidget(vorStretch, rahmen);
    }
    m_forms.append(qMakePair(group, form));
    return form;
}

// Check boxes and radio groups carry their own text and get it here, but only if it is empty, so a
// caption the dialog chose itself stays. Other controls are labelled in addToLayout.
void zWinDialog::labelControl(QWidget* w, const QString& name)
{
    if (name.isEmpty())
        return;
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        if (c->text().isEmpty())
            c->setText(labelOf(name));
    } else if (auto* g = qobject_cast<rsRadioGroup*>(w)) {
        if (g->title().isEmpty())
            g->setTitle(labelOf(name));
    }
}

// Puts the control into the form of its group. Without an object the group is unknown and the
// field goes among those outside any group.
void zWinDialog::addToLayout(QWidget* w, const QString& name)
{
    QFormLayout* form = formOf(m_obj ? VariablenTexte::gruppe(VariablenTexte::klasseVon(m_obj), name) : QString());
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<rsRadioGroup*>(w)) {
        // These carry their label themselves.
        form->addRow(w);
    } else if (qobject_cast<QAbstractItemView*>(w)) {
        // A table or list takes the whole width, its label above it.
        auto* titel = new QLabel(labelOf(name));
        titel->setTextFormat(Qt::PlainText);
        // The buddy is how captionOf and takeFromLayout recognise this label as the table's title;
        // it must stand in the row directly above.
        titel->setBuddy(w);
        form->addRow(titel);
        form->addRow(w);
    } else {
        auto* label = new QLabel(labelOf(name));
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(w);
        form->addRow(label, w);
    }
}

// Links object and dialog in both directions and binds the controls registered so far. obj must
// not be null. Controls registered later bind themselves in registerControl.
void zWinDialog::bindObject(DatenBase* obj)
{
    m_obj = obj;
    obj->setDialog(this);
    for (const QPointer<QWidget>& w : m_controls) {
        if (!w)
            continue;
        const QString var = w->property("varName").toString();
        if (!var.isEmpty())
            if (rsCtrlInterface* ci = rsControlInterface(w))
                ci->bindVariable(obj, var);
    }
}

// Releases the variables but leaves the varName properties in place, so a later bindObject can
// bind the same controls again.
void zWinDialog::unbindControls()
{
    for (const QPointer<QWidget>& w : m_controls)
        if (w)
            if (rsCtrlInterface* ci = rsControlInterface(w))
                ci->unbindVariable();
    // Table views the dialog made without registering them hold tables too.
    for (rsTableView* t : findChildren<rsTableView*>())
        t->setTable(nullptr);
}

// Created on demand and only once. It is appended to the main layout and so stands below what is
// already there; its buttons come from createDlgFrameButtons.
void zWinDialog::ensureFrame()
{
    if (m_frame)
        return;
    m_frame = new DlgFrame(this);
    m_main->addWidget(m_frame);
}

quint32 zWinDialog::ownView() const
{
    // A dialog opened with the number of a second view shows that view.
    if (!m_obj || m_res.id() == 0 || m_res.id() == m_obj->ID())
        return 0;
    // The resource number counts as a view only if at least one variable belongs to it; otherwise
    // the dialog shows view 0. The comparison ignores the top bit of ViewNo: 0x80000003 and 3 both
    // mean view 3.
    for (Variable* v : m_obj->getVars())
        if ((v->ViewNo() & 0x7fffffffu) == quint32(m_res.id()))
            return quint32(m_res.id());
    return 0;
}

bool zWinDialog::isShownHere(const Variable* v) const
{
    // The link that opens a view is a button of the source's own dialog.
    if (v->value().typeCode() == DatenTyp::Link && HostSicht::istSichtLink(v->ViewNo()))
        return m_view == 0;
    return (v->ViewNo() & 0x7fffffffu) == m_view;
}

// Works out the button ids of a radio group; an empty list means the variable is no radio group.
// With control id 710, default 712 and current value 714 the ids are 710 to 714. A default of 742
// is already outside the 32 ids from 710, and a default of 0 lies below them, so both give none.
QList<int> zWinDialog::radioButtonIds(Variable* v) const
{
    const int id = v->ControlId();
    if (m_radioGroups.contains(id))
        return m_radioGroups.value(id);
    if (!v->hasDefault())
        return QList<int>();
    const int def = v->defaultValue().toInt();
    if (def < id || def >= id + kMaxRadioButtons)
        return QList<int>();
    int last = def;
    // The current value can lie beyond the default, and it needs a button of its own to be shown
    // as chosen.
    const int cur = v->value().toInt();
    if (cur >= id && cur < id + kMaxRadioButtons)
        last = std::max(last, cur);
    QList<int> ids;
    for (int i = id; i <= last; ++i)
        ids.append(i);
    return ids;
}

// Picks the control by the type of the value. Null means that the variable gets no control, as
// with a link whose id is no link button, or a type not named here.
QWidget* zWinDialog::buildControlFor(Variable* v)
{
    const int id = v->ControlId();
    switch (v->value().typeCode()) {
    case DatenTyp::Link:
        return isLinkButtonId(id) ? new rsLinkButton(this) : nullptr;
    case DatenTyp::Table: {
        auto* t = new rsTableView(this, v->value().table(), QString(), id);
        // The column its class registered as a choice (VariablenTexte).
        if (m_obj) {
            const QString klasse = VariablenTexte::klasseVon(m_obj);
            const int spalte = VariablenTexte::auswahlSpalte(klasse, v->name());
            t->setChoiceColumn(spalte);
            t->setChoiceOnly(spalte, VariablenTexte::nurAuswahl(klasse, v->name()));
        }
        return t;
    }
    case DatenTyp::Bool:
        return new rsCheckBox(this); // labelled as its control is registered
    case DatenTyp::Int:
    case DatenTyp::UInt: {
        // The order decides for whole numbers: buttons registered by the dialog, then a combo box
        // if the variable names its texts, then buttons derived from the default, and a plain
        // field if none applies.
        if (m_radioGroups.contains(id))
            return new rsRadioGroup(this, m_radioGroups.value(id));
        if (!v->comboboxStringvariable().isEmpty())
            return new rsComboBox(this);
        const QList<int> ids = radioButtonIds(v);
        if (!ids.isEmpty())
            return new rsRadioGroup(this, ids);
        return new rsEdit(this);
    }
    case DatenTyp::Euro:
        return new rsEuroEdit(this);
    case DatenTyp::Double:
    case DatenTyp::String:
    case DatenTyp::Date:
    case DatenTyp::Period:
        return new rsEdit(this);
    default:
        return nullptr;
    }
}

// Builds the controls for the bound object, once per dialog. Needs an object; a call without one
// does nothing and can be repeated later.
void zWinDialog::hostBuildControls()
{
    if (m_built || !m_obj)
        return;
    // Set before building, so that a radio group added by the layout provider at the end is
    // applied to the existing control at once.
    m_built = true;
    // isShownHere compares with m_view, so the view must be known before the loop starts.
    m_view = ownView();
    rsVarListHash* table = m_obj->varListHash();
    // The buttons that open sub-forms come after the fields.
    QList<QPair<QWidget*, Variable*>> links;
    for (Variable* v : m_obj->getVars()) {
        // Control id 0 means the variable is not meant to have a control.
        if (v->ControlId() == 0 || !table->isPreferred(v) || !isShownHere(v))
            continue;
        if (getControl(v->name()))
            continue; // a control of the dialog's own
        // A link the object does not offer gets no button while it holds
        // no child (one it holds from older data stays reachable).
        if (v->value().typeCode() == DatenTyp::Link && v->value().linkSlot() && !*v->value().linkSlot() &&
            !m_obj->bietetKindAn(v->name()))
            continue;
        QWidget* w = buildControlFor(v);
        if (!w)
            continue;
        if (qobject_cast<rsLinkButton*>(w)) {
            links.append(qMakePair(w, v));
            continue;
        }
        addToLayout(w, v->name());
        // The variable's name serves as object name and as bound variable alike, which lets
        // hostEditVariable find the control by the name of the value.
        registerControl(w, v->name(), v->ControlId(), v->name());
    }
    for (const auto& l : links) {
        addToLayout(l.first, l.second->name());
        registerControl(l.first, l.second->name(), l.second->ControlId(), l.second->name());
    }
    // Runs last, when all controls are registered, so the provider can look them up and move or
    // replace them.
    if (layoutProvider())
        layoutProvider()(this);
}

// ---------------------------------------------------------------------------

ListboxDialog::ListboxDialog(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

// m_pendingEntry is only set while hostNew or hostEditEntry calls this. An override may return
// null, and the caller then creates the standard dialog for the entry.
zWinDialog* ListboxDialog::createEntryDialog()
{
    return m_pendingEntry ? DialogHost::createDialog(m_pendingEntry, this) : nullptr;
}

// Hook for a new entry, called when it is already in the list and initialised but before the list
// shows it. ListboxDuplicate is the counterpart for a copy and also receives the source.
void ListboxDialog::ListboxNew(DatenBase*, int) {}
int ListboxDialog::ListboxDuplicate(DatenBase*, int, DatenBase*) { return 1; }
bool ListboxDialog::isDeletingAllowed(QList<DatenBase*>) { return true; }

// Null if there is no object or it has no list yet; hostNew creates a missing one. A list without
// a holder is given the edited object on the way.
ArrayDlist_U* ListboxDialog::entryList() const
{
    DatenBase* holder = GetEditDatenPtr();
    ArrayDlist_U* l = holder ? holder->GetListBoxArray() : nullptr;
    if (l && !l->holder())
        l->setHolder(holder);
    return l;
}

QList<DatenBase*> ListboxDialog::sortedEntries() const
{
    QList<DatenBase*> out;
    if (ArrayDlist_U* l = entryList()) {
        DatenBaseListe sorted;
        l->fillSort(sorted);
        for (DatenBase* e : sorted)
            out.append(e);
    }
    return out;
}

// Rows follow the sort order, while each row's value is the entry's position in the list. If the
// list holds C, A, B and is shown as A, B, C, row 0 has the value 1. The values are out of date as
// soon as the list changes, until refillList has run.
DatenBase* ListboxDialog::entryAt(int row) const
{
    ArrayDlist_U* l = entryList();
    if (!l || !m_list)
        return nullptr;
    const QVariant pos = m_list->rowValue(row);
    return pos.isValid() ? l->Get(pos.toInt()) : nullptr;
}

int ListboxDialog::currentRow() const { return m_list ? m_list->selection() : -1; }

void ListboxDialog::ListBoxUpdate()
{
    refillList();
    setControlsToDefault();
}

void ListboxDialog::refillList()
{
    if (m_list) {
        // Looked up before clearing, because the selection and the row values go with the rows.
        DatenBase* keep = entryAt(m_list->selection());
        m_list->clear();
        DatenBase* holder = GetEditDatenPtr();
        ArrayDlist_U* l = entryList();
        QList<SortKey> keys;
        if (holder) {
            keys = holder->orderVarnames();
            // The sort keys are ordered by their key number and become the columns from left to
            // right; equal numbers keep the order in which the object named them.
            std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return a.key < b.key; });
        }
        // The columns are titled with the labels of the entries' variables.
        const QString entryClass = l ? l->entryClassName() : QString();
        for (int c = 0; c < keys.size(); ++c)
            m_list->setHeaderCaption(
                keys.at(c).kind == 'e' ? QString() : VariablenTexte::label(entryClass, keys.at(c).text), c);
        int keepRow = -1;
        if (l) {
            for (DatenBase* e : sortedEntries()) {
                QStringList cols;
                for (const SortKey& k : keys)
                    cols << shownKeyText(e, k);
                // Without sort keys there would be nothing to show, so the row gets the entry's
                // dialog name and its number.
                if (keys.isEmpty())
                    cols << QStringLiteral("%1 %2").arg(DialogHost::dialogName(e)).arg(e->GetListBoxNr());
                if (e == keep)
                    keepRow = m_list->count();
                m_list->add(cols.join(QLatin1Char('\t')), l->indexOf(e));
            }
        }
        // Still -1 if nothing was selected or the entry is no longer in the list; no row is then
        // selected here.
        if (keepRow >= 0)
            m_list->selection(keepRow);
    }
}

void ListboxDialog::hostBuildControls()
{
    if (!m_list && GetEditDatenPtr()) {
        m_list = new rsListBox(this);
        // The list goes to the top and the command row is inserted below it, both above the
        // scrolled fields. They stand outside the scroll area, which is why fitToContents measures
        // them separately.
        mainLayout()->insertWidget(0, m_list, 2);
        registerControl(m_list, QStringLiteral("ListBox1"), ListBoxId, QString());
        // A double click edits the row, as the edit command does.
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
            // Editing works on the selected row, so a double click on an item that is not the
            // selection is passed over.
            if (m_list->indexOfTopLevelItem(item) == m_list->selection())
                hostClick(EditId);
        });
        auto* row = new QHBoxLayout;
        const QList<QPair<int, QString>> commands = {{NewId, QStringLiteral("Neu")},
                                                     {EditId, QStringLiteral("Bearbeiten")},
                                                     {DuplicateId, QStringLiteral("Kopieren")},
                                                     {DeleteId, QStringLiteral("Löschen")}};
        for (const auto& c : commands) {
            auto* b = new QPushButton(c.second, this);
            b->setAutoDefault(false);
            row->addWidget(b);
            // Registering connects the button to onButtonClicked, so the commands take the same
            // way through hostClick as every other button.
            registerControl(b, QStringLiteral("command%1").arg(c.first), c.first, QString());
        }
        row->addStretch(1);
        mainLayout()->insertLayout(1, row);
    }
    zWinDialog::hostBuildControls();
    // Not the virtual ListBoxUpdate: the dialog is not set up yet.
    refillList();
}

void ListboxDialog::hostAfterClick(int id)
{
    switch (id) {
    case NewId:
        hostNew();
        return;
    case EditId:
        hostEditEntry(currentRow());
        return;
    case DuplicateId:
        hostDuplicate(currentRow());
        return;
    case DeleteId:
        hostDelete(currentRow());
        return;
    // The entries are already gone at this point. The base class recalculates and refreshes, then
    // the list is filled anew.
    case 902:
        zWinDialog::hostAfterClick(id);
        ListBoxUpdate();
        return;
    default:
        zWinDialog::hostAfterClick(id);
    }
}

// True means that the limit is reached and the user has been told, so callers simply stop.
bool ListboxDialog::refusedByMaximum()
{
    DatenBase* holder = GetEditDatenPtr();
    if (!holder || !holder->maxListboxNumberReached())
        return false;
    Hinweis(this, holder->getMaxNumberMessage(), QStringLiteral("Hinweis"));
    return true;
}

// Creates an entry, selects it and opens its dialog. The entry is in the list before its dialog
// opens. Null means that nothing was added, because of the limit, a missing list or a failed
// creation.
DatenBase* ListboxDialog::hostNew()
{
    DatenBase* holder = GetEditDatenPtr();
    if (!holder || refusedByMaximum())
        return nullptr;
    // The address of the list pointer is needed because the list may not exist yet and is then
    // created in place.
    ArrayDlist_U** slot = holder->GetListBoxArrayAdr();
    if (!slot) {
        rsError(this, QStringLiteral("Dieses Objekt führt keine Liste."), false, QStringLiteral("Fehler"), BoxStil::Fehler);
        return nullptr;
    }
    if (!*slot) {
        QString entryClass;
        // The new list has to know the class of its entries. It is taken from the variable whose
        // list slot is this very one.
        for (Variable* v : holder->getVars())
            if (v->value().listSlot() == slot)
                entryClass = v->value().className();
        *slot = new ArrayDlist_U(entryClass, holder);
    }
    ArrayDlist_U* l = *slot;
    l->setHolder(holder);
    DatenBase* entry = l->appendNew();
    if (!entry) {
        rsError(this, QStringLiteral("Es kann kein neuer Eintrag angelegt werden."), false, QStringLiteral("Fehler"),
                BoxStil::Fehler);
        return nullptr;
    }
    entry->Creat();
    entry->initAfterOpen();
    ListboxNew(entry, l->indexOf(entry));
    entry->initForNaviTree();
    ListBoxUpdate();
    // Where the entry stands depends on the sort order, so its row is searched after the refill.
    for (int r = 0; r < m_list->count(); ++r)
        if (entryAt(r) == entry)
            m_list->selection(r);
    m_pendingEntry = entry;
    zWinDialog* dlg = createEntryDialog();
    m_pendingEntry = nullptr;
    if (!dlg)
        dlg = DialogHost::createDialog(entry, this);
    DialogHost::openWith(dlg, entry, this, false);
    return entry;
}

zWinDialog* ListboxDialog::hostEditEntry(int row)
{
    DatenBase* entry = entryAt(row);
    if (!entry)
        return nullptr;
    // An entry already open in a dialog is passed to DialogHost::open, so that no second dialog is
    // made for it.
    if (entry->GetDialog())
        return DialogHost::open(entry, this);
    m_pendingEntry = entry;
    zWinDialog* dlg = createEntryDialog();
    m_pendingEntry = nullptr;
    if (!dlg)
        dlg = DialogHost::createDialog(entry, this);
    return DialogHost::openWith(dlg, entry, this, true);
}

DatenBase* ListboxDialog::hostDuplicate(int row)
{
    DatenBase* source = entryAt(row);
    ArrayDlist_U* l = entryList();
    if (!source || !l || refusedByMaximum())
        return nullptr;
    DatenBase* copy = DialogHost::duplicate(source);
    if (!copy) {
        rsError(this, QStringLiteral("Dieser Eintrag kann nicht kopiert werden."), false, QStringLiteral("Fehler"),
                BoxStil::Fehler);
        return nullptr;
    }
    l->append(copy);
    // Called after the append, since it passes the copy's position in the list.
    ListboxDuplicate(copy, l->indexOf(copy), source);
    copy->initForNaviTree();
    // Computed before the list is refilled, because the rows may show calculated values of the
    // copy.
    DialogHost::recalculate();
    ListBoxUpdate();
    for (int r = 0; r < m_list->count(); ++r)
        if (entryAt(r) == copy)
            m_list->selection(r);
    DialogHost::refreshAll();
    return copy;
}

// Removes one entry without asking; only isDeletingAllowed can prevent it. False means that there
// is no such entry or that it was refused.
bool ListboxDialog::hostDelete(int row)
{
    DatenBase* entry = entryAt(row);
    if (!entry || !isDeletingAllowed(QList<DatenBase*>{entry}))
        return false;
    // vorEntfernen may itself remove or destroy the entry. The QPointer and the indexOf test below
    // keep it from being deleted twice.
    const QPointer<DatenBase> weg(entry);
    entry->vorEntfernen();
    if (ArrayDlist_U* l = entryList())
        if (weg && l->indexOf(entry) >= 0)
            l->Del(entry, 1);
    DialogHost::recalculate();
    ListBoxUpdate();
    DialogHost::refreshAll();
    return true;
}

bool ListboxDialog::hostDeleteAll(bool confirmed)
{
    ArrayDlist_U* l = entryList();
    QList<DatenBase*> all;
    if (l)
        for (int i = 0; i < l->Dim(); ++i)
            if (DatenBase* e = l->Get(i))
                all.append(e);
    // An empty list counts as deleted, without a question, so the click goes on to recalculate.
    if (all.isEmpty())
        return true;
    // Asked once for all entries together, and before the user is asked: a refusal stops the whole
    // deletion.
    if (!isDeletingAllowed(all))
        return false;
    if (!confirmed) {
        RS_Message q(this, QStringLiteral("Wollen Sie wirklich alle Einträge dieser Liste löschen?"),
                     QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
        if (!q.isYes())
            return false;
    }
    QList<QPointer<DatenBase>> doomed;
    for (DatenBase* e : all)
        doomed.append(e);
    // All entries are prepared before the first is deleted, so that this step still finds the
    // others in place. Preparing one may already destroy another, which then shows as null.
    for (const QPointer<DatenBase>& e : doomed)
        if (e)
            e->vorEntfernen();
    // Fetched again because the preparations may have changed the list or the object.
    l = entryList();
    for (const QPointer<DatenBase>& e : doomed)
        if (l && e && l->indexOf(e) >= 0)
            l->Del(e, 1);
    return true;
}

// ---------------------------------------------------------------------------

PrtBase::PrtBase(QWidget* parent, int resId, Qt::WindowFlags flags, int windowMode, int)
    : zWinDialog(parent, zResId(resId)), m_windowMode(windowMode)
{
    // Without flags the window keeps those QDialog gave it; setting 0 would make it a plain widget
    // without the dialog type.
    if (flags)
        setWindowFlags(flags);
}

bool PrtBase::allowedToClick(int id) { return zWinDialog::allowedToClick(id); }

// The ids captioned Vorschau and Drucken lead to the two output actions and do not close the
// dialog here; the rest, including OK and close, is left to the base class.
void PrtBase::hostAfterClick(int id)
{
    if (id == 908) {
        ausgabeAktionA();
        return;
    }
    if (id == 906) {
        ausgabeAktionB();
        return;
    }
    zWinDialog::hostAfterClick(id);
}

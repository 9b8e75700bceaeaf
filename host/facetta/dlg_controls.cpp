#include "dlg_controls.h"

#include "datenbase.h"
#include "registry.h"
#include "varlist.h"
#include "vartexte.h"

#include <QButtonGroup>
#include <QDataStream>
#include <QHeaderView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool notBound(QString* error) { return fail(error, QStringLiteral("Das Feld ist an keinen Wert gebunden.")); }

// A free-standing copy of a variable's value: entries are read into it first,
// so that a bad entry never touches the variable.
DatenTyp probeOf(const DatenTyp& v)
{
    DatenTyp p = DatenTyp::owned(v.typeCode());
    p.SetValue(v);
    return p;
}

bool readBool(const QString& text, bool* out)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("nein")) {
        *out = false;
        return true;
    }
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ja") || t == QLatin1String("x")) {
        *out = true;
        return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------

rsCtrlInterface::~rsCtrlInterface() = default;

void rsCtrlInterface::bindVariable(DatenBase* obj, const QString& varName)
{
    m_obj = obj;
    m_var = varName;
}

void rsCtrlInterface::unbindVariable() { m_obj = nullptr; }

Variable* rsCtrlInterface::boundVariable() const
{
    if (!m_obj || m_var.isEmpty())
        return nullptr;
    return m_obj->getVar(m_var);
}

rsCtrlInterface* rsControlInterface(QObject* w) { return dynamic_cast<rsCtrlInterface*>(w); }

// ---------------------------------------------------------------------------

rsFormattedEdit::rsFormattedEdit(QWidget* parent)
    : QLineEdit(parent), m_default(new rsValueFormatter(DatenTyp::String, 0))
{
    connect(this, &QLineEdit::editingFinished, this, [this]() {
        if (isModified())
            emit userEdited();
    });
}

rsFormattedEdit::~rsFormattedEdit()
{
    if (m_ownsFormatter)
        delete m_formatter;
}

void rsFormattedEdit::setFormatter(rsFormatter* f, bool takeOwnership, bool)
{
    if (f == m_formatter) {
        m_ownsFormatter = m_ownsFormatter || takeOwnership;
        return;
    }
    if (m_ownsFormatter)
        delete m_formatter;
    m_formatter = f;
    m_ownsFormatter = f && takeOwnership;
    if (boundVariable())
        setToDefault();
}

rsFormatter* rsFormattedEdit::formatter() const { return m_formatter ? m_formatter : m_default.get(); }

void rsFormattedEdit::setDefaultFormat(char kind, quint32 formatFlags)
{
    m_default.reset(new rsValueFormatter(kind, formatFlags));
}

void rsFormattedEdit::bindVariable(DatenBase* obj, const QString& varName)
{
    rsCtrlInterface::bindVariable(obj, varName);
    if (Variable* v = boundVariable())
        setDefaultFormat(v->value().typeCode(), v->FormatFlags());
}

void rsFormattedEdit::setToDefault()
{
    if (Variable* v = boundVariable())
        setText(formatter()->format(v->value()));
    setModified(false);
}

bool rsFormattedEdit::storeValue(QString* error)
{
    Variable* v = boundVariable();
    if (!v)
        return notBound(error);
    DatenTyp probe = probeOf(v->value());
    if (!formatter()->parse(text(), probe, error))
        return false;
    // The values the field takes (VariablenTexte): one outside them is
    // refused, naming them.
    const QString ausserhalb = VariablenTexte::bereichsFehler(VariablenTexte::klasseVon(m_obj), m_var, probe);
    if (!ausserhalb.isEmpty()) {
        if (error)
            *error = ausserhalb;
        return false;
    }
    v->value().SetValue(probe);
    setModified(false);
    return true;
}

QString rsFormattedEdit::userText() const { return text(); }

bool rsFormattedEdit::setUserText(const QString& text, QString* error)
{
    // The field would keep only the first characters: refused rather than
    // cut without a word.
    if (text.size() > maxLength()) {
        if (error)
            *error = QStringLiteral("Das Feld nimmt höchstens %1 Zeichen auf, der Text hat %2; gespeichert würden "
                                    "nur die ersten %1.")
                         .arg(maxLength())
                         .arg(text.size());
        return false;
    }
    setText(text);
    setModified(true);
    return true;
}

rsEdit::rsEdit(QWidget* parent) : rsFormattedEdit(parent) {}

rsEuroEdit::rsEuroEdit(QWidget* parent) : rsEdit(parent)
{
    setDefaultFormat(DatenTyp::Euro, 0);
    setAlignment(Qt::AlignRight);
}

// ---------------------------------------------------------------------------

namespace {
constexpr int ExtraRole = Qt::UserRole + 1;
}

rsComboBox::rsComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) { emit userEdited(); });
}

void rsComboBox::fillItemData(const QList<QPair<QString, int>>& items)
{
    reset();
    for (const auto& it : items)
        addItem(it.first, it.second);
}

void rsComboBox::reset() { clear(); }

void rsComboBox::addStringList(const rsStringList& list)
{
    dropExtra();
    for (const QString& s : list)
        addItem(s);
}

void rsComboBox::setStringarr(const rsStringList& list)
{
    reset();
    addStringList(list);
    setToDefault();
}

bool rsComboBox::hasCodes() const
{
    for (int i = 0; i < count(); ++i)
        if (!itemData(i, ExtraRole).toBool() && itemData(i).isValid())
            return true;
    return false;
}

int rsComboBox::extraIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i, ExtraRole).toBool())
            return i;
    return -1;
}

void rsComboBox::dropExtra()
{
    const int i = extraIndex();
    if (i >= 0)
        removeItem(i);
}

void rsComboBox::setToDefault()
{
    Variable* v = boundVariable();
    if (!v)
        return;
    dropExtra();
    const DatenTyp& d = v->value();
    QString text;
    if (!v->comboboxStringvariable().isEmpty())
        if (Variable* tv = m_obj->getVar(v->comboboxStringvariable()))
            text = tv->value().toString();
    int idx = -1;
    bool keep = false;
    if (d.typeCode() == DatenTyp::String) {
        text = d.toString();
        idx = findText(text);
        keep = !text.isEmpty();
    } else {
        const int code = d.toInt();
        if (hasCodes())
            idx = findData(code);
        else if (code >= 0 && code < count())
            idx = code;
        if (text.isEmpty() && code != 0)
            text = QString::number(code);
        keep = !text.isEmpty();
    }
    if (idx < 0 && keep) {
        addItem(text);
        idx = count() - 1;
        setItemData(idx, true, ExtraRole);
    }
    setCurrentIndex(idx);
}

bool rsComboBox::storeValue(QString* error)
{
    Variable* v = boundVariable();
    if (!v)
        return notBound(error);
    const int idx = currentIndex();
    if (idx < 0 || itemData(idx, ExtraRole).toBool())
        return true; // nothing chosen, or the kept value: the variable stays
    if (v->value().typeCode() == DatenTyp::String) {
        v->value().setString(currentText());
    } else {
        const QVariant code = itemData(idx);
        v->value().SetValue(DatenTyp::ofInt(code.isValid() ? code.toInt() : idx));
    }
    if (!v->comboboxStringvariable().isEmpty())
        if (Variable* tv = m_obj->getVar(v->comboboxStringvariable()))
            tv->value().setString(currentText());
    return true;
}

QString rsComboBox::userText() const { return currentText(); }

void rsComboBox::bindVariable(DatenBase* obj, const QString& varName)
{
    rsCtrlInterface::bindVariable(obj, varName);
    // Entries of the dialog's own (or kept from an earlier binding) stay.
    const int eigene = count() - (extraIndex() >= 0 ? 1 : 0);
    if (!obj || eigene > 0)
        return;
    QList<QPair<QString, int>> eintraege;
    for (const VariablenAuswahl& a : VariablenTexte::auswahl(VariablenTexte::klasseVon(obj), varName))
        eintraege.append(qMakePair(a.text, a.wert));
    if (!eintraege.isEmpty())
        fillItemData(eintraege);
}

bool rsComboBox::setUserText(const QString& text, QString* error)
{
    int idx = findText(text);
    if (idx < 0) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (ok) {
            if (hasCodes())
                idx = findData(n);
            else if (n >= 0 && n < count())
                idx = n;
        }
    }
    if (idx < 0 || itemData(idx, ExtraRole).toBool())
        return fail(error, QStringLiteral("%1 ist kein Eintrag der Auswahlliste. %2").arg(quoted(text), erlaubteEintraege()));
    setCurrentIndex(idx);
    return true;
}

QString rsComboBox::erlaubteEintraege() const
{
    // A long list (the tax offices) is named by its first entries.
    constexpr int kGenannt = 12;
    QStringList eintraege;
    int weitere = 0;
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, ExtraRole).toBool())
            continue;
        if (eintraege.size() < kGenannt)
            eintraege.append(quoted(itemText(i)));
        else
            ++weitere;
    }
    QString s = eintraege.isEmpty() ? QStringLiteral("Die Liste hat keine Einträge.")
                                    : QStringLiteral("Erlaubt: %1").arg(eintraege.join(QStringLiteral(", ")));
    if (weitere > 0)
        s += QStringLiteral(" und %1 weitere").arg(weitere);
    if (!eintraege.isEmpty())
        s += QLatin1Char('.');
    if (m_obj) {
        const QString hinweis = VariablenTexte::ablehnungsHinweis(VariablenTexte::klasseVon(m_obj), variableName());
        if (!hinweis.isEmpty())
            s += QLatin1Char(' ') + hinweis;
    }
    return s;
}

// ---------------------------------------------------------------------------

rsRadioGroup::rsRadioGroup(QWidget* parent, const QList<int>& buttonIds)
    : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton*) { emit userEdited(); });
    setButtonIds(buttonIds);
}

void rsRadioGroup::setButtonIds(const QList<int>& ids)
{
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    m_ids = ids;
    for (int id : ids) {
        auto* b = new QRadioButton(QString::number(id), this);
        b->setObjectName(QStringLiteral("rb%1").arg(id));
        b->setProperty("controlId", id);
        m_group->addButton(b, id);
        layout()->addWidget(b);
    }
    labelButtons();
}

void rsRadioGroup::labelButtons()
{
    if (!m_obj)
        return;
    for (int id : m_ids) {
        const QString text = VariablenTexte::auswahlText(VariablenTexte::klasseVon(m_obj), m_var, id);
        if (QRadioButton* b = button(id))
            b->setText(text.isEmpty() ? QString::number(id) : text);
    }
}

void rsRadioGroup::bindVariable(DatenBase* obj, const QString& varName)
{
    rsCtrlInterface::bindVariable(obj, varName);
    labelButtons();
}

QList<int> rsRadioGroup::buttonIds() const { return m_ids; }

QRadioButton* rsRadioGroup::button(int id) const { return qobject_cast<QRadioButton*>(m_group->button(id)); }

int rsRadioGroup::checkedId() const { return m_group->checkedId(); }

int rsRadioGroup::editId(int controlId) const
{
    const int id = checkedId();
    return id >= 0 ? id : controlId;
}

void rsRadioGroup::setToDefault()
{
    Variable* v = boundVariable();
    if (!v)
        return;
    if (QRadioButton* b = button(v->value().toInt())) {
        b->setChecked(true);
        return;
    }
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

bool rsRadioGroup::storeValue(QString* error)
{
    Variable* v = boundVariable();
    if (!v)
        return notBound(error);
    const int id = checkedId();
    if (id >= 0)
        v->value().SetValue(DatenTyp::ofInt(id));
    return true;
}

QString rsRadioGroup::userText() const
{
    const int id = checkedId();
    return id >= 0 ? QString::number(id) : QString();
}

bool rsRadioGroup::setUserText(const QString& text, QString* error)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    QRadioButton* b = ok ? button(id) : nullptr;
    if (!b) {
        QStringList ids;
        for (int i : m_ids)
            ids << QString::number(i);
        return fail(error, QStringLiteral("%1 ist keine Auswahl dieser Gruppe (%2).")
                               .arg(quoted(text), ids.join(QStringLiteral(", "))));
    }
    b->setChecked(true);
    return true;
}

// ---------------------------------------------------------------------------

rsCheckBox::rsCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this](bool) { emit userEdited(); });
}

void rsCheckBox::handleChildren(bool enable, QList<QWidget*>* children)
{
    if (!children)
        return;
    for (QWidget* w : *children)
        if (w)
            w->setEnabled(enable);
}

void rsCheckBox::setToDefault()
{
    if (Variable* v = boundVariable())
        setChecked(v->value().toBool());
}

bool rsCheckBox::storeValue(QString* error)
{
    Variable* v = boundVariable();
    if (!v)
        return notBound(error);
    v->value().SetValue(DatenTyp::ofBool(isChecked()));
    return true;
}

QString rsCheckBox::userText() const { return isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

bool rsCheckBox::setUserText(const QString& text, QString* error)
{
    bool b = false;
    if (!readBool(text, &b))
        return fail(error, QStringLiteral("%1 ist kein Ja/Nein-Wert (1 oder 0).").arg(quoted(text)));
    setChecked(b);
    return true;
}

// ---------------------------------------------------------------------------

rsListBox::rsListBox(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns as wide as their texts.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur, QTreeWidgetItem*) {
        if (m_programmatic || !cur)
            return;
        emit userSelectionChanged(indexOfTopLevelItem(cur));
    });
}

void rsListBox::clear()
{
    m_programmatic = true;
    QTreeWidget::clear();
    m_programmatic = false;
}

void rsListBox::add(const QString& text, const QVariant& rowValue)
{
    m_programmatic = true;
    const QStringList cols = text.split(QLatin1Char('\t'));
    if (cols.size() > columnCount())
        setColumnCount(cols.size());
    auto* item = new QTreeWidgetItem(cols);
    item->setData(0, Qt::UserRole, rowValue);
    // Numbers and amounts stand at the right of their column.
    static const QRegularExpression zahl(QStringLiteral("^\\s*-?[0-9.]+(,[0-9]+)?\\s*$"));
    for (int c = 0; c < cols.size(); ++c)
        if (zahl.match(cols.at(c)).hasMatch())
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    addTopLevelItem(item);
    m_programmatic = false;
    updateGeometry();
}

QSize rsListBox::sizeHint() const
{
    // As wide as its columns, so that the dialog opens showing them whole.
    QSize s = QTreeWidget::sizeHint();
    int breite = 0;
    for (int c = 0; c < columnCount(); ++c)
        breite += std::max(sizeHintForColumn(c), header()->isHidden() ? 0 : header()->sectionSizeHint(c));
    breite += 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 4;
    s.setWidth(std::max(s.width(), breite));
    return s;
}

int rsListBox::selection() const
{
    QTreeWidgetItem* cur = currentItem();
    return cur ? indexOfTopLevelItem(cur) : -1;
}

int rsListBox::selection(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return -1;
    m_programmatic = true;
    setCurrentItem(item);
    m_programmatic = false;
    return row;
}

QVariant rsListBox::rowValue(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, Qt::UserRole) : QVariant();
}

QString rsListBox::rowText(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return QString();
    QStringList cols;
    for (int c = 0; c < item->columnCount(); ++c)
        cols << item->text(c);
    return cols.join(QLatin1Char('\t'));
}

void rsListBox::setHeaderCaption(const QString& caption, int col)
{
    if (col < 0)
        return;
    if (col >= columnCount())
        setColumnCount(col + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(col, caption);
    setHeaderHidden(false);
}

// ---------------------------------------------------------------------------

rsLinkButton::rsLinkButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

DatenBase* rsLinkButton::child() const
{
    Variable* v = boundVariable();
    return v ? v->value().link() : nullptr;
}

void rsLinkButton::setToDefault()
{
    Variable* v = boundVariable();
    if (!v)
        return;
    const QString klasse = v->value().className();
    QString caption = !m_caption.isEmpty() ? m_caption
                      : VariablenTexte::hatLabel(VariablenTexte::klasseVon(m_obj), m_var)
                          ? VariablenTexte::label(VariablenTexte::klasseVon(m_obj), m_var)
                          : klasse;
    if (caption.endsWith(QLatin1Char('_')))
        caption.chop(1);
    DatenBase* c = child();
    const bool filled = c && !c->isEmpty(true, true);
    // A child that is missing and cannot be built has nothing to open.
    setEnabled(c || HostRegistry::buildFunction(klasse));
    setText(caption);
    QFont f = font();
    f.setBold(filled);
    setFont(f);
    setProperty("linkFilled", filled);
}

void rsLinkButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setToDefault();
}

QString rsLinkButton::userText() const { return child() ? QStringLiteral("1") : QStringLiteral("0"); }

bool rsLinkButton::setUserText(const QString&, QString* error)
{
    return fail(error, QStringLiteral("Eine Verknüpfung wird über ihre Schaltfläche geöffnet."));
}

// ---------------------------------------------------------------------------

rsTreeWidgetItem::rsTreeWidgetItem(rsTreeWidgetItem* parent, unsigned id, const QString& text)
    : QTreeWidgetItem(parent, QTreeWidgetItem::UserType), m_id(id)
{
    setText(0, text);
}

rsTreeWidgetItem::rsTreeWidgetItem(rsTreeWidget* tree, unsigned id, const QString& text)
    : QTreeWidgetItem(tree, QTreeWidgetItem::UserType), m_id(id)
{
    setText(0, text);
}

rsTreeWidgetItem::rsTreeWidgetItem(const rsTreeWidgetItem& other) : QTreeWidgetItem(other), m_id(other.m_id) {}

rsTreeWidgetItem::~rsTreeWidgetItem() = default;

QTreeWidgetItem* rsTreeWidgetItem::clone() const
{
    auto* c = new rsTreeWidgetItem(*this);
    for (int i = 0; i < childCount(); ++i)
        c->addChild(child(i)->clone());
    return c;
}

QVariant rsTreeWidgetItem::data(int column, int role) const { return QTreeWidgetItem::data(column, role); }

void rsTreeWidgetItem::setData(int column, int role, const QVariant& value)
{
    QTreeWidgetItem::setData(column, role, value);
}

bool rsTreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    const int col = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(col, AmountRole);
    const QVariant b = other.data(col, AmountRole);
    if (a.isValid() && b.isValid())
        return a.toLongLong() < b.toLongLong();
    return QTreeWidgetItem::operator<(other);
}

void rsTreeWidgetItem::read(QDataStream& in)
{
    QTreeWidgetItem::read(in);
    quint32 id = 0;
    in >> id;
    m_id = id;
}

void rsTreeWidgetItem::write(QDataStream& out) const
{
    QTreeWidgetItem::write(out);
    out << quint32(m_id);
}

unsigned rsTreeWidgetItem::getId() const { return m_id; }
void rsTreeWidgetItem::setId(unsigned id) { m_id = id; }
int rsTreeWidgetItem::postMsg(int, const QVariant&) { return 0; }

void rsTreeWidgetItem::setData(int column, const EuroType& amount)
{
    setText(column, rsFormatNumber(DatenTyp::ofEuro(amount), 2));
    setData(column, AmountRole, QVariant(qlonglong(amount.units())));
    setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

EuroType rsTreeWidgetItem::amount(int column) const
{
    const QVariant v = data(column, AmountRole);
    return v.isValid() ? EuroType::fromUnits(v.toLongLong()) : EuroType();
}

QString rsTreeWidgetItem::allText() const
{
    QStringList cols;
    for (int c = 0; c < columnCount(); ++c)
        cols << text(c);
    return cols.join(QLatin1Char('\t'));
}

QString rsTreeWidgetItem::tooltip() const
{
    const QString t = toolTip(0);
    return t.isEmpty() ? text(0) : t;
}

rsTreeWidget::rsTreeWidget(QWidget* parent) : QTreeWidget(parent) { setHeaderHidden(true); }

rsTreeWidgetItem* rsTreeWidget::findItem(unsigned id) const
{
    for (QTreeWidgetItemIterator it(const_cast<rsTreeWidget*>(this)); *it; ++it)
        if (auto* item = dynamic_cast<rsTreeWidgetItem*>(*it))
            if (item->getId() == id)
                return item;
    return nullptr;
}

// ---------------------------------------------------------------------------

rsTreeComboBox::rsTreeComboBox(QWidget* parent) : QWidget(parent), m_tree(new rsTreeWidget(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur, QTreeWidgetItem*) {
        if (!m_programmatic && cur)
            emit userEdited();
    });
}

rsTreeWidgetItem* rsTreeComboBox::currentItem() const
{
    return dynamic_cast<rsTreeWidgetItem*>(m_tree->currentItem());
}

bool rsTreeComboBox::setCurrentId(unsigned id)
{
    rsTreeWidgetItem* item = m_tree->findItem(id);
    m_programmatic = true;
    m_tree->setCurrentItem(item);
    m_programmatic = false;
    return item != nullptr;
}

void rsTreeComboBox::setToDefault()
{
    if (Variable* v = boundVariable())
        setCurrentId(v->value().toUInt());
}

bool rsTreeComboBox::storeValue(QString* error)
{
    Variable* v = boundVariable();
    if (!v)
        return notBound(error);
    if (rsTreeWidgetItem* item = currentItem())
        v->value().SetValue(DatenTyp::ofUInt(item->getId()));
    return true;
}

QString rsTreeComboBox::userText() const
{
    rsTreeWidgetItem* item = currentItem();
    return item ? QString::number(item->getId()) : QString();
}

bool rsTreeComboBox::setUserText(const QString& text, QString* error)
{
    bool ok = false;
    const unsigned id = text.trimmed().toUInt(&ok);
    rsTreeWidgetItem* item = ok ? m_tree->findItem(id) : nullptr;
    if (!item) {
        for (QTreeWidgetItemIterator it(m_tree); *it && !item; ++it)
            if ((*it)->text(0) == text)
                item = dynamic_cast<rsTreeWidgetItem*>(*it);
    }
    if (!item)
        return fail(error, QStringLiteral("%1 ist kein Eintrag der Auswahl.").arg(quoted(text)));
    m_programmatic = true;
    m_tree->setCurrentItem(item);
    m_programmatic = false;
    return true;
}

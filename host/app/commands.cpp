#include "commands.h"

#include "archive.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "ergebnisse.h"
#include "jsondom.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "tabliste.h"
#include "vartexte.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_format.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "form.h"
#include "logging.h"
#include "lookup.h"
#include "mainwindow.h"
#include "msg.h"
#include "print.h"

#include <QApplication>
#include <memory>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

// ---- helpers ---------------------------------------------------------------

int usage(CommandContext& c, const char* name)
{
    const Command* cmd = findCommand(QString::fromLatin1(name));
    *c.err << "usage: gefhost " << (cmd ? cmd->usage : name) << "\n";
    return ExitUsage;
}

int badInput(CommandContext& c, const QString& message)
{
    *c.err << "gefhost: " << message << "\n";
    return ExitBadInput;
}

/// A stored text as the terminal gets it (see `ohneSteuerzeichen`).
QString escapedForTerminal(const QString& text, bool keepLineBreaks = false)
{
    return ohneSteuerzeichen(text, keepLineBreaks);
}

/// Splits the flags off the positional arguments.
QStringList positional(const QStringList& args, QStringList* flags)
{
    QStringList pos;
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--")))
            flags->append(a);
        else
            pos.append(a);
    }
    return pos;
}

bool openCase(CommandContext& c, Steuer& st, const QString& path, int* rc)
{
    QString error;
    if (!CaseStore::load(&st, path, &error)) {
        *rc = badInput(c, error);
        return false;
    }
    return true;
}

bool saveCase(CommandContext& c, Steuer& st, const QString& path, int* rc)
{
    QString error;
    if (!CaseStore::save(&st, path, &error)) {
        *c.err << "gefhost: " << error << "\n";
        *rc = ExitFailure;
        return false;
    }
    return true;
}

/// A command on a case file: checks its arguments (`minPos` to `maxPos`
/// positional ones, only the flags in `allowed`) and loads the case named by
/// the first. On failure `*rc` holds the exit code.
bool openCommand(CommandContext& c, const char* name, int minPos, int maxPos, const QStringList& allowed, Steuer& st,
                 QStringList* pos, QStringList* flags, int* rc)
{
    *pos = positional(c.args, flags);
    for (const QString& f : *flags)
        if (!allowed.contains(f)) {
            *rc = usage(c, name);
            return false;
        }
    if (pos->size() < minPos || pos->size() > maxPos) {
        *rc = usage(c, name);
        return false;
    }
    return openCase(c, st, pos->first(), rc);
}

/// Whether a result left the range of amounts since their count stood at
/// `stand`: then the edit is refused naming the place (`*rc` the exit
/// code), before anything is saved; a clamped sum is never kept.
bool ueberschreitet(CommandContext& c, quint64 stand, int* rc)
{
    if (euroBereichsueberschreitungen() == stand)
        return false;
    *rc = badInput(c, CaseStore::ueberschreitungsGrund(nullptr));
    return true;
}

/// The end of every edit: the recalculation, then the save. An edit through
/// a dialog was recalculated by the dialog's OK (`recalculated`): the save
/// follows it without another. `stand` is the count of results beyond the
/// range of amounts after the load.
int commitCase(CommandContext& c, Steuer& st, const QString& path, bool recalculated, quint64 stand)
{
    if (!recalculated)
        CaseStore::recalculate(&st);
    int rc = ExitOk;
    if (!ueberschreitet(c, stand, &rc))
        saveCase(c, st, path, &rc);
    return rc;
}

/// The declaration's root of a loaded case, or null with the message given.
DatenBase* declarationRoot(CommandContext& c, Steuer& st, const QString& path, int* rc)
{
    DatenBase* root = st.moduleRoot(QStringLiteral("Gef_"), false);
    if (!root)
        *rc = badInput(c, QStringLiteral("%1 holds no declaration").arg(path));
    return root;
}

QJsonValue showJson(DatenBase* obj, Variable* v)
{
    const DatenTyp& d = v->value();
    switch (d.typeCode()) {
    case DatenTyp::Link: {
        DatenBase* c = d.link();
        return c ? QJsonValue(c->GetPath(0)) : QJsonValue();
    }
    case DatenTyp::List: {
        QJsonArray a;
        if (ArrayDlist_U* l = d.list())
            for (int i = 0; i < l->Dim(); ++i)
                if (DatenBase* e = l->Get(i))
                    a.append(e->GetPath(0));
        return a;
    }
    case DatenTyp::Table: {
        QJsonObject o;
        if (TabListeSum* t = d.table()) {
            o.insert(QStringLiteral("cols"), t->columnTypes());
            QJsonArray rows;
            for (int r = 0; r < t->getNumRows(); ++r) {
                QJsonArray row;
                for (int col = 0; col < t->getNumCols(); ++col)
                    row.append(RS_Archive::valueToJson(t->data(r, col)));
                rows.append(row);
            }
            o.insert(QStringLiteral("rows"), rows);
        }
        return o;
    }
    case DatenTyp::Generic: {
        RS_Archive ar(CaseStore::datenVersion());
        if (GenericData* g = d.generic())
            g->io(ar);
        return ar.stream();
    }
    default:
        Q_UNUSED(obj);
        return RS_Archive::valueToJson(d);
    }
}

QString showText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("-");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::String: return v.toString();
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        // A period shows as "von..bis".
        if (a.size() == 2 && (a.at(0).isString() || a.at(0).isNull()) && (a.at(1).isString() || a.at(1).isNull()) &&
            !(a.at(0).isNull() && a.at(1).isNull()) && !a.at(0).toString().contains(QLatin1Char('\\')))
            return a.at(0).toString() + QStringLiteral("..") + a.at(1).toString();
        QStringList parts;
        for (const QJsonValue& x : a)
            parts.append(showText(x));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
}

/// One JSON value in compact form.
QByteArray compactJson(const QJsonValue& v)
{
    QByteArray s = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return s.mid(1, s.size() - 2);
}

DatenBase* resolve(Steuer& st, const QString& path)
{
    if (path.isEmpty())
        return st.moduleRoot(QStringLiteral("Gef_"), false);
    return st.GetDB(path, false);
}

/// A new object of the class of `obj`, as the class builds it: the values
/// a new object holds are the defaults of the variables.
class NeuesObjekt {
public:
    explicit NeuesObjekt(DatenBase* obj)
    {
        DatenBase* slot = nullptr;
        m_obj = rs_callDatenBaseBuildProc(obj->className(), nullptr, &slot, 0, obj->getBesitzer(), false);
    }
    ~NeuesObjekt() { delete m_obj; }
    NeuesObjekt(const NeuesObjekt&) = delete;
    NeuesObjekt& operator=(const NeuesObjekt&) = delete;

    /// The variable of the new object that `v` is (null when the class does
    /// not declare it: a value merged in at run time).
    Variable* entsprechung(const Variable* v) const { return m_obj ? m_obj->getVar(v->name()) : nullptr; }

    /// True when `v` holds what a new object holds; a variable the class
    /// does not declare holds its default when it holds the empty value of
    /// its kind.
    bool haeltVorgabe(DatenBase* obj, Variable* v) const
    {
        Variable* neu = entsprechung(v);
        return neu ? showJson(obj, v) == showJson(m_obj, neu) : v->holdsDefault();
    }

    DatenBase* objekt() const { return m_obj; }

private:
    DatenBase* m_obj = nullptr;
};

/// How a value of the kind is written on the command line; empty for the
/// kinds that take no value.
QString eingabeform(char kind)
{
    switch (kind) {
    case DatenTyp::Int:
    case DatenTyp::UInt: return QStringLiteral("a whole number");
    case DatenTyp::Bool: return QStringLiteral("yes or no, written 1 or 0 (true or false)");
    case DatenTyp::Double: return QStringLiteral("a number, written 12,5 (a comma is the decimal mark)");
    case DatenTyp::Euro: return QStringLiteral("an amount, written 1.234,56 or 1234,56");
    case DatenTyp::Date: return QStringLiteral("a date, written TT.MM.JJJJ (01.07.2015) or JJJJ-MM-TT");
    case DatenTyp::Period:
        return QStringLiteral("a period, two dates joined by '..': TT.MM.JJJJ..TT.MM.JJJJ (01.01.2015..31.12.2015)");
    case DatenTyp::String: return QStringLiteral("a text");
    default: return QString();
    }
}

/// The allowed values of a choice with their texts: "140 = nach Tagen,
/// 141 = nach vollen Monaten".
QString auswahlListe(const QList<VariablenAuswahl>& auswahl)
{
    QStringList teile;
    for (const VariablenAuswahl& a : auswahl)
        teile.append(QStringLiteral("%1 = %2").arg(a.wert).arg(escapedForTerminal(a.text)));
    return teile.join(QStringLiteral(", "));
}

/// The registered choices of a variable whose value is a number; empty for
/// a free entry.
QList<VariablenAuswahl> zahlenauswahl(DatenBase* obj, const Variable* v)
{
    const char kind = v->value().typeCode();
    if (kind != DatenTyp::Int && kind != DatenTyp::UInt)
        return {};
    return VariablenTexte::auswahl(VariablenTexte::klasseVon(obj), v->name());
}

// ---- commands ----------------------------------------------------------------

int cmdNew(CommandContext& c)
{
    QStringList flags;
    const QStringList pos = positional(c.args, &flags);
    if (pos.size() != 1 || !flags.isEmpty())
        return usage(c, "new");
    const QString path = pos.first();
    if (QFileInfo::exists(path))
        return badInput(c, QStringLiteral("%1: file exists; a new case is never written over one").arg(path));
    Steuer st;
    DatenBase* root = st.moduleRoot(QStringLiteral("Gef_"), true);
    if (!root) {
        *c.err << "gefhost: the declaration root \"Gef_\" is not registered\n";
        return ExitFailure;
    }
    CaseStore::recalculate(&st);
    int rc = ExitOk;
    if (!saveCase(c, st, path, &rc))
        return rc;
    *c.out << path << "\n";
    return ExitOk;
}

int cmdInfo(CommandContext& c)
{
    if (!c.args.isEmpty())
        return usage(c, "info");
    const QStringList classes = HostRegistry::dataClasses();
    const QStringList dialogs = HostRegistry::dialogs();
    const QStringList functions = HostRegistry::publishedFunctions();
    *c.out << "data classes: " << classes.size() << "\n";
    for (const QString& s : classes)
        *c.out << "  " << s << "\n";
    *c.out << "dialogs: " << dialogs.size() << "\n";
    for (const QString& s : dialogs)
        *c.out << "  " << s << "\n";
    *c.out << "published functions: " << functions.size() << "\n";
    for (const QString& s : functions)
        *c.out << "  " << s << "\n";
    return ExitOk;
}

std::shared_ptr<void> loadMessagesToStderr(CommandContext& c);

int cmdShow(CommandContext& c)
{
    Steuer st;
    QStringList pos, flags;
    int rc = ExitOk;
    // The notices of the load (the conversion of older data) go to stderr.
    const std::shared_ptr<void> messages = loadMessagesToStderr(c);
    if (!openCommand(c, "show", 1, 2, {QStringLiteral("--json"), QStringLiteral("--all")}, st, &pos, &flags, &rc))
        return rc;
    const bool json = flags.contains(QStringLiteral("--json"));
    const bool all = flags.contains(QStringLiteral("--all"));
    const QString path = pos.size() > 1 ? pos.at(1) : QString();
    DatenBase* obj = resolve(st, path);
    if (!obj)
        return badInput(c, QStringLiteral("no object at \"%1\"").arg(path));

    // The text lists what differs from a new object unless --all is given;
    // the JSON always carries every variable.
    const std::unique_ptr<NeuesObjekt> neu(all || json ? nullptr : new NeuesObjekt(obj));
    QByteArray varsJson = "{";
    QStringList lines;
    int atDefault = 0;
    rsVarListHash* t = obj->varListHash();
    for (Variable* v : t->all()) {
        if (!t->isPreferred(v))
            continue;
        const QJsonValue j = showJson(obj, v);
        if (varsJson.size() > 1)
            varsJson += ", ";
        varsJson += compactJson(QJsonValue(v->name())) + ": " + compactJson(j);
        if (neu && neu->haeltVorgabe(obj, v)) {
            ++atDefault;
            continue;
        }
        lines.append(v->name() + QStringLiteral(" = ") + escapedForTerminal(showText(j)));
    }
    QJsonArray children;
    for (DatenBase* ch : obj->childObjects())
        children.append(ch->GetPath(0));

    if (json) {
        // Keys in a fixed order: class, path, variante, vars (in table order), children.
        QByteArray s = "{\"class\": " + compactJson(QJsonValue(obj->className()));
        s += ", \"path\": " + compactJson(QJsonValue(obj->GetPath(0)));
        s += ", \"variante\": " + QByteArray::number(obj->GetVariante());
        s += ", \"vars\": " + varsJson + "}";
        s += ", \"children\": " + QJsonDocument(children).toJson(QJsonDocument::Compact) + "}";
        *c.out << QString::fromUtf8(s) << "\n";
        return ExitOk;
    }
    *c.out << "class: " << obj->className() << "\n";
    *c.out << "variante: " << obj->GetVariante() << "\n";
    *c.out << "path: " << obj->GetPath(0) << "\n";
    for (const QString& l : lines)
        *c.out << "  " << l << "\n";
    if (atDefault > 0)
        *c.out << "  (" << atDefault
               << (atDefault == 1 ? " variable holds the value of a new object" : " variables hold the values of a new object")
               << "; show --all lists them)\n";
    *c.out << "children:\n";
    for (const QJsonValue& ch : children)
        *c.out << "  " << ch.toString() << "\n";
    return ExitOk;
}

/// The kind of a variable as `vars` names it, with the form a value is
/// written in where it takes one.
QString typText(const Variable* v)
{
    const DatenTyp& d = v->value();
    switch (d.typeCode()) {
    case DatenTyp::Int: return QStringLiteral("int");
    case DatenTyp::UInt: return QStringLiteral("unsigned int");
    case DatenTyp::Bool: return QStringLiteral("bool (1/0)");
    case DatenTyp::Double:
        return rsValueFormatter(DatenTyp::Double, v->FormatFlags()).decimals() == 0 ? QStringLiteral("number, whole (12)")
                                                                                   : QStringLiteral("number (12,5)");
    case DatenTyp::String: return QStringLiteral("text");
    case DatenTyp::Euro:
        // The places the field takes: whole euros where its format says so.
        return rsValueFormatter(DatenTyp::Euro, v->FormatFlags()).decimals() == 0
                   ? QStringLiteral("amount in whole euros (1234)")
                   : QStringLiteral("amount (1.234,56)");
    case DatenTyp::Date: return QStringLiteral("date (TT.MM.JJJJ)");
    case DatenTyp::Period: return QStringLiteral("period (TT.MM.JJJJ..TT.MM.JJJJ)");
    case DatenTyp::Link: return QStringLiteral("link to ") + d.className();
    case DatenTyp::List: return QStringLiteral("list of ") + d.className();
    case DatenTyp::Table: return QStringLiteral("table");
    case DatenTyp::Generic: return QStringLiteral("list of items");
    default: return QStringLiteral("-");
    }
}

/// A value as `vars` shows it: a value with the text of its choice, a link
/// by its path, a list or a table by its size.
QString varsWert(DatenBase* obj, Variable* v)
{
    const DatenTyp& d = v->value();
    switch (d.typeCode()) {
    case DatenTyp::List: {
        ArrayDlist_U* l = d.list();
        return QStringLiteral("%1 entries").arg(l ? l->count() : 0);
    }
    case DatenTyp::Table: {
        TabListeSum* t = d.table();
        return QStringLiteral("%1 rows").arg(t ? t->getNumRows() : 0);
    }
    case DatenTyp::Generic: return QStringLiteral("-");
    default: break;
    }
    QString text = escapedForTerminal(showText(showJson(obj, v)));
    if (!zahlenauswahl(obj, v).isEmpty()) {
        const QString auswahl = VariablenTexte::auswahlText(VariablenTexte::klasseVon(obj), v->name(), d.toInt());
        if (!auswahl.isEmpty())
            text += QStringLiteral(" (%1)").arg(escapedForTerminal(auswahl));
    }
    return text;
}

/// One line of `vars`: name, type (a field the dialog only shows marked
/// read-only), control id, label, default, current value, allowed values.
void varsZeile(CommandContext& c, DatenBase* obj, const NeuesObjekt& neu, Variable* v, const QString& label,
               bool nurAnzeige, int id)
{
    Variable* vorgabe = neu.entsprechung(v);
    const bool mitVorgabe = vorgabe && vorgabe->value().isValueKind();
    const QList<VariablenAuswahl> auswahl = VariablenTexte::auswahl(VariablenTexte::klasseVon(obj), v->name());
    *c.out << v->name() << "\t" << typText(v) << (nurAnzeige ? ", read-only" : "") << "\t"
           << (id != 0 ? QString::number(id) : QStringLiteral("-")) << "\t" << escapedForTerminal(label) << "\t" << (mitVorgabe ? varsWert(neu.objekt(), vorgabe) : QStringLiteral("-"))
           << "\t" << varsWert(obj, v) << "\t" << (auswahl.isEmpty() ? QStringLiteral("-") : auswahlListe(auswahl))
           << "\n";
}

/// The lines of `vars` for what the object's dialog shows: its controls in
/// the dialog's order, each group of fields after its heading ("[Anschrift
/// der Gesellschaft]"; "[]" where fields outside any group follow a group).
/// A list of rows (the partners of a dialog that edits one at a time) is
/// listed with its rows, a table with its columns. False with the reason
/// when the dialog cannot be opened.
bool varsDesDialogs(CommandContext& c, DatenBase* obj, const NeuesObjekt& neu, QString* warum)
{
    DialogDriver driver;
    zWinDialog* dlg = driver.open(obj);
    if (!dlg) {
        *warum = driver.lastError();
        return false;
    }
    DialogDriver::processEvents();
    QString gruppe;
    const QList<QWidget*> gezeigt = dlg->shownControls();
    if (gezeigt.isEmpty())
        *c.err << "gefhost: the dialog of " << obj->className()
               << " shows no fields (its children open from the window's tree); vars --all lists its variables\n";
    for (QWidget* w : gezeigt) {
        rsCtrlInterface* ci = rsControlInterface(w);
        Variable* v = ci ? ci->boundVariable() : nullptr;
        auto* liste = qobject_cast<rsListBox*>(w);
        if (!v && !liste)
            continue; // a command button of the dialog
        const QString g = dlg->groupOf(w);
        if (g != gruppe) {
            *c.out << "[" << escapedForTerminal(g) << "]\n";
            gruppe = g;
        }
        const QString label = dlg->captionOf(w).trimmed();
        if (v) {
            auto* zeile = qobject_cast<QLineEdit*>(w);
            varsZeile(c, obj, neu, v,
                      label.isEmpty() ? VariablenTexte::label(VariablenTexte::klasseVon(obj), v->name()) : label,
                      !w->isEnabled() || (zeile && zeile->isReadOnly()), zWinDialog::controlId(w));
            if (auto* tabelle = qobject_cast<rsTableView*>(w)) {
                QStringList spalten;
                for (int k = 0; k < tabelle->model()->columnCount(); ++k)
                    if (!tabelle->isColumnHidden(k))
                        spalten << QStringLiteral("%1 = %2").arg(k).arg(
                            tabelle->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString().simplified());
                *c.out << "  columns: " << escapedForTerminal(spalten.join(QStringLiteral(", "))) << "\n";
            }
        } else {
            // A list of rows: a row is selected by its number (LIST=ROW),
            // its columns shown apart.
            static const QRegularExpression leer(QStringLiteral("\\s+"));
            QStringList zeilen;
            for (int r = 0; r < liste->count(); ++r)
                zeilen << QStringLiteral("%1 = %2").arg(r).arg(liste->rowText(r)
                                                                   .split(QLatin1Char('\t'))
                                                                   .replaceInStrings(leer, QStringLiteral(" "))
                                                                   .join(QStringLiteral(" | ")));
            QStringList kopf;
            for (int k = 0; k < liste->columnCount(); ++k)
                kopf << liste->headerItem()->text(k);
            *c.out << w->objectName() << "\tlist (a row from 0)\t" << zWinDialog::controlId(w) << "\t"
                   << escapedForTerminal(label.isEmpty() ? kopf.join(QStringLiteral(", ")) : label) << "\t-\t"
                   << QStringLiteral("%1 rows").arg(liste->count()) << "\t"
                   << (zeilen.isEmpty() ? QStringLiteral("-") : escapedForTerminal(zeilen.join(QStringLiteral("; "))))
                   << "\n";
        }
    }
    driver.closeAll();
    DialogDriver::processEvents();
    return true;
}

int cmdVars(CommandContext& c)
{
    Steuer st;
    QStringList pos, flags;
    int rc = ExitOk;
    if (!openCommand(c, "vars", 2, 2, {QStringLiteral("--all")}, st, &pos, &flags, &rc))
        return rc;
    DatenBase* obj = resolve(st, pos.at(1));
    if (!obj)
        return badInput(c, QStringLiteral("no object at \"%1\"").arg(pos.at(1)));
    const NeuesObjekt neu(obj);
    *c.out << "class: " << obj->className() << "\n";
    *c.out << "variante: " << obj->GetVariante() << "\n";
    *c.out << "path: " << obj->GetPath(0) << "\n";
    *c.out << "name\ttype\tcontrol\tlabel\tdefault\tvalue\tallowed values\n";
    if (!flags.contains(QStringLiteral("--all"))) {
        const std::shared_ptr<void> meldungen = loadMessagesToStderr(c);
        QString warum;
        if (varsDesDialogs(c, obj, neu, &warum))
            return ExitOk;
        *c.err << "gefhost: the dialog of " << obj->className() << " cannot be opened (" << warum
               << "); every variable is listed\n";
    }
    rsVarListHash* t = obj->varListHash();
    for (Variable* v : t->all())
        if (t->isPreferred(v))
            varsZeile(c, obj, neu, v, VariablenTexte::label(VariablenTexte::klasseVon(obj), v->name()), false,
                      v->ControlId());
    return ExitOk;
}

/// The text of a JSON member that is a text (empty for anything else).
QString jsonText(JsonRef o, const char* key) { return o.find(QLatin1String(key)).toString(); }

/// A JSON member that is a whole number within the range of int; 0 for
/// anything else.
int jsonInt(JsonRef o, const char* key)
{
    bool ok = false;
    const qint64 n = o.find(QLatin1String(key)).toInt64(&ok);
    return ok && n == qint64(int(n)) ? int(n) : 0;
}

/// An item's code as the JSON holds it (a number).
QString codeText(JsonRef e) { return QString::number(e.find(QLatin1String("code")).toDouble(), 'f', 0); }

/// The figures of the overall update as text, one block per partner and one
/// line per item, the amounts of the item lines right-aligned in one column
/// behind the widest caption, so that the blocks of many partners read
/// alike: per partner its share, its part of every item, its totals and
/// attributable income by kind, its rows of the result tables and its
/// creditable taxes; then every item with the partners' sum, then every
/// income form's attributable total beside the partners' sum.
void calcText(CommandContext& c, JsonRef o)
{
    // The kinds of income the totals are kept by, named once.
    *c.out << QStringLiteral("Einkunftsarten: VV Vermietung und Verpachtung, KV Kapitalvermögen, GE Gewerbebetrieb, "
                             "SE Selbständige Arbeit, FW Land- und Forstwirtschaft, SONST Sonstige Einkünfte")
           << "\n";
    const JsonRef partners = o.find(QLatin1String("beteiligte"));
    const JsonRef einkuenfte = o.find(QLatin1String("einkuenfte"));
    // The caption column is as wide as the widest code and caption, the
    // amount column as the widest amount of any item line.
    int codebreite = 0;
    for (int j = 0; j < einkuenfte.size(); ++j)
        codebreite = std::max(codebreite, int(codeText(einkuenfte.at(j)).size()));
    int breite = 0;
    int betragsbreite = 0;
    QStringList kopf;
    for (int j = 0; j < einkuenfte.size(); ++j) {
        const JsonRef e = einkuenfte.at(j);
        kopf.append(codeText(e).leftJustified(codebreite) + QLatin1Char(' ') + escapedForTerminal(jsonText(e, "text")) +
                    QLatin1Char(':'));
        breite = std::max(breite, int(kopf.last().size()));
        betragsbreite = std::max(betragsbreite, int(jsonText(e, "betrag").size()));
    }
    for (int i = 0; i < partners.size(); ++i) {
        const JsonRef teile = partners.at(i).find(QLatin1String("einkuenfte"));
        for (int j = 0; j < teile.size(); ++j)
            betragsbreite = std::max(betragsbreite, int(jsonText(teile.at(j), "betrag").size()));
    }
    auto postenzeile = [&](int j, const QString& betrag) {
        return QStringLiteral("  ") + kopf.value(j).leftJustified(breite) + QLatin1Char(' ') +
               betrag.rightJustified(betragsbreite);
    };

    for (int i = 0; i < partners.size(); ++i) {
        const JsonRef p = partners.at(i);
        *c.out << jsonInt(p, "laufendeNummer") << " " << escapedForTerminal(jsonText(p, "name"))
               << (p.find(QLatin1String("aktiv")).toBool() ? "" : " (inaktiv)") << "  Anteil "
               << jsonText(p, "anteil") << "  " << jsonText(p, "path") << "\n";
        const JsonRef teile = p.find(QLatin1String("einkuenfte"));
        for (int j = 0; j < teile.size(); ++j)
            *c.out << postenzeile(j, jsonText(teile.at(j), "betrag")) << "\n";
        const JsonRef sum = p.find(QLatin1String("summen"));
        *c.out << "  Summen:";
        for (const char* k : {"VV", "KV", "GE", "SE", "FW", "SONST", "gesamt"})
            *c.out << " " << k << " " << jsonText(sum, k);
        *c.out << "\n";
        const JsonRef zu = p.find(QLatin1String("zuzurechnen"));
        *c.out << "  Zuzurechnen:";
        for (const char* k : {"VV", "KV", "GE", "SE", "FW", "SONST"})
            *c.out << " " << k << " " << jsonText(zu, k);
        *c.out << "\n";
        // The partner's rows of the result tables with their column titles;
        // the creditable taxes on a line of their own below.
        const JsonRef ergebnisse = p.find(QLatin1String("ergebnisse"));
        for (int k = 0; k < ergebnisse.size(); ++k) {
            const JsonRef t = ergebnisse.at(k);
            if (jsonInt(t, "variante") == 900)
                continue;
            *c.out << "  " << jsonText(t, "titel");
            const JsonRef spalten = t.find(QLatin1String("spalten"));
            for (int s = 0; s < spalten.size(); ++s)
                *c.out << " | " << jsonText(spalten.at(s), "titel") << " " << jsonText(spalten.at(s), "betrag");
            *c.out << "\n";
        }
        const JsonRef steuern = p.find(QLatin1String("anrechenbareSteuern"));
        if (steuern.size() > 0) {
            *c.out << "  Anrechenbare Steuern:";
            for (const char* k : {"KapESt", "SolZ", "KiSt", "ZIV"})
                *c.out << " " << k << " " << jsonText(steuern, k);
            *c.out << "\n";
        }
    }
    // Every item with the partners' sum, under a heading only when there
    // are any; a difference is an amount that reached no partner.
    if (einkuenfte.size() > 0)
        *c.out << QStringLiteral("Einkünfte:") << "\n";
    for (int j = 0; j < einkuenfte.size(); ++j) {
        const JsonRef e = einkuenfte.at(j);
        const QString differenz = jsonText(e, "differenz");
        *c.out << postenzeile(j, jsonText(e, "betrag")) << QStringLiteral(", Summe der Beteiligten ")
               << jsonText(e, "summeBeteiligte");
        if (differenz != QLatin1String("0.00"))
            *c.out << QStringLiteral(", Differenz ") << differenz;
        *c.out << "\n";
    }
    // Each income form's attributable total beside what its partners were
    // attributed; a profit form's tax-free part of its partial income is
    // named, as the partners' figures are without it.
    const JsonRef formen = o.find(QLatin1String("formen"));
    for (int k = 0; k < formen.size(); ++k) {
        const JsonRef f = formen.at(k);
        const QString art = jsonText(f, "art");
        const QString differenz = jsonText(f, "differenz");
        if (art == QLatin1String("AUS"))
            *c.out << QStringLiteral("Ausländische Einkünfte, alle Beträge: ") << jsonText(f, "zuzurechnen");
        else
            *c.out << QStringLiteral("Zuzurechnen ") << art << ": " << jsonText(f, "zuzurechnen");
        if (f.find(QLatin1String("steuerfrei")).isValid())
            *c.out << QStringLiteral(", davon steuerfrei (40 % der Teileinkünfte) ") << jsonText(f, "steuerfrei");
        *c.out << QStringLiteral(", Summe der Beteiligten ") << jsonText(f, "summeBeteiligte");
        if (differenz != QLatin1String("0.00"))
            *c.out << QStringLiteral(", Differenz ") << differenz;
        *c.out << "\n";
    }
}

/// Message boxes on the command line: answered by --yes/--no (default no)
/// and printed to stderr as they are shown.
class CommandLineMessages {
public:
    CommandLineMessages(CommandContext& c, const QStringList& flags)
    {
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        MessageAnswers::setDefaultAnswer(flags.contains(QStringLiteral("--yes")) ? MessageAnswer::Yes
                                                                                 : MessageAnswer::No);
        printMessagesTo(c.err);
    }
    ~CommandLineMessages() { MessageAnswers::reset(); }

    /// Every box is printed to `err` as it is shown, a question with its
    /// answer. A notice that the updates of one command raise again and
    /// again is printed once.
    static void printMessagesTo(QTextStream* err)
    {
        auto gezeigt = std::make_shared<QSet<QString>>();
        MessageAnswers::setListener([err, gezeigt](const MessageRecord& r) {
            if (!MessageAnswers::isQuestionStyle(r.style) && r.kind == QLatin1String("Hinweis")) {
                const QString schluessel = r.title + QLatin1Char('\n') + r.text;
                if (gezeigt->contains(schluessel))
                    return;
                gezeigt->insert(schluessel);
            }
            bool html = false;
            const QString text = rsMessageDisplayText(r.text, &html);
            *err << escapedForTerminal(r.title) << ": " << escapedForTerminal(text, true);
            if (MessageAnswers::isQuestionStyle(r.style))
                *err << " [" << answerText(r.answer) << "]";
            *err << "\n";
            err->flush();
        });
    }

private:
    static const char* answerText(MessageAnswer a)
    {
        switch (a) {
        case MessageAnswer::Yes: return "Ja";
        case MessageAnswer::No: return "Nein";
        case MessageAnswer::Ok: return "OK";
        case MessageAnswer::Cancel: return "Abbrechen";
        }
        return "";
    }
};

/// The message boxes of a command printed to stderr while the result lives.
std::shared_ptr<void> loadMessagesToStderr(CommandContext& c)
{
    return std::make_shared<CommandLineMessages>(c, QStringList());
}

/// The texts of the notices the overall update raised since the transcript
/// was cleared, each once, in the order they came: the share-period check's
/// messages among them.
QStringList hinweiseDerNeuberechnung()
{
    QStringList texte;
    for (const MessageRecord& r : MessageAnswers::transcript())
        if (r.kind == QLatin1String("Hinweis") && !texte.contains(r.text))
            texte.append(r.text);
    return texte;
}

/// The figures of `calc --json` with the notices as "hinweise": a JSON
/// object's text with the key added at its end (in place: the figures of
/// thousands of partners are not copied).
QByteArray mitHinweisen(QByteArray json, const QStringList& hinweise)
{
    const int ende = json.lastIndexOf('}');
    if (ende < 0)
        return json;
    const QByteArray schluss = json.mid(ende);
    int anfang = ende;
    while (anfang > 0 && QByteArray(" \t\r\n").contains(json.at(anfang - 1)))
        --anfang;
    const bool leer = anfang > 0 && json.at(anfang - 1) == '{';
    json.truncate(anfang);
    if (!leer)
        json += ", ";
    json += "\"hinweise\": ";
    json += QJsonDocument(QJsonArray::fromStringList(hinweise)).toJson(QJsonDocument::Compact);
    json += schluss;
    return json;
}

int cmdCalc(CommandContext& c)
{
    Steuer st;
    QStringList pos, flags;
    int rc = ExitOk;
    // The figures are those of the load's recalculation: its notices are
    // printed as they come and go with the figures, without a second one.
    CommandLineMessages messages(c, QStringList());
    MessageAnswers::clearTranscript();
    if (!openCommand(c, "calc", 1, 1, {QStringLiteral("--json"), QStringLiteral("--save")}, st, &pos, &flags, &rc))
        return rc;
    DatenBase* root = declarationRoot(c, st, pos.first(), &rc);
    if (!root)
        return rc;
    const QStringList hinweise = hinweiseDerNeuberechnung();
    // The figures are read from the data model by class and variable name.
    QByteArray json = Ergebnisse::alsJson(root);
    if (flags.contains(QStringLiteral("--json"))) {
        // The figures go out as they were written, in UTF-8.
        QByteArray text = mitHinweisen(std::move(json), hinweise);
        text += '\n';
        if (QIODevice* d = c.out->device()) {
            c.out->flush();
            d->write(text);
        } else {
            *c.out << QString::fromUtf8(text);
        }
    } else {
        JsonDom doc;
        QString fehler;
        if (!doc.parse(json, &fehler)) {
            *c.err << "gefhost: the figures are no JSON document: " << fehler << "\n";
            return ExitFailure;
        }
        calcText(c, doc.root());
    }
    if (flags.contains(QStringLiteral("--save")) && !saveCase(c, st, pos.first(), &rc))
        return rc;
    return ExitOk;
}

/// Runs entries through the object's dialog, as in the window: the same
/// reactions, checks and questions, with the overall update after each
/// edit. `enter` makes the entries (false with the reason when one fails,
/// also when the dialog refuses, corrects or puts back an entry); then they
/// are confirmed as the user confirms them, with the dialog's accept button,
/// whose checks may refuse them. Returns the exit code.
/// The overall update of a dialog driven from the command line. The update
/// after an entry that only the OK follows is left to the OK's, which runs
/// right after it (`aufschieben` around that entry): the two would be the
/// same update of the same entries.
class DialogNeuberechnung {
public:
    explicit DialogNeuberechnung(Steuer* st) : m_st(st)
    {
        DialogHost::setRecalculation([this] {
            if (m_aufschieben)
                m_geschuldet = true;
            else
                rechne();
        });
    }
    ~DialogNeuberechnung() { DialogHost::setRecalculation(nullptr); }
    DialogNeuberechnung(const DialogNeuberechnung&) = delete;
    DialogNeuberechnung& operator=(const DialogNeuberechnung&) = delete;

    void aufschieben(bool on) { m_aufschieben = on; }
    /// Runs an update left for later, when none has run since.
    void begleichen()
    {
        if (m_geschuldet)
            rechne();
    }

private:
    void rechne()
    {
        m_geschuldet = false;
        CaseStore::recalculate(m_st);
    }
    Steuer* m_st;
    bool m_aufschieben = false;
    bool m_geschuldet = false;
};

int editInDialog(CommandContext& c, Steuer& st, DatenBase* obj,
                 const std::function<bool(DialogDriver&, DialogNeuberechnung&, QString*)>& enter)
{
    DialogNeuberechnung recalculation(&st);
    // An entry may take the object away (the overall update after it lays
    // the rows anew): it is never read once it is gone.
    const QPointer<DatenBase> edited(obj);
    const QString klasse = obj->className();
    const QString pfad = obj->GetPath(0);
    auto removed = [&]() {
        return badInput(c, QStringLiteral("the entries took %1 (%2) away; nothing is saved").arg(pfad, klasse));
    };
    DialogDriver driver;
    driver.setRefusalsFail(true);
    if (!driver.open(obj))
        return badInput(c, QStringLiteral("the dialog of %1 cannot be opened: %2").arg(klasse, driver.lastError()));
    QString error;
    if (!enter(driver, recalculation, &error))
        return edited ? badInput(c, error) : removed();
    if (!edited)
        return removed();
    if (driver.dialog() && !driver.click(900))
        return badInput(c, QStringLiteral("the dialog of %1 does not accept the entries").arg(klasse));
    driver.closeAll();
    DialogDriver::processEvents();
    recalculation.begleichen();
    return edited ? ExitOk : removed();
}

/// A character that a text entered on the command line may not hold: the
/// control characters but tab and line break (escape sequences start with
/// one).
bool refusedInText(QChar ch)
{
    const ushort u = ch.unicode();
    return (u < 0x20 && u != '\t' && u != '\n') || (u >= 0x7f && u <= 0x9f);
}

/// One value entry of `set` or `cell`: the variable's name and format and
/// the value read. No pointer into the object: an entry before this one
/// may have taken the object away.
struct ValueEdit {
    QString name;
    quint32 formatFlags = 0;
    DatenTyp value;
    /// The label of the variable, for the messages.
    QString label;
    /// "ListBox1=ROW": selects that row of the dialog's partner list (the
    /// fields after it take the selected partner's values); -1 for a value.
    int listRow = -1;
};

/// "ListBox1=ROW" of `set`: the row, counted from 0; -1 when `arg` is not
/// such a selection, -2 when its row is no number.
int listSelection(const QString& arg)
{
    static const QString prefix = QStringLiteral("ListBox1=");
    if (!arg.startsWith(prefix))
        return -1;
    bool ok = false;
    const int row = arg.mid(prefix.size()).trimmed().toInt(&ok);
    return ok && row >= 0 ? row : -2;
}

/// Reads "NAME=VALUE" for a variable of `obj`: amounts and numbers with
/// decimals the German way, as the dialog's fields read them; texts without
/// control characters but tab and line break; anything else as the
/// variable's kind reads it. False with the exit code in `*rc`.
bool readValueEdit(CommandContext& c, const char* command, DatenBase* obj, const QString& arg, ValueEdit* e,
                   int* rc)
{
    const int eq = arg.indexOf(QLatin1Char('='));
    if (eq <= 0) {
        *rc = usage(c, command);
        return false;
    }
    const QString name = arg.left(eq);
    const QString text = arg.mid(eq + 1);
    Variable* v = obj->getVar(name);
    if (!v) {
        *rc = badInput(c, QStringLiteral("%1 has no variable \"%2\" (gefhost vars CASE \"%3\" lists its variables)")
                              .arg(obj->className(), name, obj->GetPath(0)));
        return false;
    }
    if (!v->value().isValueKind()) {
        *rc = badInput(c, QStringLiteral("\"%1\" is not a value variable").arg(name));
        return false;
    }
    if (std::any_of(text.begin(), text.end(), refusedInText)) {
        *rc = badInput(c, QStringLiteral("the value of %1 holds a control character; a text takes tab and line break "
                                         "only")
                              .arg(name));
        return false;
    }
    DatenTyp probe = DatenTyp::owned(v->value().typeCode());
    QString reason;
    const bool decimal = probe.typeCode() == DatenTyp::Euro || probe.typeCode() == DatenTyp::Double;
    const bool read = decimal ? !text.trimmed().isEmpty() && rsParseNumber(text, probe, 0, -1, true, &reason)
                              : probe.parseText(text);
    // A refusal names what the variable takes: the values of a choice, the
    // form of a date.
    const QList<VariablenAuswahl> auswahl = zahlenauswahl(obj, v);
    const QString erlaubt = !auswahl.isEmpty() ? QStringLiteral("one of ") + auswahlListe(auswahl)
                                               : eingabeform(probe.typeCode());
    if (!read) {
        *rc = badInput(c, QStringLiteral("\"%1\" is not a valid value for %2: %3")
                              .arg(text, name, reason.isEmpty() ? name + QStringLiteral(" takes ") + erlaubt : reason));
        return false;
    }
    if (!auswahl.isEmpty() && std::none_of(auswahl.begin(), auswahl.end(), [&probe](const VariablenAuswahl& a) {
            return a.wert == probe.toInt();
        })) {
        const QString label = VariablenTexte::hatLabel(VariablenTexte::klasseVon(obj), name)
                                  ? QStringLiteral(" (%1)").arg(escapedForTerminal(VariablenTexte::label(VariablenTexte::klasseVon(obj), name)))
                                  : QString();
        *rc = badInput(c, QStringLiteral("%1 is no choice of %2%3: it takes %4").arg(text.trimmed(), name, label, erlaubt));
        return false;
    }
    // The values the field takes, registered beside its label.
    const QString ausserhalb = VariablenTexte::bereichsFehler(VariablenTexte::klasseVon(obj), name, probe);
    if (!ausserhalb.isEmpty()) {
        *rc = badInput(c, QStringLiteral("%1: %2").arg(name, escapedForTerminal(ausserhalb)));
        return false;
    }
    e->name = v->name();
    e->formatFlags = v->FormatFlags();
    e->label = VariablenTexte::label(VariablenTexte::klasseVon(obj), name);
    e->value = probe;
    return true;
}

/// Enters a value through the dialog as the user types it. A number with
/// more decimal places than the field takes is refused, naming what the
/// field would hold: the dialog corrects no entry without a word.
bool enterValue(DialogDriver& driver, const ValueEdit& e, QString* error)
{
    const rsValueFormatter feld(e.value.typeCode(), e.formatFlags);
    const QString text = feld.format(e.value);
    const char kind = e.value.typeCode();
    if (kind == DatenTyp::Euro || kind == DatenTyp::Double) {
        // The text the field is given, read back as any number: what the
        // field's places make of the value (its sign and size the dialog
        // checks itself).
        DatenTyp gelesen = DatenTyp::owned(kind);
        if (rsParseNumber(text, gelesen, 0, -1, true, nullptr) && !gelesen.valueEquals(e.value)) {
            const int stellen = feld.decimals();
            *error = QStringLiteral("%1: „%2“ hat mehr Nachkommastellen, als das Feld „%3“ nimmt (%4); gespeichert "
                                    "würde %5. Geben Sie den Wert so ein, wie er gelten soll.")
                         .arg(e.name, rsFormatNumber(e.value, -1), escapedForTerminal(e.label),
                              stellen == 0 ? QStringLiteral("es nimmt nur ganze Zahlen")
                                           : QStringLiteral("höchstens %1").arg(stellen),
                              text);
            return false;
        }
    }
    if (driver.edit(e.name, text))
        return true;
    *error = QStringLiteral("%1: %2").arg(e.name, driver.lastError());
    return false;
}

/// The tax numbers whose check the data object records, with the variable
/// that holds the check's result; the check runs only while `nurWenn`
/// (when named) holds `wert`.
struct TaxNumberCheck {
    const char* nummer;
    const char* ergebnis;
    const char* nurWenn;
    int wert;
};

const TaxNumberCheck kTaxNumberChecks[] = {
    {"gef4a_Steuernummer", "gef4a_SteuernummerOk", nullptr, 0},
    // The proprietor's number is checked in the declaration of a single
    // proprietor only.
    {"gef1_PrivatSteuernummer", "gef1_SteuernummerOk", "gef1_Gesellschaftsform", 121},
};

/// What a result of the tax-number check means for a number entered.
QString taxNumberCheckText(int ergebnis)
{
    switch (ergebnis) {
    case NOX_Steuernummer::STNR_LEER:
        return QStringLiteral("Sie lässt sich nicht in die 13-stellige Form der elektronischen Übermittlung bringen: "
                              "Sie passt weder zum Aufbau der Steuernummern des Bundeslandes ihres Finanzamts, noch "
                              "hat sie 13 Stellen.");
    case NOX_Steuernummer::STNR_ZEICHEN:
        return QStringLiteral("Sie enthält andere Zeichen als Ziffern, Leerzeichen, „/“, „-“ und „.“.");
    case NOX_Steuernummer::STNR_LAENGE: return QStringLiteral("Ihre 13-stellige Form hat nicht 13 Stellen.");
    case NOX_Steuernummer::STNR_KEINE_NULL:
        return QStringLiteral("Die fünfte Stelle ihrer 13-stelligen Form ist nicht 0.");
    case NOX_Steuernummer::STNR_KEIN_LAND:
        return QStringLiteral("Ihre Finanzamtsnummer gehört zu keinem Bundesland.");
    case NOX_Steuernummer::STNR_PRUEFZIFFER: return QStringLiteral("Ihre Prüfziffer stimmt nicht.");
    default: return QStringLiteral("Die Prüfung gibt ein unbekanntes Ergebnis (%1).").arg(ergebnis);
    }
}

/// A tax number that fails its check is stored as entered, its check's
/// result beside it; `set` says so, with what the check found.
QStringList taxNumberCheckWarnings(DatenBase* obj, const QStringList& edited)
{
    QStringList warnings;
    if (!obj)
        return warnings;
    for (const TaxNumberCheck& k : kTaxNumberChecks) {
        const QString nummer = QLatin1String(k.nummer);
        if (!edited.contains(nummer))
            continue;
        Variable* text = obj->getVar(nummer);
        Variable* ergebnis = obj->getVar(QLatin1String(k.ergebnis));
        Variable* bedingung = k.nurWenn ? obj->getVar(QLatin1String(k.nurWenn)) : nullptr;
        if (!text || !ergebnis || (k.nurWenn && (!bedingung || bedingung->value().toInt() != k.wert)))
            continue;
        const int r = ergebnis->value().toInt();
        if (text->value().toString().trimmed().isEmpty() || r == NOX_Steuernummer::STNR_GUELTIG)
            continue;
        warnings.append(QStringLiteral("Hinweis: %1 „%2“ ist gespeichert, besteht aber die Prüfung nicht. %3")
                            .arg(VariablenTexte::label(VariablenTexte::klasseVon(obj), nummer),
                                 escapedForTerminal(text->value().toString()), taxNumberCheckText(r)));
    }
    return warnings;
}

/// One edit of a loaded case by `set`, `cell`, `add` or `remove`: `pos`
/// holds the case file first, as on the command line. Returns the exit code;
/// `*recalculated` tells whether the edit ended with the recalculation (a
/// dialog's OK), `printed` takes what the command prints once saved.
struct Edit {
    explicit Edit(Steuer& s) : st(s) {}
    Steuer& st;
    QStringList pos;
    QStringList flags;
    bool recalculated = false;
    QStringList printed;
    /// Warnings about what was stored, printed to stderr once saved.
    QStringList warnings;
};

int editSet(CommandContext& c, Edit& ed)
{
    Steuer& st = ed.st;
    const QStringList& pos = ed.pos;
    const QStringList& flags = ed.flags;
    int rc = ExitOk;
    if (flags.contains(QStringLiteral("--yes")) && flags.contains(QStringLiteral("--no")))
        return usage(c, "set");
    DatenBase* obj = resolve(st, pos.at(1));
    if (!obj)
        return badInput(c, QStringLiteral("no object at \"%1\"").arg(pos.at(1)));
    // Every assignment is checked before any is stored. A name that is no
    // variable of the object and a row number select that row of the
    // dialog's list of that name (a partner in a dialog that edits one
    // partner at a time), in their order among the values.
    QList<ValueEdit> edits;
    bool selects = false;
    for (int i = 2; i < pos.size(); ++i) {
        ValueEdit e;
        const int row = listSelection(pos.at(i));
        if (row == -2)
            return badInput(c, QStringLiteral("ListBox1 takes a row number counted from 0"));
        if (row >= 0) {
            e.listRow = row;
            selects = true;
        } else if (!readValueEdit(c, "set", obj, pos.at(i), &e, &rc)) {
            return rc;
        }
        edits.append(e);
    }
    CommandLineMessages messages(c, flags);
    const bool viaDialog = !flags.contains(QStringLiteral("--no-dialog")) &&
                           HostRegistry::dialogFactory(DialogHost::dialogName(obj)) != nullptr;
    if (selects && !viaDialog)
        return badInput(c, QStringLiteral("a row of ListBox1 is selected in the dialog only"));
    if (viaDialog) {
        // The overall update of the values of one line is the OK's: the
        // fields go in one after the other as a user types them, each with
        // its reactions and checks, and the update follows them once (in a
        // line that selects rows of the partner list, each value but the
        // last is updated at once). Whether the dialog kept each value is asked again once
        // that update has run: a value it works out from other entries is
        // refused as when the update follows each entry.
        const QPointer<DatenBase> ziel(obj);
        const ValueEdit* zuletzt = !edits.isEmpty() && edits.last().listRow < 0 ? &edits.last() : nullptr;
        QList<DatenTyp> eingetragen;
        QVector<bool> gemerkt;
        auto merke = [&](const ValueEdit* e) {
            Variable* v = e && ziel ? ziel->getVar(e->name) : nullptr;
            eingetragen.append(v ? DatenTyp::owned(v->value().typeCode()) : DatenTyp());
            gemerkt.append(v != nullptr);
            if (v)
                eingetragen.last().SetValue(v->value());
        };
        rc = editInDialog(c, st, obj, [&](DialogDriver& driver, DialogNeuberechnung& neu, QString* error) {
            for (const ValueEdit& e : qAsConst(edits)) {
                neu.aufschieben(!selects || &e == zuletzt);
                if (e.listRow >= 0) {
                    if (!driver.selectRow(QStringLiteral("ListBox1"), e.listRow)) {
                        *error = QStringLiteral("ListBox1: %1").arg(driver.lastError());
                        return false;
                    }
                    continue;
                }
                if (!enterValue(driver, e, error))
                    return false;
            }
            neu.aufschieben(false);
            // Only the last value's update is left to the OK where the line
            // selects rows.
            for (const ValueEdit& e : qAsConst(edits))
                merke(!selects || &e == zuletzt ? &e : nullptr);
            return true;
        });
        if (rc != ExitOk)
            return rc;
        for (int i = 0; i < eingetragen.size(); ++i) {
            const ValueEdit& e = edits.at(i);
            Variable* v = ziel ? ziel->getVar(e.name) : nullptr;
            if (!gemerkt.at(i) || !v || eingetragen.at(i).typeCode() != v->value().typeCode() ||
                v->value().valueEquals(eingetragen.at(i)))
                continue;
            QString grund = QStringLiteral("Der Wert dieses Feldes wird aus anderen Angaben berechnet.");
            const QString hinweis = VariablenTexte::ablehnungsHinweis(VariablenTexte::klasseVon(ziel), e.name);
            if (!hinweis.isEmpty())
                grund += QLatin1Char(' ') + hinweis;
            return badInput(c, QStringLiteral("%1: Der Dialog hat die Eingabe nicht übernommen; der Wert ist jetzt "
                                              "„%2“. %3")
                                   .arg(e.name,
                                        escapedForTerminal(
                                            rsValueFormatter(v->value().typeCode(), v->FormatFlags()).format(v->value())),
                                        grund));
        }
        ed.recalculated = true;
    } else {
        // The object's reactions may take it away: each step asks first.
        const QPointer<DatenBase> ziel(obj);
        const QString pfad = obj->GetPath(0);
        for (const ValueEdit& e : qAsConst(edits)) {
            Variable* v = ziel ? ziel->getVar(e.name) : nullptr;
            if (!v)
                return badInput(c, QStringLiteral("the edit before %1 took %2 away; nothing is saved").arg(e.name, pfad));
            v->value().SetValue(e.value);
            v->value().pushHistory(2);
            const int id = v->ControlId();
            ziel->postEditDB(e.name, id);
            if (ziel)
                ziel->Set(0);
            if (ziel)
                ziel->initAfterSet(0);
        }
        if (!ziel)
            return badInput(c, QStringLiteral("the edit took %1 away; nothing is saved").arg(pfad));
    }
    QStringList edited;
    for (const ValueEdit& e : qAsConst(edits))
        if (e.listRow < 0)
            edited.append(e.name);
    ed.warnings += taxNumberCheckWarnings(resolve(st, pos.at(1)), edited);
    return ExitOk;
}

/// One entry of `cell`: a cell "ROW,COL=TEXT" (row and column counted from
/// 0) or a field of the dialog "NAME=VALUE" (`isValue`).
struct CellEntry {
    int row = -1;
    int col = -1;
    QString text;
    bool isValue = false;
    ValueEdit value;
};

/// Reads one entry of `cell`; false with the exit code in `*rc`.
bool readCellEntry(CommandContext& c, DatenBase* obj, const QString& arg, CellEntry* e, int* rc)
{
    static const QRegularExpression cellRe(QStringLiteral(R"(^\s*(\d+)\s*,\s*(\d+)\s*=)"));
    static const QRegularExpression nameRe(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*(\[\d+\])?=)"));
    const QRegularExpressionMatch m = cellRe.match(arg);
    bool okRow = false, okCol = false;
    if (m.hasMatch()) {
        e->row = m.captured(1).toInt(&okRow);
        e->col = m.captured(2).toInt(&okCol);
        e->text = arg.mid(m.capturedLength(0));
        if (okRow && okCol)
            return true;
    } else if (nameRe.match(arg).hasMatch()) {
        e->isValue = true;
        return readValueEdit(c, "cell", obj, arg, &e->value, rc);
    }
    *rc = usage(c, "cell");
    return false;
}

int editCell(CommandContext& c, Edit& ed)
{
    Steuer& st = ed.st;
    const QStringList& pos = ed.pos;
    const QStringList& flags = ed.flags;
    int rc = ExitOk;
    if (flags.contains(QStringLiteral("--yes")) && flags.contains(QStringLiteral("--no")))
        return usage(c, "cell");
    DatenBase* obj = resolve(st, pos.at(1));
    if (!obj)
        return badInput(c, QStringLiteral("no object at \"%1\"").arg(pos.at(1)));
    const QString table = pos.at(2);
    Variable* v = obj->getVar(table);
    if (!v || v->value().typeCode() != DatenTyp::Table)
        return badInput(c, QStringLiteral("%1 has no table \"%2\"").arg(obj->className(), table));
    QList<CellEntry> entries;
    for (int i = 3; i < pos.size(); ++i) {
        CellEntry e;
        if (!readCellEntry(c, obj, pos.at(i), &e, &rc))
            return rc;
        if (!e.isValue && std::any_of(e.text.begin(), e.text.end(), refusedInText))
            return badInput(c, QStringLiteral("%1[%2,%3]: the text holds a control character; a text takes tab and "
                                              "line break only")
                                   .arg(table)
                                   .arg(e.row)
                                   .arg(e.col));
        entries.append(e);
    }
    if (!HostRegistry::dialogFactory(DialogHost::dialogName(obj)))
        return badInput(c, QStringLiteral("%1 has no dialog to enter the table in").arg(obj->className()));
    CommandLineMessages messages(c, flags);
    // All entries go in before the dialog's OK checks them, as a user fills
    // several fields before pressing OK: a key and its values belong together.
    // The overall update follows them once, not each entry; then every cell
    // and value entered must still hold what its entry left in it, as when
    // the update follows each entry (a cell the update works out or lays
    // anew is refused), and the OK's update follows.
    rc = editInDialog(c, st, obj, [&](DialogDriver& driver, DialogNeuberechnung& neu, QString* error) {
        neu.aufschieben(true);
        for (const CellEntry& e : qAsConst(entries)) {
            if (e.isValue) {
                if (!enterValue(driver, e.value, error))
                    return false;
            } else if (!driver.editCell(table, e.row, e.col, e.text)) {
                *error = QStringLiteral("%1[%2,%3]: %4").arg(table).arg(e.row).arg(e.col).arg(driver.lastError());
                return false;
            }
        }
        neu.aufschieben(false);
        // What the entries left, and what the update makes of it.
        auto tabelle = [&driver, &table]() { return qobject_cast<rsTableView*>(driver.control(table)); };
        auto zelle = [&](const CellEntry& e) -> const DatenTyp* {
            if (e.isValue) {
                Variable* v = driver.dialog() && driver.dialog()->GetEditDatenPtr()
                                  ? driver.dialog()->GetEditDatenPtr()->getVar(e.value.name)
                                  : nullptr;
                return v ? &v->value() : nullptr;
            }
            rsTableView* view = tabelle();
            TabListe* t = view ? view->table() : nullptr;
            if (!t || e.row >= t->getNumRows() || e.col >= t->getNumCols())
                return nullptr;
            return &t->data(e.row, e.col);
        };
        QList<DatenTyp> vorher;
        QVector<bool> gemerkt;
        for (const CellEntry& e : qAsConst(entries)) {
            const DatenTyp* d = zelle(e);
            vorher.append(d ? DatenTyp::owned(d->typeCode()) : DatenTyp());
            gemerkt.append(d != nullptr);
            if (d)
                vorher.last().SetValue(*d);
        }
        neu.begleichen();
        DialogHost::refreshAll();
        for (int i = 0; i < entries.size(); ++i) {
            const CellEntry& e = entries.at(i);
            const DatenTyp* d = zelle(e);
            if (!gemerkt.at(i) || (d && d->typeCode() == vorher.at(i).typeCode() && d->valueEquals(vorher.at(i))))
                continue;
            const QString grund = QStringLiteral("Der Wert dieses Feldes wird aus anderen Angaben berechnet.");
            QString jetzt;
            if (d && e.isValue) {
                Variable* v = driver.dialog()->GetEditDatenPtr()->getVar(e.value.name);
                jetzt = rsValueFormatter(v->value().typeCode(), v->FormatFlags()).format(v->value());
            } else if (d) {
                jetzt = tabelle()->tableModel()->cellText(e.row, e.col);
            }
            const QString wo = e.isValue ? e.value.name : QStringLiteral("%1[%2,%3]").arg(table).arg(e.row).arg(e.col);
            *error = d ? QStringLiteral("%1: Der Dialog hat die Eingabe nicht übernommen; der Wert ist jetzt „%2“. %3")
                             .arg(wo, escapedForTerminal(jetzt), grund)
                       : QStringLiteral("%1: Der Dialog hat die Eingabe nicht übernommen. %2").arg(wo, grund);
            return false;
        }
        return true;
    });
    ed.recalculated = rc == ExitOk;
    return rc;
}

/// The first object of a path that is missing: its owner (the last object
/// the path names that is there) and its step's class, index ("[1]") and
/// variant ("(600)", "" when none); false when the whole path is there or the
/// missing step is no link step.
struct FehlenderSchritt {
    DatenBase* owner = nullptr;
    QString klasse, index, variante;
    /// The path up to and with the missing step.
    QString pfad;
    /// Whether the missing step is the path's last.
    bool letzter = false;
    QString link() const { return klasse + QStringLiteral("Ptr") + index; }
};

bool fehlenderSchritt(Steuer& st, const QString& path, FehlenderSchritt* f)
{
    static const QRegularExpression schritt(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9]*_?)(\[\d+\])?(?:\((\d+)\))?$)"));
    const QStringList steps = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    DatenBase* owner = nullptr;
    QString prefix;
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps.at(i);
        const QString next = prefix.isEmpty() ? step : prefix + QLatin1Char('\\') + step;
        if (DatenBase* obj = st.GetDB(next, false)) {
            owner = obj;
            prefix = next;
            continue;
        }
        const QRegularExpressionMatch m = schritt.match(step);
        if (!owner || !m.hasMatch())
            return false;
        *f = FehlenderSchritt{owner, m.captured(1), m.captured(2), m.captured(3), next, i + 1 == steps.size()};
        return true;
    }
    return false;
}

/// Why a path names no object that can be made, where a link tells: a
/// link that carries a variant holds the object of that variant only. The
/// text starts with "; ", empty when no link tells.
QString whyNoObject(Steuer& st, const QString& path)
{
    FehlenderSchritt f;
    if (!fehlenderSchritt(st, path, &f) || f.variante.isEmpty())
        return QString();
    Variable* v = f.owner->getVar(f.link());
    const int variante = f.variante.toInt();
    if (!v || v->value().typeCode() != DatenTyp::Link || v->Instanznummer() == 0 || v->Instanznummer() == variante)
        return QString();
    return QStringLiteral("; %1 of %2 holds the object of variant %3 (%4), not of variant %5")
        .arg(f.link(), f.owner->className())
        .arg(v->Instanznummer())
        .arg(f.owner->GetPath(0) + QLatin1Char('\\') + f.klasse + f.index +
             QStringLiteral("(%1)").arg(v->Instanznummer()))
        .arg(variante);
}

int editAdd(CommandContext& c, Edit& ed)
{
    Steuer& st = ed.st;
    const QStringList& pos = ed.pos;
    const QString path = pos.at(1);
    DatenBase* created = nullptr;
    if (DatenBase* holder = st.GetDB(path, false)) {
        ArrayDlist_U** slot = holder->GetListBoxArrayAdr();
        if (!slot)
            return badInput(c, QStringLiteral("„%1“ gibt es schon, und es ist keine Liste, der sich ein Eintrag "
                                              "hinzufügen ließe.")
                                   .arg(path));
        if (holder->maxListboxNumberReached())
            return badInput(c, holder->getMaxNumberMessage());
        if (st.uniqueLbCounter() > Steuer::kMaxUniqueLb)
            return badInput(c, QStringLiteral("the case has no unique list number left for a new entry"));
        if (!*slot) {
            Variable* lv = nullptr;
            for (Variable* v : holder->getVars())
                if (v->value().listSlot() == slot)
                    lv = v;
            *slot = new ArrayDlist_U(lv ? lv->value().className() : QString(), holder);
        }
        (*slot)->setHolder(holder);
        QSet<const DatenBase*> vorher;
        for (int i = 0; i < (*slot)->Dim(); ++i)
            vorher.insert((*slot)->Get(i));
        created = (*slot)->appendNew();
        if (!created)
            return badInput(c, QStringLiteral("no entry can be built for \"%1\"").arg(path));
        const QPointer<DatenBase> halter(holder);
        created->initAfterOpen();
        if (!halter)
            return badInput(c, QStringLiteral("the new entry took \"%1\" away; nothing is saved").arg(path));
        holder->afterSubListBoxDlgDB();
        if (!halter)
            return badInput(c, QStringLiteral("the new entry took \"%1\" away; nothing is saved").arg(path));
        // A holder that keeps one entry per partner gives the new entry to
        // a partner who had none, lays the entries of the others who had
        // none and drops an entry of no partner: what is new in the list is
        // what the add made.
        ArrayDlist_U* l = holder->GetListBoxArray();
        for (int i = 0; l && i < l->Dim(); ++i)
            if (DatenBase* e = l->Get(i))
                if (!vorher.contains(e))
                    ed.printed.append(e->GetPath(0));
        if (ed.printed.isEmpty())
            return badInput(c, QStringLiteral("\"%1\" keeps one entry per partner, and every partner has one")
                                   .arg(path));
        return ExitOk;
    } else {
        // The navigation makes only what each owner on the way offers at
        // its link: the objects on the way are made one by one, each told
        // its variant before its own child is asked for (a refusal saves
        // nothing).
        FehlenderSchritt f;
        QString gemacht;
        while (fehlenderSchritt(st, path, &f) && f.pfad != gemacht) {
            if (!f.owner->bietetKindAn(f.link()))
                return badInput(c, QStringLiteral("no object can be created at \"%1\"; %2 offers no %3")
                                       .arg(path, f.owner->GetPath(0), f.link()));
            DatenBase* zwischen = f.letzter ? nullptr : st.GetDB(f.pfad, true);
            if (!zwischen)
                break;
            zwischen->initForNaviTree();
            gemacht = f.pfad;
        }
        created = st.GetDB(path, true);
        if (!created)
            return badInput(c, QStringLiteral("no object can be created at \"%1\"%2").arg(path, whyNoObject(st, path)));
        // As the window does for a child it creates: the owner hands down
        // the variant first, so that the child opens knowing what it is.
        const QPointer<DatenBase> neu(created);
        created->initForNaviTree();
        if (neu)
            created->initAfterOpen();
        if (!neu)
            return badInput(c, QStringLiteral("the object made at \"%1\" was taken away again by its owner; "
                                              "nothing is saved")
                                   .arg(path));
    }
    ed.printed.append(created->GetPath(0));
    return ExitOk;
}

int editRemove(CommandContext& c, Edit& ed)
{
    Steuer& st = ed.st;
    const QStringList& pos = ed.pos;
    DatenBase* obj = st.GetDB(pos.at(1), false);
    if (!obj)
        return badInput(c, QStringLiteral("no object at \"%1\"").arg(pos.at(1)));
    // A module root holds the whole declaration: the case would be left
    // without one.
    if (!obj->ownerList() && !obj->GetParentPtr(0))
        return badInput(c, QStringLiteral("\"%1\" is the root of the declaration and cannot be removed").arg(pos.at(1)));
    // As the list dialog's delete: the holder of a list is asked first.
    ArrayDlist_U* liste = obj->ownerList();
    DatenBase* holder = liste ? liste->holder() : nullptr;
    const QString grund = holder ? holder->eintragNichtLoeschbar(obj) : QString();
    if (!grund.isEmpty())
        return badInput(c, QStringLiteral("\"%1\" cannot be removed: %2").arg(pos.at(1), grund.simplified()));
    // What the object handed to others it takes back first: the partners'
    // values of its rows, its owner's switch.
    const QPointer<DatenBase> weg(obj);
    obj->vorEntfernen();
    if (!weg)
        return ExitOk;
    if (ArrayDlist_U* l = obj->ownerList()) {
        // The holder hears of the change.
        holder = l->holder();
        l->Del(obj, 1);
        if (holder)
            holder->afterSubListBoxDlgDB();
    } else {
        delete obj; // the owner's link is cleared by the deletion
    }
    return ExitOk;
}

/// The edits, with the arguments and flags each takes (the case file
/// counted among the positional ones).
struct EditCommand {
    const char* name;
    int minPos;
    int maxPos;
    QStringList allowed;
    int (*edit)(CommandContext&, Edit&);
};

const EditCommand* findEdit(const QString& name)
{
    static const EditCommand edits[] = {
        {"set", 3, 1000, {QStringLiteral("--yes"), QStringLiteral("--no"), QStringLiteral("--no-dialog")}, editSet},
        {"cell", 4, 1000, {QStringLiteral("--yes"), QStringLiteral("--no")}, editCell},
        {"add", 2, 2, {}, editAdd},
        {"remove", 2, 2, {}, editRemove},
    };
    for (const EditCommand& e : edits)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

/// Checks the arguments of an edit as `openCommand` does, without loading.
bool editArguments(CommandContext& c, const EditCommand& e, const QStringList& args, Edit* ed, int* rc)
{
    ed->pos = positional(args, &ed->flags);
    for (const QString& f : qAsConst(ed->flags))
        if (!e.allowed.contains(f)) {
            *rc = usage(c, e.name);
            return false;
        }
    if (ed->pos.size() < e.minPos || ed->pos.size() > e.maxPos) {
        *rc = usage(c, e.name);
        return false;
    }
    return true;
}

/// One edit as a command of its own: load, the edit, the save.
int runEdit(CommandContext& c, const char* name)
{
    const EditCommand* e = findEdit(QLatin1String(name));
    Steuer st;
    Edit ed(st);
    int rc = ExitOk;
    if (!editArguments(c, *e, c.args, &ed, &rc) || !openCase(c, st, ed.pos.first(), &rc))
        return rc;
    const quint64 stand = euroBereichsueberschreitungen();
    rc = e->edit(c, ed);
    if (rc != ExitOk)
        return rc;
    rc = commitCase(c, st, ed.pos.first(), ed.recalculated, stand);
    if (rc == ExitOk) {
        for (const QString& line : qAsConst(ed.printed))
            *c.out << line << "\n";
        for (const QString& w : qAsConst(ed.warnings))
            *c.err << "gefhost: " << w << "\n";
    }
    return rc;
}

/// Splits a line of a script into words: blanks separate them, '…' and
/// "…" quote (in "…" a backslash escapes " and \\), and outside quotes a
/// backslash is an ordinary character, as the paths of objects hold it.
/// False when a quote is left open.
bool scriptWords(const QString& line, QStringList* words)
{
    QString word;
    bool inWord = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            inWord = true;
            int j = i + 1;
            for (; j < line.size() && line.at(j) != ch; ++j) {
                if (ch == QLatin1Char('"') && line.at(j) == QLatin1Char('\\') && j + 1 < line.size() &&
                    (line.at(j + 1) == QLatin1Char('"') || line.at(j + 1) == QLatin1Char('\\')))
                    ++j;
                word += line.at(j);
            }
            if (j >= line.size())
                return false;
            i = j;
        } else if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) {
            if (inWord)
                words->append(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (inWord)
        words->append(word);
    return true;
}

/// The edits of a script's lines on one load of the case at `path`; the
/// edited case in its stored form in `*edited`. Returns the exit code; on
/// the first edit refused, after a message naming its line.
int applyScript(CommandContext& c, const QString& path, const QString& scriptName, const QStringList& lines,
                QByteArray* edited, QStringList* printed)
{
    // The edited tree goes before its stored form is read back: it is freed
    // then (declared before the case, this ends after it), so that the two
    // are never held at once.
    struct Freigabe {
        const bool vorher = Steuer::beimProzessendeBehalten();
        Freigabe() { Steuer::setBeimProzessendeBehalten(false); }
        ~Freigabe() { Steuer::setBeimProzessendeBehalten(vorher); }
        Freigabe(const Freigabe&) = delete;
        Freigabe& operator=(const Freigabe&) = delete;
    } freigabe;
    Steuer st;
    int rc = ExitOk;
    if (!openCase(c, st, path, &rc))
        return rc;
    const quint64 stand = euroBereichsueberschreitungen();
    // A recalculation left for the next line, or for the end, belongs to the
    // edit of the line before: a sum it takes beyond the range refuses that
    // line.
    int vorige = 0;
    auto spaeteUeberschreitung = [&]() {
        if (!ueberschreitet(c, stand, &rc))
            return false;
        *c.err << "gefhost: " << scriptName << ", line " << vorige << ": the edit is refused; " << path
               << " is not changed\n";
        return true;
    };
    bool recalculated = true;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        QStringList words;
        const bool whole = scriptWords(line, &words);
        if (whole && words.isEmpty())
            continue;
        const EditCommand* e = whole ? findEdit(words.first()) : nullptr;
        // An edit that saves without a dialog's OK recalculates before its
        // save; the next line finds the case as the next command would
        // after that save (an object added gets its variant and what it
        // decodes from it before its dialog opens).
        if (e && !recalculated) {
            CaseStore::recalculate(&st);
            recalculated = true;
            if (spaeteUeberschreitung())
                return rc;
        }
        Edit ed(st);
        if (!e) {
            rc = whole ? usage(c, "run") : ExitUsage;
        } else {
            words.first() = path;
            if (editArguments(c, *e, words, &ed, &rc))
                rc = e->edit(c, ed);
            // A sum beyond the range of amounts refuses the line that formed it.
            if (rc == ExitOk)
                ueberschreitet(c, stand, &rc);
        }
        if (rc != ExitOk) {
            *c.err << "gefhost: " << scriptName << ", line " << (n + 1) << ": "
                   << (whole ? (e ? "the edit is refused" : "not an edit (add, set, cell or remove)")
                             : "a quote is not closed")
                   << "; " << path << " is not changed\n";
            return rc;
        }
        recalculated = ed.recalculated;
        vorige = n + 1;
        *printed += ed.printed;
        for (const QString& w : qAsConst(ed.warnings))
            *c.err << "gefhost: " << scriptName << ", line " << (n + 1) << ": " << w << "\n";
    }
    if (!recalculated) {
        CaseStore::recalculate(&st);
        if (spaeteUeberschreitung())
            return rc;
    }
    *edited = CaseStore::serialize(&st);
    return ExitOk;
}

/// The largest script `run` reads: far more edits than any case needs.
constexpr qint64 kMaxScriptSize = qint64(64) * 1024 * 1024;

/// The lines of a script as text: read in pieces up to its largest size (a
/// device or a pipe may never end), every line valid UTF-8 without a NUL
/// byte. False with the reason, naming the line, when it is not.
bool scriptLines(QIODevice& script, QStringList* lines, QString* why)
{
    QByteArray bytes;
    while (bytes.size() <= kMaxScriptSize) {
        const QByteArray piece = script.read(qMin<qint64>(1 << 20, kMaxScriptSize + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > kMaxScriptSize) {
        *why = QStringLiteral("longer than %1 bytes, the most a script may hold").arg(kMaxScriptSize);
        return false;
    }
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    const QList<QByteArray> raw = bytes.split('\n');
    for (int n = 0; n < raw.size(); ++n) {
        const QByteArray& line = raw.at(n);
        if (line.contains('\0')) {
            *why = QStringLiteral("line %1 holds a NUL byte").arg(n + 1);
            return false;
        }
        QTextCodec::ConverterState state;
        const QString text = utf8->toUnicode(line.constData(), line.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0) {
            *why = QStringLiteral("line %1 is not valid UTF-8 text").arg(n + 1);
            return false;
        }
        lines->append(text);
    }
    return true;
}

/// `run CASE SCRIPT`: the edits of SCRIPT (standard input for "-"), one a
/// line as the commands take them without the case file, on one load of
/// CASE, each through its dialog as the single command does, and one save
/// at the end. All or nothing: the first edit refused stops the run, names
/// its line, and the case file stays as it was.
int cmdRun(CommandContext& c)
{
    QStringList flags;
    const QStringList pos = positional(c.args, &flags);
    if (pos.size() != 2 || !flags.isEmpty())
        return usage(c, "run");
    const QString path = pos.at(0);
    const QString scriptName = pos.at(1) == QLatin1String("-") ? QStringLiteral("standard input") : pos.at(1);
    QFile script(pos.at(1));
    const bool opened = pos.at(1) == QLatin1String("-") ? script.open(stdin, QIODevice::ReadOnly)
                                                        : script.open(QIODevice::ReadOnly);
    if (!opened)
        return badInput(c, QStringLiteral("%1: cannot be read: %2").arg(scriptName, script.errorString()));
    QStringList lines;
    QString why;
    if (!scriptLines(script, &lines, &why))
        return badInput(c, QStringLiteral("%1: %2; %3 is not changed").arg(scriptName, why, path));
    QStringList printed;
    QByteArray edited;
    int rc = applyScript(c, path, scriptName, lines, &edited, &printed);
    if (rc != ExitOk)
        return rc;
    // The case is saved as it loads again, as the single commands leave it:
    // read back from its stored form, with the load's after-load passes and
    // recalculation (the edited tree is gone by then).
    QString error;
    Steuer stored;
    if (!CaseStore::loadBytes(&stored, edited, path, &error))
        return badInput(c, error);
    if (!saveCase(c, stored, path, &rc))
        return rc;
    for (const QString& p : qAsConst(printed))
        *c.out << p << "\n";
    return ExitOk;
}

int cmdSet(CommandContext& c) { return runEdit(c, "set"); }
int cmdCell(CommandContext& c) { return runEdit(c, "cell"); }
int cmdAdd(CommandContext& c) { return runEdit(c, "add"); }
int cmdRemove(CommandContext& c) { return runEdit(c, "remove"); }

/// `forms CASE OUT.pdf`: the filled pages as one PDF for a person to check
/// against the official forms.
int writeFormsPdf(CommandContext& c, const FormularType& form, const QString& casePath, const QString& out)
{
    if (gefuellteSeiten(form).isEmpty())
        return badInput(c, QStringLiteral("%1: the form output fills no page, the declaration holds nothing the "
                                          "forms show yet; %2 is not written")
                               .arg(casePath, out));
    QString error;
    if (!writeRunPdf(form, out, &error)) {
        *c.err << "gefhost: " << out << ": " << error << "\n";
        return ExitFailure;
    }
    *c.out << out << "\n";
    return ExitOk;
}

/// The page files that the index of an earlier form output in `outDir`
/// lists. Only plain file names of pages count: a name with a folder in it
/// or the index itself is never taken, so that nothing outside the run's
/// pages is ever removed.
QStringList pagesOfRun(const QString& outDir)
{
    QFile f(QDir(outDir).filePath(QStringLiteral("index.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList pages;
    const QJsonArray listed = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("pages")).toArray();
    for (const QJsonValue& p : listed) {
        const QString name = p.toObject().value(QStringLiteral("file")).toString();
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name.contains(QLatin1Char(':')) || name.startsWith(QLatin1Char('.')) || name == QLatin1String("index.json") ||
            !name.endsWith(QLatin1String(".json")))
            continue;
        pages.append(name);
    }
    return pages;
}

int cmdForms(CommandContext& c)
{
    Steuer st;
    QStringList pos, flags;
    int rc = ExitOk;
    if (!openCommand(c, "forms", 2, 2, {QStringLiteral("--est1d")}, st, &pos, &flags, &rc))
        return rc;
    const bool est1d = flags.contains(QStringLiteral("--est1d"));
    DatenBase* root = declarationRoot(c, st, pos.at(0), &rc);
    if (!root)
        return rc;
    // One output run: a fresh form set with the run's flags; the root fills
    // its general pages and runs the other objects itself.
    FormularType form(est1d ? 0x800008u : 8u);
    root->Formular(form);
    // A partner directory that was full drops no value (the partners' columns
    // hold them), but the user is told which page lacks entries.
    for (const FormularSeite* s : form.seiten()) {
        const QString voll = verzeichnisueberlaufText(*s);
        if (!voll.isEmpty())
            *c.err << "Hinweis: " << formSeiteDateiname(*s) << ": " << voll << "\n";
    }
    if (pos.at(1).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return writeFormsPdf(c, form, pos.at(0), pos.at(1));
    const QString outDir = pos.at(1);
    const QStringList earlier = pagesOfRun(outDir);
    QString error;
    if (!writeRun(form, outDir, &error)) {
        *c.err << "gefhost: " << error << "\n";
        return ExitFailure;
    }
    // The pages of the earlier run in this folder that this run did not
    // write again go, so that the folder holds this run alone.
    QSet<QString> written;
    for (const FormularSeite* s : form.seiten())
        written.insert(formSeiteDateiname(*s));
    const QDir dir(outDir);
    for (const QString& page : earlier)
        if (!written.contains(page) && QFileInfo(dir.filePath(page)).isFile() && !QFile::remove(dir.filePath(page)))
            *c.err << "gefhost: " << dir.filePath(page) << ": a page of the earlier run cannot be removed\n";
    *c.out << outDir << "\n";
    return ExitOk;
}

int cmdPrint(CommandContext& c)
{
    Steuer st;
    QStringList pos, flags;
    int rc = ExitOk;
    if (!openCommand(c, "print", 2, 2, {}, st, &pos, &flags, &rc))
        return rc;
    DatenBase* root = declarationRoot(c, st, pos.at(0), &rc);
    if (!root)
        return rc;
    zPrintString page;
    root->Print(page);
    const QString out = pos.at(1);
    if (page.isBlank()) {
        // The overview shows the partners' shares by period; without its
        // three sources it has nothing to show.
        QStringList missing;
        for (const char* link : {"Gef0001_Ptr", "Gef0004_Ptr", "Gef0060_Ptr"}) {
            Variable* v = root->getVar(QLatin1String(link));
            if (!v || !v->value().link())
                missing << QString::fromLatin1(link).chopped(3);
        }
        return badInput(c, QStringLiteral("nothing to print: the share overview needs the general data (Gef0001_), "
                                          "the partner list (Gef0004_) and the shares per period (Gef0060_)%1; %2 "
                                          "is not written")
                               .arg(missing.isEmpty() ? QString()
                                                      : QStringLiteral(", and the case has no ") +
                                                            missing.join(QStringLiteral(", ")),
                                    out));
    }
    if (out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QString error;
        if (!page.toPdf(out, &error)) {
            *c.err << "gefhost: " << out << ": " << error << "\n";
            return ExitFailure;
        }
    } else {
        QSaveFile f(out);
        const QByteArray text = page.toText().toUtf8();
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) {
            *c.err << "gefhost: " << out << ": cannot be written: " << f.errorString() << "\n";
            return ExitFailure;
        }
    }
    *c.out << out << "\n";
    return ExitOk;
}

/// What `gui` is to do in the window besides showing it.
struct FensterAuftrag {
    QString fall;
    QString oeffnen;
    QList<QPair<int, QString>> eingaben;
    QString bild;
};

/// The arguments of `gui`: CASE, --open PATH, --edit ID=TEXT (repeatable),
/// --grab FILE. False on anything else.
bool leseFensterAuftrag(const QStringList& args, FensterAuftrag* a)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!a->fall.isEmpty())
                return false;
            a->fall = arg;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        const QString wert = args.at(++i);
        if (arg == QLatin1String("--open") && a->oeffnen.isEmpty()) {
            a->oeffnen = wert;
        } else if (arg == QLatin1String("--grab") && a->bild.isEmpty()) {
            a->bild = wert;
        } else if (arg == QLatin1String("--edit")) {
            const int gleich = wert.indexOf(QLatin1Char('='));
            bool ok = false;
            const int id = gleich > 0 ? wert.left(gleich).toInt(&ok) : 0;
            if (!ok)
                return false;
            a->eingaben.append(qMakePair(id, wert.mid(gleich + 1)));
        } else {
            return false;
        }
    }
    // Edits and the picture belong to an opened dialog.
    return !a->fall.isEmpty() && (!a->oeffnen.isEmpty() || (a->eingaben.isEmpty() && a->bild.isEmpty()));
}

/// The opened dialog of `gui --open`: the edits, the visible controls, the
/// picture, then OK and the save.
int fuehreDialogAus(CommandContext& c, Steuer& st, HostWindow& window, const FensterAuftrag& a)
{
    const quint64 stand = euroBereichsueberschreitungen();
    QString error;
    for (const auto& e : a.eingaben)
        if (std::any_of(e.second.begin(), e.second.end(), refusedInText))
            return badInput(c, QStringLiteral("control %1: the text holds a control character; a text takes tab and "
                                              "line break only")
                                   .arg(e.first));
    DialogDriver driver;
    driver.setRefusalsFail(true);
    // An edit may take the object away and close its dialog: neither is
    // read once it is gone.
    const QPointer<zWinDialog> dlg(window.openObject(a.oeffnen, &error));
    if (!dlg)
        return badInput(c, QStringLiteral("the dialog of \"%1\" cannot be opened: %2").arg(a.oeffnen, error));
    auto geschlossen = [&]() {
        return badInput(c, QStringLiteral("the entries closed the dialog of \"%1\" (its object is gone); nothing "
                                          "is saved")
                               .arg(a.oeffnen));
    };
    QApplication::processEvents();
    for (const auto& e : a.eingaben) {
        if (!dlg || dlg->isClosing())
            return geschlossen();
        if (!driver.edit(e.first, e.second))
            return badInput(c, QStringLiteral("control %1: %2").arg(e.first).arg(driver.lastError()));
    }
    QApplication::processEvents();
    if (!dlg || dlg->isClosing())
        return geschlossen();
    *c.out << "dialog " << dlg->metaObject()->className() << " " << dlg->resId() << "\n";
    for (QWidget* w : dlg->controls())
        if (w->isVisible())
            *c.out << zWinDialog::controlId(w) << "\t" << w->metaObject()->className() << "\t" << w->objectName()
                   << "\n";
    if (!a.bild.isEmpty()) {
        QSaveFile f(a.bild);
        if (!f.open(QIODevice::WriteOnly) || !dlg->grab().save(&f, "PNG") || !f.commit()) {
            *c.err << "gefhost: " << a.bild << ": cannot be written: " << f.errorString() << "\n";
            return ExitFailure;
        }
    }
    if (!driver.click(900))
        return badInput(c, QStringLiteral("the dialog was not closed with OK%1")
                               .arg(driver.lastError().isEmpty() ? QString() : QStringLiteral(": ") + driver.lastError()));
    DialogDriver::processEvents();
    int rc = ExitOk;
    if (!ueberschreitet(c, stand, &rc))
        saveCase(c, st, a.fall, &rc);
    return rc;
}

int cmdGui(CommandContext& c)
{
    FensterAuftrag auftrag;
    if (!leseFensterAuftrag(c.args, &auftrag))
        return usage(c, "gui");
    Steuer st;
    const QString& path = auftrag.fall;
    if (QFileInfo::exists(path)) {
        int rc = ExitOk;
        if (!openCase(c, st, path, &rc))
            return rc;
    } else if (!st.moduleRoot(QStringLiteral("Gef_"), true)) {
        *c.err << "gefhost: the declaration root \"Gef_\" is not registered\n";
        return ExitFailure;
    }
    // A dialog run from the command line answers its questions itself when
    // there is no screen to ask on; its boxes are printed with the answers,
    // as set and cell print them.
    struct Boxes {
        ~Boxes() { MessageAnswers::reset(); }
    } boxes;
    MessageAnswers::setMode(auftrag.oeffnen.isEmpty() ? MessageAnswers::Interactive : MessageAnswers::Auto);
    if (!auftrag.oeffnen.isEmpty())
        CommandLineMessages::printMessagesTo(c.err);
    HostWindow window(&st, path);
    window.show();
    if (!auftrag.oeffnen.isEmpty())
        return fuehreDialogAus(c, st, window, auftrag);
    return qApp->exec();
}

const QList<Command> kCommands = {
    {"new", "new CASE", "Creates a new declaration (the root \"Gef_\") and saves it as CASE.", cmdNew},
    {"info", "info", "Lists the registered data classes, dialogs and published functions, each list headed by its "
                     "count, in registration order.",
     cmdInfo},
    {"show", "show CASE [PATH] [--all] [--json]",
     "Shows an object of the case (default: the root): class, variant, path, the variables whose\n"
     "values differ from those of a new object as 'name = value' in table order (--all: every\n"
     "variable) and the paths of its children; control characters in texts are shown escaped\n"
     "(\\n, \\t, \\x1b). --json prints one JSON object {\"class\", \"path\", \"variante\", \"vars\",\n"
     "\"children\"} with every variable.",
     cmdShow},
    {"vars", "vars CASE PATH [--all]",
     "Lists what the dialog of the object at PATH shows, in the dialog's order: each control\n"
     "bound to a variable one a line, tab-separated: name, type (with the form a value is\n"
     "written in; \"read-only\" for a field that shows a value worked out), control id (- for\n"
     "none), label as the dialog shows it, default (the value of a new object), current value\n"
     "and, for a choice, its allowed values with their texts (16 = Bayern). A table is shown by\n"
     "its size, its columns on the line after it; a list of rows (ListBox1) with its rows, for\n"
     "LIST=ROW. The fields of a group follow its heading in brackets ([Anschrift]; [] where\n"
     "fields outside any group follow). --all lists every variable of the object instead, in\n"
     "the order of its variable table, labelled by its class's texts.",
     cmdVars},
    {"set", "set CASE PATH NAME=VALUE... [--yes|--no] [--no-dialog]",
     "Stores each value into its variable as an edit would, runs the object's reaction and the\n"
     "overall update, and saves. Amounts and numbers the German way: a comma is the decimal mark\n"
     "and dots group thousands (240.000,00 or 240000,00); a plain decimal point is taken\n"
     "(240000.00), but one dot before exactly three digits without a comma (240.000) reads both\n"
     "ways and is refused. Dates 2015-07-01 or 01.07.2015; periods two dates joined by '..';\n"
     "booleans 0/1/true/false; texts take no control characters but tab and line break. When\n"
     "the object has a dialog the edit runs through it, with the same reactions and questions as\n"
     "in the window, and is confirmed with the dialog's OK; an edit the dialog refuses, corrects\n"
     "or puts back (an error message, a value reset, a question answered No that undoes it) and\n"
     "a refused OK save nothing and exit 3. Questions are answered by --yes or --no (default no)\n"
     "and every message is printed to stderr. --no-dialog stores through the data object alone.\n"
     "LIST=ROW, for a name that is no variable, selects that row (from 0) of the dialog's list\n"
     "of that name, as a click would, before the values after it (ListBox1=1 in a dialog that\n"
     "edits the partner selected).",
     cmdSet},
    {"cell", "cell CASE PATH TABLE ROW,COL=TEXT|NAME=VALUE... [--yes|--no]",
     "Enters each TEXT into the cell of the table variable TABLE (row and column counted from 0)\n"
     "through the object's dialog, as the user types it into the table, and each NAME=VALUE into\n"
     "the dialog's field as set does, in the order given: the dialog's reaction to each entry and\n"
     "the overall update run after it. All entries go in before the dialog's OK checks them, as\n"
     "a user fills several fields before pressing OK, so a share key and its values are entered\n"
     "in one command (gef60_art[0]=102 0,0=50 1,0=50). An entry the dialog refuses, corrects or\n"
     "puts back and a refused OK save nothing and exit 3. Questions are answered by --yes or\n"
     "--no (default no) and every message is printed to stderr. Locked cells (the number and name\n"
     "of a partner's row among them) and texts the column does not take are refused; amounts as\n"
     "for set. In a table whose rows the user enters (tax certificates, states) a cell of the row\n"
     "after the last appends that row.",
     cmdCell},
    {"add", "add CASE PATH",
     "Appends a new entry to the list held by the object at PATH (as a list dialog's \"new\" does),\n"
     "or creates the missing child at PATH; prints the new object's path and saves. A variant in\n"
     "PATH must fit its link: the root's profit forms are Gef0040_[0](400), Gef0040_[1](600) and\n"
     "Gef0040_[2](500); another is refused, naming the link's variant.",
     cmdAdd},
    {"run", "run CASE SCRIPT|-",
     "Applies the edits of SCRIPT (standard input for -) to CASE on one load and one save: one\n"
     "add, set, cell or remove a line, written as the command without CASE (set PATH NAME=VALUE...\n"
     "[--yes|--no] [--no-dialog]); blank lines and lines starting with # are skipped. Words are\n"
     "separated by blanks and quoted with '...' or \"...\"; a backslash outside quotes is an\n"
     "ordinary character, as in the objects' paths. Each edit runs through its dialog as the\n"
     "single command does. All or nothing: the first edit refused stops the run, the message\n"
     "names its line, and CASE is not changed. Prints the paths of the objects added.",
     cmdRun},
    {"calc", "calc CASE [--json] [--save]",
     "Runs the overall update as after an edit and prints the kinds of income once (VV Vermietung\n"
     "und Verpachtung, KV Kapitalvermögen, GE Gewerbebetrieb, SE Selbständige Arbeit, FW Land- und\n"
     "Forstwirtschaft, SONST Sonstige Einkünfte), then one block for every partner in the partner\n"
     "list's order: running number, name (as on the form pages: a company by its title, any other\n"
     "partner by its list-box name), overall share and path; its part of every item the income forms\n"
     "publish, one a line (code, text, amount; by the key, rest shares and amounts by hand alike),\n"
     "the amounts aligned; its totals by kind (VV, KV, GE, SE, FW, SONST, gesamt) and its\n"
     "attributable income by kind (Zuzurechnen); its row of every result table with the table's\n"
     "column titles; its creditable taxes. Then every item with its amount and the partners' sum,\n"
     "and every income form of letting, capital, other income, the profit kinds and foreign income\n"
     "with its attributable total beside the partners' sum (\"Zuzurechnen GE: ..., Summe der\n"
     "Beteiligten ...\"; a profit form's tax-free 40 % of its partial income named); a difference\n"
     "(\"Differenz\") is an amount that reached no partner.\n"
     "The update's notices, such as a share period whose present partners' shares do not make up\n"
     "the whole, go to stderr.\n"
     "--json prints the same as one JSON document\n"
     "{\"beteiligte\": [...], \"einkuenfte\": [...], \"formen\": [...], \"hinweise\": [...]}, amounts with\n"
     "two places, shares with eight, the notices' texts in \"hinweise\".\n"
     "The case file is written (atomically) only with --save.",
     cmdCalc},
    {"remove", "remove CASE PATH",
     "Deletes the object at PATH with its children, runs the overall update and saves. What the\n"
     "object handed to the partners goes with it (the values of a table's rows, a record's, a\n"
     "distribution's amounts by hand), and a part that a switch of its owner offered is switched\n"
     "off (a deviating table: the whole amount goes by the key). The declaration's root cannot be\n"
     "removed.",
     cmdRemove},
    {"forms", "forms CASE OUTDIR|OUT.pdf [--est1d]",
     "Runs the form output of the declaration and writes every filled page as JSON into OUTDIR,\n"
     "one file per page, with an index (index.json). The pages that an earlier run listed in\n"
     "OUTDIR's index and this run does not write are removed; other files stay. With a target\n"
     "ending in .pdf it writes one PDF of every filled page instead, for checking against the\n"
     "official forms: each page with its kind and number, every field by its line or name with\n"
     "its value, the partners' columns as tables (a run that fills no page writes nothing,\n"
     "exit 3). --est1d selects the alternative pages.",
     cmdForms},
    {"gui", "gui CASE [--open PATH [--edit ID=TEXT]... [--grab FILE.png]]",
     "Opens the window on CASE (a new case when the file does not exist yet): the tree of\n"
     "the declaration; activating an object opens its dialog; Datei/Speichern saves.\n"
     "--open PATH opens the registered dialog of the object at PATH from the window, enters each\n"
     "--edit TEXT into the control with that ID as the user would, prints the dialog's class and\n"
     "resource id and its visible controls (id, kind, name; one a line), writes a picture of the\n"
     "dialog with --grab, then clicks OK (900) and saves CASE. Questions are answered No when\n"
     "there is no screen; every message is printed to stderr with its answer. An edit that fails\n"
     "or that the dialog refuses, corrects or puts back, and a refused OK, save nothing and exit 3.\n"
     "The window needs a display (DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen):\n"
     "without one gui says so and exits 2.",
     cmdGui},
    {"print", "print CASE OUT",
     "Prints the overview of the share distribution: PDF when OUT ends in .pdf, plain text otherwise.\n"
     "A case without the general data, the partner list or the shares per period has nothing to\n"
     "print: print says so, writes nothing and exits 3.",
     cmdPrint},
};
} // namespace

const QList<Command>& commandTable() { return kCommands; }

const Command* findCommand(const QString& name)
{
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

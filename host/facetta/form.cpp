/*
 * Builds the page set of one output run and writes it out as JSON, text or files. The accessors
 * lead into one template that creates a page on first access and files it by kind, owner and
 * number; every output walks the pages in that order. JSON goes through a small writer that tracks
 * commas and indentation. For a directory run, several threads write the pages into hidden
 * folders, each page is synced to the disk, and one thread then renames them into place before the
 * index is written. The additional form object of a tax case is driven from here too.
 */
#include "form.h"

#include "logging.h"
#include "steuer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <atomic>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------------------
// The run protocol: FormularAll asks the running form set whether an object
// was already output. The form layer installs the answer when it is loaded.

namespace {
// Asking also marks: the first call for an object answers false and records it, later calls in the
// same run answer true. A caller must therefore ask once per intended output and not merely to
// look.
bool formularGesehen(FormularType& form, DatenBase* obj)
{
    return form.markiereAusgegeben(obj);
}

// The work is done in the constructor, so that defining one object of this type is enough to set
// the hook.
struct LaufprotokollInstallieren {
    LaufprotokollInstallieren() { DatenBaseHooks::formularSeen = &formularGesehen; }
};
// Its construction during static initialisation sets the hook; nothing needs to call or read the
// object afterwards.
const LaufprotokollInstallieren kLaufprotokoll;
} // namespace

// ---------------------------------------------------------------------------
// Form set

FormularType::~FormularType() = default;

// Finds or creates the page. The map owns it through a unique_ptr, so the returned pointer stays
// valid while further pages are added and ends with the form set. The kind is part of the key, so
// FE11 and FE1FB1 give separate pages although both are FE1_01.
template <class P>
P* FormularType::seite(FormSeitenArt art, int page, BesitzerType owner)
{
    // Checked before the lookup, so no page below 1 ever enters the map; callers with a computed
    // page number must expect null here.
    if (page < 1) {
        nox_logAssert("host/facetta/form", 1,
                      QStringLiteral("%1: Seite %2 gibt es nicht").arg(formSeitenZugriff(art)).arg(page));
        return nullptr;
    }
    const Schluessel k{int(art), owner, page};
    auto it = m_seiten.find(k);
    // The stored base pointer is cast without a runtime check. This holds because each kind is
    // requested with a single page class by the accessors below; a new accessor must not pair an
    // existing kind with another class.
    if (it != m_seiten.end())
        return static_cast<P*>(it->second.get());
    auto neu = std::make_unique<P>();
    P* p = neu.get();
    FormularSeite* basis = p;
    // Kind, number and owner repeat the key inside the page, since the outputs get bare pages
    // without their keys and build the headings and file names from them.
    basis->m_art = art;
    basis->m_nummer = page;
    basis->m_besitzer = owner;
    m_seiten.emplace(k, std::move(neu));
    return p;
}

GEF_01* FormularType::GEF1(BesitzerType owner) { return seite<GEF_01>(FormSeitenArt::GEF1, 1, owner); }
GEF_02* FormularType::GEF2(BesitzerType owner) { return seite<GEF_02>(FormSeitenArt::GEF2, 1, owner); }
EST1D_01* FormularType::EST1D1(BesitzerType owner) { return seite<EST1D_01>(FormSeitenArt::EST1D1, 1, owner); }
EST1D_02* FormularType::EST1D2(BesitzerType owner) { return seite<EST1D_02>(FormSeitenArt::EST1D2, 1, owner); }
KAP_02* FormularType::KAPGEF2(BesitzerType owner) { return seite<KAP_02>(FormSeitenArt::KAPGEF2, 1, owner); }
L_01* FormularType::L1(BesitzerType owner) { return seite<L_01>(FormSeitenArt::L1, 1, owner); }
L_03* FormularType::L3(BesitzerType owner) { return seite<L_03>(FormSeitenArt::L3, 1, owner); }
WB_01* FormularType::WB1(BesitzerType owner) { return seite<WB_01>(FormSeitenArt::WB1, 1, owner); }
ANL* FormularType::AllgAnlagen(BesitzerType owner) { return seite<ANL>(FormSeitenArt::AllgAnlagen, 1, owner); }

// The numbered accessors hand the page number on unchecked; the check for numbers below 1 sits in
// the template.
FB_01* FormularType::FB1(int page, BesitzerType owner) { return seite<FB_01>(FormSeitenArt::FB1, page, owner); }
FB_02* FormularType::FB2(int page, BesitzerType owner) { return seite<FB_02>(FormSeitenArt::FB2, page, owner); }
FE1_01* FormularType::FE11(int page, BesitzerType owner) { return seite<FE1_01>(FormSeitenArt::FE11, page, owner); }
FE1_01* FormularType::FE1FB1(int page, BesitzerType owner) { return seite<FE1_01>(FormSeitenArt::FE1FB1, page, owner); }
FE1_01* FormularType::FE1LF1(int page, BesitzerType owner) { return seite<FE1_01>(FormSeitenArt::FE1LF1, page, owner); }
FE1_01* FormularType::FE1VV1(int page, BesitzerType owner) { return seite<FE1_01>(FormSeitenArt::FE1VV1, page, owner); }
FE2_01* FormularType::FE21(int page, BesitzerType owner) { return seite<FE2_01>(FormSeitenArt::FE21, page, owner); }
FE3_01* FormularType::FE31(int page, BesitzerType owner) { return seite<FE3_01>(FormSeitenArt::FE31, page, owner); }
FE4_01* FormularType::FE41(int page, BesitzerType owner) { return seite<FE4_01>(FormSeitenArt::FE41, page, owner); }
FE5_01* FormularType::FE51(int page, BesitzerType owner) { return seite<FE5_01>(FormSeitenArt::FE51, page, owner); }
FEVM_01* FormularType::FEVM1(int page, BesitzerType owner) { return seite<FEVM_01>(FormSeitenArt::FEVM1, page, owner); }
FEKAP_01* FormularType::FEKAP1(int page, BesitzerType owner) { return seite<FEKAP_01>(FormSeitenArt::FEKAP1, page, owner); }
FEAUS1_01* FormularType::FEAUS11(int page, BesitzerType owner) { return seite<FEAUS1_01>(FormSeitenArt::FEAUS11, page, owner); }
FEAUS2_01* FormularType::FEAUS21(int page, BesitzerType owner) { return seite<FEAUS2_01>(FormSeitenArt::FEAUS21, page, owner); }
FGAUS_01* FormularType::FGAUS1(int page, BesitzerType owner) { return seite<FGAUS_01>(FormSeitenArt::FGAUS1, page, owner); }
FGAUS_02* FormularType::FGAUS2(int page, BesitzerType owner) { return seite<FGAUS_02>(FormSeitenArt::FGAUS2, page, owner); }

// Only the run's flags decide: flags 0x8 answer true, 0x800008 answer false. The two arguments
// have no influence on the answer.
bool FormularType::isHauptformularAktiv(int, int) const
{
    return isFlag(kAusfuellen, kEST1D);
}

// A page counts as soon as an accessor has created it, even with all its fields still empty. Code
// that wants to test for a page must ask here or through findeSeite, as calling the accessor would
// itself create it.
bool FormularType::isSeiteBelegt(int formularSeitenId, int page, BesitzerType owner) const
{
    FormSeitenArt art;
    switch (formularSeitenId) {
    case 2280: art = FormSeitenArt::FE11; break;
    // Two ids share one kind here, as with 2065 and 2066 below, so both give the same answer for
    // the same page and owner.
    case 2080:
    case 2081: art = FormSeitenArt::FE1FB1; break;
    case 2065:
    case 2066: art = FormSeitenArt::FE1LF1; break;
    case 2285: art = FormSeitenArt::FE21; break;
    case 2290: art = FormSeitenArt::FE31; break;
    case 2300: art = FormSeitenArt::FEAUS11; break;
    case 2310: art = FormSeitenArt::FEKAP1; break;
    case 2320: art = FormSeitenArt::FE51; break;
    // Returning here also keeps the uninitialised kind from being used in the lookup.
    default:
        nox_logAssert("host/facetta/form", 2,
                      QStringLiteral("isSeiteBelegt: unbekannte FormularSeitenId %1").arg(formularSeitenId));
        return false;
    }
    return findeSeite(art, page, owner) != nullptr;
}

// Each pair is kept once, at the place of its first setting; setting (0, 3) twice still gives one
// entry in the JSON head.
void FormularType::setOwnPageFlag(int page, BesitzerType owner)
{
    const QPair<int, BesitzerType> p(page, owner);
    if (!m_eigeneSeiten.contains(p))
        m_eigeneSeiten.append(p);
}

bool FormularType::isOwnPageFlag(int page, BesitzerType owner) const
{
    return m_eigeneSeiten.contains(QPair<int, BesitzerType>(page, owner));
}

// Looks up with find, which leaves the map unchanged. A page number below 1 is simply not found
// and, unlike in the accessors, not logged.
const FormularSeite* FormularType::findeSeite(FormSeitenArt art, int page, BesitzerType owner) const
{
    auto it = m_seiten.find(Schluessel{int(art), owner, page});
    return it == m_seiten.end() ? nullptr : it->second.get();
}

// The order is that of the key tuple: within one kind, page 2 of owner 1 comes before page 1 of
// owner 3. The list holds plain pointers, which the form set still owns.
QList<const FormularSeite*> FormularType::seiten() const
{
    QList<const FormularSeite*> l;
    for (const auto& e : m_seiten)
        l.append(e.second.get());
    return l;
}

// Objects are told apart by address alone, so they must stay alive for the whole run. Null answers
// false and is not recorded.
bool FormularType::markiereAusgegeben(const DatenBase* obj)
{
    if (!obj)
        return false;
    if (m_ausgegeben.contains(obj))
        return true;
    m_ausgegeben.insert(obj);
    return false;
}

// ---------------------------------------------------------------------------
// JSON output

namespace {
QString jsonText(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString einzug(int tiefe)
{
    return QString(tiefe * 2, QLatin1Char(' '));
}

/// One member "name": value per line; objects opened on the member's line.
class JsonSchreiber {
public:
    QString text;

    // A null name stands for a value without a key, as the root or an array element has. The
    // first-member mark is set after the bracket is written, because trenner has just cleared it
    // for the enclosing level.
    void oeffne(int tiefe, const QString& name, QChar klammer)
    {
        trenner(tiefe);
        if (!name.isNull())
            text += jsonText(name) + QStringLiteral(": ");
        text += klammer;
        m_erstes = true;
    }
    // An untouched first-member mark means that nothing was written since the opening, so the
    // bracket closes on the same line. Clearing the mark afterwards is right for the enclosing
    // level, which now holds at least this member.
    void schliesse(int tiefe, QChar klammer)
    {
        if (m_erstes)
            text += klammer; // empty: "{}" / "[]"
        else
            text += QLatin1Char('\n') + einzug(tiefe) + klammer;
        m_erstes = false;
    }
    // The literal goes in as it stands: texts must have passed through jsonText, while numbers,
    // true and ready-made arrays come unquoted.
    void wert(int tiefe, const QString& name, const QString& literal)
    {
        trenner(tiefe);
        if (!name.isNull())
            text += jsonText(name) + QStringLiteral(": ");
        text += literal;
    }
    // Descends through the value tree, one level deeper for each object. A scalar is quoted only
    // if its own mark asks for it, so numbers can appear bare.
    void baum(int tiefe, const QString& name, const FormWert& w)
    {
        if (w.art == FormWert::Skalar) {
            wert(tiefe, name, w.zitiert ? jsonText(w.skalar) : w.skalar);
            return;
        }
        oeffne(tiefe, name, QLatin1Char('{'));
        for (const FormWert& k : w.kinder)
            baum(tiefe + 1, k.name, k);
        schliesse(tiefe, QLatin1Char('}'));
    }

private:
    // Starts the line of the next member. Members a and b in a root object give "{", a new line
    // with a, then a comma and a new line with b; at the very start, with no text yet, no line
    // break is written.
    void trenner(int tiefe)
    {
        if (!text.isEmpty()) {
            if (!m_erstes)
                text += QLatin1Char(',');
            text += QLatin1Char('\n');
        }
        text += einzug(tiefe);
        m_erstes = false;
    }
    // True while the innermost open bracket has no member yet. One flag serves all depths, because
    // closing a bracket always leaves the outer level with a member.
    bool m_erstes = true;
};

// Reads the data tree, so it belongs on the thread that owns the tree. A page without a tied
// object gives an empty path, and the outputs then leave the entry out.
QString quellObjekt(const FormularSeite& s)
{
    DatenBase* db = s.quellDatenBase();
    return db ? db->GetPath(0) : QString();
}

/// One page as JSON; `quelle` is the path of its source object when it was
/// taken before (a run's pages are written on several threads, and the
/// paths are read from the data tree on the thread that owns it).
void seiteSchreiben(JsonSchreiber& j, int tiefe, const FormularSeite& s, const QString* quelle = nullptr)
{
    j.oeffne(tiefe, QString(), QLatin1Char('{'));
    j.wert(tiefe + 1, QStringLiteral("kind"), jsonText(formSeitenKlasse(s.art())));
    j.wert(tiefe + 1, QStringLiteral("accessor"), jsonText(formSeitenZugriff(s.art())));
    j.wert(tiefe + 1, QStringLiteral("page"), QString::number(s.nummer()));
    j.wert(tiefe + 1, QStringLiteral("owner"), QString::number(s.besitzer()));
    if (!s.quellPfad().isEmpty())
        j.wert(tiefe + 1, QStringLiteral("sourcePath"), jsonText(s.quellPfad()));
    // An empty path handed in counts as taken and is not looked up again; only a null pointer
    // leads to the data tree. The writer threads rely on this.
    const QString obj = quelle ? *quelle : quellObjekt(s);
    if (!obj.isEmpty())
        j.wert(tiefe + 1, QStringLiteral("sourceObject"), jsonText(obj));
    if (s.isSeiteAktiv())
        j.wert(tiefe + 1, QStringLiteral("active"), QStringLiteral("true"));
    // Works on a copy, so forcing the kind in the next line leaves the page itself unchanged.
    FormWert f = s.felder();
    f.art = FormWert::Objekt; // an empty page still shows "fields": {}
    j.baum(tiefe + 1, QStringLiteral("fields"), f);
    j.schliesse(tiefe, QLatin1Char('}'));
}

// Expects the root object to be open already and writes its first members at depth 1. The full
// document and the index share it and differ in the format name.
void laufKopf(JsonSchreiber& j, const FormularType& form, const QString& format)
{
    j.wert(1, QStringLiteral("format"), jsonText(format));
    j.wert(1, QStringLiteral("flags"), QString::number(form.statusFlags()));
    const auto eigene = form.ownPageFlags();
    if (!eigene.isEmpty()) {
        j.oeffne(1, QStringLiteral("ownPageFlags"), QLatin1Char('['));
        // Each mark becomes a small array on one line, page first: page 0 of owner 3 gives [0, 3].
        for (const auto& p : eigene)
            j.wert(2, QString(), QStringLiteral("[%1, %2]").arg(p.first).arg(p.second));
        j.schliesse(1, QLatin1Char(']'));
    }
}

// To be called once, after the root has been closed, since the final line break is added to the
// writer's own text.
QByteArray abschluss(JsonSchreiber& j)
{
    j.text += QLatin1Char('\n');
    return j.text.toUtf8();
}

// ---------------------------------------------------------------------------
// Text output

void textZeilen(QStringList& zeilen, const QString& pfad, const FormWert& w)
{
    // Builds the field path on the way down and writes a line at each scalar. Names starting with
    // a digit are taken as indices: "a", then "1", then "b" give "a[1].b".
    if (w.art == FormWert::Skalar) {
        zeilen.append(QStringLiteral("  %1: %2").arg(pfad, w.skalar));
        return;
    }
    for (const FormWert& k : w.kinder) {
        const bool index = !k.name.isEmpty() && k.name.at(0).isDigit();
        QString p = pfad;
        if (index)
            p += QLatin1Char('[') + k.name + QLatin1Char(']');
        else
            p += (p.isEmpty() ? QString() : QStringLiteral(".")) + k.name;
        textZeilen(zeilen, p, k);
    }
}
} // namespace

QByteArray formSeiteJson(const FormularSeite& seite)
{
    JsonSchreiber j;
    seiteSchreiben(j, 0, seite);
    return abschluss(j);
}

namespace {
// The variant for the writer threads: with the path passed in, the data tree is not touched.
QByteArray seiteJsonMitQuelle(const FormularSeite& seite, const QString& quelle)
{
    JsonSchreiber j;
    seiteSchreiben(j, 0, seite, &quelle);
    return abschluss(j);
}
} // namespace

// Reads the source paths while writing, so it must run on the thread that owns the data tree.
QByteArray formLaufJson(const FormularType& form)
{
    JsonSchreiber j;
    j.oeffne(0, QString(), QLatin1Char('{'));
    laufKopf(j, form, QStringLiteral("gef-formulare"));
    j.oeffne(1, QStringLiteral("pages"), QLatin1Char('['));
    for (const FormularSeite* s : form.seiten())
        seiteSchreiben(j, 2, *s);
    j.schliesse(1, QLatin1Char(']'));
    j.schliesse(0, QLatin1Char('}'));
    return abschluss(j);
}

QString formLaufText(const FormularType& form)
{
    QStringList zeilen;
    for (const FormularSeite* s : form.seiten()) {
        // Puts an empty line between the blocks, but none before the first.
        if (!zeilen.isEmpty())
            zeilen.append(QString());
        zeilen.append(QStringLiteral("%1 Seite %2, Besitzer %3 (%4)")
                          .arg(formSeitenKlasse(s->art()))
                          .arg(s->nummer())
                          .arg(s->besitzer())
                          .arg(formSeitenZugriff(s->art())));
        if (!s->quellPfad().isEmpty())
            zeilen.append(QStringLiteral("  Quelle: ") + s->quellPfad());
        const QString obj = quellObjekt(*s);
        if (!obj.isEmpty())
            zeilen.append(QStringLiteral("  Objekt: ") + obj);
        if (s->isSeiteAktiv())
            zeilen.append(QStringLiteral("  aktiv"));
        textZeilen(zeilen, QString(), s->felder());
    }
    // A run without pages gives an empty text and not a lone line break.
    return zeilen.isEmpty() ? QString() : zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString formSeiteDateiname(const FormularSeite& seite)
{
    return QStringLiteral("%1-%2-%3.json")
        .arg(formSeitenSchluessel(seite.art()))
        .arg(seite.nummer())
        .arg(seite.besitzer());
}

namespace {
// QSaveFile writes to a temporary file and replaces the target only in commit. The chain stops at
// the first failure, so a short write is not committed and the old file remains.
bool schreibeDatei(const QString& pfad, const QByteArray& inhalt, QString* error)
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(pfad, f.errorString());
        return false;
    }
    return true;
}

// Reads errno, so it has to be called before any other system call can overwrite it.
QString systemGrund() { return QString::fromLocal8Bit(std::strerror(errno)); }

/// Brings a file or folder that `pfad` names to the disk.
bool aufDiePlatte(const QString& pfad, bool ordner, QString* grund)
{
    // A folder is opened with O_DIRECTORY, so that a plain file of that name is an error. Syncing
    // the folder is what makes renamed entries durable; syncing a file covers its contents.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | (ordner ? O_DIRECTORY : 0));
    if (fd < 0 || ::fsync(fd) != 0) {
        *grund = systemGrund();
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

/// Brings the entries of the folder `ordner` to the disk; false with the
/// error naming it.
bool ordnerAufDiePlatte(const QString& ordner, QString* error)
{
    QString grund;
    if (aufDiePlatte(ordner, true, &grund))
        return true;
    if (error)
        *error = QStringLiteral("%1: cannot be written: %2").arg(ordner, grund);
    return false;
}

/// A page of a run, written whole into the writer's own folder
/// (`schreibeSeiten` brings it to the disk and moves it into place, the
/// place `ziel` the error names).
bool schreibeSeite(const QString& pfad, const QString& ziel, const QByteArray& inhalt, QString* error)
{
    QFile f(pfad);
    // The flush hands Qt's buffer to the system; without it the early write-out below could miss
    // data still held in the process, and a full disk might go unnoticed.
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size() && f.flush();
    // Taken before close, which resets the error text of the device.
    QString grund = f.errorString();
    // The disk starts on the page at once; the run waits for all its pages
    // when they are written (`aufDiePlatte`).
#if defined(__linux__)
    if (ok)
        ::sync_file_range(f.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    f.close();
    if (!ok) {
        QFile::remove(pfad);
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(ziel, grund);
    }
    return ok;
}

/// The folder a writer of a run fills: hidden, beside the pages, one per
/// writer.
QString schreiberOrdner(const QDir& dir, int k)
{
    // The names are fixed, ".seiten-0.neu" for the first writer, so that a later run finds and
    // clears the folders a broken-off run left.
    return dir.filePath(QStringLiteral(".seiten-%1.neu").arg(k));
}

/// Writes the pages of a run, each into its own file: a run of thousands of
/// partners has tens of thousands of pages. Several writers build and write
/// them, each into a hidden folder of its own beside the pages (files made
/// in one folder by many threads at once wait for its lock), each page
/// brought to the disk; then one after the other each page is renamed into
/// place, so that a page is either the old or the new one, and the folder
/// is brought to the disk. The first error found is reported; the pages
/// already in place stay, the writers' folders go.
bool schreibeSeiten(const QDir& dir, const QList<const FormularSeite*>& seiten, QString* error)
{
    const int n = seiten.size();
    // Small runs stay on the calling thread. From 64 pages on the core count decides, held between
    // 1 and 8: 16 cores give 8 writers, an unknown count of 0 gives 1.
    const int faeden = n < 64 ? 1 : int(qBound(1u, std::thread::hardware_concurrency(), 8u));
    // The source objects' paths are read here, before the threads start.
    std::vector<QString> quellen;
    quellen.reserve(size_t(n));
    for (const FormularSeite* s : seiten)
        quellen.push_back(quellObjekt(*s));
    std::vector<QString> namen;
    namen.reserve(size_t(n));
    for (const FormularSeite* s : seiten)
        namen.push_back(formSeiteDateiname(*s));
    // Of two pages of one name the later one holds the file, as if written
    // one after the other.
    std::vector<bool> ueberholt(size_t(n), false);
    {
        // Maps each name to the last index seen. With the same name at 3, 7 and 9, index 7 marks 3
        // and index 9 marks 7, which leaves 9 as the one to write.
        QHash<QString, int> letzte;
        for (int i = 0; i < n; ++i) {
            const auto it = letzte.constFind(namen[size_t(i)]);
            if (it != letzte.constEnd())
                ueberholt[size_t(*it)] = true;
            letzte.insert(namen[size_t(i)], i);
        }
    }
    std::vector<QString> ordner;
    // Holds the list by reference, so it removes just the folders created up to the moment of the
    // call; each exit after a folder was made has to run it.
    auto aufraeumen = [&ordner]() {
        for (const QString& o : ordner)
            QDir(o).removeRecursively();
    };
    for (int k = 0; k < faeden; ++k) {
        const QString o = schreiberOrdner(dir, k);
        // A folder a broken-off run left holds nothing of worth.
        if (QFileInfo::exists(o))
            QDir(o).removeRecursively();
        if (!QDir().mkdir(o)) {
            if (error)
                *error = QStringLiteral("%1: cannot be created").arg(o);
            aufraeumen();
            return false;
        }
        ordner.push_back(o);
    }
    // One slot per writer, so the threads store their errors without a lock; the slots are read
    // after the joins.
    std::vector<QString> fehler(static_cast<size_t>(faeden));
    std::atomic<bool> abbruch{false};
    // Writer k takes every page whose index leaves remainder k: with 4 writers, writer 1 takes
    // pages 1, 5, 9 and so on. The stop flag only ends the work early, so a relaxed read is
    // enough; the results become visible through the join.
    auto teil = [&](int k) {
        const QDir eigener(ordner[size_t(k)]);
        for (int i = k; i < n && !abbruch.load(std::memory_order_relaxed); i += faeden)
            if (!ueberholt[size_t(i)] &&
                !schreibeSeite(eigener.filePath(namen[size_t(i)]), dir.filePath(namen[size_t(i)]),
                               seiteJsonMitQuelle(*seiten.at(i), quellen[size_t(i)]), &fehler[size_t(k)])) {
                abbruch = true;
                return;
            }
    };
    std::vector<std::thread> laeufe;
    for (int k = 1; k < faeden; ++k)
        laeufe.emplace_back(teil, k);
    // The calling thread takes the first share itself, so only the remaining writers need a
    // thread, and a small run starts none.
    teil(0);
    for (std::thread& t : laeufe)
        t.join();
    // Second pass over the same shares: fsync waits for each page. It follows the writing of all
    // pages, so that the disk can already work on many of them while one is awaited.
    auto warte = [&](int k) {
        const QDir eigener(ordner[size_t(k)]);
        for (int i = k; i < n && fehler[size_t(k)].isEmpty() && !abbruch.load(std::memory_order_relaxed); i += faeden) {
            QString grund;
            if (!ueberholt[size_t(i)] && !aufDiePlatte(eigener.filePath(namen[size_t(i)]), false, &grund)) {
                fehler[size_t(k)] = QStringLiteral("%1: cannot be written: %2").arg(dir.filePath(namen[size_t(i)]), grund);
                abbruch = true;
            }
        }
    };
    if (!abbruch) {
        // The joined threads are still in the list and must go before new ones are added, or the
        // later join would meet threads that can no longer be joined.
        laeufe.clear();
        for (int k = 1; k < faeden; ++k)
            laeufe.emplace_back(warte, k);
        warte(0);
        for (std::thread& t : laeufe)
            t.join();
    }
    // Reports the error of the lowest-numbered writer that has one. Up to this point no page in
    // the target directory has been replaced.
    for (const QString& f : fehler)
        if (!f.isEmpty()) {
            if (error)
                *error = f;
            aufraeumen();
            return false;
        }
    for (int i = 0; i < n; ++i) {
        if (ueberholt[size_t(i)])
            continue;
        // The remainder leads back to the folder of the writer that took this page, so it must
        // match the division of shares in the two passes above.
        const QString von = QDir(ordner[size_t(i % faeden)]).filePath(namen[size_t(i)]);
        const QString nach = dir.filePath(namen[size_t(i)]);
        // The writers' folders lie inside the target directory, so the rename normally stays on
        // one file system, where it replaces an old page in a single step.
        if (std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0) {
            if (error)
                *error = QStringLiteral("%1: cannot be written: %2").arg(nach, systemGrund());
            aufraeumen();
            return false;
        }
    }
    // The folders go first, so that the sync of the directory covers their removal together with
    // the renames.
    aufraeumen();
    return ordnerAufDiePlatte(dir.path(), error);
}
} // namespace

bool writeRun(const FormularType& form, const QString& outDir, QString* error)
{
    // Refused explicitly, because QDir takes an empty path as the current directory.
    if (outDir.isEmpty()) {
        if (error)
            *error = QStringLiteral("no output directory given");
        return false;
    }
    QDir dir(outDir);
    if (!dir.exists() && !QDir().mkpath(outDir)) {
        if (error)
            *error = QStringLiteral("%1: cannot be created").arg(outDir);
        return false;
    }

    JsonSchreiber index;
    index.oeffne(0, QString(), QLatin1Char('{'));
    laufKopf(index, form, QStringLiteral("gef-formulare-index"));
    index.oeffne(1, QStringLiteral("pages"), QLatin1Char('['));
    const auto seiten = form.seiten();
    // On failure the function ends before the index is touched, so an old index stays as it was.
    if (!schreibeSeiten(dir, seiten, error))
        return false;
    for (const FormularSeite* s : seiten) {
        const QString name = formSeiteDateiname(*s);
        // The entry is passed as a finished literal to keep each page on one line. The three texts
        // go in with a single arg call, so a percent sign in one is not taken as a place for
        // another.
        index.wert(2, QString(),
                   QStringLiteral("{\"file\": %1, \"kind\": %2, \"accessor\": %3, \"page\": %4, \"owner\": %5}")
                       .arg(jsonText(name), jsonText(formSeitenKlasse(s->art())),
                            jsonText(formSeitenZugriff(s->art())))
                       .arg(s->nummer())
                       .arg(s->besitzer()));
    }
    index.schliesse(1, QLatin1Char(']'));
    index.schliesse(0, QLatin1Char('}'));
    // The pages are on the disk before the index that lists them; the index
    // goes over its old one whole, and its name reaches the disk too.
    return schreibeDatei(dir.filePath(QStringLiteral("index.json")), abschluss(index), error) &&
           ordnerAufDiePlatte(outDir, error);
}

// ---------------------------------------------------------------------------
// The tax case's additional form object

int formularZusatz(Steuer* steuer, FormularType& form)
{
    if (!steuer)
        return 0;
    DatenBase* zusatz = steuer->zusatzFormular();
    if (!zusatz)
        return 0;
    // The object's own output runs before its children are listed and output; its result is what
    // the caller gets, while the children's results are dropped.
    const int r = zusatz->Formular(form);
    int n = 0;
    for (DatenBase* kind : zusatz->childObjects()) {
        if (!kind)
            continue;
        // Only children that are present count. The first four see 0 to 3 and are output, the
        // fifth sees 4 and ends the loop; null entries are skipped before the count.
        if (n++ == 4)
            break;
        kind->Formular(form);
    }
    return r;
}

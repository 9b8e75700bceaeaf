// The host program from the outside: commands, exit codes, and that a
// failed command leaves the case file as it was.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>

#include "gefhostlauf.h"
#include "pdftext.h"

namespace {
class Gefhost : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString fall;
    void SetUp() override
    {
        fall = dir.filePath(QStringLiteral("fall.json"));
        const Lauf r = gefhost({QStringLiteral("new"), fall});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    }
};
} // namespace

TEST_F(Gefhost, NewShowRoundTrip)
{
    const Lauf show = gefhost({QStringLiteral("show"), fall, QStringLiteral("--json")});
    ASSERT_EQ(show.rc, 0) << qPrintable(show.err);
    const QJsonObject o = QJsonDocument::fromJson(show.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("class")).toString(), QStringLiteral("Gef_"));
    EXPECT_EQ(o.value(QStringLiteral("path")).toString(), QStringLiteral("Gef_[M]"));
    const QJsonObject vars = o.value(QStringLiteral("vars")).toObject();
    EXPECT_EQ(vars.value(QStringLiteral("GesellschaftsTyp")).toInt(), 1);
    EXPECT_TRUE(vars.value(QStringLiteral("Gef0001_Ptr")).isNull());
    EXPECT_EQ(vars.value(QStringLiteral("GewinnermittlungsZeitraum")).toArray().at(1).toString(),
              QStringLiteral("2015-12-31"));
    EXPECT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 3) << "an existing file is never written over";
}

TEST_F(Gefhost, SetAddRemove)
{
    Lauf r = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]"), QStringLiteral("anzBetOld=4"),
                     QStringLiteral("isEHZDialog=1")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Ad0031_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Ad0031_"));
    r = gefhost({QStringLiteral("show"), fall});
    EXPECT_TRUE(r.out.contains(QStringLiteral("anzBetOld = 4")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("isEHZDialog = 1")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ad0031_Ptr = Gef_[M]\\Ad0031_")));
    r = gefhost({QStringLiteral("remove"), fall, QStringLiteral("Gef_[M]\\Ad0031_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, QStringLiteral("--all")}).out.contains(QStringLiteral("Ad0031_Ptr = -")));
}

TEST_F(Gefhost, ErrorsLeaveTheCaseUntouched)
{
    const QByteArray before = readAll(fall);
    struct Case {
        QStringList args;
        int rc;
    };
    const QString bad = dir.filePath(QStringLiteral("kaputt.json"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ nicht json");
    }
    const Case cases[] = {
        {{QStringLiteral("set"), fall, QStringLiteral("Gef_[M]"), QStringLiteral("anzBetOld=x")}, 3},
        {{QStringLiteral("set"), fall, QStringLiteral("Gef_[M]"), QStringLiteral("anzBetOld=1"),
          QStringLiteral("gibtEsNicht=1")},
         3},
        {{QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0001_"), QStringLiteral("a=1")}, 3},
        {{QStringLiteral("set"), fall, QStringLiteral("Gef_[M]"), QStringLiteral("ohneGleich")}, 2},
        {{QStringLiteral("add"), fall, QStringLiteral("Gef_[M]")}, 3},
        {{QStringLiteral("remove"), fall, QStringLiteral("Gef_[M]\\Gef0004_")}, 3},
        {{QStringLiteral("show"), bad}, 3},
        {{QStringLiteral("frobnicate")}, 2},
        {{QStringLiteral("show")}, 2},
    };
    for (const Case& c : cases) {
        const Lauf r = gefhost(c.args);
        EXPECT_EQ(r.rc, c.rc) << qPrintable(c.args.join(' ')) << ": " << qPrintable(r.err);
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << qPrintable(c.args.join(' '));
        EXPECT_EQ(readAll(fall), before) << qPrintable(c.args.join(' '));
    }
    const Lauf r = gefhost({QStringLiteral("show"), bad});
    EXPECT_TRUE(r.err.contains(bad)) << "the message names the file";
    EXPECT_TRUE(r.err.contains(QStringLiteral("line 1"))) << qPrintable(r.err);
}

// A damaged case file is refused with the file and the place, and stays as
// it was; without the checks each of these loaded with exit 0 and partners
// or figures vanished or changed. The case: two partners and a trade profit
// of 100.00, built with gefhost commands; each damage is one edit of it.
TEST_F(Gefhost, ADamagedCaseIsRefusedWithFileAndPlace)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    Lauf r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0]")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("set"), fall, r.out.trimmed(), QStringLiteral("gef40_lfd_gewinn=100.00"),
                 QStringLiteral("--no-dialog")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject fallJson = QJsonDocument::fromJson(readAll(fall)).object();

    using Edit = std::function<void(QJsonObject& links, QJsonArray& partner)>;
    auto mitVar = [](QJsonValueRef o, const QString& name, const QJsonValue& v) {
        QJsonObject obj = o.toObject();
        QJsonObject vars = obj.value(QStringLiteral("vars")).toObject();
        vars.insert(name, v);
        obj.insert(QStringLiteral("vars"), vars);
        o = obj;
    };
    auto mitFeld = [](QJsonValueRef o, const QString& name, const QJsonValue& v) {
        QJsonObject obj = o.toObject();
        obj.insert(name, v);
        o = obj;
    };
    const QString partner = QStringLiteral("modules[0]/links/Gef0004_Ptr/lists/Gef0004a_Arr[0]");
    const struct {
        const char* what;
        Edit edit;
        QString mustSay; // "" for the unedited case, which loads
    } cases[] = {
        {"unedited", [](QJsonObject&, QJsonArray&) {}, QString()},
        {"a partner stored as general data",
         [&](QJsonObject&, QJsonArray& p) { mitFeld(p[0], QStringLiteral("class"), QStringLiteral("Gef0001_")); },
         partner + QStringLiteral("/class: \"Gef0004a_Arr\" holds Gef0004a_, not Gef0001_")},
        {"a root inside the partner list",
         [&](QJsonObject&, QJsonArray& p) { mitFeld(p[1], QStringLiteral("class"), QStringLiteral("Gef_")); },
         QStringLiteral("Gef0004a_Arr[1]/class: \"Gef0004a_Arr\" holds Gef0004a_, not Gef_")},
        {"the partner list under the general data's link",
         [](QJsonObject& l, QJsonArray&) {
             l.insert(QStringLiteral("Gef0001_Ptr"), l.take(QStringLiteral("Gef0004_Ptr")));
         },
         QStringLiteral("modules[0]/links/Gef0001_Ptr/class: \"Gef0001_Ptr\" holds Gef0001_, not Gef0004_")},
        {"two partners with one unique number",
         [&](QJsonObject&, QJsonArray& p) {
             mitFeld(p[1], QStringLiteral("uniqueLb"), p[0].toObject().value(QStringLiteral("uniqueLb")));
         },
         QStringLiteral("Gef0004a_Arr[1]/uniqueLb: unique list number 1 stored twice")},
        {"an unknown variable",
         [&](QJsonObject&, QJsonArray& p) { mitVar(p[0], QStringLiteral("gef4a_Gibts"), 1); },
         partner + QStringLiteral("/vars/gef4a_Gibts: unknown variable \"gef4a_Gibts\"")},
        {"a profit beyond the range",
         [&](QJsonObject& l, QJsonArray&) {
             mitVar(l[QStringLiteral("Gef0040_Ptr[0]")], QStringLiteral("gef40_lfd_gewinn"),
                    QStringLiteral("100000000000.00"));
         },
         QStringLiteral("modules[0]/links/Gef0040_Ptr[0]/vars/gef40_lfd_gewinn: "
                        "amount \"100000000000.00\" outside the range")},
    };
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.json"));
    for (const auto& c : cases) {
        QJsonObject top = fallJson;
        QJsonArray modules = top.value(QStringLiteral("modules")).toArray();
        QJsonObject root = modules.at(0).toObject();
        QJsonObject links = root.value(QStringLiteral("links")).toObject();
        QJsonObject liste4 = links.value(QStringLiteral("Gef0004_Ptr")).toObject();
        QJsonObject lists = liste4.value(QStringLiteral("lists")).toObject();
        QJsonArray partnerArr = lists.value(QStringLiteral("Gef0004a_Arr")).toArray();
        ASSERT_EQ(partnerArr.size(), 2);
        c.edit(links, partnerArr);
        if (links.contains(QStringLiteral("Gef0004_Ptr"))) {
            lists.insert(QStringLiteral("Gef0004a_Arr"), partnerArr);
            liste4.insert(QStringLiteral("lists"), lists);
            links.insert(QStringLiteral("Gef0004_Ptr"), liste4);
        }
        root.insert(QStringLiteral("links"), links);
        modules.replace(0, root);
        top.insert(QStringLiteral("modules"), modules);
        const QByteArray text = QJsonDocument(top).toJson();
        ASSERT_TRUE(writeAll(kaputt, text));
        r = gefhost({QStringLiteral("calc"), kaputt, QStringLiteral("--save")});
        if (c.mustSay.isEmpty()) {
            EXPECT_EQ(r.rc, 0) << c.what << ": " << qPrintable(r.err);
            continue;
        }
        EXPECT_EQ(r.rc, 3) << c.what;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("gefhost: ") + kaputt + QStringLiteral(": at ")))
            << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains(c.mustSay)) << c.what << ": " << qPrintable(r.err);
        EXPECT_EQ(readAll(kaputt), text) << c.what;
    }
    // What is no regular file is not read: a device would never end, a pipe
    // would wait for a writer.
    const QString rohr = dir.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {rohr}), 0);
    for (const QString& pfad : {QStringLiteral("/dev/zero"), rohr}) {
        r = gefhost({QStringLiteral("show"), pfad});
        EXPECT_EQ(r.rc, 3) << qPrintable(pfad);
        EXPECT_EQ(r.err.trimmed(), QStringLiteral("gefhost: %1: cannot be opened: not a regular file").arg(pfad));
    }
}

// A case whose largest unique list number is 4294967295 has none left: add
// refuses a new partner and leaves the file as it was, where it once saved
// the number 4294967296, which the next load refused.
TEST_F(Gefhost, AddRefusesAnEntryWhenNoUniqueNumberIsLeft)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    QByteArray text = readAll(fall);
    ASSERT_TRUE(text.contains("\"uniqueLb\": 1,"));
    text.replace("\"uniqueLb\": 1,", "\"uniqueLb\": 4294967295,");
    ASSERT_TRUE(writeAll(fall, text));
    const Lauf r = gefhost({QStringLiteral("add"), fall, liste});
    EXPECT_EQ(r.rc, 3);
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("gefhost: the case has no unique list number left for a new entry"));
    EXPECT_EQ(readAll(fall), text);
    EXPECT_EQ(gefhost({QStringLiteral("show"), fall, liste}).rc, 0) << "the case still loads";
}

TEST_F(Gefhost, InfoAndMissingModule)
{
    const Lauf info = gefhost({QStringLiteral("info")});
    ASSERT_EQ(info.rc, 0);
    EXPECT_TRUE(info.out.startsWith(QStringLiteral("data classes: ")));
    // The module publishes exactly one function.
    EXPECT_TRUE(info.out.endsWith(QStringLiteral("published functions: 1\n  rs_gef4a_Get_Einkunft3\n"))) << qPrintable(info.out);
    const Lauf missing = gefhost({QStringLiteral("--plugin"), dir.filePath(QStringLiteral("nichts.so")),
                                 QStringLiteral("info")});
    EXPECT_NE(missing.rc, 0);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("nichts.so")));
    EXPECT_EQ(gefhost({QStringLiteral("set"), QStringLiteral("--help")}).rc, 0);
}

TEST_F(Gefhost, SetRunsTheDialogAndAnswersItsQuestions)
{
    const QString ini = dir.filePath(QStringLiteral("optionen.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[options]\nMITWIRK_NAME=Beraterin\nMITWIRK_ORT=K\xc3\xb6ln\n");
    }
    const QString e = QStringLiteral("Gef_[M]\\Gef0002_");
    const QStringList opt = {QStringLiteral("--settings"), ini};
    ASSERT_EQ(gefhost(opt + QStringList{QStringLiteral("add"), fall, e}).rc, 0);
    ASSERT_EQ(gefhost(opt + QStringList{QStringLiteral("set"), fall, e, QStringLiteral("gef2_Name=Müller")}).rc, 0);
    // Answered No, the question takes the tick back: the edit is refused
    // and nothing is saved.
    const QByteArray vorher = readAll(fall);
    Lauf r = gefhost(opt + QStringList{QStringLiteral("set"), fall, e, QStringLiteral("gef2_Mitwirkung=1")});
    EXPECT_EQ(r.rc, 3) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Achtung: Wenn Sie diese Frage mit Ja beantworten"))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("[Nein]")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("gef2_Mitwirkung: Der Dialog hat die Eingabe nicht übernommen")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, e}).out.contains(QStringLiteral("gef2_Name = Müller")));
    r = gefhost(opt + QStringList{QStringLiteral("set"), fall, e, QStringLiteral("gef2_Mitwirkung=1"), QStringLiteral("--yes")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("[Ja]")));
    // Every recalculation takes the address from the options again, so the
    // case is shown with the same settings.
    const QString shown = gefhost(opt + QStringList{QStringLiteral("show"), fall, e}).out;
    EXPECT_TRUE(shown.contains(QStringLiteral("gef2_Name = Beraterin")));
    EXPECT_TRUE(shown.contains(QStringLiteral("gef2_Wohnort = Köln")));
}

TEST_F(Gefhost, SetConfirmsTheDialogSoThatAnEntryDateIsRegistered)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    const QString e = liste + QStringLiteral("\\Gef0004a_{2}\\Gef0004b_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, e}).rc, 0);
    Lauf r = gefhost({QStringLiteral("set"), fall, e, QStringLiteral("gef4b_zeigeEinAustritt=1"),
                      QStringLiteral("gef4b_mitEintritt=1"), QStringLiteral("gef4b_Eintrittsdatum=2015-07-01")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, e}).out.contains(QStringLiteral("gef4b_vorherEintrittsdatum = 2015-07-01")));
    // A rejected date is reported and refused: nothing is saved, the
    // registered date stays.
    QByteArray vorher = readAll(fall);
    r = gefhost({QStringLiteral("set"), fall, e, QStringLiteral("gef4b_Eintrittsdatum=2015-07-02")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Anteilszeiträume von weniger als 2 Tagen"))) << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, e}).out.contains(QStringLiteral("gef4b_Eintrittsdatum = 2015-07-01")));

    // A first entry whose date is refused leaves no ticked box without a
    // date behind.
    const QString erster = liste + QStringLiteral("\\Gef0004a_{1}\\Gef0004b_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, erster}).rc, 0);
    vorher = readAll(fall);
    r = gefhost({QStringLiteral("set"), fall, erster, QStringLiteral("gef4b_zeigeEinAustritt=1"),
                 QStringLiteral("gef4b_mitEintritt=1"), QStringLiteral("gef4b_Eintrittsdatum=2015-01-02")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("gef4b_Eintrittsdatum: Der Dialog hat die Eingabe"))) << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, erster, QStringLiteral("--all")})
                    .out.contains(QStringLiteral("gef4b_mitEintritt = false")));
}

TEST_F(Gefhost, FormsAndPrintWriteTheirFiles)
{
    const QString out = dir.filePath(QStringLiteral("formulare"));
    Lauf r = gefhost({QStringLiteral("forms"), fall, out});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/index.json")));
    // Nothing to print in a new case: print says why and writes no file.
    const QString txt = dir.filePath(QStringLiteral("uebersicht.txt"));
    const QString pdf = dir.filePath(QStringLiteral("uebersicht.pdf"));
    for (const QString& ziel : {txt, pdf}) {
        r = gefhost({QStringLiteral("print"), fall, ziel});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("nothing to print"))) << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains(QStringLiteral("the case has no Gef0001_, Gef0004_, Gef0060_"))) << qPrintable(r.err);
        EXPECT_FALSE(QFile::exists(ziel));
    }
    for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_",
                             "Gef_[M]\\Gef0060_"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    EXPECT_EQ(gefhost({QStringLiteral("print"), fall, txt}).rc, 0);
    EXPECT_TRUE(readAll(txt).startsWith("Übersicht der Anteilsaufteilungen"));
    r = gefhost({QStringLiteral("print"), fall, pdf});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
}

// forms into a folder used before: the pages the earlier run listed in the
// folder's index and this run does not write go; anything else stays, and
// a listed name that leads out of the folder is never touched.
TEST_F(Gefhost, FormsRemoveTheEarlierRunsPagesFromTheFolder)
{
    const QString zwei = dir.filePath(QStringLiteral("zwei.json"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), zwei}).rc, 0);
    for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), zwei, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    const QString out = dir.filePath(QStringLiteral("formulare"));
    ASSERT_EQ(gefhost({QStringLiteral("forms"), zwei, out}).rc, 0);
    const QStringList frueher = QDir(out).entryList(QDir::Files);
    ASSERT_TRUE(frueher.contains(QStringLiteral("FB_01-2-3.json"))) << qPrintable(frueher.join(' '));
    const QString fremd = dir.filePath(QStringLiteral("fremd.json"));
    for (const QString& datei : {fremd, out + QStringLiteral("/notiz.txt")})
        ASSERT_TRUE(writeAll(datei, "bleibt"));
    // The earlier index lists one name outside the folder as well.
    QByteArray index = readAll(out + QStringLiteral("/index.json"));
    index.replace("\"pages\": [", "\"pages\": [\n    {\"file\": \"../fremd.json\"},");
    ASSERT_TRUE(writeAll(out + QStringLiteral("/index.json"), index));

    // A new case has the first general page alone.
    const Lauf r = gefhost({QStringLiteral("forms"), fall, out});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
              QStringList({QStringLiteral("GEF_01-1-3.json"), QStringLiteral("index.json"), QStringLiteral("notiz.txt")}));
    EXPECT_EQ(readAll(fremd), "bleibt");
}

// The module exports the marker and the general data class; everything else
// of the declaration, and of the host's and the standard library's classes
// it uses, stays inside it. The whole export list is compared.
TEST(Modul, ExportsOnlyTheMarkerAndTheGeneralData)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-DC"), QStringLiteral("--defined-only"),
                                    QStringLiteral(GEF_BIN_DIR "/libgef.so")});
    ASSERT_TRUE(nm.waitForFinished(30000)) << "nm (binutils, needed by the build) did not run";
    ASSERT_EQ(nm.exitCode(), 0) << qPrintable(QString::fromUtf8(nm.readAllStandardError()));
    QSet<QString> exportiert;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        exportiert.insert(line.section(QLatin1Char(' '), 2));
    ASSERT_FALSE(exportiert.isEmpty());

    // The class's members that are exported: constructor, destructor,
    // assignment, comparison, the two operations of its own and the
    // overridden virtual operations defined out of line.
    const QStringList pflicht = {
        QStringLiteral("Gef0001_::Gef0001_(int, int, int, int)"),
        QStringLiteral("Gef0001_::~Gef0001_()"),
        QStringLiteral("Gef0001_::operator=(Gef0001_ const&)"),
        QStringLiteral("Gef0001_::operator==(Gef0001_ const&) const"),
        QStringLiteral("Gef0001_::getFilename()"),
        QStringLiteral("Gef0001_::istZeitanteilBerechnungsArtUmschaltungErlaubt(int const&)"),
        QStringLiteral("Gef0001_::Clear(int)"),
        QStringLiteral("Gef0001_::Formular(FormularType&)"),
        QStringLiteral("Gef0001_::Rechnung(int)"),
        QStringLiteral("Gef0001_::initAfterSet(int)"),
        QStringLiteral("Gef0001_::IstGleich(DatenBase*)"),
        QStringLiteral("Gef0001_::copy(DatenBase*, DatenBase*)"),
        QStringLiteral("Gef0001_::getFormatString(QString const&, bool*, unsigned long*)"),
        QStringLiteral("Gef0001_::initVars()"),
        QStringLiteral("Gef0001_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)"),
    };
    // Members written in the class body may be exported or kept inline.
    const QStringList inline_ = {
        QStringLiteral("Gef0001_::New()"),
        QStringLiteral("Gef0001_::ID() const"),
        QStringLiteral("Gef0001_::build()"),
        QStringLiteral("Gef0001_::FName()"),
        QStringLiteral("Gef0001_::operator!=(Gef0001_ const&) const"),
    };
    QSet<QString> erlaubt;
    for (const QString& m : pflicht + inline_) {
        erlaubt.insert(m);
        erlaubt.insert(QStringLiteral("non-virtual thunk to ") + m);
    }
    // What the toolchain exports for a class with virtual operations and
    // for the end of the module's data.
    const QStringList werkzeug = {QStringLiteral("typeinfo for Gef0001_"), QStringLiteral("typeinfo name for Gef0001_"),
                                  QStringLiteral("vtable for Gef0001_")};
    for (const QString& s : werkzeug + QStringList{QStringLiteral("__bss_start"), QStringLiteral("_edata"),
                                                   QStringLiteral("_end")})
        erlaubt.insert(s);
    erlaubt.insert(QStringLiteral("VEMO2_ExportFunction"));

    QStringList zuviel = (exportiert - erlaubt).values();
    zuviel.sort();
    EXPECT_TRUE(zuviel.isEmpty()) << "exported beyond the allowed list:\n  " << qPrintable(zuviel.join(QStringLiteral("\n  ")));
    QStringList fehlt;
    for (const QString& s : pflicht + werkzeug + QStringList{QStringLiteral("VEMO2_ExportFunction")})
        if (!exportiert.contains(s))
            fehlt << s;
    EXPECT_TRUE(fehlt.isEmpty()) << "not exported:\n  " << qPrintable(fehlt.join(QStringLiteral("\n  ")));
}

// The bundled example case loads and keeps what it holds.
TEST(Beispiel, TheBundledCaseLoads)
{
    const QString fall = QStringLiteral(GEF_TEST_DATA_DIR "/../../cases/beispiel.json");
    const Lauf r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0001_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef1_Name1 = Müller & Schmidt GbR")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef1_Strasse_Zusammengesetzt = Lindenallee 12a")));
}

// ---- dialogs in the window -------------------------------------------------------

namespace {
/// One dialog opened through `gefhost gui --open`: the object, the dialog
/// class expected, controls it must show ("id<TAB>kind<TAB>name"), and an
/// optional edit with the variable and value it must leave in the saved case.
struct FensterFall {
    const char* pfad;
    const char* dialog;
    QStringList steuerelemente;
    int editId;
    const char* text;
    const char* variable;
    const char* erwartet;
};

/// The variables of an object as the saved case holds them.
QJsonObject gespeicherteWerte(const QString& fall, const QString& pfad)
{
    const Lauf r = gefhost({QStringLiteral("show"), fall, pfad, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("vars")).toObject();
}

/// The number of distinct colours of a picture (0 when it cannot be read).
int farben(const QString& datei)
{
    QImage bild;
    if (!bild.load(datei))
        return 0;
    QSet<QRgb> gesehen;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2)
            gesehen.insert(bild.pixel(x, y));
    return gesehen.size();
}
} // namespace

TEST_F(Gefhost, DialogsOpenInTheWindowShowTheirControlsAndSaveAnEdit)
{
    // General data, the consent page and a partner list with three partners.
    for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0002_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_",
                             "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0060_",
                             "Gef_[M]\\Gef0008_", "Gef_[M]\\Gef0004_\\Gef0004a_{1}\\Gef0004b_"}) {
        const Lauf r = gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)});
        ASSERT_EQ(r.rc, 0) << pfad << qPrintable(r.err);
    }
    const QString partner2 = QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}");

    const FensterFall faelle[] = {
        {"Gef_[M]\\Gef0001_", "Gef0001", {"100\trsEdit\tgef1_Name1", "162\trsComboBox\tgef1_Einkunftsart"}, 100,
         "Muster KG", "gef1_Name1", "Muster KG"},
        {"Gef_[M]\\Gef0002_", "Gef0002", {"100\trsEdit\tgef2_Name", "105\trsCheckBox\tgef2_Mitwirkung"}, 100,
         "Schmidt", "gef2_Name", "Schmidt"},
        {"Gef_[M]\\Gef0004_", "Gef0004", {"925\trsListBox\tListBox1", "930\tQPushButton\tcommand930"}, 0, "", "",
         ""},
        {"Gef_[M]\\Gef0004_\\Gef0004a_{2}", "Gef0004a",
         {"105\trsEdit\tgef4a_Name", "121\trsComboBox\tgef4a_Bundesland", "120\trsComboBox\tgef4a_FA"}, 105,
         "Meier", "gef4a_Name", "Meier"},
        {"Gef_[M]\\Gef0060_", "Gef0060",
         {"125\trsCheckBox\tgef60_manuelleEingabe", "100\trsEdit\tgef60_start[0]", "101\trsComboBox\tgef60_art[0]",
          "200\trsTableView\tgef60_tabellenDaten"},
         0, "", "", ""},
        {"Gef_[M]\\Gef0008_", "Gef0008",
         {"100\trsRadioGroup\tgef8_Aufteilungsart", "107\trsEuroEdit\tgef8_InsgesamtGezeichnet",
          "925\trsListBox\tListBox1"},
         107, "100000", "gef8_InsgesamtGezeichnet", "100000.00"},
        {"Gef_[M]\\Gef0004_\\Gef0004a_{1}\\Gef0004b_", "Gef0004b",
         {"123\trsCheckBox\tgef4b_zeigeEinAustritt", "101\trsEdit\tgef4b_Eintrittsdatum",
          "102\trsEdit\tgef4b_Austrittsdatum"},
         0, "", "", ""},
    };
    for (const FensterFall& f : faelle) {
        SCOPED_TRACE(f.dialog);
        const QString bild = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(f.dialog)));
        QStringList args{QStringLiteral("gui"), fall, QStringLiteral("--open"), QString::fromLatin1(f.pfad)};
        if (f.editId != 0)
            args << QStringLiteral("--edit") << QStringLiteral("%1=%2").arg(f.editId).arg(QString::fromUtf8(f.text));
        args << QStringLiteral("--grab") << bild;
        const Lauf r = gefhost(args);
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        const QStringList zeilen = r.out.split(QLatin1Char('\n'));
        EXPECT_TRUE(zeilen.first().startsWith(QStringLiteral("dialog %1 ").arg(QLatin1String(f.dialog))))
            << qPrintable(zeilen.first());
        for (const QString& s : f.steuerelemente)
            EXPECT_TRUE(zeilen.contains(s)) << qPrintable(s) << "\n" << qPrintable(r.out);
        EXPECT_GT(farben(bild), 3) << "the picture of the dialog is blank";
        if (f.editId != 0) {
            EXPECT_EQ(gespeicherteWerte(fall, QString::fromLatin1(f.pfad)).value(QLatin1String(f.variable)).toString(),
                      QString::fromUtf8(f.erwartet));
        }
    }
    // Accepting the list kept the partners and their running numbers.
    EXPECT_EQ(gespeicherteWerte(fall, partner2).value(QStringLiteral("gef4a_laufendeNummer")).toInt(), 2);
    const Lauf liste = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_")});
    EXPECT_TRUE(liste.out.contains(QStringLiteral("Gef0004a_{3}"))) << qPrintable(liste.out);

    // A failed edit saves nothing; edits need an opened dialog.
    const QByteArray vorher = readAll(fall);
    EXPECT_EQ(gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), partner2, QStringLiteral("--edit"),
                       QStringLiteral("999=x")})
                  .rc,
              3);
    EXPECT_EQ(gefhost({QStringLiteral("gui"), fall, QStringLiteral("--edit"), QStringLiteral("105=x")}).rc, 2);
    EXPECT_EQ(gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), QStringLiteral("Gef_[M]\\Gibts_")}).rc,
              3);
    EXPECT_EQ(readAll(fall), vorher);
}

// The partnership's tax office: the host checks the tax number when the
// entries are confirmed (a bad one is refused, exit 3, nothing saved) and
// writes the office and the number into the head of the main form (ESt 1 B)
// and of the supplements.
TEST_F(Gefhost, TheTaxOfficeIsCheckedAndHeadsEveryPage)
{
    const QString fa = QStringLiteral("Gef_[M]\\Ad0031_");
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    for (const QString& pfad : {QStringLiteral("Gef_[M]\\Gef0001_"), fa, QStringLiteral("Gef_[M]\\Gef0004_"),
                                QStringLiteral("Gef_[M]\\Gef0004_"), QStringLiteral("Gef_[M]\\Gef0004_"), ge,
                                ge + QStringLiteral("\\GefGe01_")})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, ge + QStringLiteral("\\GefGe01_"),
                       QStringLiteral("gefge1_lfd_gewinn=1000")})
                  .rc,
              0);
    const QByteArray vorher = readAll(fall);
    // 57 318 04152: the check digit of 57 318 0415 is 1 (worked in
    // tests/facetta/test_finanzamtsdaten.cpp).
    Lauf r = gefhost({QStringLiteral("set"), fall, fa, QStringLiteral("ad31_Bundesland=6"),
                      QStringLiteral("ad31_FANr=2457"), QStringLiteral("ad31_Steuernummer=57 318 04152")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Die Prüfziffer der Steuernummer „57 318 04152“ stimmt nicht")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
    r = gefhost({QStringLiteral("set"), fall, fa, QStringLiteral("ad31_FANr=9999")});
    EXPECT_EQ(r.rc, 3) << "no such office";
    EXPECT_EQ(readAll(fall), vorher);

    r = gefhost({QStringLiteral("set"), fall, fa, QStringLiteral("ad31_FANr=2457"),
                 QStringLiteral("ad31_Finanzamt=Finanzamt Bremen"), QStringLiteral("ad31_Steuernummer=57/318/04151")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject werte = gespeicherteWerte(fall, fa);
    EXPECT_EQ(werte.value(QStringLiteral("ad31_Bundesland")).toInt(), 6) << "the state of the office chosen";
    EXPECT_EQ(werte.value(QStringLiteral("ad31_Steuernummer")).toString(), QStringLiteral("57/318/04151"));

    const QString out = dir.filePath(QStringLiteral("formulare"));
    ASSERT_EQ(gefhost({QStringLiteral("forms"), fall, out}).rc, 0);
    const auto felder = [&out](const char* datei) {
        return QJsonDocument::fromJson(readAll(out + QLatin1Char('/') + QLatin1String(datei)))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    };
    // Printed in Bremen's layout, whatever the separators entered.
    const QString stnr = QStringLiteral("57 318 04151");
    EXPECT_EQ(felder("GEF_01-1-3.json").value(QStringLiteral("finanzamt")).toString(), QStringLiteral("Finanzamt Bremen"));
    EXPECT_EQ(felder("GEF_01-1-3.json").value(QStringLiteral("steuernummer")).toString(), stnr);
    EXPECT_EQ(felder("FE1_01_GE-1-3.json").value(QStringLiteral("finanzamt")).toString(), QStringLiteral("Finanzamt Bremen"));
    EXPECT_EQ(felder("FE1_01_GE-1-3.json").value(QStringLiteral("steuernummer")).toString(), stnr);
    EXPECT_EQ(felder("FB_01-2-3.json").value(QStringLiteral("steuernummer")).toString(), stnr);
}

TEST_F(Gefhost, ProfitFormsAtTheirRootLinksWithSubFormsAndReactions)
{
    const QStringList knoten = {QStringLiteral("Gef_[M]\\Gef0040_[0](400)"), QStringLiteral("Gef_[M]\\Gef0040_[1](600)"),
                                QStringLiteral("Gef_[M]\\Gef0040_[2](500)")};
    for (const QString& k : knoten) {
        const Lauf r = gefhost({QStringLiteral("add"), fall, k});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out.trimmed(), k);
    }
    const QString ge = knoten.at(0);
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, ge + QStringLiteral("\\GefGe01_")}).rc, 0);
    const Lauf t = gefhost({QStringLiteral("add"), fall, ge + QStringLiteral("\\Gef0125_")});
    ASSERT_EQ(t.rc, 0) << qPrintable(t.err);
    EXPECT_EQ(t.out.trimmed(), ge + QStringLiteral("\\Gef0125_(40043)")) << "a Variante above 32767";
    EXPECT_FALSE(t.err.contains(QLatin1String("ASSERT"))) << "the new table has its Variante when opened: "
                                                           << qPrintable(t.err);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, ge + QStringLiteral("\\GefGe01_"),
                       QStringLiteral("gefge1_lfd_gewinn=10000")})
                  .rc,
              0);
    const Lauf s = gefhost({QStringLiteral("set"), fall, ge, QStringLiteral("gef40_man_gewinn_nach_schluessel=1"),
                            QStringLiteral("gef40_gewinn_nicht_nach_schluessel=1000")});
    ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
    const Lauf show = gefhost({QStringLiteral("show"), fall, ge, QStringLiteral("--json")});
    const QJsonObject vars = QJsonDocument::fromJson(show.out.toUtf8()).object().value(QStringLiteral("vars")).toObject();
    EXPECT_EQ(vars.value(QStringLiteral("vari")).toInt(), 400);
    EXPECT_EQ(vars.value(QStringLiteral("gef40_lfd_gewinn")).toVariant().toString(), QStringLiteral("10000.00"));
    EXPECT_EQ(vars.value(QStringLiteral("gef40_gewinn_nach_schluessel")).toVariant().toString(),
              QStringLiteral("9000.00"));
}

// A time-share table added under a profit form gets its variant from the
// form before it opens, so it builds its partner rows without an assertion.
TEST_F(Gefhost, AddHandsANewTableItsVariantBeforeItOpens)
{
    for (const char* pfad : {"Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_",
                             "Gef_[M]\\Gef0040_[0](400)"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    const Lauf r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0122_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0122_(4001)"));
    const QJsonObject vars = gespeicherteWerte(fall, r.out.trimmed());
    EXPECT_EQ(vars.value(QStringLiteral("vari")).toInt(), 4001);
    EXPECT_EQ(vars.value(QStringLiteral("m_ID")).toInt(), 400);
    EXPECT_EQ(vars.value(QStringLiteral("tabellenDaten")).toObject().value(QStringLiteral("rows")).toArray().size(), 2);
}

// cell: table cells entered through the object's dialog, with the form's
// reaction and the overall update; a refused entry saves nothing.
TEST_F(Gefhost, CellEntersTableCellsThroughTheDialog)
{
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    for (const QString& pfad : {QStringLiteral("Gef_[M]\\Gef0004_"), QStringLiteral("Gef_[M]\\Gef0004_"),
                                QStringLiteral("Gef_[M]\\Gef0004_"), ge, ge + QStringLiteral("\\Gef0122_")})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    const QString tabelle = ge + QStringLiteral("\\Gef0122_(4001)");
    Lauf r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"),
                      QStringLiteral("0,2=1000,50"), QStringLiteral("1,2=250")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(gespeicherteWerte(fall, ge).value(QStringLiteral("gef40_verguetungen")).toString(),
              QStringLiteral("1250.50"));
    EXPECT_EQ(gespeicherteWerte(fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}"))
                  .value(QStringLiteral("gef122_Verguetung1_GE"))
                  .toString(),
              QStringLiteral("1000.50"))
        << "the partner carries its row's amount";

    const QByteArray vorher = readAll(fall);
    struct Fall {
        QStringList args;
        int rc;
    };
    const QStringList kopf{QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten")};
    const Fall faelle[] = {
        {kopf + QStringList{QStringLiteral("0;2=1")}, 2},
        {kopf + QStringList{QStringLiteral("0,2")}, 2},
        {kopf, 2},
        {kopf + QStringList{QStringLiteral("0,2=5"), QStringLiteral("7,2=1")}, 3},
        {kopf + QStringList{QStringLiteral("0,2=viel")}, 3},
        {{QStringLiteral("cell"), fall, tabelle, QStringLiteral("gibtEsNicht"), QStringLiteral("0,2=1")}, 3},
        {{QStringLiteral("cell"), fall, ge + QStringLiteral("\\Gef0123_"), QStringLiteral("tabellenDaten"),
          QStringLiteral("0,2=1")},
         3},
    };
    for (const Fall& f : faelle) {
        r = gefhost(f.args);
        EXPECT_EQ(r.rc, f.rc) << qPrintable(f.args.join(' ')) << ": " << qPrintable(r.err);
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << qPrintable(f.args.join(' '));
        EXPECT_EQ(readAll(fall), vorher) << qPrintable(f.args.join(' '));
    }
}

// Amounts the German way in set and cell alike: "240.000,00" and
// "240000,00" are 240,000.00, a plain "240000.00" too; "240.000" (or
// "1.500" in a cell) could be either and is refused, naming both readings.
TEST_F(Gefhost, AmountsAreReadTheGermanWayAndAnAmbiguousOneIsRefused)
{
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    const QString lfd = ge + QStringLiteral("\\GefGe01_");
    for (const QString& pfad : {QStringLiteral("Gef_[M]\\Gef0004_"), QStringLiteral("Gef_[M]\\Gef0004_"),
                                QStringLiteral("Gef_[M]\\Gef0004_"), ge, lfd, ge + QStringLiteral("\\Gef0122_")})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    const QString tabelle = ge + QStringLiteral("\\Gef0122_(4001)");
    struct Betrag {
        const char* text;
        const char* gespeichert;
    };
    for (const Betrag& b : {Betrag{"240.000,00", "240000.00"}, Betrag{"240000,00", "240000.00"},
                            Betrag{"240000.00", "240000.00"}, Betrag{"1.234.567,89", "1234567.89"}}) {
        SCOPED_TRACE(b.text);
        const Lauf r = gefhost({QStringLiteral("set"), fall, lfd,
                                QStringLiteral("gefge1_lfd_gewinn=%1").arg(QLatin1String(b.text))});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(gespeicherteWerte(fall, lfd).value(QStringLiteral("gefge1_lfd_gewinn")).toString(),
                  QLatin1String(b.gespeichert));
    }
    Lauf r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"),
                      QStringLiteral("0,2=1.500,00"), QStringLiteral("1,2=1500.5")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // 1,500.00 + 1,500.50
    EXPECT_EQ(gespeicherteWerte(fall, ge).value(QStringLiteral("gef40_verguetungen")).toString(),
              QStringLiteral("3000.50"));

    const QByteArray vorher = readAll(fall);
    r = gefhost({QStringLiteral("set"), fall, lfd, QStringLiteral("gefge1_lfd_gewinn=240.000")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("„240.000“ ist mehrdeutig: 240.000,00 oder 240,00?"))) << qPrintable(r.err);
    r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"), QStringLiteral("0,2=1.500")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("1.500,00 oder 1,50?"))) << qPrintable(r.err);
    r = gefhost({QStringLiteral("set"), fall, lfd, QStringLiteral("gefge1_lfd_gewinn=24.00.00")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_EQ(readAll(fall), vorher);
}

namespace {
/// The partners of `calc --json` on a case.
QJsonArray beteiligte(const QString& fall)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("beteiligte")).toArray();
}

/// Each partner's amount of a kind in "summen" or "zuzurechnen" (or, with
/// no kind, the partner's value `teil` itself), joined by blanks.
std::string betraege(const QJsonArray& bet, const char* teil, const char* art)
{
    QStringList out;
    for (const QJsonValue& b : bet) {
        const QJsonValue v = b.toObject().value(QLatin1String(teil));
        out << (art ? v.toObject().value(QLatin1String(art)) : v).toString();
    }
    return out.join(QLatin1Char(' ')).toStdString();
}

const QString kGewerbe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

/// A trade partnership of `partner` partners with equal shares, the current
/// profit `gewinn` and the tables named (e.g. "Gef0122_"), all still empty.
void gewerbebetrieb(const QString& fall, int partner, const char* gewinn, const QStringList& tabellen)
{
    QStringList pfade;
    for (int i = 0; i <= partner; ++i) // the first add makes the list
        pfade << QStringLiteral("Gef_[M]\\Gef0004_");
    pfade << kGewerbe << kGewerbe + QStringLiteral("\\GefGe01_");
    for (const QString& t : tabellen)
        pfade << kGewerbe + QLatin1Char('\\') + t;
    for (const QString& pfad : qAsConst(pfade))
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    const Lauf r = gefhost({QStringLiteral("set"), fall, kGewerbe + QStringLiteral("\\GefGe01_"),
                            QStringLiteral("gefge1_lfd_gewinn=%1").arg(QLatin1String(gewinn))});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
}
} // namespace

// A time-share table removed takes its amounts out of the figures: the
// owner reads it as empty and the overall update runs. Two partners with
// equal shares, trade profit 10,000.00, special remunerations 1,000.00 for
// the first, special business expenses 500.00 for the second:
//   with the remunerations: (10,000 − 1,000) / 2 = 4,500 each;
//     attributable 4,500 + 1,000 = 5,500 and 4,500 − 500 = 4,000
//   without them: 10,000 / 2 = 5,000 each; attributable 5,000 and 4,500.
TEST_F(Gefhost, RemovingATimeShareTableTakesItsAmountsOutOfTheFigures)
{
    ASSERT_NO_FATAL_FAILURE(gewerbebetrieb(fall, 2, "10.000,00", {QStringLiteral("Gef0122_"), QStringLiteral("Gef0125_")}));
    const QString ge = kGewerbe;
    const QString verguetungen = ge + QStringLiteral("\\Gef0122_(4001)");
    ASSERT_EQ(gefhost({QStringLiteral("cell"), fall, verguetungen, QStringLiteral("tabellenDaten"),
                       QStringLiteral("0,2=1000")})
                  .rc,
              0);
    ASSERT_EQ(gefhost({QStringLiteral("cell"), fall, ge + QStringLiteral("\\Gef0125_(40043)"),
                       QStringLiteral("tabellenDaten"), QStringLiteral("1,2=500")})
                  .rc,
              0);
    QJsonArray bet = beteiligte(fall);
    EXPECT_EQ(betraege(bet, "summen", "GE"), "4500.00 4500.00");
    EXPECT_EQ(betraege(bet, "zuzurechnen", "GE"), "5500.00 4000.00");

    const Lauf r = gefhost({QStringLiteral("remove"), fall, verguetungen});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(gespeicherteWerte(fall, ge).value(QStringLiteral("gef40_verguetungen")).toString(),
              QStringLiteral("0.00"));
    bet = beteiligte(fall);
    EXPECT_EQ(betraege(bet, "summen", "GE"), "5000.00 5000.00");
    EXPECT_EQ(betraege(bet, "zuzurechnen", "GE"), "5000.00 4500.00");
}

// The number and name columns of a per-partner table are laid by the row
// builder: an entry there is refused and saves nothing. Three partners with
// equal shares, trade profit 240,000.00, special business expenses
// 1,000.00 (first) and 500.00 (third): 80,000 each, attributable 79,000,
// 80,000 and 79,500, together 240,000 − 1,500 = 238,500.00.
TEST_F(Gefhost, TheNumberAndNameOfAPartnersRowCannotBeEntered)
{
    ASSERT_NO_FATAL_FAILURE(gewerbebetrieb(fall, 3, "240.000,00", {QStringLiteral("Gef0125_")}));
    const QString ge = kGewerbe;
    const QString ausgaben = ge + QStringLiteral("\\Gef0125_(40043)");
    ASSERT_EQ(gefhost({QStringLiteral("cell"), fall, ausgaben, QStringLiteral("tabellenDaten"),
                       QStringLiteral("0,2=1.000,00"), QStringLiteral("2,2=500,00")})
                  .rc,
              0);
    const QByteArray vorher = readAll(fall);
    for (const char* eintrag : {"2,0=1", "0,1=Jemand"}) {
        const Lauf r = gefhost({QStringLiteral("cell"), fall, ausgaben, QStringLiteral("tabellenDaten"),
                                QString::fromLatin1(eintrag)});
        EXPECT_EQ(r.rc, 3) << eintrag;
        EXPECT_TRUE(r.err.contains(QStringLiteral("kann nicht bearbeitet werden"))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher) << eintrag;
    }
    // A time-share part is the table's own figure: an entry there is put
    // back by the recalculation and refused as well.
    // Also where cells follow it in the same line: the one update after the
    // line's entries puts it back.
    for (const QStringList& eintraege : {QStringList{QStringLiteral("0,3=5")},
                                         QStringList{QStringLiteral("0,3=5"), QStringLiteral("2,2=700,00")}}) {
        const Lauf r = gefhost(QStringList{QStringLiteral("cell"), fall, ausgaben, QStringLiteral("tabellenDaten")} +
                               eintraege);
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("tabellenDaten[0,3]: Der Dialog hat die Eingabe nicht übernommen; "
                                                  "der Wert ist jetzt „0,00“.")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    const QJsonArray bet = beteiligte(fall);
    ASSERT_EQ(bet.size(), 3);
    EXPECT_EQ(betraege(bet, "zuzurechnen", "GE"), "79000.00 80000.00 79500.00");
}

// remove names one object: a path beyond the index range names none, and
// the declaration's root is never removed.
TEST_F(Gefhost, RemoveRefusesTheRootAndAnIndexBeyondItsRange)
{
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0](400)")}).rc, 0);
    const QByteArray vorher = readAll(fall);
    for (const char* pfad : {"Gef_[M]\\Gef0040_[99999999999]", "Gef_[M]\\Gef0040_[4294967296](400)", "Gef_[M]"}) {
        const Lauf r = gefhost({QStringLiteral("remove"), fall, QString::fromLatin1(pfad)});
        EXPECT_EQ(r.rc, 3) << pfad;
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << pfad;
        EXPECT_EQ(readAll(fall), vorher) << pfad;
    }
    EXPECT_EQ(gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0](400)")}).rc, 0);
}

// Every key the share-period dialog takes can be entered headless: cell
// enters the key and its values in one command, as a user fills the fields
// before pressing OK, and the dialog's OK check decides. Three partners,
// one share period; the share is value / sum of the column (the last
// partner takes the rest to 1):
//   100 equal shares       1/3, 1/3 → 0.33333333 each, rest 0.33333334
//   101 fractions 1, 2, 3  1/6 = 0.16666667, 2/6 = 0.33333333, rest 0.5
//   102 percent 50, 30, 20 0.5, 0.3, 0.2
//   103 capital 60,000.00, 30,000.00, 10,000.00 of 100,000.00: 0.6, 0.3, 0.1
//   104 capital 1, 1, 2 of 4: 0.25, 0.25, 0.5
TEST_F(Gefhost, EveryShareKeyOfThePeriodDialogCanBeEnteredHeadless)
{
    for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_",
                             "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0060_"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    const QString anteile = QStringLiteral("Gef_[M]\\Gef0060_");
    const QStringList kopf{QStringLiteral("cell"), fall, anteile, QStringLiteral("gef60_tabellenDaten"),
                           QStringLiteral("--yes")};
    struct Schluessel {
        QStringList eintraege;
        const char* erwartet;
    };
    const Schluessel faelle[] = {
        {{"gef60_art[0]=101", "0,0=1", "1,0=2", "2,0=3"}, "0.16666667 0.33333333 0.50000000"},
        {{"gef60_art[0]=102", "0,0=50", "1,0=30", "2,0=20"}, "0.50000000 0.30000000 0.20000000"},
        {{"gef60_art[0]=103", "0,0=60.000,00", "1,0=30000", "2,0=10000,00"}, "0.60000000 0.30000000 0.10000000"},
        {{"gef60_art[0]=104", "0,0=1", "1,0=1", "2,0=2"}, "0.25000000 0.25000000 0.50000000"},
        {{"gef60_art[0]=100"}, "0.33333333 0.33333333 0.33333334"},
    };
    for (const Schluessel& f : faelle) {
        SCOPED_TRACE(qPrintable(f.eintraege.first()));
        const Lauf r = gefhost(kopf + f.eintraege);
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(betraege(beteiligte(fall), "anteil", nullptr), f.erwartet);
    }

    // Percentages that do not make 100, or a percentage key without its
    // values, are refused by the OK check and save nothing.
    const QByteArray vorher = readAll(fall);
    Lauf r = gefhost(kopf + QStringList{"gef60_art[0]=102", "0,0=50", "1,0=30", "2,0=10"});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Die Summe der Prozente ergibt weniger als 100."))) << qPrintable(r.err);
    r = gefhost({QStringLiteral("set"), fall, anteile, QStringLiteral("gef60_art[0]=102"), QStringLiteral("--yes")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_EQ(readAll(fall), vorher);

    // Shares entered by hand: the general data switch to the deviating
    // distribution, then the result column (12) takes the shares.
    r = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0001_"), QStringLiteral("gef1_VerteilungsArt=143"),
                 QStringLiteral("--yes")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost(kopf + QStringList{"0,12=0,25", "1,12=0,25", "2,12=0,5"});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(betraege(beteiligte(fall), "anteil", nullptr), "0.25000000 0.25000000 0.50000000");
}

// Texts take tab and line break, no other control character: set refuses
// an escape sequence, show prints tab and line break escaped, and a case
// file whose text holds one is refused naming the place, its message
// escaped, so that no case can drive the terminal or reach the pages with
// it.
TEST_F(Gefhost, ControlCharactersAreRefusedInTextsAndEscapedWhenShown)
{
    const QString allg = QStringLiteral("Gef_[M]\\Gef0001_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, allg}).rc, 0);
    const QByteArray vorher = readAll(fall);
    for (const QString& text : {QStringLiteral("Muster\x1b[2J KG"), QStringLiteral("Muster\rKG"),
                                QStringLiteral("Muster") + QChar(0x9b) + QStringLiteral("31m")}) {
        const Lauf r = gefhost({QStringLiteral("set"), fall, allg, QStringLiteral("gef1_Name1=") + text});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("control character"))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    Lauf r = gefhost({QStringLiteral("set"), fall, allg, QStringLiteral("gef1_Name1=Muster\tKG\nBremen")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(gespeicherteWerte(fall, allg).value(QStringLiteral("gef1_Name1")).toString(),
              QStringLiteral("Muster\tKG\nBremen"));
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, allg}).out.contains(QStringLiteral("gef1_Name1 = Muster\\tKG\\nBremen")));

    // A text that came into the file by another way is refused at the load.
    QByteArray datei = readAll(fall);
    ASSERT_TRUE(datei.contains("Muster\\tKG\\nBremen"));
    datei.replace("Muster\\tKG\\nBremen", "Muster\\u001b[2JKG\\u0007");
    ASSERT_TRUE(writeAll(fall, datei));
    r = gefhost({QStringLiteral("show"), fall, allg});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("at modules[0]/links/Gef0001_Ptr/vars/gef1_Name1: text holds the control "
                                              "character U+001b at character 7")))
        << qPrintable(r.err);
    EXPECT_FALSE(r.out.contains(QChar(0x1b)) || r.err.contains(QChar(0x1b)));
}

// A refusal says what was refused and why: a choice lists what it takes
// (and where a value it does not offer belongs), a computed field that it
// is computed and from what, a second object at a link that it exists.
TEST_F(Gefhost, RefusalsSayWhy)
{
    const QString kg = dir.filePath(QStringLiteral("kg.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json"), kg));
    const QByteArray vorher = readAll(kg);
    struct Fall {
        QStringList args;
        const char* grund;
    };
    const Fall faelle[] = {
        {{QStringLiteral("set"), kg, QStringLiteral("Gef_[M]\\Gef0001_"),
          QStringLiteral("gef1_Einkunftsart=Vermietung und Verpachtung")},
         "Erlaubt: „Gewerbebetrieb“, „Selbständige Arbeit“, „Land- und Forstwirtschaft“. Die Einkunftsart gilt für "
         "einen Betrieb. Eine Gemeinschaft mit Einkünften aus Vermietung und Verpachtung erfasst diese im Formular "
         "„Einkünfte aus Vermietung und Verpachtung“"},
        {{QStringLiteral("set"), kg, QStringLiteral("Gef_[M]\\Gef0040_[0](400)"),
          QStringLiteral("gef40_zu_verteilender_gewinn=5")},
         "Der Wert dieses Feldes wird aus anderen Angaben berechnet. Er ist der laufende Gewinn abzüglich der "
         "Sondervergütungen."},
        // Refused as well where a field follows it in the same line: the
        // update after the line's entries puts it back.
        {{QStringLiteral("set"), kg, QStringLiteral("Gef_[M]\\Gef0040_[0](400)"),
          QStringLiteral("gef40_zu_verteilender_gewinn=5"), QStringLiteral("gef40_hat_Zinsschranke=1")},
         "gef40_zu_verteilender_gewinn: Der Dialog hat die Eingabe nicht übernommen; der Wert ist jetzt „148800,00“. "
         "Der Wert dieses Feldes wird aus anderen Angaben berechnet."},
        {{QStringLiteral("add"), kg, QStringLiteral("Gef_[M]\\Gef0001_")},
         "„Gef_[M]\\Gef0001_“ gibt es schon, und es ist keine Liste"},
    };
    for (const Fall& f : faelle) {
        const Lauf r = gefhost(f.args);
        EXPECT_EQ(r.rc, 3) << qPrintable(f.args.join(QLatin1Char(' ')));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.grund))) << qPrintable(r.err);
        EXPECT_EQ(readAll(kg), vorher);
    }
}

// A text longer than its field holds is refused, naming the field's
// length, rather than cut (the text field of the dialog holds 32,767
// characters).
TEST_F(Gefhost, ATextLongerThanItsFieldIsRefusedNotCut)
{
    const QString allg = QStringLiteral("Gef_[M]\\Gef0001_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, allg}).rc, 0);
    const QByteArray vorher = readAll(fall);
    const Lauf r = gefhost({QStringLiteral("set"), fall, allg, QStringLiteral("gef1_Name1=") + QString(32768, QLatin1Char('x'))});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("höchstens 32767 Zeichen auf, der Text hat 32768"))) << qPrintable(r.err.left(300));
    EXPECT_EQ(readAll(fall), vorher);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, allg, QStringLiteral("gef1_Name1=") + QString(32767, QLatin1Char('x'))}).rc, 0);
}

// The messages on standard error carry names and paths from the command
// line and the case file with their control characters escaped, so that
// neither can set the terminal's title or clear its screen.
TEST_F(Gefhost, MessagesEscapeTheControlCharactersOfNamesAndPaths)
{
    const QString allg = QStringLiteral("Gef_[M]\\Gef0001_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, allg}).rc, 0);
    const QString boese = QStringLiteral("\x1b]0;TITEL\x07\x1b[2J");
    QByteArray datei = readAll(fall);
    ASSERT_TRUE(datei.contains("\"gef1_Vertragsunterlagen\""));
    QByteArray beschaedigt = datei;
    beschaedigt.replace("\"gef1_Vertragsunterlagen\"", "\"gef1_Vertrag\\u001b]0;TITEL\\u0007\"");
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.json"));
    ASSERT_TRUE(writeAll(kaputt, beschaedigt));
    const QList<QStringList> laeufe = {
        {QStringLiteral("vars"), fall, allg + boese},
        {QStringLiteral("set"), fall, allg, boese + QStringLiteral("=1")},
        {QStringLiteral("show"), kaputt},
    };
    for (const QStringList& args : laeufe) {
        const Lauf r = gefhost(args);
        EXPECT_EQ(r.rc, 3) << qPrintable(args.first());
        EXPECT_TRUE(r.err.contains(QStringLiteral("\\x1b"))) << qPrintable(r.err);
        for (const QChar ch : r.err)
            EXPECT_TRUE(ch.unicode() >= 0x20 || ch == QLatin1Char('\n') || ch == QLatin1Char('\t'))
                << args.first().toStdString() << ": control character " << ch.unicode();
    }
    EXPECT_EQ(readAll(fall), datei);
}

// gui: the help needs no display; without one the window says so (exit
// 2); a dialog that refuses its edit or its OK exits 3 and saves nothing,
// and its boxes are printed with their answers.
TEST_F(Gefhost, GuiNeedsADisplayOnlyForTheWindowAndRefusalsExitThree)
{
    QProcessEnvironment ohneBildschirm = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ohneBildschirm.remove(QLatin1String(n));
    Lauf r = gefhost({QStringLiteral("gui"), QStringLiteral("--help")}, &ohneBildschirm);
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage: gefhost gui CASE"))) << qPrintable(r.out);
    for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_",
                             "Gef_[M]\\Gef0008_", "Gef_[M]\\Gef0060_"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    const QByteArray vorher = readAll(fall);
    r = gefhost({QStringLiteral("gui"), fall}, &ohneBildschirm);
    EXPECT_EQ(r.rc, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("gui needs a display"))) << qPrintable(r.err);

    // Subscribed capital as the key with a total the partners' shares do
    // not reach: OK is refused.
    r = gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), QStringLiteral("Gef_[M]\\Gef0008_"),
                 QStringLiteral("--edit"), QStringLiteral("100=103"), QStringLiteral("--edit"),
                 QStringLiteral("107=100000")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Achtung: Das Gesamtkapital ist größer als die Summe der Anteile")))
        << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("not closed with OK")));
    // A percentage key asks first; answered No, the key goes back.
    r = gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), QStringLiteral("Gef_[M]\\Gef0060_"),
                 QStringLiteral("--edit"), QStringLiteral("101=102")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Möchten Sie fortfahren? [Nein]"))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("control 101: Der Dialog hat die Eingabe nicht übernommen")));
    EXPECT_EQ(readAll(fall), vorher);
}

// calc: the partners' figures after the overall update, as text or JSON;
// the case file changes only with --save.
TEST_F(Gefhost, CalcShowsThePartnersAndSavesOnlyWhenAsked)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    Lauf r = gefhost({QStringLiteral("set"), fall, liste + QStringLiteral("\\Gef0004a_{2}"),
                      QStringLiteral("gef4a_Name=Öztürk"), QStringLiteral("gef4a_Vorname=Ada"), QStringLiteral("--no-dialog")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QByteArray vorher = readAll(fall);

    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray bet = o.value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(bet.size(), 3);
    const QJsonObject zweiter = bet.at(1).toObject();
    EXPECT_EQ(zweiter.value(QStringLiteral("name")).toString(), QStringLiteral("Ada Öztürk")) << "the list-box name";
    EXPECT_EQ(zweiter.value(QStringLiteral("laufendeNummer")).toInt(), 2);
    EXPECT_EQ(zweiter.value(QStringLiteral("anteil")).toString(), QStringLiteral("0.33333333"));
    EXPECT_EQ(zweiter.value(QStringLiteral("summen")).toObject().value(QStringLiteral("gesamt")).toString(),
              QStringLiteral("0.00"));
    EXPECT_TRUE(o.value(QStringLiteral("einkuenfte")).isArray());
    EXPECT_EQ(readAll(fall), vorher) << "calc without --save leaves the case file alone";

    r = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 Ada Öztürk  Anteil 0.33333333"))) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains(QStringLiteral("\nEinkünfte:"))) << "no heading without income items";

    // A trade profit, distributed among the three partners to the cent.
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0]")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, r.out.trimmed(), QStringLiteral("gef40_lfd_gewinn=100.00"),
                       QStringLiteral("--no-dialog")})
                  .rc,
              0);
    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // 100.00 × 1/3 = 33.3333 each: 33.33 and 33.33 with the carried rest
    // 0.0033 + 0.0033, the third 33.3333 + 0.0067 = 33.34; sum 100.00.
    const QJsonArray mitGewinn =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(mitGewinn.size(), 3);
    const char* const handel[3] = {"33.33", "33.33", "33.34"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject b = mitGewinn.at(i).toObject();
        EXPECT_EQ(b.value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(handel[i]))
            << i;
        EXPECT_EQ(b.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(handel[i]))
            << i;
    }

    EXPECT_EQ(gefhost({QStringLiteral("calc"), fall, QStringLiteral("--sav")}).rc, 2);
    EXPECT_EQ(gefhost({QStringLiteral("calc"), dir.filePath(QStringLiteral("fehlt.json"))}).rc, 3);
    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(gefhost({QStringLiteral("show"), fall}).rc, 0);
}

// ---- the pages and the overview of the bundled cases ------------------------

namespace {
/// One bundled case file (its path in the repository, without ".json") with
/// its output mode; the expectations are
/// tests/data/app/<name>.formulare.json (every page of the run, keyed by its
/// file name, in the index's order) and, with `uebersicht`,
/// <name>.uebersicht.txt. Setting GEF_UPDATE_EXPECTED=1 writes them anew
/// from the current output.
struct Ausgabefall {
    const char* fall;
    const char* name;
    bool est1d;
    bool uebersicht;
};

const Ausgabefall kAusgabefaelle[] = {
    {"cases/beispiel", "beispiel", false, true},
    {"cases/beispiel", "beispiel.est1d", true, false},
    {"examples/beispiel-kg", "beispiel-kg", false, true},
};

QByteArray seitenDerAusgabe(const QString& dir)
{
    const QJsonObject index = QJsonDocument::fromJson(readAll(dir + QStringLiteral("/index.json"))).object();
    QByteArray out = "{\n";
    const QJsonArray seiten = index.value(QStringLiteral("pages")).toArray();
    for (int i = 0; i < seiten.size(); ++i) {
        const QString datei = seiten.at(i).toObject().value(QStringLiteral("file")).toString();
        // The page as written: its fields in the declared order.
        QByteArray text = readAll(dir + QLatin1Char('/') + datei).trimmed();
        text.replace("\n", "\n  ");
        out += "  \"" + datei.toUtf8() + "\": " + text + (i + 1 < seiten.size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

void vergleiche(const QString& erwartetPfad, const QByteArray& ist)
{
    if (qgetenv("GEF_UPDATE_EXPECTED") == "1") {
        QFile f(erwartetPfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(erwartetPfad);
        f.write(ist);
        return;
    }
    const QByteArray erwartet = readAll(erwartetPfad);
    ASSERT_FALSE(erwartet.isEmpty()) << "missing expectation " << qPrintable(erwartetPfad);
    EXPECT_EQ(QString::fromUtf8(ist).toStdString(), QString::fromUtf8(erwartet).toStdString())
        << qPrintable(erwartetPfad);
}
} // namespace

TEST(Ausgabe, PagesAndOverviewOfTheBundledCases)
{
    for (const Ausgabefall& a : kAusgabefaelle) {
        SCOPED_TRACE(a.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString fall = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../%1.json").arg(QLatin1String(a.fall)), fall));
        const QString seiten = dir.filePath(QStringLiteral("formulare"));
        QStringList args{QStringLiteral("forms"), fall, seiten};
        if (a.est1d)
            args << QStringLiteral("--est1d");
        const Lauf f = gefhost(args);
        ASSERT_EQ(f.rc, 0) << qPrintable(f.err);
        const QString daten = QStringLiteral(GEF_TEST_DATA_DIR "/app/%1").arg(QLatin1String(a.name));
        vergleiche(daten + QStringLiteral(".formulare.json"), seitenDerAusgabe(seiten));
        if (!a.uebersicht)
            continue;

        const QString text = dir.filePath(QStringLiteral("uebersicht.txt"));
        const Lauf p = gefhost({QStringLiteral("print"), fall, text});
        ASSERT_EQ(p.rc, 0) << qPrintable(p.err);
        vergleiche(daten + QStringLiteral(".uebersicht.txt"), readAll(text));
        const QString pdf = dir.filePath(QStringLiteral("uebersicht.pdf"));
        const Lauf q = gefhost({QStringLiteral("print"), fall, pdf});
        ASSERT_EQ(q.rc, 0) << qPrintable(q.err);
        EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
    }
}

// forms CASE OUT.pdf, the check print: the bundled example's run fills
// thirteen pages (main form pages 1 and 2; FB 1 and FB 2 for each of the
// four partners; FE 1 for the trade income; FE 5; the general attachments),
// each on a PDF page of its own with "Seite n von 13" and its title in the
// form's words. Every field stands by its German caption, with its form
// line where the page writer knows it; amounts in German notation, shares as
// reduced fractions; the FE 1 partner columns side by side, headed by the
// partners' names. A run that fills no page writes nothing (exit 3), an
// unwritable target fails (exit 1).
TEST(Ausgabe, TheFormsOfTheBundledExampleAsOnePdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json"), fall));
    const QString pdf = dir.filePath(QStringLiteral("formulare.pdf"));
    Lauf r = gefhost({QStringLiteral("forms"), fall, pdf});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), pdf);
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
    const QStringList seiten = pdfSeiten(pdf, true);
    if (seiten.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the pages are not checked";
    ASSERT_EQ(seiten.size(), 13);
    for (int i = 0; i < seiten.size(); ++i)
        EXPECT_TRUE(seiten.at(i).contains(QStringLiteral("Seite %1 von 13").arg(i + 1))) << i;
    const auto feld = [](const QString& seite, const QString& muster) {
        return seite.contains(QRegularExpression(QStringLiteral("\\n") + muster + QStringLiteral("\\s*\\n")));
    };
    const QString& gef01 = seiten.at(0);
    EXPECT_TRUE(gef01.startsWith(QStringLiteral("Erklärung zur gesonderten und einheitlichen Feststellung (ESt 1 B), Seite 1\n")))
        << qPrintable(gef01);
    EXPECT_TRUE(feld(gef01, QStringLiteral(" +Finanzamt +Finanzamt Bremen"))) << qPrintable(gef01);
    EXPECT_TRUE(feld(gef01, QStringLiteral(" +Steuernummer +57 318 04151")));
    EXPECT_TRUE(feld(gef01, QStringLiteral(" +Zustimmung zur Empfangsvollmacht liegt vor +ja")));
    const QString& fb1 = seiten.at(2);
    EXPECT_TRUE(fb1.startsWith(QStringLiteral("Anlage FB Nr. 1, Seite 1\n"))) << qPrintable(fb1);
    // Berger holds 3/6 = 1/2 in the first half and 3/7 from 1 July, when
    // Kröger's sixth has gone and Dittmer's two sevenths have come.
    EXPECT_TRUE(feld(fb1, QStringLiteral(" +Anteil 1 am Gewinn / Verlust +1/2 ab 01\\.01\\.2015"))) << qPrintable(fb1);
    EXPECT_TRUE(feld(fb1, QStringLiteral(" +Anteil 2 am Gewinn / Verlust +3/7 ab 01\\.07\\.2015")));
    EXPECT_TRUE(feld(fb1, QStringLiteral(" +Die Beteiligung gehört zum Privatvermögen +ja")));
    const QString& fb3 = seiten.at(4);
    EXPECT_TRUE(fb3.startsWith(QStringLiteral("Anlage FB Nr. 3, Seite 1\n"))) << qPrintable(fb3);
    EXPECT_TRUE(feld(fb3, QStringLiteral(" +Name +Kröger")));
    EXPECT_TRUE(feld(fb3, QStringLiteral(" +Austritt am +30\\.06\\.2015")));
    EXPECT_TRUE(feld(fb3, QStringLiteral(" +Anteil 1 am Gewinn / Verlust +1/6 ab 01\\.01\\.2015")));

    const QString& fe1 = seiten.at(10);
    EXPECT_TRUE(fe1.startsWith(QStringLiteral("Anlage FE 1 Nr. 1 – Gewerbebetrieb\n"))) << qPrintable(fe1);
    // The columns side by side: the partnership's total, then the four
    // partners by name (a name may take two lines of its column) and number.
    EXPECT_TRUE(fe1.contains(QRegularExpression(QStringLiteral("\\n *Zeile +Bezeichnung +Insgesamt +Klaus +Ines Albers +Tobias +Maren\\s*\\n"))))
        << qPrintable(fe1);
    for (const char* name : {"Berger", "Albers", "Kröger", "Dittmer"})
        EXPECT_TRUE(fe1.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(feld(fe1, QStringLiteral(" +Lfd\\. Nr\\. lt\\. Anlage FB +1 +2 +3 +4")));
    // 148,800.00 by the key: Berger 69,042.03, Albers 46,028.02, Kröger
    // 12,298.08, Dittmer 21,431.87 (TheKgScriptBuildsTheCaseWhoseFiguresWereWorkedByHand).
    EXPECT_TRUE(feld(fe1, QStringLiteral(" +Laufender Gewinn / Verlust nach +148\\.800,00 +69\\.042,03 +46\\.028,02 +12\\.298,08 "
                                         "+21\\.431,87\\n +Schlüssel zu verteilen")))
        << qPrintable(fe1);
    // The remunerations entered (examples/beispiel-kg.sh): Berger 24,000.00,
    // Albers 6,000.00, Kröger 1,200.00, together 31,200.00; the special
    // business expenses 3,450.00, 1,830.40 and 612.35, together 5,892.75.
    EXPECT_TRUE(feld(fe1, QStringLiteral(" +Sondervergütungen +31\\.200,00 +24\\.000,00 +6\\.000,00 +1\\.200,00")));
    EXPECT_TRUE(feld(fe1, QStringLiteral(" +Sonderbetriebseinnahmen +-5\\.892,75 +-3\\.450,00 +-1\\.830,40 +-612,35"
                                         "\\n +abzüglich")));
    EXPECT_TRUE(fe1.contains(QStringLiteral("Verteilung nach dem")));
    EXPECT_TRUE(fe1.contains(QStringLiteral("Beteiligtenverzeichnis des Laufs")));
    EXPECT_TRUE(seiten.at(11).startsWith(QStringLiteral("Anlage FE 5 Nr. 1\n"))) << qPrintable(seiten.at(11));
    EXPECT_TRUE(seiten.at(12).startsWith(QStringLiteral("Allgemeine Anlagen\n")));
    // No field by its internal name, no value of 0 where the form is blank.
    for (const QString& seite : seiten)
        for (const char* intern : {"lfdGewinnNachSchluessel", "beteiligter", "betriebsart", "kennzeichenSchluesselverteilung",
                                   "Beteiligtenspalte", "laufendeNummer", "anteilZaehler", "Seitenzaehler"})
            EXPECT_FALSE(seite.contains(QLatin1String(intern))) << intern;
    EXPECT_FALSE(fb1.contains(QStringLiteral("Art des Betriebs"))) << "its key 0 stands for none";

    // The other mode's pages go the same way.
    const QString klein = dir.filePath(QStringLiteral("klein.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../cases/beispiel.json"), klein));
    const QString est1d = dir.filePath(QStringLiteral("est1d.PDF"));
    r = gefhost({QStringLiteral("forms"), klein, est1d, QStringLiteral("--est1d")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QStringList est1dSeiten = pdfSeiten(est1d, true);
    ASSERT_FALSE(est1dSeiten.isEmpty());
    EXPECT_TRUE(est1dSeiten.first().startsWith(QStringLiteral("Erklärung zur gesonderten Feststellung (ESt 1 D), Seite 1")))
        << qPrintable(est1dSeiten.first());
    EXPECT_TRUE(feld(est1dSeiten.first(), QStringLiteral(" +Finanzamt +Finanzamt Köln-Altstadt")));

    const QString neu = dir.filePath(QStringLiteral("neu.json"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), neu}).rc, 0);
    const QString leer = dir.filePath(QStringLiteral("leer.pdf"));
    r = gefhost({QStringLiteral("forms"), neu, leer});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("fills no page"))) << qPrintable(r.err);
    EXPECT_FALSE(QFile::exists(leer));
    const QString ohneOrdner = dir.filePath(QStringLiteral("fehlt/formulare.pdf"));
    r = gefhost({QStringLiteral("forms"), fall, ohneOrdner});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.err.contains(ohneOrdner)) << qPrintable(r.err);
    EXPECT_FALSE(QFile::exists(ohneOrdner));
}

// Every field that a page of the bundled examples fills, in either mode, is
// printed by its caption: no field of their JSON pages heads a row of the
// check print by its name, and no name of the program's own making (with a
// capital inside or a digit: "lfdGewinnNachSchluessel", "zeile4") appears
// anywhere; names that are plain words ("name", "Anlagen") may stand in a
// text, and the supplements' own abbreviations ("FB", "FE1") are the forms'
// names as well.
TEST(Ausgabe, TheCheckPrintShowsNoFieldOfTheBundledExamplesByItsName)
{
    struct Fall {
        const char* datei;
        bool est1d;
    };
    const Fall faelle[] = {{"examples/beispiel-kg", false},   {"examples/beispiel-kap", false},
                           {"examples/sonstige-gbr", false},  {"examples/sonstige-gbr", true},
                           {"examples/vermietung-gbr", false}, {"examples/ausland", false},
                           {"examples/ausland", true},        {"cases/beispiel", true}};
    std::function<void(const QJsonValue&, QSet<QString>&)> namen = [&namen](const QJsonValue& v, QSet<QString>& n) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.key().at(0).isDigit() && it.key() != it.key().toUpper())
                n.insert(it.key());
            namen(it.value(), n);
        }
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + (f.est1d ? " --est1d" : ""));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString fall = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../%1.json").arg(QLatin1String(f.datei)), fall));
        QStringList modus;
        if (f.est1d)
            modus << QStringLiteral("--est1d");
        const QString ordner = dir.filePath(QStringLiteral("seiten"));
        const QString pdf = dir.filePath(QStringLiteral("seiten.pdf"));
        ASSERT_EQ(gefhost(QStringList{QStringLiteral("forms"), fall, ordner} + modus).rc, 0);
        ASSERT_EQ(gefhost(QStringList{QStringLiteral("forms"), fall, pdf} + modus).rc, 0);
        QSet<QString> felder;
        const QJsonArray seiten = QJsonDocument::fromJson(readAll(ordner + QStringLiteral("/index.json")))
                                      .object()
                                      .value(QStringLiteral("pages"))
                                      .toArray();
        for (const QJsonValue& s : seiten) {
            const QString datei = ordner + QLatin1Char('/') + s.toObject().value(QStringLiteral("file")).toString();
            namen(QJsonDocument::fromJson(readAll(datei)).object().value(QStringLiteral("fields")), felder);
        }
        ASSERT_FALSE(felder.isEmpty());
        const QString text = pdfSeiten(pdf, true).join(QLatin1Char('\f'));
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed; the pages are not checked";
        const QRegularExpression eigenerName(QStringLiteral("^.+[A-Z0-9]"));
        for (const QString& name : qAsConst(felder)) {
            const QString n = QRegularExpression::escape(name);
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\n *(\\d+ +)?%1(\\[\\d+\\])?( {2,}|\\n)").arg(n))))
                << qPrintable(name) << " heads a row";
            if (eigenerName.match(name).hasMatch()) {
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(n),
                                                              QRegularExpression::UseUnicodePropertiesOption)))
                    << qPrintable(name);
            }
        }
    }
}

// An exit registered through the entry and exit dialog and one stored in the
// record alone give the same overall shares, weighted by the days present:
// two partners with equal shares, the second leaving on 30 June 2015, share
// 181/365 × 1/2 = 0.24794521 for him and the rest, 0.75205479, for the other.
TEST_F(Gefhost, AnExitWeightsTheSharesByDaysThroughTheDialogAndTheRecordAlone)
{
    const QString austritt = QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}\\Gef0004b_");
    for (const bool ohneDialog : {false, true}) {
        SCOPED_TRACE(ohneDialog ? "record alone" : "through the dialog");
        const QString f = dir.filePath(ohneDialog ? QStringLiteral("satz.json") : QStringLiteral("dialog.json"));
        ASSERT_EQ(gefhost({QStringLiteral("new"), f}).rc, 0);
        for (const char* pfad : {"Gef_[M]\\Gef0001_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_"})
            ASSERT_EQ(gefhost({QStringLiteral("add"), f, QString::fromLatin1(pfad)}).rc, 0);
        ASSERT_EQ(gefhost({QStringLiteral("add"), f, austritt}).rc, 0);
        QStringList args{QStringLiteral("set"),
                         f,
                         austritt,
                         QStringLiteral("gef4b_zeigeEinAustritt=1"),
                         QStringLiteral("gef4b_mitAustritt=1"),
                         QStringLiteral("gef4b_Austrittsdatum=30.06.2015"),
                         QStringLiteral("--yes")};
        if (ohneDialog)
            args << QStringLiteral("--no-dialog");
        const Lauf s = gefhost(args);
        ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
        const Lauf r = gefhost({QStringLiteral("calc"), f, QStringLiteral("--json")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        const QJsonArray b = QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("beteiligte")).toArray();
        ASSERT_EQ(b.size(), 2);
        EXPECT_EQ(b.at(0).toObject().value(QStringLiteral("anteil")).toString(), QStringLiteral("0.75205479"));
        EXPECT_EQ(b.at(1).toObject().value(QStringLiteral("anteil")).toString(), QStringLiteral("0.24794521"));
    }
}

namespace {
/// The partners' shares and their amounts of one code, from `calc --json`.
struct Anteile {
    QStringList anteil;
    QStringList betrag;
};
Anteile anteileVon(const Lauf& r, int code)
{
    Anteile a;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    for (const QJsonValue& b : o.value(QStringLiteral("beteiligte")).toArray()) {
        a.anteil << b.toObject().value(QStringLiteral("anteil")).toString();
        // The partner's total of the item's kind: the cases here hold that
        // one item of its kind.
        static const QHash<int, QString> art{{3, QStringLiteral("SE")}, {4, QStringLiteral("GE")}, {5, QStringLiteral("FW")}};
        if (art.contains(code / 100000000))
            a.betrag << b.toObject().value(QStringLiteral("summen")).toObject().value(art.value(code / 100000000)).toString();
    }
    return a;
}

/// Runs the commands in turn: empty when each succeeded without a logged
/// assertion, else the first command that did not, with its message.
QString fuehreAus(const QList<QStringList>& befehle)
{
    for (const QStringList& b : befehle) {
        const Lauf r = gefhost(b);
        if (r.rc != 0 || r.err.contains(QStringLiteral("ASSERT")))
            return b.join(' ') + QStringLiteral(": ") + r.err;
    }
    return QString();
}

/// A new case with its general data and a partner list of two partners.
QList<QStringList> mitZweiBeteiligten(const QString& f)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    return {{QStringLiteral("new"), f},
            {QStringLiteral("add"), f, QStringLiteral("Gef_[M]\\Gef0001_")},
            {QStringLiteral("add"), f, liste},
            {QStringLiteral("add"), f, liste},
            {QStringLiteral("add"), f, liste}};
}
} // namespace

// Nine partners by fractions of 1/9 each; the seventh leaves on 07.08.2015,
// the other eight share the rest of the year by eighths. 01.01. to 07.08. is
// 219 of 365 days, 0.6 of the year:
//   partners 1-6 and 8: 0.6/9 + 0.4/8 = 0.06666667 + 0.05 = 0.11666667
//   partner 7:          0.6/9                          = 0.06666667
//   partner 9 (last):   1 - 7 x 0.11666667 - 0.06666667 = 0.11666664
// A trade profit of 1.00, each share rounded to cents, the differences
// carried (the unit moves when the carry comes within 10^-8 of a cent):
//   carries after partners 1..9: -0.00333333 -0.00666666 -0.00999999 (cent
//   back: 0.11, +0.00000001) -0.00333332 -0.00666665 -0.00999998 (not
//   within 10^-8: 0.12) -0.01333331 (0.06, -0.00333331) -0.00666664
//   -0.01000000 (0.11, 0)
//   amounts 0.12 0.12 0.11 0.12 0.12 0.12 0.06 0.12 0.11, sum 1.00.
TEST_F(Gefhost, EachCentGoesToThePartnerAtWhichTheCarryReachesIt)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString austritt = liste + QStringLiteral("\\Gef0004a_{7}\\Gef0004b_");
    const QString gewerbe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    QList<QStringList> befehle{{QStringLiteral("add"), fall, liste}};
    for (int i = 0; i < 9; ++i)
        befehle.append({QStringLiteral("add"), fall, liste});
    QStringList zellen{QStringLiteral("cell"), fall, QStringLiteral("Gef_[M]\\Gef0060_"),
                       QStringLiteral("gef60_tabellenDaten")};
    for (int i = 0; i < 9; ++i) {
        zellen << QStringLiteral("%1,0=1").arg(i);
        if (i != 6)
            zellen << QStringLiteral("%1,1=1").arg(i);
    }
    befehle.append({{QStringLiteral("add"), fall, austritt},
                    {QStringLiteral("set"), fall, austritt, QStringLiteral("gef4b_zeigeEinAustritt=1"),
                     QStringLiteral("gef4b_mitAustritt=1"), QStringLiteral("gef4b_Austrittsdatum=07.08.2015"),
                     QStringLiteral("--yes")},
                    {QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0060_")},
                    {QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0060_"),
                     QStringLiteral("gef60_art[0]=101"), QStringLiteral("gef60_art[1]=101")},
                    zellen,
                    {QStringLiteral("add"), fall, gewerbe},
                    {QStringLiteral("add"), fall, gewerbe + QStringLiteral("\\GefGe01_")},
                    {QStringLiteral("set"), fall, gewerbe + QStringLiteral("\\GefGe01_"),
                     QStringLiteral("gefge1_lfd_gewinn=1,00")}});
    ASSERT_EQ(fuehreAus(befehle), QString());
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const Anteile a = anteileVon(r, 405000000);
    EXPECT_EQ(a.anteil.join(' '), QStringLiteral("0.11666667 0.11666667 0.11666667 0.11666667 0.11666667 0.11666667 "
                                                 "0.06666667 0.11666667 0.11666664"));
    EXPECT_EQ(a.betrag.join(' '), QStringLiteral("0.12 0.12 0.11 0.12 0.12 0.12 0.06 0.12 0.11"));
}

// A profit period entered after the partners exist: their share periods
// follow it, and an entry made afterwards splits the new period.
//   Short year 01.03. to 31.12.2015 (306 days), B enters on 01.07.:
//     01.03.-30.06. 122 days A alone, 01.07.-31.12. 184 days half each:
//     A 122/306 + 184/306 / 2 = 0.39869281 + 0.30065359 = 0.69934641,
//     B the rest 0.30065359.
//   Divergent year 01.07.2014 to 30.06.2015 (365 days), B enters on
//   01.01.2015: 184 days A alone, 181 days half each:
//     A 184/365 + 181/365 / 2 = 0.50410959 + 0.24794521 = 0.75205479(5),
//     B the rest 0.24794521.
TEST_F(Gefhost, APeriodEnteredAfterThePartnersIsTheOneTheirSharesFollow)
{
    struct Fall {
        const char* name;
        const char* zeitraum;
        const char* eintritt;
        const char* anteile;
    };
    const Fall faelle[] = {
        {"short year", "gef14_rumpfWirtschaftsjahr=01.03.2015..31.12.2015", "01.07.2015", "0.69934641 0.30065359"},
        {"divergent year", "gef14_abweichendWirtschaftsjahr=01.07.2014..30.06.2015", "01.01.2015",
         "0.75205479 0.24794521"},
    };
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString eintritt = liste + QStringLiteral("\\Gef0004a_{2}\\Gef0004b_");
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const QString f = dir.filePath(QStringLiteral("%1.json").arg(QLatin1String(c.name).left(5)));
        const QList<QStringList> befehle =
            mitZweiBeteiligten(f) +
            QList<QStringList>{
                {QStringLiteral("set"), f, QStringLiteral("Gef_[M]\\Gef0001_"), QLatin1String(c.zeitraum)},
                {QStringLiteral("add"), f, eintritt},
                {QStringLiteral("set"), f, eintritt, QStringLiteral("gef4b_zeigeEinAustritt=1"),
                 QStringLiteral("gef4b_mitEintritt=1"),
                 QStringLiteral("gef4b_Eintrittsdatum=%1").arg(QLatin1String(c.eintritt)), QStringLiteral("--yes")}};
        ASSERT_EQ(fuehreAus(befehle), QString());
        const Lauf r = gefhost({QStringLiteral("calc"), f, QStringLiteral("--json")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
        EXPECT_EQ(anteileVon(r, 0).anteil.join(' '), QLatin1String(c.anteile));
    }
}

// Removing the last partner while the shares per period exist: the partner
// list's update deletes that form during the overall update, which goes on
// with the children that are left.
TEST_F(Gefhost, RemovingTheLastPartnerBesideTheSharesPerPeriod)
{
    for (const char* pfad : {"Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0004_", "Gef_[M]\\Gef0060_"})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)}).rc, 0) << pfad;
    const Lauf r = gefhost({QStringLiteral("remove"), fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const Lauf show = gefhost({QStringLiteral("show"), fall, QStringLiteral("--all")});
    EXPECT_TRUE(show.out.contains(QStringLiteral("Gef0060_Ptr = -"))) << qPrintable(show.out);
    EXPECT_TRUE(show.out.contains(QStringLiteral("Gef0004_Ptr = Gef_[M]\\Gef0004_"))) << qPrintable(show.out);
}

// Without a partner list the overall update still takes the root's settings
// from the general data.
TEST_F(Gefhost, TheRootTakesTheGeneralSettingsWithoutAPartnerList)
{
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0001_")}).rc, 0);
    const Lauf r = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0001_"),
                            QStringLiteral("gef1_Par15b=1"), QStringLiteral("gef1_VerteilungsArt=143"),
                            QStringLiteral("--yes")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject vars = QJsonDocument::fromJson(gefhost({QStringLiteral("show"), fall, QStringLiteral("--json")})
                                                         .out.toUtf8())
                                 .object()
                                 .value(QStringLiteral("vars"))
                                 .toObject();
    EXPECT_TRUE(vars.value(QStringLiteral("hatP15b")).toBool());
    EXPECT_TRUE(vars.value(QStringLiteral("VerteilungsArt")).toBool());
}

// An agriculture-only partnership of two partners, half each.
//   Short year 01.07. to 31.12.2015, profit 120,000.00: the year lies wholly
//   in the tax year and stays; its whole profit counts, 60,000.00 each.
//   Financial year ending 28.02.2015: the next one runs from 01.03.2015 to
//   29.02.2016 (the day before 01.03.2016). Of the earlier year's 12,000.00
//   January and February count, 2/12 = 2,000.00; of the later year's
//   12,000.00 the months from March, 9 months 30 days = 10/12 = 10,000.00.
TEST_F(Gefhost, AgricultureShortYearAndTheYearAfterAnEndInFebruary)
{
    struct Fall {
        const char* name;
        const char* zeitraum;
        const char* gewinnVorjahr;
        const char* gewinnSteuerjahr;
        const char* wirtschaftsjahr;
        const char* vorjahr;
        const char* steuerjahr;
        const char* jeBeteiligter;
    };
    const Fall faelle[] = {
        {"short year", "gef14_rumpfWirtschaftsjahr=01.07.2015..31.12.2015", "0,00", "120000,00",
         "2015-07-01..2015-12-31", "0.00", "120000.00", "60000.00"},
        {"end in February", "gef1_endeGewinnermittlungszeitraumLF=28.02.2015", "12000,00", "12000,00",
         "2015-03-01..2016-02-29", "2000.00", "10000.00", "6000.00"},
    };
    const QString lf = QStringLiteral("Gef_[M]\\Gef0040_[1](600)");
    const QString details = lf + QStringLiteral("\\GefLf01_");
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const QString f = dir.filePath(QStringLiteral("%1.json").arg(QLatin1String(c.name).left(5)));
        const QList<QStringList> befehle =
            mitZweiBeteiligten(f) +
            QList<QStringList>{{QStringLiteral("set"), f, QStringLiteral("Gef_[M]\\Gef0001_"),
                                QStringLiteral("gef1_Einkunftsart=Land- und Forstwirtschaft"), QLatin1String(c.zeitraum)},
                               {QStringLiteral("add"), f, lf},
                               {QStringLiteral("add"), f, details},
                               {QStringLiteral("set"), f, details,
                                QStringLiteral("geflf1_GewinnVorjahr=") + QLatin1String(c.gewinnVorjahr),
                                QStringLiteral("geflf1_GewinnSteuerjahr=") + QLatin1String(c.gewinnSteuerjahr)}};
        ASSERT_EQ(fuehreAus(befehle), QString());
        const Lauf show = gefhost({QStringLiteral("show"), f, details, QStringLiteral("--all")});
        const QString zeilen[] = {
            QStringLiteral("geflf1_Wirtschaftsjahrperiod = %1").arg(QLatin1String(c.wirtschaftsjahr)),
            QStringLiteral("geflf1_GewinnVorjahrAnzusetzen = %1").arg(QLatin1String(c.vorjahr)),
            QStringLiteral("geflf1_GewinnSteuerjahrAnzusetzen = %1").arg(QLatin1String(c.steuerjahr))};
        for (const QString& zeile : zeilen)
            EXPECT_TRUE(show.out.contains(zeile)) << qPrintable(zeile) << "\n" << qPrintable(show.out);
        const Lauf r = gefhost({QStringLiteral("calc"), f, QStringLiteral("--json")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(anteileVon(r, 505000000).betrag.join(' '),
                  QStringLiteral("%1 %1").arg(QLatin1String(c.jeBeteiligter)));
    }
}

// The example KG (examples/beispiel-kg.sh): the script builds the case from
// gefhost commands alone, without a logged assertion, and the case equals the
// checked-in examples/beispiel-kg.json. Its figures, worked by hand, are in
// tests/data/app/beispiel-kg-calc.json:
//
// Shares. Kröger leaves on 30.06., Dittmer enters on 01.07.: two share
// periods, 181 and 184 of 365 days. Fractions: first period Berger 3, Albers 2,
// Kröger 1 (sum 6); second period Berger 3, Albers 2, Dittmer 2 (sum 7). The
// share of the year is the day-weighted sum, cut to 8 places; the last partner
// takes the rest to 1:
//   Berger  3/6 × 181/365 + 3/7 × 184/365 = 0.24794521 + 0.21604697 = 0.46399217(2)
//   Albers  2/6 × 181/365 + 2/7 × 184/365 = 0.16529680 + 0.14403131 = 0.30932811(5)
//   Kröger  1/6 × 181/365                                          = 0.08264840(2)
//   Dittmer 1 − 0.46399217 − 0.30932811 − 0.08264840               = 0.14403132
//           (2/7 × 184/365 = 0.14403131(1); the cut cents of the others go to her)
//
// Current profit by the key (405000000): profit 180,000.00 less the special
// remunerations 24,000.00 + 6,000.00 + 1,200.00 = 31,200.00, so 148,800.00.
// Each partner's exact amount is 148,800.00 × share, rounded commercially to
// cents; the rounding is carried, and once the carry reaches one cent the
// partner in turn gets it:
//   Berger  69,042.034896 → 69,042.03   carry 0.004896
//   Albers  46,028.022768 → 46,028.02   carry 0.007664
//   Kröger  12,298.081920 → 12,298.08   carry 0.009584
//   Dittmer 21,431.860416 → 21,431.86   carry 0.010000 ≥ 0.01 → 21,431.87
//   sum 148,800.00: no cent lost.
// The trade total GE and the overall total of each partner are that share.
//
// Attributable trade income (zuzurechnen GE) = share + special remunerations −
// special business expenses:
//   Berger  69,042.03 + 24,000.00 − 3,450.00 = 89,592.03
//   Albers  46,028.02 +  6,000.00 − 1,830.40 = 50,197.62
//   Kröger  12,298.08 +  1,200.00            = 13,498.08
//   Dittmer 21,431.87              − 612.35  = 20,819.52
//   sum 174,107.25 = 180,000.00 − 5,892.75.
//
// The trade tax on FE 1 (its tables distribute each amount by the shares,
// in cents with the carry):
//   measurement amount 5,061.00:
//     Berger  2,348.26437237 → 2,348.26   carry 0.00437237
//     Albers  1,565.50956471 → 1,565.51   carry 0.00393708
//     Kröger    418.2835524  →   418.28   carry 0.00748948
//     Dittmer   728.94251052 →   728.94   carry 0.01000000 → 728.95
//   trade tax actually payable 23,786.70:
//     Berger  11,036.842550139 → 11,036.84   carry 0.002550139
//     Albers   7,357.894954137 →  7,357.89   carry 0.007504276
//     Kröger   1,965.93269628  →  1,965.93   carry 0.010200556 → 1,965.94,
//              carry 0.000200556
//     Dittmer  3,426.029799444 →  3,426.03   carry 0.000000000
//   each summing to its amount (rounded alone, 5,060.99 and 23,786.69; the
//   cent of the second reaches Kröger, not the last partner).
namespace {
/// Runs the example script examples/`name`.sh, which builds `fall`, and
/// checks that it builds the checked-in examples/`name`.json.
void baueBeispiel(const char* name, const QString& fall)
{
    const QString beispiele = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/");
    QProcess p;
    p.start(QStringLiteral("sh"),
            {beispiele + QLatin1String(name) + QStringLiteral(".sh"), QStringLiteral(GEF_BIN_DIR "/gefhost"), fall});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("ASSERT"))) << qPrintable(err);
    EXPECT_EQ(readAll(fall), readAll(beispiele + QLatin1String(name) + QStringLiteral(".json")))
        << "examples/" << name << ".json is not what the script builds";
}
} // namespace

TEST(Beispiel, TheKgScriptBuildsTheCaseWhoseFiguresWereWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("beispiel-kg.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("beispiel-kg", fall));

    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonDocument ist = QJsonDocument::fromJson(r.out.toUtf8());
    ASSERT_TRUE(ist.isObject()) << qPrintable(r.out);
    vergleiche(QStringLiteral(GEF_TEST_DATA_DIR "/app/beispiel-kg-calc.json"), ist.toJson(QJsonDocument::Indented));
    // The hand figures above, partner by partner: share, share of the
    // profit by the key (the partner's trade total), attributable trade
    // income.
    const char* const vonHand[4][3] = {{"0.46399217", "69042.03", "89592.03"},
                                       {"0.30932811", "46028.02", "50197.62"},
                                       {"0.08264840", "12298.08", "13498.08"},
                                       {"0.14403132", "21431.87", "20819.52"}};
    const QJsonArray bet = ist.object().value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(bet.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject b = bet.at(i).toObject();
        SCOPED_TRACE(qPrintable(b.value(QStringLiteral("name")).toString()));
        EXPECT_EQ(b.value(QStringLiteral("anteil")).toString(), QLatin1String(vonHand[i][0]));
        EXPECT_EQ(b.value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(vonHand[i][1]));
        EXPECT_EQ(b.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(vonHand[i][2]));
    }
    // The case file holds each share as its eight-place value, also the
    // share of the partner who takes the rounding remainder (Dittmer).
    const QByteArray gespeichert = readAll(fall);
    for (const char* anteil : {"0.46399217,", "0.30932811,", "0.0826484,", "0.14403132,"})
        EXPECT_TRUE(gespeichert.contains(QByteArray("\"Berechneter_Anteil\": ") + anteil)) << anteil;

    // The trade tax, partner by partner on FE 1; column 0 the partnership.
    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf f = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(f.rc, 0) << qPrintable(f.err);
    const QJsonObject fe1 = QJsonDocument::fromJson(readAll(aus + QStringLiteral("/FE1_01_GE-1-3.json")))
                                .object()
                                .value(QStringLiteral("fields"))
                                .toObject()
                                .value(QStringLiteral("Beteiligtenspalte"))
                                .toObject();
    const char* const gewerbesteuer[5][2] = {{"5061.00", "23786.70"},
                                             {"2348.26", "11036.84"},
                                             {"1565.51", "7357.89"},
                                             {"418.28", "1965.94"},
                                             {"728.95", "3426.03"}};
    for (int c = 0; c < 5; ++c) {
        const QJsonObject sp = fe1.value(QString::number(c)).toObject();
        EXPECT_EQ(sp.value(QStringLiteral("gewStMessbetrag1")).toString(), QLatin1String(gewerbesteuer[c][0])) << c;
        EXPECT_EQ(sp.value(QStringLiteral("gewStTatsaechlich1")).toString(), QLatin1String(gewerbesteuer[c][1])) << c;
    }

    // The first failing command stops the script, and no case is written.
    const QString fehlt = dir.filePath(QStringLiteral("nicht-da.json"));
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.sh"),
                                   QStringLiteral("false"), fehlt});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(fehlt));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("beispiel-kg.json")})
        << "no half-built case is left behind";
}

namespace {
// A writable copy of the bundled example `beispiel` in `dir`; empty when it
// cannot be made.
QString kopieDesBeispiels(const QTemporaryDir& dir, const char* beispiel = "beispiel-kg.json")
{
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    if (!dir.isValid() ||
        !QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/") + QLatin1String(beispiel), fall))
        return QString();
    QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
    return fall;
}
} // namespace

// The example's capital accounts (examples/beispiel-kg.sh) on its FE 5 page:
// one column per partner in the partners' order, column 0 and directory
// entry 0 the partnership's totals:
//   withdrawals, joint balance sheet  42,000.00 + 25,500.00 + 31,800.00 + 8,500.00 = 107,800.00
//   contributions, joint balance sheet 10,000.00 + 60,000.00                       =  70,000.00
//   withdrawals, special balance sheet 24,000.00 + 6,000.00 + 1,200.00              =  31,200.00
//   contributions, special balance sheet 1,830.40 + 612.35                          =   2,442.75
//   non-deductible business expenses  640.00 (Berger)
// A deviating profit share entered through the record's dialog (Kröger,
// 1,500.00) marks line 17 of the page.
TEST(Beispiel, TheCapitalAccountsOfTheFourPartnersStandOnTheFE5Page)
{
    QTemporaryDir dir;
    const QString fall = kopieDesBeispiels(dir);
    ASSERT_FALSE(fall.isEmpty());
    const QString liste = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0117_");

    auto seite = [&](const QString& ordner) {
        const Lauf r = gefhost({QStringLiteral("forms"), fall, ordner});
        EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        return QJsonDocument::fromJson(readAll(ordner + QStringLiteral("/FE5_01-1-3.json")))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    };
    const QJsonObject fe5 = seite(dir.filePath(QStringLiteral("vorher")));
    ASSERT_FALSE(fe5.isEmpty());
    EXPECT_TRUE(fe5.value(QStringLiteral("istGewerbebetrieb")).toBool());
    EXPECT_EQ(fe5.value(QStringLiteral("anzahlBeteiligte")).toInt(), 4);
    EXPECT_FALSE(fe5.contains(QStringLiteral("zeilenreferenz")));
    const QJsonObject spalten = fe5.value(QStringLiteral("Beteiligtenspalte")).toObject();
    const QJsonObject verzeichnis = fe5.value(QStringLiteral("Beteiligtenverzeichnis")).toObject();
    struct Soll {
        const char* name;
        const char* entnahmen;
        const char* einlagen;
        const char* entnahmenSonder;
        const char* einlagenSonder;
    };
    const Soll soll[] = {
        {nullptr, "107800.00", "70000.00", "31200.00", "2442.75"},
        {"Klaus Berger", "42000.00", "10000.00", "24000.00", nullptr},
        {"Ines Albers", "25500.00", nullptr, "6000.00", "1830.40"},
        {"Tobias Kröger", "31800.00", nullptr, "1200.00", nullptr},
        {"Maren Dittmer", "8500.00", "60000.00", nullptr, "612.35"},
    };
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        for (const QJsonObject& o : {spalten.value(QString::number(c)).toObject(),
                                     verzeichnis.value(QString::number(c)).toObject()}) {
            auto betrag = [&o](const char* feld) { return o.value(QLatin1String(feld)).toString(); };
            auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
            EXPECT_EQ(betrag("entnahmenGesamthandbilanz"), text(soll[c].entnahmen));
            EXPECT_EQ(betrag("einlagenGesamthandbilanz"), text(soll[c].einlagen));
            EXPECT_EQ(betrag("entnahmenSonderbilanz"), text(soll[c].entnahmenSonder));
            EXPECT_EQ(betrag("einlagenSonderbilanz"), text(soll[c].einlagenSonder));
            EXPECT_EQ(betrag("naBetriebsausgaben"), QString(c <= 1 ? QStringLiteral("640.00") : QString()));
            EXPECT_EQ(o.value(QStringLiteral("laufendeNummer")).toInt(), c);
        }
        EXPECT_EQ(spalten.value(QString::number(c)).toObject().value(QStringLiteral("name")).toString(),
                  soll[c].name ? QString::fromUtf8(soll[c].name) : QString());
    }

    const Lauf r = gefhost({QStringLiteral("set"), fall, liste + QStringLiteral("\\Gef0117a_{3}"),
                            QStringLiteral("gef117a_GewinnAbweichendVomSchluessel=1500,00")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject nachher = seite(dir.filePath(QStringLiteral("nachher")));
    EXPECT_EQ(nachher.value(QStringLiteral("zeilenreferenz")).toString(), QStringLiteral("17"));
    EXPECT_EQ(nachher.value(QStringLiteral("Beteiligtenspalte"))
                  .toObject()
                  .value(QStringLiteral("0"))
                  .toObject()
                  .value(QStringLiteral("gewinnAbweichendVomSchluessel"))
                  .toString(),
              QStringLiteral("1500.00"));
}

// A record list keeps one record per partner: `add` on the list lays the
// record of a partner who has none (and says so), and refuses a record of
// no partner without changing the case.
TEST(Beispiel, AddOnARecordListLaysTheRecordOfANewPartnerOnly)
{
    QTemporaryDir dir;
    const QString fall = kopieDesBeispiels(dir);
    ASSERT_FALSE(fall.isEmpty());
    const QString liste = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0117_");
    const QByteArray vorher = readAll(fall);

    Lauf r = gefhost({QStringLiteral("add"), fall, liste});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Jeder Beteiligte hat in dieser Liste bereits einen Eintrag")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);

    const QString skript = dir.filePath(QStringLiteral("neu.txt"));
    ASSERT_TRUE(writeAll(skript, "add 'Gef_[M]\\Gef0004_'\n"
                                 "set 'Gef_[M]\\Gef0004_\\Gef0004a_{5}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Jan' "
                                 "'gef4a_Name=Brandt'\n"
                                 "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0117_'\n"
                                 "set 'Gef_[M]\\Gef0040_[0](400)\\Gef0117_\\Gef0117a_{5}' "
                                 "'gef117a_EinlagenGesamthandbilanz=2500,00'\n"));
    r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Gef0117_(400)\\Gef0117a_{5}"))) << qPrintable(r.out);
    // 10,000.00 + 60,000.00 + the new partner's 2,500.00.
    r = gefhost({QStringLiteral("show"), fall, liste});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef117_SummeEinlagenGesamthandbilanz = 72500.00"))) << qPrintable(r.out);
    r = gefhost({QStringLiteral("show"), fall, liste + QStringLiteral("\\Gef0117a_{5}")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef117a_Nr = 5"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef117a_Name = Jan Brandt"))) << qPrintable(r.out);
}

// ---- shares that follow every edit ------------------------------------------

namespace {
const QString kM = QStringLiteral("Gef_[M]");
const QString kListe = QStringLiteral("Gef_[M]\\Gef0004_");
QString partnerPfad(int nummer) { return kListe + QStringLiteral("\\Gef0004a_{%1}").arg(nummer); }
QString einAustrittPfad(int nummer) { return partnerPfad(nummer) + QStringLiteral("\\Gef0004b_"); }

/// Runs the gefhost commands in order; false, with the failing command and
/// its messages in `fehler`, at the first that fails.
bool fuehreAus(const QList<QStringList>& befehle, QString* fehler)
{
    for (const QStringList& b : befehle) {
        const Lauf r = gefhost(b);
        if (r.rc != 0) {
            *fehler = b.join(QLatin1Char(' ')) + QStringLiteral(": ") + r.err;
            return false;
        }
    }
    return true;
}

/// The general data and a partner list with `anzahl` partners.
QList<QStringList> beteiligte(const QString& fall, int anzahl)
{
    QList<QStringList> b{{QStringLiteral("add"), fall, kM + QStringLiteral("\\Gef0001_")},
                         {QStringLiteral("add"), fall, kListe}};
    for (int i = 0; i < anzahl; ++i)
        b.append({QStringLiteral("add"), fall, kListe});
    return b;
}

/// A partner's entry (Eintritt) or exit (Austritt) on a date, through the
/// entry and exit dialog.
QList<QStringList> wechsel(const QString& fall, int nummer, const char* art, const char* datum)
{
    const QString a = QString::fromLatin1(art);
    return {{QStringLiteral("add"), fall, einAustrittPfad(nummer)},
            {QStringLiteral("set"), fall, einAustrittPfad(nummer), QStringLiteral("gef4b_zeigeEinAustritt=1"),
             QStringLiteral("gef4b_mit%1=1").arg(a),
             QStringLiteral("gef4b_%1sdatum=%2").arg(a, QString::fromLatin1(datum)), QStringLiteral("--yes")}};
}

/// Shares by fractions in the one share period: the numerators of the
/// partners in list order, entered in the share-period dialog.
QList<QStringList> bruchteile(const QString& fall, const QStringList& zaehler)
{
    QStringList zellen{QStringLiteral("cell"), fall, kM + QStringLiteral("\\Gef0060_"),
                       QStringLiteral("gef60_tabellenDaten")};
    for (int i = 0; i < zaehler.size(); ++i)
        zellen << QStringLiteral("%1,0=%2").arg(i).arg(zaehler.at(i));
    return {{QStringLiteral("add"), fall, kM + QStringLiteral("\\Gef0060_")},
            {QStringLiteral("set"), fall, kM + QStringLiteral("\\Gef0060_"), QStringLiteral("gef60_art[0]=101")},
            zellen};
}

/// A trade profit of the amount, distributed by the shares.
QList<QStringList> gewinn(const QString& fall, const char* betrag)
{
    const QString ge = kM + QStringLiteral("\\Gef0040_[0](400)");
    return {{QStringLiteral("add"), fall, kM + QStringLiteral("\\Gef0040_[0]")},
            {QStringLiteral("set"), fall, ge, QStringLiteral("gef40_lfd_gewinn=%1").arg(QLatin1String(betrag)),
             QStringLiteral("--no-dialog")}};
}

/// What `calc --json` gives: every partner's share and trade total, the
/// notices, and what went to stderr.
struct Zahlen {
    QStringList anteile;
    QStringList gewerbe;
    QStringList hinweise;
    QString err;
};

Zahlen rechne(const QString& fall)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    Zahlen z;
    for (const QJsonValue& v : o.value(QStringLiteral("beteiligte")).toArray()) {
        z.anteile << v.toObject().value(QStringLiteral("anteil")).toString();
        z.gewerbe << v.toObject().value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")).toString();
    }
    EXPECT_TRUE(o.value(QStringLiteral("hinweise")).isArray()) << qPrintable(r.out);
    for (const QJsonValue& v : o.value(QStringLiteral("hinweise")).toArray())
        z.hinweise << v.toString();
    z.err = r.err;
    return z;
}

/// The entries of a list, one blank between them, as the test shows them.
std::string text(const QStringList& l) { return l.join(QLatin1Char(' ')).toStdString(); }

/// The share-period check's message for a period.
QString zeitraumHinweis(int nummer, const char* zeitraum, const char* text)
{
    return QStringLiteral("Die Eingaben im %1. Zeitraum (%2)\nsind nicht erlaubt:\n%3\nBitte korrigieren Sie die "
                          "Eingabe.")
        .arg(nummer)
        .arg(QLatin1String(zeitraum), QString::fromUtf8(text));
}

/// The stored case `fall` with its partner array changed by `aendern`.
QJsonObject mitPartnern(QJsonObject fall, const std::function<void(QJsonArray&)>& aendern)
{
    QJsonArray module = fall.value(QStringLiteral("modules")).toArray();
    QJsonObject wurzel = module.at(0).toObject();
    QJsonObject links = wurzel.value(QStringLiteral("links")).toObject();
    QJsonObject liste = links.value(QStringLiteral("Gef0004_Ptr")).toObject();
    QJsonObject listen = liste.value(QStringLiteral("lists")).toObject();
    QJsonArray partner = listen.value(QStringLiteral("Gef0004a_Arr")).toArray();
    aendern(partner);
    listen.insert(QStringLiteral("Gef0004a_Arr"), partner);
    liste.insert(QStringLiteral("lists"), listen);
    links.insert(QStringLiteral("Gef0004_Ptr"), liste);
    wurzel.insert(QStringLiteral("links"), links);
    module[0] = wurzel;
    fall.insert(QStringLiteral("modules"), module);
    return fall;
}

/// The stored case changed in place: `aendere` gets every partner's record
/// (list order) as JSON.
void aendereBeteiligte(const QString& fall, const std::function<void(int, QJsonObject&)>& aendere)
{
    const auto jeder = [&aendere](QJsonArray& partner) {
        for (int i = 0; i < partner.size(); ++i) {
            QJsonObject b = partner.at(i).toObject();
            aendere(i, b);
            partner[i] = b;
        }
    };
    const QJsonObject doc = mitPartnern(QJsonDocument::fromJson(readAll(fall)).object(), jeder);
    ASSERT_TRUE(writeAll(fall, QJsonDocument(doc).toJson()));
}

/// A stored share map (the record's stream): per period its first and last
/// day, its key and the partner's value (numerator, or percentage / 100),
/// present or not.
struct Periode {
    const char* von;
    const char* bis;
    int art;
    double wert;
    bool anwesend;
};
QJsonArray anteilsstrom(const QList<Periode>& perioden)
{
    QJsonArray s{QJsonArray{QStringLiteral("i"), perioden.size()}};
    for (const Periode& p : perioden) {
        const bool prozent = p.art == 102;
        for (const QJsonArray& wert :
             {QJsonArray{QStringLiteral("D"), QLatin1String(p.von)}, QJsonArray{QStringLiteral("D"), QLatin1String(p.bis)},
              QJsonArray{QStringLiteral("d"), prozent ? p.wert : 0.0},
              QJsonArray{QStringLiteral("d"), prozent ? 0.0 : p.wert}, QJsonArray{QStringLiteral("d"), 1.0},
              QJsonArray{QStringLiteral("e"), QStringLiteral("0.00")}, QJsonArray{QStringLiteral("e"), QStringLiteral("0.00")},
              QJsonArray{QStringLiteral("e"), QStringLiteral("0.00")}, QJsonArray{QStringLiteral("i"), p.art},
              QJsonArray{QStringLiteral("i"), 4}, QJsonArray{QStringLiteral("b"), p.anwesend}})
            s.append(wert);
    }
    return s;
}
} // namespace

// Three partners with 5/10, 3/10 and 2/10, the third leaving on 30.09.2015.
// The periods are 1.1.–30.9. (273 days) and 1.10.–31.12. (92 days); after
// the exit the first two share the second period 5/8 and 3/8:
//   A 5/10 × 273/365 + 5/8 × 92/365 = (136.5 + 57.5) / 365 = 194/365   = 0.53150685
//   B 3/10 × 273/365 + 3/8 × 92/365 = (81.9 + 34.5) / 365  = 116.4/365 = 0.31890411
//   C 2/10 × 273/365                = 54.6/365                         = 0.14958904
// (sum 1.00000000), the same with or without opening the share-period
// dialog; of a profit of 100.00 C gets 14.96, not 20.00.
// Moved to 31.10.2015 the boundary moves, both periods keep their shares:
// 304 and 61 days,
//   A 0.5 × 304/365 + 0.625 × 61/365 = 190.125/365 = 0.52089041
//   B 0.3 × 304/365 + 0.375 × 61/365 = 114.075/365 = 0.31253425
//   C 0.2 × 304/365                  = 60.8/365    = 0.16657534
// (sum 1.00000000). No share period lacks anything: no notice.
TEST_F(Gefhost, AnExitAfterTheSharesWeighsTheLaterPeriodAmongThePartnersLeft)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 3) + bruchteile(fall, {QStringLiteral("5"), QStringLiteral("3"),
                                                                   QStringLiteral("2")}) +
                              gewinn(fall, "100.00") + wechsel(fall, 3, "Austritt", "30.09.2015"),
                          &fehler))
        << qPrintable(fehler);
    const Zahlen ohneDialog = rechne(fall);
    EXPECT_EQ(text(ohneDialog.anteile), "0.53150685 0.31890411 0.14958904");
    // 53.150685, 31.890411, 14.958904 each rounded to the cent.
    EXPECT_EQ(text(ohneDialog.gewerbe), "53.15 31.89 14.96");
    EXPECT_TRUE(ohneDialog.hinweise.isEmpty()) << qPrintable(ohneDialog.hinweise.join('\n'));
    EXPECT_FALSE(ohneDialog.err.contains(QStringLiteral("Hinweis"))) << qPrintable(ohneDialog.err);

    const QString mitDialog = dir.filePath(QStringLiteral("dialog.json"));
    ASSERT_TRUE(QFile::copy(fall, mitDialog));
    const Lauf g = gefhost({QStringLiteral("gui"), mitDialog, QStringLiteral("--open"), kM + QStringLiteral("\\Gef0060_")});
    ASSERT_EQ(g.rc, 0) << qPrintable(g.err);
    EXPECT_EQ(text(rechne(mitDialog).anteile), text(ohneDialog.anteile)) << "the share-period dialog's accept weighs alike";

    const Lauf s = gefhost({QStringLiteral("set"), fall, einAustrittPfad(3), QStringLiteral("gef4b_Austrittsdatum=31.10.2015"),
                            QStringLiteral("--yes")});
    ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
    EXPECT_EQ(text(rechne(fall).anteile), "0.52089041 0.31253425 0.16657534");
}

// Four partners with equal shares, the fourth entering on 01.07.2015: the
// others get 1/3 × 181/365 + 1/4 × 184/365 = 0.29132420 each. The second
// made inactive takes part nowhere; the others share the first half by two
// and the second by three:
//   1 and 3  1/2 × 181/365 + 1/3 × 184/365 = 0.24794521 + 0.16803653 = 0.41598174
//   4        1/3 × 184/365 = 0.16803653, as the partner present at the end
//            taking the rounding remainder 1 − 2 × 0.41598174 = 0.16803652
// Of 100.00: 41.60, 0.00, 41.60 and 16.80 (the carried cent of 41.598174
// twice gives 16.803652 → 16.80), together 100.00.
TEST_F(Gefhost, AnInactivePartnerHasNoShareAndTheOthersTakeHisPart)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 4) + wechsel(fall, 4, "Eintritt", "01.07.2015") + gewinn(fall, "100.00"),
                          &fehler))
        << qPrintable(fehler);
    EXPECT_EQ(rechne(fall).anteile.value(1), QStringLiteral("0.29132420"));
    for (const bool ohneDialog : {false, true}) {
        SCOPED_TRACE(ohneDialog ? "record alone" : "through the dialog");
        const QString f = dir.filePath(ohneDialog ? QStringLiteral("satz.json") : QStringLiteral("dialog.json"));
        ASSERT_TRUE(QFile::copy(fall, f));
        QStringList args{QStringLiteral("set"), f, partnerPfad(2), QStringLiteral("gef4a_isAktiv=false")};
        if (ohneDialog)
            args << QStringLiteral("--no-dialog");
        const Lauf s = gefhost(args);
        ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
        const Zahlen z = rechne(f);
        EXPECT_EQ(text(z.anteile), "0.41598174 0.00000000 0.41598174 0.16803652");
        EXPECT_EQ(text(z.gewerbe), "41.60 0.00 41.60 16.80");
    }
}

// The bundled example without Kröger, who was a partner until 30.06.: the
// first period is shared 3/5 and 2/5 by Berger and Albers, the second
// stays 3/7, 2/7 and 2/7:
//   Berger  3/5 × 181/365 + 3/7 × 184/365 = 0.29753425 + 0.21604697 = 0.51358121
//   Albers  2/5 × 181/365 + 2/7 × 184/365 = 0.19835616 + 0.14403131 = 0.34238748
//   Dittmer 2/7 × 184/365                                         = 0.14403131
// (sum 1.00000000): Dittmer keeps her 14.40 %, not 22.67 %.
TEST_F(Gefhost, RemovingAPartnerWeighsHisPeriodAmongThePartnersLeft)
{
    const QString f = dir.filePath(QStringLiteral("kg.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json"), f));
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Lauf r = gefhost({QStringLiteral("remove"), f, partnerPfad(3)});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const Zahlen z = rechne(f);
    EXPECT_EQ(text(z.anteile), "0.51358121 0.34238748 0.14403131");
    EXPECT_TRUE(z.hinweise.isEmpty()) << qPrintable(z.hinweise.join('\n'));
}

// An exit on 30.06. of a partner who enters on 01.07. would leave him
// present from 1 July to 30 June: refused with the date message, the exit
// is not registered. The two partners then share the year as before the
// edit: the first 181/365 alone and 184/365 by half,
//   1  181/365 + 92/365 = 273/365 = 0.74794521,  2  92/365 = 0.25205479.
TEST_F(Gefhost, AnExitBeforeTheEntryIsRefused)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 2) + wechsel(fall, 2, "Eintritt", "01.07.2015"), &fehler))
        << qPrintable(fehler);
    for (const bool ohneDialog : {false, true}) {
        SCOPED_TRACE(ohneDialog ? "record alone" : "through the dialog");
        const QString f = dir.filePath(ohneDialog ? QStringLiteral("satz.json") : QStringLiteral("dialog.json"));
        ASSERT_TRUE(QFile::copy(fall, f));
        QStringList args{QStringLiteral("set"), f, einAustrittPfad(2), QStringLiteral("gef4b_mitAustritt=1"),
                         QStringLiteral("gef4b_Austrittsdatum=30.06.2015"), QStringLiteral("--yes")};
        if (ohneDialog)
            args << QStringLiteral("--no-dialog");
        const Lauf s = gefhost(args);
        EXPECT_TRUE(s.err.contains(QStringLiteral("Dieses Datum ist fehlerhaft"))) << qPrintable(s.err);
        const QJsonObject ea = gespeicherteWerte(f, einAustrittPfad(2));
        EXPECT_TRUE(ea.value(QStringLiteral("gef4b_vorherAustrittsdatum")).isNull()) << "no exit registered";
        EXPECT_EQ(gespeicherteWerte(f, partnerPfad(2)).value(QStringLiteral("AnwesenheitsZeitraum")).toArray(),
                  (QJsonArray{QStringLiteral("2015-07-01"), QStringLiteral("2015-12-31")}));
        EXPECT_EQ(text(rechne(f).anteile), "0.74794521 0.25205479");
    }
}

// Wherever the present partners' shares of a period do not make up the
// whole, calc and set report the period, and calc --json lists the
// message; nothing is handed to another partner.
//
// The first partner leaves on 30.06., the second enters on 01.08.: nobody
// is a partner in July. The first holds 181/365 = 0.49589041 of the year,
// the second 153/365 = 0.41917808; July (31/365) goes to nobody, and the
// second does not get it as a remainder (it was 1 − 0.49589041 = 0.50410959).
TEST_F(Gefhost, APeriodWithoutPartnersIsReported)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 2) + wechsel(fall, 1, "Austritt", "30.06.2015"), &fehler))
        << qPrintable(fehler);
    ASSERT_TRUE(fuehreAus({wechsel(fall, 2, "Eintritt", "01.08.2015").at(0)}, &fehler)) << qPrintable(fehler);
    const QString hinweis = zeitraumHinweis(2, "01.07.2015 - 31.07.2015", "Die Summe der Anteile darf nicht 0 sein.");
    const Lauf s = gefhost(wechsel(fall, 2, "Eintritt", "01.08.2015").at(1));
    ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
    EXPECT_EQ(s.err.count(QStringLiteral("Hinweis: ") + hinweis), 1) << qPrintable(s.err);
    EXPECT_EQ(s.err.count(QStringLiteral("Hinweis: ")), 1) << "nothing else, nothing twice: " << qPrintable(s.err);

    const Zahlen z = rechne(fall);
    EXPECT_EQ(text(z.anteile), "0.49589041 0.41917808");
    EXPECT_EQ(text(z.hinweise), hinweis.toStdString());
    EXPECT_EQ(z.err.count(QStringLiteral("Hinweis: ") + hinweis), 1) << qPrintable(z.err);
    const Lauf text = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(text.err.contains(hinweis)) << qPrintable(text.err);
}

// A stored case whose shares are percentages, 50 %, 30 % and 20 %, in both
// periods, the third partner leaving on 30.09.: from 1 October the present
// partners hold 80 %. The check reports it; every partner keeps what his
// percentages give:
//   A 0.5, B 0.3, C 0.2 × 273/365 = 0.14958904 (sum 0.94958904),
// C is not handed 1 − 0.8 = 0.2 of the year.
TEST_F(Gefhost, LoadedPercentagesThatDoNotMakeUpTheWholeAreReported)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 3) + wechsel(fall, 3, "Austritt", "30.09.2015"), &fehler))
        << qPrintable(fehler);
    const double prozent[3] = {0.5, 0.3, 0.2};
    aendereBeteiligte(fall, [&](int i, QJsonObject& b) {
        b[QStringLiteral("stream")] = anteilsstrom({{"2015-01-01", "2015-09-30", 102, prozent[i], true},
                                                    {"2015-10-01", "2015-12-31", 102, prozent[i], i < 2}});
    });
    const Zahlen z = rechne(fall);
    EXPECT_EQ(text(z.anteile), "0.50000000 0.30000000 0.14958904");
    EXPECT_EQ(text(z.hinweise),
              zeitraumHinweis(2, "01.10.2015 - 31.12.2015", "Die Summe der Prozente ergibt weniger als 100.").toStdString());
}

namespace {
/// A partner of a hand-made case: his entry and exit (null: none) and his
/// stored share periods.
struct Handpartner {
    const char* eintritt;
    const char* austritt;
    QList<Periode> perioden;
};

/// A case of the current data version as a person writes it: the entered
/// values only, none of what loading derives (the general data's profit
/// period, the root's and the list's copy of it, the partners' presence).
QByteArray handgemachterFall(const QList<Handpartner>& partner)
{
    QJsonArray liste;
    for (int k = 1; k <= partner.size(); ++k) {
        const Handpartner& p = partner.at(k - 1);
        QJsonObject b{{QStringLiteral("class"), QStringLiteral("Gef0004a_")},
                      {QStringLiteral("uniqueLb"), k},
                      {QStringLiteral("vars"), QJsonObject{{QStringLiteral("gef4a_laufendeNummer"), k},
                                                           {QStringLiteral("gef4a_Name"), QStringLiteral("P%1").arg(k)},
                                                           {QStringLiteral("gef4a_isAktiv"), true}}},
                      {QStringLiteral("stream"), anteilsstrom(p.perioden)}};
        QJsonObject ea{{QStringLiteral("gef4b_zeigeEinAustritt"), true}};
        for (const auto& [datum, art] : {std::pair<const char*, const char*>{p.eintritt, "Eintritt"}, {p.austritt, "Austritt"}})
            if (datum) {
                const QString a = QLatin1String(art);
                ea.insert(QStringLiteral("gef4b_mit") + a, true);
                ea.insert(QStringLiteral("gef4b_hat") + a + QStringLiteral("sdatum"), true);
                ea.insert(QStringLiteral("gef4b_") + a + QStringLiteral("sdatum"), QLatin1String(datum));
                ea.insert(QStringLiteral("gef4b_vorher") + a + QStringLiteral("sdatum"), QLatin1String(datum));
            }
        if (p.eintritt || p.austritt)
            b.insert(QStringLiteral("links"),
                     QJsonObject{{QStringLiteral("Gef0004b_Ptr"),
                                  QJsonObject{{QStringLiteral("class"), QStringLiteral("Gef0004b_")},
                                              {QStringLiteral("vars"), ea}}}});
        liste.append(b);
    }
    const QJsonObject links{
        {QStringLiteral("Gef0001_Ptr"),
         QJsonObject{{QStringLiteral("class"), QStringLiteral("Gef0001_")},
                     {QStringLiteral("vars"), QJsonObject{{QStringLiteral("gef1_Name1"), QStringLiteral("Hand KG")}}}}},
        {QStringLiteral("Gef0004_Ptr"),
         QJsonObject{{QStringLiteral("class"), QStringLiteral("Gef0004_")},
                     {QStringLiteral("lists"), QJsonObject{{QStringLiteral("Gef0004a_Arr"), liste}}}}}};
    const QJsonObject wurzel{
        {QStringLiteral("class"), QStringLiteral("Gef_")},
        {QStringLiteral("vars"), QJsonObject{{QStringLiteral("GesellschaftsTyp"), 1}, {QStringLiteral("anzBetOld"), partner.size()}}},
        {QStringLiteral("links"), links}};
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("gef-fall")},
                                     {QStringLiteral("datenVersion"), 60200},
                                     {QStringLiteral("steuerjahr"), 2015},
                                     {QStringLiteral("uniqueLbCounter"), partner.size() + 1},
                                     {QStringLiteral("modules"), QJsonArray{wurzel}}})
        .toJson();
}
} // namespace

// A hand-made case is checked by its settled figures, not by the state
// halfway through the load's recalculation, before the general data have
// given the profit period. By fractions, B entering on 01.07.:
//   present   A 1/1 × 181/365 + 1/2 × 184/365 = 273/365 = 0.74794521,
//             B 1/2 × 184/365 = 92/365 = 0.25205479; no notice.
//   zero sum  both hold 0 parts from 01.07.: A 181/365 = 0.49589041, B 0;
//             the second period is reported.
//   nobody    A leaves on 30.06., B enters on 01.08.: A 181/365 = 0.49589041,
//             B 153/365 = 0.41917808; July (the second period) is reported.
//             B's entry set to 01.07. through gefhost closes the gap:
//             A 181/365 = 0.49589041, B 184/365 = 0.50410959; no notice.
TEST_F(Gefhost, AHandMadeCaseIsCheckedByItsSettledShares)
{
    const char* nullSumme = "Die Summe der Anteile darf nicht 0 sein.";
    const QList<Periode> halbjahre{{"2015-01-01", "2015-06-30", 101, 1.0, true}, {"2015-07-01", "2015-12-31", 101, 1.0, true}};
    const QList<Periode> ohneTeile{{"2015-01-01", "2015-06-30", 101, 1.0, true}, {"2015-07-01", "2015-12-31", 101, 0.0, true}};
    const QList<Periode> mitJuli{{"2015-01-01", "2015-06-30", 101, 1.0, true},
                                 {"2015-07-01", "2015-07-31", 101, 1.0, true},
                                 {"2015-08-01", "2015-12-31", 101, 1.0, true}};
    struct Fall {
        const char* name;
        QList<Handpartner> partner;
        const char* anteile;
        QString hinweis;
    };
    const Fall faelle[] = {
        {"present", {{nullptr, nullptr, halbjahre}, {"2015-07-01", nullptr, halbjahre}}, "0.74794521 0.25205479", QString()},
        {"zero sum", {{nullptr, nullptr, ohneTeile}, {"2015-07-01", nullptr, ohneTeile}}, "0.49589041 0.00000000",
         zeitraumHinweis(2, "01.07.2015 - 31.12.2015", nullSumme)},
        {"nobody", {{nullptr, "2015-06-30", mitJuli}, {"2015-08-01", nullptr, mitJuli}}, "0.49589041 0.41917808",
         zeitraumHinweis(2, "01.07.2015 - 31.07.2015", nullSumme)},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeAll(fall, handgemachterFall(c.partner)));
        const Lauf show = gefhost({QStringLiteral("show"), fall});
        ASSERT_EQ(show.rc, 0) << qPrintable(show.err);
        EXPECT_EQ(show.err.count(QStringLiteral("Hinweis: ")), c.hinweis.isEmpty() ? 0 : 1) << qPrintable(show.err);
        if (!c.hinweis.isEmpty()) {
            EXPECT_TRUE(show.err.contains(QStringLiteral("Hinweis: ") + c.hinweis)) << qPrintable(show.err);
        }
        const Zahlen z = rechne(fall);
        EXPECT_EQ(text(z.anteile), c.anteile);
        EXPECT_EQ(z.hinweise.join(QLatin1Char('\n')).toStdString(), c.hinweis.toStdString());
    }

    const Lauf s = gefhost({QStringLiteral("set"), fall, einAustrittPfad(2), QStringLiteral("gef4b_Eintrittsdatum=01.07.2015"),
                            QStringLiteral("--yes")});
    ASSERT_EQ(s.rc, 0) << qPrintable(s.err);
    EXPECT_FALSE(s.err.contains(QStringLiteral("Hinweis: "))) << qPrintable(s.err);
    const Zahlen z = rechne(fall);
    EXPECT_EQ(text(z.anteile), "0.49589041 0.50410959");
    EXPECT_TRUE(z.hinweise.isEmpty()) << qPrintable(z.hinweise.join('\n'));
}

// A stored one-day share period stays when the case is loaded: the
// periods 1.1.–30.12. and 31.12. cover the year, and the second partner,
// a partner on 31.12. only, gets that day's half, 1/2 × 1/365:
//   1  364/365 + 1/730 = 729/730 = 0.99863014,  2  1/730 = 0.00136986,
// of 100.00 99.86 and 0.14, not an equal half of the profit.
TEST_F(Gefhost, AStoredOneDaySharePeriodStaysAPeriod)
{
    QString fehler;
    ASSERT_TRUE(fuehreAus(beteiligte(fall, 2) + gewinn(fall, "100.00") + QList<QStringList>{{QStringLiteral("add"), fall,
                                                                                             einAustrittPfad(2)}},
                          &fehler))
        << qPrintable(fehler);
    aendereBeteiligte(fall, [&](int i, QJsonObject& b) {
        b[QStringLiteral("stream")] = anteilsstrom(
            {{"2015-01-01", "2015-12-30", 100, 1, i == 0}, {"2015-12-31", "2015-12-31", 100, 1, true}});
        if (i != 1)
            return;
        QJsonObject links = b.value(QStringLiteral("links")).toObject();
        QJsonObject ea = links.value(QStringLiteral("Gef0004b_Ptr")).toObject();
        QJsonObject vars = ea.value(QStringLiteral("vars")).toObject();
        for (const char* name : {"gef4b_zeigeEinAustritt", "gef4b_mitEintritt", "gef4b_hatEintrittsdatum"})
            vars[QLatin1String(name)] = true;
        vars[QStringLiteral("gef4b_Eintrittsdatum")] = QStringLiteral("2015-12-31");
        vars[QStringLiteral("gef4b_vorherEintrittsdatum")] = QStringLiteral("2015-12-31");
        ea[QStringLiteral("vars")] = vars;
        links[QStringLiteral("Gef0004b_Ptr")] = ea;
        b[QStringLiteral("links")] = links;
    });
    const Zahlen z = rechne(fall);
    EXPECT_EQ(text(z.anteile), "0.99863014 0.00136986");
    EXPECT_EQ(text(z.gewerbe), "99.86 0.14");
    EXPECT_TRUE(z.hinweise.isEmpty()) << qPrintable(z.hinweise.join('\n'));
}

// ---- finding what to type: vars, show, refusals, calc, add, tax numbers ----

TEST_F(Gefhost, VarsListsAPartnersVariablesWithWhatTheyTake)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString p = liste + QStringLiteral("\\Gef0004a_{1}");
    for (const QString& pfad : {liste, liste, QStringLiteral("Gef_[M]\\Gef0060_")})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Name=Öztürk"), QStringLiteral("gef4a_Bundesland=16")})
                  .rc,
              0);
    const Lauf r = gefhost({QStringLiteral("vars"), fall, p, QStringLiteral("--all")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("class: Gef0004a_\n"))) << qPrintable(r.out.left(200));
    // With --all every variable once, one a line after the three head lines
    // and the line of the column names.
    EXPECT_EQ(r.out.trimmed().split(QLatin1Char('\n')).size() - 4, gespeicherteWerte(fall, p).size());

    struct Fall {
        const char* name;
        const char* spalte;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"gef4a_Bundesland", "type", "int"},
        {"gef4a_Bundesland", "control", "121"},
        {"gef4a_Bundesland", "default", "17 (kein Bundesland)"},
        {"gef4a_Bundesland", "value", "16 (Bayern)"},
        {"gef4a_PrivatOderBetriebsvermoegen", "allowed values", "122 = Privatvermögen, 123 = Betriebsvermögen"},
        {"gef4a_PrivatOderBetriebsvermoegen", "default", "122 (Privatvermögen)"},
        {"gef4a_Name", "value", "Öztürk"},
        {"gef4a_Name", "type", "text"},
        {"gef4a_Geburtsdatum", "type", "date (TT.MM.JJJJ)"},
        {"gef4a_Einlage", "type", "amount (1.234,56)"},
        {"gef4a_SteuernummerOk", "control", "-"},
        {"Gef0004b_Ptr", "type", "link to Gef0004b_"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(varsZeile(r.out, QLatin1String(f.name)).value(QLatin1String(f.spalte)), QString::fromUtf8(f.erwartet))
            << f.name << " " << f.spalte;
    const QString staaten = varsZeile(r.out, QStringLiteral("gef4a_Bundesland")).value(QStringLiteral("allowed values"));
    EXPECT_TRUE(staaten.startsWith(QStringLiteral("1 = Saarland, 2 = Berlin, "))) << qPrintable(staaten);
    EXPECT_TRUE(staaten.endsWith(QStringLiteral("16 = Bayern, 17 = kein Bundesland"))) << qPrintable(staaten);
    EXPECT_FALSE(varsZeile(r.out, QStringLiteral("gef4a_Name")).value(QStringLiteral("label")).isEmpty());

    // The keys of a share period, with the texts of its key list (the
    // fourth period's key, which the dialog does not show, with --all).
    const Lauf anteile =
        gefhost({QStringLiteral("vars"), fall, QStringLiteral("Gef_[M]\\Gef0060_"), QStringLiteral("--all")});
    ASSERT_EQ(anteile.rc, 0) << qPrintable(anteile.err);
    EXPECT_TRUE(varsZeile(anteile.out, QStringLiteral("gef60_art[3]"))
                    .value(QStringLiteral("allowed values"))
                    .contains(QStringLiteral("102 = Prozentanteile (Summe muss 100% ergeben), 103 = ")));
    EXPECT_EQ(varsZeile(anteile.out, QStringLiteral("gef60_tabellenDaten")).value(QStringLiteral("type")),
              QStringLiteral("table"));

    EXPECT_EQ(gefhost({QStringLiteral("vars"), fall, liste + QStringLiteral("\\Gef0004a_{7}")}).rc, 3);
    EXPECT_EQ(gefhost({QStringLiteral("vars"), fall}).rc, 2);
}

// Without --all, vars lists what the object's dialog shows: the controls
// the window shows (as `gui --open` lists them), each once, under the
// headings of their groups, labelled as the dialog labels them; a variable
// the dialog does not show only with --all.
TEST_F(Gefhost, VarsListsWhatTheDialogShowsUnderItsHeadings)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString p = liste + QStringLiteral("\\Gef0004a_{1}");
    for (const QString& pfad : {liste, liste})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    const Lauf r = gefhost({QStringLiteral("vars"), fall, p});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QStringList zeilen = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_TRUE(zeilen.at(3).startsWith(QStringLiteral("name\ttype\t")));
    QStringList namen;
    QMap<QString, QString> gruppeVon;
    QString gruppe;
    for (const QString& z : zeilen.mid(4)) {
        if (z.startsWith(QLatin1Char('['))) {
            ASSERT_TRUE(z.endsWith(QLatin1Char(']'))) << qPrintable(z);
            gruppe = z.mid(1, z.size() - 2);
            continue;
        }
        const QStringList spalten = z.split(QLatin1Char('\t'));
        ASSERT_EQ(spalten.size(), 7) << qPrintable(z);
        namen << spalten.first();
        gruppeVon.insert(spalten.first(), gruppe);
    }
    // The same controls as the window shows, each once.
    const QString kopie = dir.filePath(QStringLiteral("kopie.json"));
    ASSERT_TRUE(QFile::copy(fall, kopie));
    const Lauf fenster = gefhost({QStringLiteral("gui"), kopie, QStringLiteral("--open"), p});
    ASSERT_EQ(fenster.rc, 0) << qPrintable(fenster.err);
    QStringList gezeigt;
    for (const QString& z : fenster.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1)) {
        const QStringList spalten = z.split(QLatin1Char('\t'));
        if (spalten.value(1) != QLatin1String("QPushButton"))
            gezeigt << spalten.value(2);
    }
    QStringList sortiertNamen = namen, sortiertGezeigt = gezeigt;
    sortiertNamen.sort();
    sortiertGezeigt.sort();
    EXPECT_EQ(sortiertNamen, sortiertGezeigt);
    EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), namen.size()) << "a control twice";
    // Far fewer than the partner's variables (hundreds of amounts by kind).
    const Lauf alle = gefhost({QStringLiteral("vars"), fall, p, QStringLiteral("--all")});
    ASSERT_EQ(alle.rc, 0);
    EXPECT_LT(namen.size() * 5, alle.out.count(QLatin1Char('\n')));
    EXPECT_FALSE(namen.contains(QStringLiteral("gef4a_SteuernummerOk")));
    EXPECT_TRUE(alle.out.contains(QStringLiteral("\ngef4a_SteuernummerOk\t")));
    // In the dialog's order, under its headings.
    EXPECT_LT(namen.indexOf(QStringLiteral("gef4a_Name")), namen.indexOf(QStringLiteral("gef4a_NurStrasse")));
    EXPECT_EQ(gruppeVon.value(QStringLiteral("gef4a_NurStrasse")), QStringLiteral("Anschrift"));
    EXPECT_EQ(gruppeVon.value(QStringLiteral("gef4a_Name")), QStringLiteral("Beteiligter"));
    EXPECT_EQ(varsZeile(r.out, QStringLiteral("gef4a_Bundesland")).value(QStringLiteral("label")),
              QStringLiteral("Bundesland"));
}

// show lists what differs from a new object; --all and --json every variable.
TEST_F(Gefhost, ShowListsWhatDiffersFromANewObjectUnlessAll)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString p = liste + QStringLiteral("\\Gef0004a_{1}");
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Name=Öztürk"), QStringLiteral("--no-dialog")}).rc, 0);
    const Lauf kurz = gefhost({QStringLiteral("show"), fall, p});
    ASSERT_EQ(kurz.rc, 0) << qPrintable(kurz.err);
    const QStringList zeilen = kurz.out.split(QLatin1Char('\n'));
    // The name the user entered and the list-box name derived from it;
    // the state 17 of a new partner and its hundreds of empty amounts are
    // left out.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("  gef4a_Name = Öztürk"))) << qPrintable(kurz.out);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("  gef4a_ListBoxName = Öztürk"))) << qPrintable(kurz.out);
    EXPECT_FALSE(kurz.out.contains(QStringLiteral("gef4a_Bundesland = ")));
    EXPECT_FALSE(kurz.out.contains(QStringLiteral("gef4a_FE51_VV[0]")));
    EXPECT_LT(zeilen.size(), 30) << qPrintable(kurz.out);
    const int n = gespeicherteWerte(fall, p).size();
    const int gezeigt = int(std::count_if(zeilen.begin(), zeilen.end(),
                                          [](const QString& z) { return z.contains(QLatin1String(" = ")); }));
    EXPECT_TRUE(kurz.out.contains(QStringLiteral("(%1 variables hold the values of a new object; show --all lists them)")
                                      .arg(n - gezeigt)))
        << qPrintable(kurz.out);

    const Lauf alle = gefhost({QStringLiteral("show"), fall, p, QStringLiteral("--all")});
    ASSERT_EQ(alle.rc, 0);
    EXPECT_EQ(alle.out.count(QStringLiteral(" = ")), n);
    EXPECT_TRUE(alle.out.contains(QStringLiteral("  gef4a_Bundesland = 17\n")));
    EXPECT_FALSE(alle.out.contains(QStringLiteral("values of a new object")));
    EXPECT_EQ(gefhost({QStringLiteral("show"), fall, p, QStringLiteral("--alle")}).rc, 2);
}

// A refused value is told what the variable takes: a choice its values
// with their texts, a date or a period its form.
TEST_F(Gefhost, RefusalsNameWhatTheVariableTakes)
{
    const QString a = QStringLiteral("Gef_[M]\\Gef0001_");
    const QString anteile = QStringLiteral("Gef_[M]\\Gef0060_");
    for (const QString& pfad : {a, QStringLiteral("Gef_[M]\\Gef0004_"), QStringLiteral("Gef_[M]\\Gef0004_"), anteile})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    const QByteArray vorher = readAll(fall);
    struct Fall {
        QStringList args;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_ZeitanteilBerechnungsArt=150")},
         "150 is no choice of gef1_ZeitanteilBerechnungsArt (Berechnung der Zeitanteile): it takes one of 140 = nach Tagen, 141 = nach vollen Monaten"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_VerteilungsArt=141"), QStringLiteral("--no-dialog")},
         "it takes one of 142 = nach dem allgemeinen Schlüssel, 143 = abweichend vom allgemeinen Schlüssel"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_Bundesland=18")}, "16 = Bayern, 17 = kein Bundesland"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_AufgabeDatum=31.02.2015")},
         "\"31.02.2015\" is not a valid value for gef1_AufgabeDatum: gef1_AufgabeDatum takes a date, written TT.MM.JJJJ"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef14_abweichendWirtschaftsjahr=01.07.2015")},
         "takes a period, two dates joined by '..': TT.MM.JJJJ..TT.MM.JJJJ"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_Par15b=ja")}, "takes yes or no, written 1 or 0"},
        {{QStringLiteral("set"), fall, a, QStringLiteral("gef1_Bundeslan=6")},
         "Gef0001_ has no variable \"gef1_Bundeslan\" (gefhost vars CASE \"Gef_[M]\\Gef0001_\" lists its variables)"},
        {{QStringLiteral("cell"), fall, anteile, QStringLiteral("gef60_tabellenDaten"), QStringLiteral("gef60_art[0]=105"),
          QStringLiteral("0,0=50")},
         "105 is no choice of gef60_art[0] (Verteilungsschlüssel): it takes one of 100 = Gleichverteilung, 101 = Bruchteile (Summe ergibt den "
         "Nenner), 102 = Prozentanteile (Summe muss 100% ergeben), 103 = nach gezeichnetem Kapital, 104 = nach "
         "eingezahltem Kapital"},
    };
    for (const Fall& f : faelle) {
        const Lauf r = gefhost(f.args);
        EXPECT_EQ(r.rc, 3) << qPrintable(f.args.join(' '));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.meldung))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher) << qPrintable(f.args.join(' '));
    }
    // A value of the choice goes in.
    EXPECT_EQ(gefhost({QStringLiteral("set"), fall, a, QStringLiteral("gef1_Bundesland=16")}).rc, 0);
    EXPECT_EQ(gespeicherteWerte(fall, a).value(QStringLiteral("gef1_Bundesland")).toInt(), 16);
}

// calc names the kinds of income once and each partner as the form pages
// do: a company by its title, a person by its list-box name.
TEST_F(Gefhost, CalcExplainsTheKindsOnceAndNamesThePartnersAsTheFormPages)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    for (const QString& pfad : {QStringLiteral("Gef_[M]\\Gef0001_"), liste, liste, liste, ge, ge + QStringLiteral("\\GefGe01_")})
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, pfad}).rc, 0) << qPrintable(pfad);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, liste + QStringLiteral("\\Gef0004a_{1}"), QStringLiteral("gef4a_Anrede=Firma"),
                       QStringLiteral("gef4a_Titel=Bau GmbH"), QStringLiteral("gef4a_Name=Schmitz"), QStringLiteral("--no-dialog")})
                  .rc,
              0);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, liste + QStringLiteral("\\Gef0004a_{2}"), QStringLiteral("gef4a_Anrede=Frau"),
                       QStringLiteral("gef4a_Titel=Dr."), QStringLiteral("gef4a_Vorname=Ada"),
                       QStringLiteral("gef4a_Namensbestandteil=von"), QStringLiteral("gef4a_Name=Öztürk"),
                       QStringLiteral("--no-dialog")})
                  .rc,
              0);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, ge + QStringLiteral("\\GefGe01_"), QStringLiteral("gefge1_lfd_gewinn=1000")}).rc,
              0);
    // The list-box name of a person: title, first name, name prefix and
    // name joined by blanks.
    const QString namen[2] = {QStringLiteral("Bau GmbH"), QStringLiteral("Dr. Ada von Öztürk")};

    const Lauf text = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(text.rc, 0) << qPrintable(text.err);
    EXPECT_EQ(text.out.count(QStringLiteral("Vermietung und Verpachtung")), 1) << qPrintable(text.out);
    EXPECT_TRUE(text.out.startsWith(QStringLiteral(
        "Einkunftsarten: VV Vermietung und Verpachtung, KV Kapitalvermögen, GE Gewerbebetrieb, SE Selbständige "
        "Arbeit, FW Land- und Forstwirtschaft, SONST Sonstige Einkünfte\n")))
        << qPrintable(text.out);
    EXPECT_TRUE(text.out.contains(QStringLiteral("\n1 Bau GmbH  Anteil ")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("\n2 Dr. Ada von Öztürk  Anteil ")));

    const QJsonArray bet = beteiligte(fall);
    ASSERT_EQ(bet.size(), 2);

    const QString out = dir.filePath(QStringLiteral("formulare"));
    ASSERT_EQ(gefhost({QStringLiteral("forms"), fall, out}).rc, 0);
    const QJsonObject spalten = QJsonDocument::fromJson(readAll(out + QStringLiteral("/FE1_01_GE-1-3.json")))
                                    .object()
                                    .value(QStringLiteral("fields"))
                                    .toObject()
                                    .value(QStringLiteral("Beteiligtenspalte"))
                                    .toObject();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(qPrintable(namen[i]));
        EXPECT_EQ(bet.at(i).toObject().value(QStringLiteral("name")).toString(), namen[i]);
        const QJsonObject spalte = spalten.value(QString::number(i + 1)).toObject();
        EXPECT_EQ(spalte.value(QStringLiteral("laufendeNummer")).toInt(), i + 1);
        EXPECT_EQ(spalte.value(QStringLiteral("name")).toString(), namen[i]) << "the page's column";
    }
}

// The root's profit forms sit at fixed places: a variant that does not fit
// its link is refused with the link's variant, and nothing is made.
TEST_F(Gefhost, AddRefusesAVariantThatDoesNotFitItsLink)
{
    const QByteArray vorher = readAll(fall);
    for (const char* pfad : {"Gef_[M]\\Gef0040_[1](500)", "Gef_[M]\\Gef0040_[1](500)\\GefLf01_"}) {
        const Lauf r = gefhost({QStringLiteral("add"), fall, QString::fromLatin1(pfad)});
        EXPECT_EQ(r.rc, 3) << pfad;
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Gef0040_Ptr[1] of Gef_ holds the object of variant 600 "
                                                  "(Gef_[M]\\Gef0040_[1](600)), not of variant 500")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher) << pfad;
    }
    // The place's own variant, and the place without one, make the form.
    Lauf r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[1](600)")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0040_[1](600)"));
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[2]")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0040_[2](500)"));
    // A form in place is not another variant either.
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[2](400)")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("holds the object of variant 500 (Gef_[M]\\Gef0040_[2](500)), not of variant 400")))
        << qPrintable(r.err);
}

// A partner's tax number that fails its check is kept as entered, the
// check's result beside it, and set warns naming the result (exit 0).
TEST_F(Gefhost, SetWarnsOfATaxNumberThatFailsItsCheckAndStoresIt)
{
    const QString liste = QStringLiteral("Gef_[M]\\Gef0004_");
    const QString p = liste + QStringLiteral("\\Gef0004a_{1}");
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, liste}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Bundesland=16")}).rc, 0);
    // Bayern, 123/456/7890P: the 13-digit form 9123 0 456 7890 P; the check
    // digit over 123 4567890 with the weights 5,4,3,2,7,6,5,4,3,2 from the
    // left is 11 - (5+8+9+8+35+36+35+32+27+0 = 195) mod 11 = 11 - 8 = 3.
    struct Fall {
        const char* nummer;
        int ergebnis;
        const char* warnung;
    };
    const Fall faelle[] = {
        {"123/456/78901", 6, "Ihre Prüfziffer stimmt nicht."},
        {"12345", 1, "Sie lässt sich nicht in die 13-stellige Form der elektronischen Übermittlung bringen"},
        {"123/456/78903", 0, nullptr},
    };
    for (const Fall& f : faelle) {
        const Lauf r = gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Steuernummer=") + QLatin1String(f.nummer)});
        EXPECT_EQ(r.rc, 0) << f.nummer << ": " << qPrintable(r.err);
        if (f.warnung)
            EXPECT_TRUE(r.err.contains(QStringLiteral("Steuernummer „%1“ ist gespeichert, besteht aber die Prüfung "
                                                      "nicht. %2")
                                           .arg(QLatin1String(f.nummer), QString::fromUtf8(f.warnung))))
                << qPrintable(r.err);
        else
            EXPECT_FALSE(r.err.contains(QStringLiteral("Prüfung"))) << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains(QStringLiteral("SteuernummerOk"))) << qPrintable(r.err);
        const QJsonObject werte = gespeicherteWerte(fall, p);
        EXPECT_EQ(werte.value(QStringLiteral("gef4a_Steuernummer")).toString(), QLatin1String(f.nummer));
        EXPECT_EQ(werte.value(QStringLiteral("gef4a_SteuernummerOk")).toInt(), f.ergebnis) << f.nummer;
    }
    // Other edits of the partner say nothing of its number.
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Steuernummer=12345")}).rc, 0);
    const Lauf r = gefhost({QStringLiteral("set"), fall, p, QStringLiteral("gef4a_Name=Berg")});
    EXPECT_EQ(r.rc, 0);
    EXPECT_FALSE(r.err.contains(QStringLiteral("Prüfung"))) << qPrintable(r.err);
}

// scripts/check.sh takes the number of parallel jobs (-j N or -jN, by
// default the number of processors) for the build and the tests, with or
// without --sanitize and in either order. Stand-ins for cmake and ctest
// record what they are asked.
TEST(Pruefskript, TakesTheNumberOfJobsBesideTheSanitizer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("aufrufe.txt"));
    for (const char* werkzeug : {"cmake", "ctest"}) {
        QFile f(dir.filePath(QLatin1String(werkzeug)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\necho \"") + werkzeug + " $*\" >> \"$AUFRUFE\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), dir.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("AUFRUFE"), log);
    const auto lauf = [&](const QStringList& args) {
        QFile::remove(log);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("sh"), QStringList{QStringLiteral(GEF_TEST_DATA_DIR "/../../scripts/check.sh")} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return Lauf{p.exitCode(), QString::fromUtf8(readAll(log)), QString::fromUtf8(p.readAllStandardError())};
    };
    QProcess nproc;
    nproc.start(QStringLiteral("nproc"), QStringList());
    ASSERT_TRUE(nproc.waitForFinished());
    const QString prozessoren = QString::fromLatin1(nproc.readAllStandardOutput()).trimmed();

    struct Fall {
        QStringList args;
        QString ordner;
        QString jobs;
    };
    const Fall faelle[] = {
        {{}, QStringLiteral("build"), prozessoren},
        {{QStringLiteral("-j"), QStringLiteral("3")}, QStringLiteral("build"), QStringLiteral("3")},
        {{QStringLiteral("--sanitize"), QStringLiteral("-j2")}, QStringLiteral("build-asan"), QStringLiteral("2")},
        {{QStringLiteral("-j"), QStringLiteral("5"), QStringLiteral("--sanitize")}, QStringLiteral("build-asan"), QStringLiteral("5")},
    };
    for (const Fall& f : faelle) {
        const Lauf r = lauf(f.args);
        SCOPED_TRACE(qPrintable(f.args.join(' ')));
        EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.out.contains(QStringLiteral("cmake --build %1 -j %2\n").arg(f.ordner, f.jobs))) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(QStringLiteral("ctest --test-dir %1 --output-on-failure -j %2\n").arg(f.ordner, f.jobs)))
            << qPrintable(r.out);
        EXPECT_EQ(r.out.contains(QStringLiteral("-DGEF_SANITIZE=ON")), f.ordner == QLatin1String("build-asan"));
    }
    // A count that is no number above 0, or a missing one, is a usage
    // error before anything is built.
    for (const QStringList& falsch : {QStringList{QStringLiteral("-j")}, QStringList{QStringLiteral("-j"), QStringLiteral("x")},
                                      QStringList{QStringLiteral("-j0")}, QStringList{QStringLiteral("--jobs=3")}}) {
        const Lauf r = lauf(falsch);
        EXPECT_EQ(r.rc, 2) << qPrintable(falsch.join(' '));
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
        EXPECT_FALSE(r.err.isEmpty());
    }
}

#ifdef GEF_PYTHON
/// Writes the case of `n` partners that the generator `skript` of bench/
/// writes to `fall`; empty when it did, else what went wrong.
static QString generiere(const char* skript, int n, const QString& fall)
{
    QProcess gen;
    gen.start(QStringLiteral(GEF_PYTHON), {QStringLiteral(GEF_TEST_DATA_DIR "/../../bench/") + QLatin1String(skript),
                                           QString::number(n), fall});
    if (!gen.waitForFinished(60000))
        return QStringLiteral("%1 did not finish").arg(QLatin1String(skript));
    return gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0
               ? QString()
               : QString::fromUtf8(gen.readAllStandardError()) + QStringLiteral(" (exit %1)").arg(gen.exitCode());
}
#endif

// The generated case of 1,000 partners (bench/gen_case.py: 12 share periods,
// keys by fractions, trade profit with the time-share tables filled): once
// saved, loading and saving it again gives the same bytes, and its figures
// are those of the checked-in digest, made before the loading, the update and
// the saving were made fast. The digest covers the figures only (number,
// activity, share, totals, attributable income, items and notes of every
// partner), not the partners' names and paths.
//
// By hand: the profit is 1,000 × 1,000.00 = 1,000,000.00. The special
// remunerations are 100.00 + k cents for k = 1..1000: 100,000.00 + 500,500
// cents = 105,005.00, so the key distributes 894,995.00 and no cent is lost.
// The special business expenses are 50.00 + k cents for every third partner
// (k = 3, 6, …, 999: 333 partners): 16,650.00 + 3 × (333 × 334 / 2) cents =
// 16,650.00 + 1,668.33 = 18,318.33, so the attributable trade income is
// 1,000,000.00 − 18,318.33 = 981,681.67.
TEST(Grossfall, TheGeneratedCaseRoundTripsAndKeepsItsFigures)
{
#ifndef GEF_PYTHON
    GTEST_SKIP() << "no Python interpreter to run bench/gen_case.py";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("gross.json"));
    const QString erzeugt = generiere("gen_case.py", 1000, fall);
    ASSERT_TRUE(erzeugt.isEmpty()) << qPrintable(erzeugt);
    // A case this size takes a minute a run under the sanitizers.
    const int zeit = 600000;
    Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")}, nullptr, zeit);
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    const QByteArray gespeichert = readAll(fall);
    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json"), QStringLiteral("--save")}, nullptr, zeit);
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(readAll(fall) == gespeichert) << "loading and saving the saved case changed it";

    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray beteiligte = o.value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(beteiligte.size(), 1000);
    auto kompakt = [](const QJsonValue& v) {
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    };
    QByteArray zahlen;
    qint64 geCent = 0, zuzurechnenCent = 0;
    auto cent = [](const QJsonValue& v) { return qRound64(v.toString().toDouble() * 100); };
    for (const QJsonValue& b : beteiligte) {
        const QJsonObject p = b.toObject();
        for (const char* key : {"laufendeNummer", "aktiv", "anteil", "summen", "zuzurechnen", "einkuenfte"})
            zahlen += kompakt(p.value(QLatin1String(key))) + '|';
        zahlen += '\n';
        geCent += cent(p.value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")));
        zuzurechnenCent += cent(p.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")));
    }
    zahlen += kompakt(o.value(QStringLiteral("einkuenfte"))) + '\n';
    zahlen += kompakt(o.value(QStringLiteral("hinweise"))) + '\n';
    EXPECT_EQ(geCent, 89499500);
    EXPECT_EQ(zuzurechnenCent, 98168167);
    const std::string digest = QCryptographicHash::hash(zahlen, QCryptographicHash::Sha256).toHex().toStdString();
    EXPECT_EQ(digest, readAll(QStringLiteral(GEF_TEST_DATA_DIR "/app/gross1000-calc.sha256")).trimmed().toStdString())
        << "the figures of the generated case changed";

    // The pages of a run this size are written on several threads: every
    // page the index lists is there, whole, and is the page it names.
    const QString seiten = dir.filePath(QStringLiteral("seiten"));
    r = gefhost({QStringLiteral("forms"), fall, seiten}, nullptr, zeit);
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonArray index = QJsonDocument::fromJson(readAll(seiten + QStringLiteral("/index.json")))
                                 .object()
                                 .value(QStringLiteral("pages"))
                                 .toArray();
    EXPECT_GT(index.size(), 1000);
    EXPECT_EQ(QDir(seiten).entryList(QDir::Files).size(), index.size() + 1) << "the pages and the index, nothing else";
    for (const QJsonValue& e : index) {
        const QJsonObject eintrag = e.toObject();
        QJsonParseError fehler;
        const QJsonObject seite =
            QJsonDocument::fromJson(readAll(seiten + QLatin1Char('/') + eintrag.value(QStringLiteral("file")).toString()),
                                    &fehler)
                .object();
        ASSERT_EQ(fehler.error, QJsonParseError::NoError) << qPrintable(eintrag.value(QStringLiteral("file")).toString());
        EXPECT_EQ(seite.value(QStringLiteral("page")).toInt(), eintrag.value(QStringLiteral("page")).toInt());
        EXPECT_EQ(seite.value(QStringLiteral("accessor")), eintrag.value(QStringLiteral("accessor")));
    }

    // The partner directory of the first FE 1 page holds the partnership and
    // partners 1 to 998; partners 999 and 1,000 stand in columns 4 and 5 of
    // page 200 ((999 - 1) / 5 + 1 = 200) with all their values, and the run
    // says that the directory lacks them. By the generator's rules partner k
    // has a remuneration of 100.00 + k cents and, when k is a multiple of 3,
    // special business expenses of 50.00 + k cents: 109.99 and 59.99 for
    // partner 999, 110.00 and none for partner 1,000.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Hinweis: FE1_01_GE-1-3.json: Das Beteiligtenverzeichnis dieser Seite ist "
                                              "voll: für 2 weitere Beteiligte des Laufs hat es keinen Eintrag. Ihre "
                                              "Angaben stehen vollständig in ihren Spalten auf Seite 200.")))
        << qPrintable(r.err);
    const QJsonObject letzte =
        QJsonDocument::fromJson(readAll(seiten + QStringLiteral("/FE1_01_GE-200-3.json"))).object().value(QStringLiteral("fields")).toObject();
    const QJsonObject p999 = letzte.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QStringLiteral("4")).toObject();
    const QJsonObject p1000 = letzte.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QStringLiteral("5")).toObject();
    EXPECT_EQ(p999.value(QStringLiteral("laufendeNummer")).toInt(), 999);
    EXPECT_EQ(p999.value(QStringLiteral("verguetungen")).toString(), QStringLiteral("109.99"));
    EXPECT_EQ(p999.value(QStringLiteral("sonderbetriebSaldo")).toString(), QStringLiteral("-59.99"));
    EXPECT_EQ(p1000.value(QStringLiteral("laufendeNummer")).toInt(), 1000);
    EXPECT_EQ(p1000.value(QStringLiteral("verguetungen")).toString(), QStringLiteral("110.00"));
    EXPECT_FALSE(p1000.contains(QStringLiteral("sonderbetriebSaldo")));
    EXPECT_FALSE(p999.value(QStringLiteral("lfdGewinnNachSchluessel")).toString().isEmpty());
#endif
}

// The generated fund (bench/gen_fonds.py) of 12 partners, the smallest that
// has all 12 share periods: partner k enters on the first of month k and
// holds k % 7 + 1 parts, three profit kinds each with its four per-partner
// tables. Once saved, loading and saving it again gives the same bytes, and
// its figures are those of the rules.
//
// By hand: the parts of partners 1..12 are 2 3 4 5 6 7 1 2 3 4 5 6, so the
// periods from January to December hold 2 5 9 14 20 27 28 30 33 37 42 48
// parts. Partner 1, a partner all year, holds by days
//   2 × (31/2 + 28/5 + 31/9 + 30/14 + 31/20 + 30/27 + 31/28 + 31/30 + 30/33
//        + 31/37 + 30/42 + 31/48) / 365 = 0.189566776… → 0.18956678;
// partner 11 (November and December, 5 parts)
//   5 × (30/42 + 31/48) / 365 = 0.018631767… → 0.01863177.
// Each table's amounts are its base plus k cents, 1 + … + 12 = 78 cents in
// all. Trade: 12 × 1,000.00 − (12 × 100.00 + 0.78) = 10,799.22 is
// distributed by the key; partner 1 (the first, no carry yet) gets
// 10,799.22 × 0.18956678 = 2,047.1733… → 2,047.17 and attributably
// 2,047.17 + 100.01 + 20.01 + 30.01 − 10.01 = 2,187.19. All partners are
// attributed 12,000.00 + 240.78 + 360.78 − 120.78 = 12,480.78. Agriculture
// (7,200, whole euros): 7,200.00 − 2,400.78 = 4,799.22 by the key, partner 1
// 4,799.22 × 0.18956678 = 909.7726… → 909.77, attributably 909.77 + 200.01
// + 40.01 + 60.01 − 20.01 = 1,189.79; all 7,200.00 + 480.78 + 720.78 −
// 240.78 = 8,160.78. Self-employment: 6,000.00 − 3,600.78 = 2,399.22,
// partner 1 2,399.22 × 0.18956678 = 454.8124… → 454.81, attributably 454.81
// + 300.01 + 60.01 + 90.01 − 30.01 = 874.83; all 6,000.00 + 720.78 + 1,080.78
// − 360.78 = 7,440.78.
TEST(Grossfall, TheGeneratedFundRoundTripsAndKeepsItsFigures)
{
#ifndef GEF_PYTHON
    GTEST_SKIP() << "no Python interpreter to run bench/gen_fonds.py";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fonds.json"));
    const QString erzeugt = generiere("gen_fonds.py", 12, fall);
    ASSERT_TRUE(erzeugt.isEmpty()) << qPrintable(erzeugt);
    Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QByteArray gespeichert = readAll(fall);
    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json"), QStringLiteral("--save")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    EXPECT_TRUE(readAll(fall) == gespeichert) << "loading and saving the saved case changed it";

    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray beteiligte = o.value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(beteiligte.size(), 12);
    auto betragVon = [](const QJsonArray& posten, int code) {
        for (const QJsonValue& v : posten)
            if (v.toObject().value(QStringLiteral("code")).toInt() == code)
                return v.toObject().value(QStringLiteral("betrag")).toString();
        return QStringLiteral("none");
    };
    const QJsonArray einkuenfte = o.value(QStringLiteral("einkuenfte")).toArray();
    const QJsonObject erster = beteiligte.at(0).toObject();
    const QJsonObject zuzurechnen = erster.value(QStringLiteral("zuzurechnen")).toObject();
    struct Art {
        int code;
        const char* kurz;
        const char* verteilt;
        const char* erster;
        const char* ersterZuzurechnen;
        qint64 alleZuzurechnenCent;
    };
    for (const Art& a : {Art{405000000, "GE", "10799.22", "2047.17", "2187.19", 1248078},
                         Art{505000000, "FW", "4799.22", "909.77", "1189.79", 816078},
                         Art{305000000, "SE", "2399.22", "454.81", "874.83", 744078}}) {
        SCOPED_TRACE(a.kurz);
        EXPECT_EQ(betragVon(einkuenfte, a.code), QLatin1String(a.verteilt));
        EXPECT_EQ(betragVon(erster.value(QStringLiteral("einkuenfte")).toArray(), a.code), QLatin1String(a.erster));
        EXPECT_EQ(zuzurechnen.value(QLatin1String(a.kurz)).toString(), QLatin1String(a.ersterZuzurechnen));
        qint64 summe = 0;
        for (const QJsonValue& b : beteiligte)
            summe += qRound64(
                b.toObject().value(QStringLiteral("zuzurechnen")).toObject().value(QLatin1String(a.kurz)).toString().toDouble() *
                100);
        EXPECT_EQ(summe, a.alleZuzurechnenCent);
    }
    EXPECT_EQ(erster.value(QStringLiteral("anteil")).toString(), QStringLiteral("0.18956678"));
    EXPECT_EQ(beteiligte.at(10).toObject().value(QStringLiteral("anteil")).toString(), QStringLiteral("0.01863177"));
#endif
}

// `run` applies a script of edits on one load and one save, all or nothing:
// the first refused line stops it, the message names the line, and the case
// stays as it was; a script that goes through saves every edit at once.
TEST_F(Gefhost, RunAppliesAScriptOfEditsAllOrNothing)
{
    const QString skript = dir.filePath(QStringLiteral("edits.txt"));
    auto schreibe = [&skript](const QByteArray& text) {
        ASSERT_TRUE(writeAll(skript, text));
    };
    const QByteArray before = readAll(fall);
    struct Fehler {
        QByteArray skript;
        int rc;
        const char* zeile;
    };
    const Fehler fehler[] = {
        // a good edit, then one the variable table refuses
        {"add 'Gef_[M]\\Gef0004_'\n\n# a comment, it's skipped\nset Gef_[M] gibtEsNicht=1\n", 3, "line 4"},
        // a value the variable does not take, after an edit through a dialog
        {"add Gef_[M]\\Gef0001_\nset Gef_[M]\\Gef0001_ 'gef1_Name1=Neu GbR'\nset Gef_[M] anzBetOld=x\n", 3, "line 3"},
        {"add 'Gef_[M]\\Gef0004_\n", 2, "line 1"},  // a quote left open
        {"calc --json\n", 2, "line 1"},             // not an edit
        {"remove Gef_[M]\n", 3, "line 1"},          // the root is never removed
        // a NUL byte ends no script early: the refused line after it is read
        {QByteArray("add 'Gef_[M]\\Gef0004_'\nset Gef_[M] anz") + '\0' + "=1\nset Gef_[M] gibtEsNicht=1\n", 3,
         "line 2 holds a NUL byte"},
        {"add 'Gef_[M]\\Gef0004_'\n\nset Gef_[M]\\Gef0001_ 'gef1_Name1=M\xfcller'\n", 3,
         "line 3 is not valid UTF-8"},
    };
    for (const Fehler& f : fehler) {
        schreibe(f.skript);
        const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
        EXPECT_EQ(r.rc, f.rc) << f.skript.constData() << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains(QLatin1String(f.zeile))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), before) << f.skript.constData();
    }

    schreibe("add Gef_[M]\\Gef0001_\n"
             "set \"Gef_[M]\\\\Gef0001_\" \"gef1_Name1=Holz \\\"und\\\" Bau GbR\" gef1_Ort=Bremen\n"
             "  add 'Gef_[M]\\Gef0004_'\r\n"
             "add 'Gef_[M]\\Gef0004_'\n");
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out, QStringLiteral("Gef_[M]\\Gef0001_\nGef_[M]\\Gef0004_\nGef_[M]\\Gef0004_\\Gef0004a_{1}\n"));
    const Lauf show = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0001_")});
    EXPECT_TRUE(show.out.contains(QStringLiteral("gef1_Name1 = Holz \"und\" Bau GbR"))) << qPrintable(show.out);
    EXPECT_TRUE(show.out.contains(QStringLiteral("gef1_Ort = Bremen")));
    EXPECT_EQ(gefhost({QStringLiteral("run"), fall}).rc, 2);
    EXPECT_EQ(gefhost({QStringLiteral("run"), fall, dir.filePath(QStringLiteral("fehlt.txt"))}).rc, 3);

    // A script that never ends is refused once it passes the most a script
    // may hold, and a case file too large to hold before it is read (a
    // sparse file: its size is what is looked at).
    const QByteArray nachher = readAll(fall);
    Lauf endlos = gefhost({QStringLiteral("run"), fall, QStringLiteral("/dev/zero")});
    EXPECT_EQ(endlos.rc, 3);
    EXPECT_TRUE(endlos.err.contains(QStringLiteral("the most a script may hold"))) << qPrintable(endlos.err);
    EXPECT_EQ(readAll(fall), nachher);
    const QString riesig = dir.filePath(QStringLiteral("riesig.json"));
    {
        QFile f(riesig);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(600) * 1024 * 1024));
    }
    const Lauf gross = gefhost({QStringLiteral("show"), riesig});
    EXPECT_EQ(gross.rc, 3);
    EXPECT_TRUE(gross.err.contains(QStringLiteral("file too large"))) << qPrintable(gross.err);
}

TEST_F(Gefhost, RunGivesAnObjectItAddsWhatItDecodesFromItsVariantBeforeTheNextLine)
{
    // An item amount table added under the sale gains' partial-income node
    // and filled on the next line of the same script: its dialog finds the
    // table decoded from its variant, as after a single add, and Berger's
    // tax-free sale gain of 50.00 has its 40 %, 20.00.
    const QString knoten = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)");
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    ASSERT_TRUE(writeAll(skript, QStringLiteral("add 'Gef_[M]\\Gef0001_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Vorname=Klaus gef4a_Name=Berger\n"
                                                "add 'Gef_[M]\\Gef0040_[0](400)'\n"
                                                "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0043_'\n"
                                                "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_'\n"
                                                "set 'Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)' "
                                                "gef44_AnfangVAGewinne=40000,00\n"
                                                "add '%1'\n"
                                                "add '%1\\Gef0024_[1]'\n"
                                                "set '%1\\Gef0024_[1]' ListBox1=0 gef24_BetragHEV=50,00\n")
                                     .arg(knoten)
                                     .toUtf8()));
    Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    r = gefhost({QStringLiteral("show"), fall, knoten + QStringLiteral("\\Gef0024_[1]")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("  gef24_BetragHEV = 50.00\n"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("  gef24_Betrag50P = 20.00\n"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("  m_Index2 = 8\n"))) << qPrintable(r.out);
}

TEST(GefhostTabellen, AProfitNotByTheKeyReachesThePartnersThroughItsDeviatingTable)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json"), fall));
    QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    // 12,000.00 of the trade profit not by the key: without its table the
    // amount reaches nobody, and calc shows the difference.
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, ge, QStringLiteral("gef40_man_gewinn_nach_schluessel=1"),
                       QStringLiteral("gef40_gewinn_nicht_nach_schluessel=12.000,00")})
                  .rc,
              0);
    Lauf r = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Zuzurechnen GE: 174107.25, Summe der Beteiligten 162107.25, "
                                              "Differenz 12000.00")))
        << qPrintable(r.out);
    // The table, numbered by its node, with Berger's 6,000.00 by hand.
    r = gefhost({QStringLiteral("add"), fall, ge + QStringLiteral("\\Gef0190_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), ge + QStringLiteral("\\Gef0190_(401)"));
    const QString tabelle = ge + QStringLiteral("\\Gef0190_(401)");
    r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"), QStringLiteral("0,3=1"),
                 QStringLiteral("0,4=6.000,00")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // The other 6,000.00 by the quotas 0.30932811 : 0.0826484 : 0.14403132
    // (sum 0.53600783): 3,462.578.., 925.162.., 1,612.259.. rounded with the
    // carry to 3,462.58, 925.16, and the rest 1,612.26.
    r = gefhost({QStringLiteral("show"), fall, tabelle, QStringLiteral("--json")});
    const QJsonArray zeilen = QJsonDocument::fromJson(r.out.toUtf8())
                                  .object()
                                  .value(QStringLiteral("vars"))
                                  .toObject()
                                  .value(QStringLiteral("tabellenDaten"))
                                  .toObject()
                                  .value(QStringLiteral("rows"))
                                  .toArray();
    ASSERT_EQ(zeilen.size(), 4) << qPrintable(r.out);
    const char* const berechnet[4] = {"0.00", "3462.58", "925.16", "1612.26"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zeilen.at(i).toArray().at(2).toString(), QLatin1String(berechnet[i])) << i;
    EXPECT_EQ(zeilen.at(0).toArray().at(4).toString(), QStringLiteral("6000.00"));
    // Each partner's attributable trade income: the example's figures (by
    // the key 148,800.00 less 12,000.00 now) plus the table's share. By the
    // key 136,800.00 × quota: 63,474.13, 42,316.09, 11,306.30 and the rest
    // 19,703.48; with the remunerations and expenses as before:
    // 63,474.13 + 6,000.00 + 24,000.00 − 3,450.00 = 90,024.13,
    // 42,316.09 + 3,462.58 + 6,000.00 − 1,830.40 = 49,948.27,
    // 11,306.30 + 925.16 + 1,200.00 = 13,431.46,
    // 19,703.48 + 1,612.26 − 612.35 = 20,703.39.
    r = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Zuzurechnen GE: 174107.25, Summe der Beteiligten 174107.25\n")))
        << qPrintable(r.out);
    const QJsonArray bet = beteiligte(fall);
    EXPECT_EQ(betraege(bet, "zuzurechnen", "GE"), "90024.13 49948.27 13431.46 20703.39");
    // On the FE 1 page each partner's column holds his share not by the key.
    const QString out = dir.filePath(QStringLiteral("formulare"));
    ASSERT_EQ(gefhost({QStringLiteral("forms"), fall, out}).rc, 0);
    const QJsonObject seite = QJsonDocument::fromJson(readAll(out + QStringLiteral("/FE1_01_GE-1-3.json"))).object();
    const QJsonObject spalten =
        seite.value(QStringLiteral("fields")).toObject().value(QStringLiteral("Beteiligtenspalte")).toObject();
    const char* const abweichend[4] = {"6000.00", "3462.58", "925.16", "1612.26"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spalten.value(QString::number(i + 1)).toObject().value(QStringLiteral("lfdGewinnAbweichend")).toString(),
                  QLatin1String(abweichend[i]))
            << i;
}

// The foreign-income example (examples/ausland.sh): the script builds the
// case from gefhost commands; the built file is the checked-in
// examples/ausland.json. Worked by hand, three partners with a third each
// (shares 0.33333333, 0.33333333 and 0.33333334):
// - the French source's withholding tax, 1,000.00 entered in its third
//   table, is the source's amount (260600000 + 300 for the first source);
//   by thirds 333.333..., rounded 333.33 and 333.33 with a carry of 0.0033
//   each, the last 333.3334 + 0.0066 = 333.34; sum 1,000.00. The group's
//   header 260600000 reads "Einkünfte aus Frankreich", and the capital
//   income line 200000000 closes the group since it holds an amount;
// - Switzerland's positive current income under § 2a (1), 600.00, is the
//   state's first item 675600000 + 600: 200.00 each, exactly;
// - its positive extraordinary income, 1,250.51, the item 675600000 + 700:
//   by thirds 416.836666..., rounded 416.84 with a carry of −0.003333, the
//   second 416.84 with −0.006666, the last 416.8366666(8) → 416.84 brings
//   the carry to −0.01, so it gives the cent back: 416.83; sum 1,250.51
//   (each rounded alone, 1,250.52);
//   the total 600000000 follows since group C holds an amount.
TEST(Beispiel, TheForeignIncomeScriptBuildsTheCaseWhoseFiguresWereWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("ausland.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("ausland", fall));

    Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray posten = o.value(QStringLiteral("einkuenfte")).toArray();
    const QJsonArray bet = o.value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(bet.size(), 3);
    struct Soll {
        double code;
        const char* text;
        const char* betrag;
        QStringList anteile;
    };
    const QStringList null3{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")};
    const Soll soll[] = {
        {260000000, "Anzurechnende Steuern", "0.00", null3},
        {260600000, "Einkünfte aus Frankreich", "0.00", null3},
        {260600300, "ausländische Quellensteuer", "1000.00",
         {QStringLiteral("333.33"), QStringLiteral("333.33"), QStringLiteral("333.34")}},
        {200000000, "Einkünfte aus Kapitalvermögen", "0.00", null3},
        {675000000, "Steuerfreie ausländ. Einkünfte", "0.00", null3},
        {675600000, "Schweiz", "0.00", null3},
        {675600600, "positive Einkünfte aus laufenden Einkünften", "600.00",
         {QStringLiteral("200.00"), QStringLiteral("200.00"), QStringLiteral("200.00")}},
        {675600700, "positive Einkünfte aus außerordentlichen Einkünften", "1250.51",
         {QStringLiteral("416.84"), QStringLiteral("416.84"), QStringLiteral("416.83")}},
        {600000000, "Ausländische Einkünfte", "0.00", null3},
    };
    ASSERT_EQ(posten.size(), int(std::size(soll))) << qPrintable(r.out);
    for (int i = 0; i < posten.size(); ++i) {
        const QJsonObject e = posten.at(i).toObject();
        SCOPED_TRACE(soll[i].code);
        EXPECT_EQ(e.value(QStringLiteral("code")).toDouble(), soll[i].code);
        EXPECT_EQ(e.value(QStringLiteral("text")).toString(), QString::fromUtf8(soll[i].text));
        EXPECT_EQ(e.value(QStringLiteral("form")).toString(), QStringLiteral("Gef_[M]\\Gef0080_"));
        EXPECT_EQ(e.value(QStringLiteral("betrag")).toString(), QLatin1String(soll[i].betrag));
        EXPECT_EQ(e.value(QStringLiteral("summeBeteiligte")).toString(), QLatin1String(soll[i].betrag));
        // Each partner's part of the item, in its own list of items.
        QStringList anteile;
        for (const QJsonValue& b : bet) {
            const QJsonObject teil = b.toObject().value(QStringLiteral("einkuenfte")).toArray().at(i).toObject();
            EXPECT_EQ(teil.value(QStringLiteral("code")).toDouble(), soll[i].code);
            anteile << teil.value(QStringLiteral("betrag")).toString();
        }
        EXPECT_EQ(anteile, soll[i].anteile);
    }
    // The foreign node's amounts, 1,000.00 + 600.00 + 1,250.51 = 2,850.51,
    // all reached the partners.
    const QJsonArray formen = o.value(QStringLiteral("formen")).toArray();
    ASSERT_EQ(formen.size(), 1);
    EXPECT_EQ(formen.at(0).toObject().value(QStringLiteral("zuzurechnen")).toString(), QStringLiteral("2850.51"));
    EXPECT_EQ(formen.at(0).toObject().value(QStringLiteral("differenz")).toString(), QStringLiteral("0.00"));
    // The text output gives each partner's part in the partner's block, and
    // each amount with the partners' sum.
    r = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(calcBlock(r.out, 3).contains(QStringLiteral("260600300 ausländische Quellensteuer: 333.34")))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QRegularExpression(
        QStringLiteral("\n  260600300 ausländische Quellensteuer: +1000.00, Summe der Beteiligten 1000.00\n"))))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ausländische Einkünfte, alle Beträge: 2850.51, Summe der Beteiligten "
                                              "2850.51\n")))
        << qPrintable(r.out);
}

TEST_F(Gefhost, AgricultureOffersNoThirdAndFourthTableOfPartnersAmounts)
{
    // Agriculture keeps the second amounts of its tables 1 and 2 where
    // tables 3 and 4 keep theirs in the other kinds: its node offers no
    // tables 3 and 4, the trade node does.
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[1](600)")}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0](400)")}).rc, 0);
    const QByteArray vorher = readAll(fall);
    for (const char* tabelle : {"Gef0022_[2]", "Gef0022_[3](6004)"}) {
        SCOPED_TRACE(tabelle);
        const Lauf r = gefhost({QStringLiteral("add"), fall,
                                QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\") + QLatin1String(tabelle)});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Gef_[M]\\Gef0040_[1](600) offers no Gef0022_Ptr[")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    Lauf r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\Gef0022_[1]")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0022_[3]")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0022_[3](4004)"));
}

// ---- variants, working copies, records and what an owner offers -------------

namespace {
/// The stored case changed in place: `aendere` gets the "links" of the
/// object reached from the root through the link names `weg`. False when
/// the way is not there.
bool aendereLinks(const QString& fall, const QStringList& weg, const std::function<void(QJsonObject&)>& aendere)
{
    QJsonObject doc = QJsonDocument::fromJson(readAll(fall)).object();
    QJsonArray module = doc.value(QStringLiteral("modules")).toArray();
    bool gefunden = true;
    const std::function<QJsonObject(QJsonObject, int)> tiefer = [&](QJsonObject obj, int i) {
        QJsonObject links = obj.value(QStringLiteral("links")).toObject();
        if (i == weg.size()) {
            aendere(links);
        } else if (links.contains(weg.at(i))) {
            links.insert(weg.at(i), tiefer(links.value(weg.at(i)).toObject(), i + 1));
        } else {
            gefunden = false;
        }
        obj.insert(QStringLiteral("links"), links);
        return obj;
    };
    module[0] = tiefer(module.at(0).toObject(), 0);
    doc.insert(QStringLiteral("modules"), module);
    return gefunden && writeAll(fall, QJsonDocument(doc).toJson());
}
} // namespace

// A capital-account record belongs to its partner: `remove` asks the list,
// as its window's delete does, and is refused with the list's notice; the
// file keeps Albers' record (withdrawals 42,000.00 + 25,500.00 + 31,800.00
// + 8,500.00 = 107,800.00 in all). Before, it exited 0 and her values were
// gone, an empty record laid again.
TEST(Beispiel, ARecordTheListKeepsForItsPartnerIsNotRemoved)
{
    QTemporaryDir dir;
    const QString fall = kopieDesBeispiels(dir);
    ASSERT_FALSE(fall.isEmpty());
    const QString liste = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0117_");
    const QByteArray vorher = readAll(fall);
    Lauf r = gefhost({QStringLiteral("remove"), fall, liste + QStringLiteral("\\Gef0117a_{2}")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot be removed: Die möglichen Einträge der Beteiligten können an "
                                              "dieser Stelle nicht gelöscht werden.")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
    r = gefhost({QStringLiteral("show"), fall, liste});
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef117_SummeEntnahmenGesamthandbilanz = 107800.00"))) << qPrintable(r.out);
}

// The sale-gains table 5 and the letting tables 1 to 4 get their variant
// from their owner, as the profit node gives its tables theirs: Berger's
// (Seidel's) 5,000.00 reaches his slot of the table and the table's total
// stays on the next load. Before, no variant, 30 assertion lines, nothing
// written, and the total 0 after the load.
TEST(GefhostTabellen, AmountTablesOfSaleGainsAndLettingTakeTheirPartnersAmounts)
{
    struct Fall {
        const char* beispiel;
        const char* tabelle;
        const char* mitVariante;
        const char* slot;
    };
    const Fall faelle[] = {
        {"beispiel-kg.json", "Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0022_",
         "Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0022_(4005)", "gef4a_Werbungskosten_GE[4]"},
        {"vermietung-gbr.json", "Gef_[M]\\Gef0019_\\Gef0022_[0]", "Gef_[M]\\Gef0019_(100)\\Gef0022_[0](1001)",
         "gef4a_Werbungskosten_VV[0]"},
        {"vermietung-gbr.json", "Gef_[M]\\Gef0019_\\Gef0022_[1]", "Gef_[M]\\Gef0019_(100)\\Gef0022_[1](1002)",
         "gef4a_Werbungskosten_VV[1]"},
        {"vermietung-gbr.json", "Gef_[M]\\Gef0019_\\Gef0022_[2]", "Gef_[M]\\Gef0019_(100)\\Gef0022_[2](1003)",
         "gef4a_Werbungskosten_VV[2]"},
        {"vermietung-gbr.json", "Gef_[M]\\Gef0019_\\Gef0022_[3]", "Gef_[M]\\Gef0019_(100)\\Gef0022_[3](1004)",
         "gef4a_Werbungskosten_VV[3]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        QTemporaryDir dir;
        const QString fall = kopieDesBeispiels(dir, f.beispiel);
        ASSERT_FALSE(fall.isEmpty());
        Lauf r = gefhost({QStringLiteral("add"), fall, QLatin1String(f.tabelle)});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(r.out.trimmed(), QLatin1String(f.mitVariante));
        r = gefhost({QStringLiteral("set"), fall, QLatin1String(f.tabelle), QStringLiteral("ListBox1=0"),
                     QStringLiteral("gef22_Betrag=5000,00")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
        r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}")});
        EXPECT_TRUE(r.out.contains(QLatin1String(f.slot) + QStringLiteral(" = 5000.00"))) << qPrintable(r.out);
        r = gefhost({QStringLiteral("show"), fall, QLatin1String(f.mitVariante)});
        EXPECT_TRUE(r.out.contains(QStringLiteral("gef22_Insgesamt = 5000.00"))) << qPrintable(r.out);
    }
}

// A table whose partners keep no slot for it (agriculture's table 3, as an
// older file may hold it) refuses an amount with exit 3 instead of taking
// it into its copy only, where the next load would lose it.
TEST_F(Gefhost, AnAmountTableWithoutItsPartnersSlotsRefusesAnAmount)
{
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0004_")}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0004_")}).rc, 0);
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\Gef0022_[1]")}).rc, 0);
    // The table stored at the link of table 3, which agriculture offers no
    // more: its node numbers it 6003 on the load.
    ASSERT_TRUE(aendereLinks(fall, {QStringLiteral("Gef0040_Ptr[1]")}, [](QJsonObject& links) {
        links.insert(QStringLiteral("Gef0022_Ptr[2]"), links.take(QStringLiteral("Gef0022_Ptr[1]")));
    }));
    const QByteArray vorher = readAll(fall);
    const QString tabelle = QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\Gef0022_[2](6003)");
    const Lauf r = gefhost({QStringLiteral("set"), fall, tabelle, QStringLiteral("ListBox1=0"),
                            QStringLiteral("gef22_Betrag=100,00")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Diese Tabelle kann keine Angaben der Beteiligten aufnehmen")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
}

// The per-partner item amounts start from what the partners hold, whether
// the item is added while the case is open or laid by the load: accepting
// its dialog writes back what the partners hold. Before, the copy was empty
// and the OK wrote 0 over the partners' values.
TEST_F(Gefhost, ItemAmountsStartFromWhatThePartnersHold)
{
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    const QString aufteilung = ge + QStringLiteral("\\Gef0046_(4006)\\Gef0024_[0](40061)");
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    // Table 3 and the special receipts keep Berger's amount in the same
    // slot: the receipts' OK for Albers keeps Berger's 300.00.
    ASSERT_TRUE(writeAll(skript, QStringLiteral("add 'Gef_[M]\\Gef0001_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Vorname=Klaus gef4a_Name=Berger\n"
                                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Vorname=Ines gef4a_Name=Albers\n"
                                                "add '%1'\n"
                                                "add '%1\\Gef0022_[2]'\n"
                                                "set '%1\\Gef0022_[2](4003)' ListBox1=0 gef22_Betrag=300,00\n"
                                                "add '%1\\Gef0024_[0]'\n"
                                                "set '%1\\Gef0024_[0](40033)' ListBox1=1 gef24_Anteil=50,00\n"
                                                "add '%1\\Gef0046_'\n"
                                                "add '%1\\Gef0046_(4006)\\Gef0024_[0]'\n"
                                                "set '%2' ListBox1=0 gef24_BetragHEV=100,00 ListBox1=1 gef24_BetragHEV=50,00\n")
                                     .arg(ge, aufteilung)
                                     .toUtf8()));
    Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QString berger = QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}");
    const QString albers = QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}");
    const auto haelt = [&](const QString& partner, const char* zeile) {
        const Lauf s = gefhost({QStringLiteral("show"), fall, partner});
        EXPECT_TRUE(s.out.contains(QLatin1String(zeile))) << zeile << "\n" << qPrintable(s.out);
    };
    haelt(berger, "gef4a_Werbungskosten_GE[2] = 300.00");
    haelt(albers, "gef4a_Werbungskosten_GE[2] = 50.00");

    // The profits breakdown as a file may hold it: the partners' values
    // without the object, which the load lays because they call for it.
    ASSERT_TRUE(aendereLinks(fall, {QStringLiteral("Gef0040_Ptr[0]"), QStringLiteral("Gef0046_Ptr")},
                             [](QJsonObject& links) { links.remove(QStringLiteral("Gef0024_Ptr[0]")); }));
    r = gefhost({QStringLiteral("set"), fall, aufteilung, QStringLiteral("ListBox1=0")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    haelt(berger, "gef4a_AnteilHEVP8b_GE[0] = 100.00");
    haelt(albers, "gef4a_AnteilHEVP8b_GE[0] = 50.00");
    haelt(berger, "gef4a_Werbungskosten_GE[2] = 300.00");
}

// Each owner offers the tables of its place and of its amounts only: `add`
// refuses any other, naming the owner and the link, and leaves the file as
// it was; its dialog shows no button for it. Before, each was made with
// exit 0 and then logged an assertion on every recalculation, and an amount
// entered there reached nothing.
TEST(GefhostTabellen, AnOwnerOffersTheTablesOfItsPlaceAndOfItsAmountsOnly)
{
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    const QString e46 = ge + QStringLiteral("\\Gef0046_(4006)");
    const QString e43 = ge + QStringLiteral("\\Gef0043_(4005)");
    const QString e44 = e43 + QStringLiteral("\\Gef0044_(4005)");
    const QString verkauf46 = e44 + QStringLiteral("\\Gef0046_(4005)");
    const QString staat = QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}");
    const QString kv11 = QStringLiteral("Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv11_");
    const QString spenden = QStringLiteral("Gef_[M]\\Gef0006_");
    const QString spendenEU = QStringLiteral("Gef_[M]\\Gef0006EU_");
    struct Angebot {
        const char* beispiel;
        QString besitzer;
        const char* kind;
        const char* link;
        /// The path `add` prints; null where it refuses.
        const char* gemacht;
    };
    const Angebot angebote[] = {
        {"beispiel-kg.json", e46, "Gef0193_", "Gef0193_Ptr", nullptr},
        {"beispiel-kg.json", e46, "Gef0194_", "Gef0194_Ptr", nullptr},
        {"beispiel-kg.json", e46, "Gef0144_", "Gef0144_Ptr", nullptr},
        {"beispiel-kg.json", e46, "Gef0145_", "Gef0145_Ptr", nullptr},
        {"beispiel-kg.json", e46, "Gef0191_", nullptr, "Gef0191_(402)"},
        {"beispiel-kg.json", verkauf46, "Gef0191_", "Gef0191_Ptr", nullptr},
        {"beispiel-kg.json", verkauf46, "Gef0192_", "Gef0192_Ptr", nullptr},
        {"beispiel-kg.json", verkauf46, "Gef0134_", "Gef0134_Ptr", nullptr},
        {"beispiel-kg.json", verkauf46, "Gef0135_", "Gef0135_Ptr", nullptr},
        {"beispiel-kg.json", verkauf46, "Gef0193_", nullptr, "Gef0193_(404)"},
        {"beispiel-kg.json", e43, "Gef0290_[5]", "Gef0290_Ptr[5]", nullptr},
        {"beispiel-kg.json", e43, "Gef0290_[9]", "Gef0290_Ptr[9]", nullptr},
        {"beispiel-kg.json", e43, "Gef0290_[4]", nullptr, "Gef0290_[4](5)"},
        {"beispiel-kg.json", e44, "Gef0291_[3]", "Gef0291_Ptr[3]", nullptr},
        {"beispiel-kg.json", e43 + QStringLiteral("\\Gef0045_(4005)"), "Gef0292_[3]", "Gef0292_Ptr[3]", nullptr},
        {"ausland.json", staat, "Gef0590_[5]", "Gef0590_Ptr[5]", nullptr},
        {"ausland.json", staat, "Gef0525_[0]", "Gef0525_Ptr[0]", nullptr},
        {"ausland.json", staat, "Gef0590_[4]", nullptr, "Gef0590_[4](5)"},
        {"beispiel-kap.json", kv11, "Gef0493_[7]", "Gef0493_Ptr[7]", nullptr},
        {"beispiel-kap.json", kv11, "Gef0493_[4]", nullptr, "Gef0493_[4](5)"},
        {"sonstige-gbr.json", spenden, "Gef0690_[7]", "Gef0690_Ptr[7]", nullptr},
        {"sonstige-gbr.json", spenden, "Gef0690_[6]", nullptr, "Gef0690_[6](7)"},
        // The donation forms of the EST1D_02 page, one a kind: the first
        // one's link carries instance 0 beside the numbered others and is
        // offered all the same.
        {"beispiel-kg.json", spendenEU, "Sa0016_[0]", nullptr, "Sa0016_[0]"},
        {"beispiel-kg.json", spendenEU, "Sa0016_[3]", nullptr, "Sa0016_[3](3)"},
    };
    for (const Angebot& a : angebote) {
        const QString pfad = a.besitzer + QLatin1Char('\\') + QLatin1String(a.kind);
        SCOPED_TRACE(qPrintable(pfad));
        QTemporaryDir dir;
        const QString fall = kopieDesBeispiels(dir, a.beispiel);
        ASSERT_FALSE(fall.isEmpty());
        const QByteArray vorher = readAll(fall);
        const Lauf r = gefhost({QStringLiteral("add"), fall, pfad});
        if (a.link) {
            EXPECT_EQ(r.rc, 3);
            EXPECT_TRUE(r.err.contains(QStringLiteral("; %1 offers no %2").arg(a.besitzer, QLatin1String(a.link))))
                << qPrintable(r.err);
            EXPECT_EQ(readAll(fall), vorher);
        } else {
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
            EXPECT_EQ(r.out.trimmed(), a.besitzer + QLatin1Char('\\') + QLatin1String(a.gemacht));
            EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
        }
    }

    // The dialogs of the two places show the buttons of their own tables.
    QTemporaryDir dir;
    const QString fall = kopieDesBeispiels(dir, "beispiel-kg.json");
    ASSERT_FALSE(fall.isEmpty());
    const QStringList knoten{QStringLiteral("Gef0191_Ptr"), QStringLiteral("Gef0192_Ptr"), QStringLiteral("Gef0134_Ptr"),
                             QStringLiteral("Gef0135_Ptr")};
    const QStringList verkauf{QStringLiteral("Gef0193_Ptr"), QStringLiteral("Gef0194_Ptr"),
                              QStringLiteral("Gef0144_Ptr"), QStringLiteral("Gef0145_Ptr")};
    for (const auto& ort : {std::make_pair(e46, true), std::make_pair(verkauf46, false)}) {
        SCOPED_TRACE(qPrintable(ort.first));
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, ort.first}).rc, 0);
        const Lauf r = gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), ort.first});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        QStringList knoepfe;
        for (const QString& zeile : r.out.split(QLatin1Char('\n')))
            if (zeile.section(QLatin1Char('\t'), 1, 1) == QLatin1String("rsLinkButton"))
                knoepfe << zeile.section(QLatin1Char('\t'), 2);
        for (const QString& l : ort.second ? knoten : verkauf)
            EXPECT_TRUE(knoepfe.contains(l)) << qPrintable(l);
        for (const QString& l : ort.second ? verkauf : knoten)
            EXPECT_FALSE(knoepfe.contains(l)) << qPrintable(l);
    }
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, spendenEU}).rc, 0);
    const Lauf r = gefhost({QStringLiteral("gui"), fall, QStringLiteral("--open"), spendenEU});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(r.out.contains(QStringLiteral("%1\trsLinkButton\tSa0016_Ptr[%2]\n").arg(800 + i).arg(i)))
            << i << "\n"
            << qPrintable(r.out);
}

// Each profit kind has its own current-profit sub-form, and its node offers
// that one only, as its dialog shows only its button: a trade form in the
// agriculture place is another kind's form.
TEST_F(Gefhost, EachProfitKindOffersOnlyItsOwnCurrentProfitSubForm)
{
    const struct {
        const char* form;
        const char* eigenes;
    } arten[] = {{"Gef0040_[0](400)", "GefGe01_"}, {"Gef0040_[1](600)", "GefLf01_"}, {"Gef0040_[2](500)", "GefFb01_"}};
    for (const auto& a : arten) {
        const QString form = QStringLiteral("Gef_[M]\\") + QLatin1String(a.form);
        ASSERT_EQ(gefhost({QStringLiteral("add"), fall, form}).rc, 0) << a.form;
        QByteArray vorher = readAll(fall);
        for (const auto& b : arten) {
            SCOPED_TRACE(std::string(a.form) + " " + b.eigenes);
            const Lauf r = gefhost({QStringLiteral("add"), fall, form + QLatin1Char('\\') + QLatin1String(b.eigenes)});
            if (&a == &b) {
                EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
                vorher = readAll(fall);
                continue;
            }
            EXPECT_EQ(r.rc, 3);
            EXPECT_TRUE(r.err.contains(form + QStringLiteral(" offers no ") + QLatin1String(b.eigenes) +
                                       QStringLiteral("Ptr")))
                << qPrintable(r.err);
            EXPECT_EQ(readAll(fall), vorher);
        }
    }
}

TEST(GefhostUnterformen, ATradePartnershipWithSaleGainPartialIncomeAndARemunerationTable)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(add 'Gef_[M]\Gef0001_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Klaus' 'gef4a_Name=Berger'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Ines' 'gef4a_Name=Albers'
add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=3 1,0=1
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=100000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0122_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0122_(4001)' tabellenDaten 0,2=12000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=8000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)' 'gef44_AnfangVAGewinne=40000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0024_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0024_[0](40061)' ListBox1=1 'gef24_BetragHEV=100,00'
)");
    f.close();
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // By hand: 100,000.00 less Berger's remuneration of 12,000.00 leaves
    // 88,000.00 by the key 3 : 1, 66,000.00 and 22,000.00. The partial
    // income of 8,000.00 goes by the key too, 6,000.00 and 2,000.00, and
    // its tax-free 40 % (2,400.00 and 800.00) comes off each partner's
    // trade income; the sale gain of 40,000.00 is distributed beside it.
    // Berger: 66,000.00 − 2,400.00 + 12,000.00 = 75,600.00; Albers:
    // 22,000.00 − 800.00 = 21,200.00. The kind's current income of
    // 100,000.00 is the partners' 96,800.00 and the tax-free 3,200.00: the
    // tax-free part is named, and no amount is missing, so no difference.
    const Lauf calc = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(calc.out.contains(QStringLiteral("Zuzurechnen GE: 100000.00, davon steuerfrei (40 % der "
                                                 "Teileinkünfte) 3200.00, Summe der Beteiligten 96800.00\n")))
        << qPrintable(calc.out);
    EXPECT_EQ(betraege(beteiligte(fall), "zuzurechnen", "GE"), "75600.00 21200.00");
    // The profits breakdown entered for Albers (row 1) is in her record.
    const Lauf show = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}")});
    EXPECT_TRUE(show.out.contains(QStringLiteral("gef4a_AnteilHEVP8b_GE[0] = 100.00"))) << qPrintable(show.out);
    // A row beyond the partner list is refused.
    const Lauf falsch = gefhost({QStringLiteral("set"), fall,
                                 QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0046_(4006)\\Gef0024_[0](40061)"),
                                 QStringLiteral("ListBox1=5"), QStringLiteral("gef24_BetragHEV=1,00")});
    EXPECT_NE(falsch.rc, 0);
}

TEST_F(Gefhost, OneItemSplitByHandThroughTheDialogOfItsDistribution)
{
    // Two partners with half each; of a trade profit of 10,000.00, 3,000.00
    // are not distributed by the key. Alt takes 2,000.00 of them by hand,
    // Bach the rest 1,000.00 × 0.5 / 0.5 = 1,000.00.
    const QString ge = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    const QString verteilung = ge + QStringLiteral("\\Gef0090_");
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    ASSERT_TRUE(writeAll(skript, QStringLiteral("add 'Gef_[M]\\Gef0001_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "add 'Gef_[M]\\Gef0004_'\n"
                                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Anrede=Herr gef4a_Vorname=Anton gef4a_Name=Alt\n"
                                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Anrede=Frau gef4a_Vorname=Berta gef4a_Name=Bach\n"
                                                "add '%1'\n"
                                                "set '%1' gef40_lfd_gewinn=10.000,00 gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=3.000,00\n")
                                     .arg(ge)
                                     .toUtf8()));
    Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // The root's link and the profit form's link hold one each.
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0090_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0090_"));
    r = gefhost({QStringLiteral("add"), fall, verteilung});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), verteilung);

    r = gefhost({QStringLiteral("set"), fall, verteilung, QStringLiteral("gef90_Einkunfts_ID=406000000"),
                 QStringLiteral("ListBox1=0"), QStringLiteral("_gef90_anteil_geaendert=1"),
                 QStringLiteral("gef90_abweichend=2.000,00")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    auto werte = [&]() {
        const Lauf s = gefhost({QStringLiteral("show"), fall, verteilung, QStringLiteral("--json")});
        return QJsonDocument::fromJson(s.out.toUtf8()).object().value(QStringLiteral("vars")).toObject();
    };
    QJsonObject v = werte();
    EXPECT_EQ(v.value(QStringLiteral("gef90_einkunft")).toString(), QStringLiteral("3000.00"));
    EXPECT_EQ(v.value(QStringLiteral("gef90_noch_zu_verteilen")).toString(), QStringLiteral("1000.00"));
    EXPECT_EQ(v.value(QStringLiteral("gef90_Summe")).toString(), QStringLiteral("3000.00"));
    const QString posten = QStringLiteral("406000000 Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen: ");
    r = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(calcBlock(r.out, 1).contains(posten + QStringLiteral("2000.00"))) << qPrintable(r.out);
    EXPECT_TRUE(calcBlock(r.out, 2).contains(posten + QStringLiteral("1000.00"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("\n  ") + QRegularExpression::escape(posten) +
                                                  QStringLiteral(" *3000.00, Summe der Beteiligten 3000.00\n"))))
        << qPrintable(r.out);

    // Loaded and recalculated again, the dialog shows Alt's amount by hand.
    r = gefhost({QStringLiteral("set"), fall, verteilung, QStringLiteral("ListBox1=1"), QStringLiteral("ListBox1=0")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    v = werte();
    EXPECT_EQ(v.value(QStringLiteral("gef90_Beteiligter")).toString(), QStringLiteral("Alt"));
    EXPECT_EQ(v.value(QStringLiteral("_gef90_anteil_geaendert")).toBool(), true);
    EXPECT_EQ(v.value(QStringLiteral("gef90_abweichend")).toString(), QStringLiteral("2000.00"));

    // Both by hand, 2,000.00 + 500.00 short of 3,000.00: OK is refused and
    // the case stays as it was; so does a row that is not there.
    const QByteArray vorher = readAll(fall);
    r = gefhost({QStringLiteral("set"), fall, verteilung, QStringLiteral("ListBox1=1"),
                 QStringLiteral("_gef90_anteil_geaendert=1"), QStringLiteral("gef90_abweichend=500,00")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Sie haben alle Anteile manuell verteilt."))) << qPrintable(r.err);
    r = gefhost({QStringLiteral("set"), fall, verteilung, QStringLiteral("ListBox1=2")});
    EXPECT_EQ(r.rc, 3);
    r = gefhost({QStringLiteral("set"), fall, verteilung, QStringLiteral("ListBox1=0"), QStringLiteral("--no-dialog")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_EQ(readAll(fall), vorher);
}

// The foreign-income example on its pages (figures as worked by hand above):
// FEAUS 1 page 1 holds the French source, 1,000.00 in line 11 of column 0
// and 333.33, 333.33, 333.34 for the three partners; FEAUS 2 page 1 holds
// Switzerland, column 0 the sum of the partners' § 2a (1) amounts 3 × 200.00
// = 600.00 and provision no. 3, and of their extraordinary amounts
// 416.84 + 416.84 + 416.83 = 1,250.51 (worked by hand above). With --est1d
// the source takes FGAUS page 1 (its withholding tax 1,000.00), the state
// page 2 (600.00 and 1,250.51 from its lines).
TEST(Beispiel, TheForeignIncomeExampleStandsOnItsFeausAndFgausPages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("ausland.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("ausland", fall));
    auto felder = [](const QString& datei) {
        return QJsonDocument::fromJson(readAll(datei)).object().value(QStringLiteral("fields")).toObject();
    };
    auto text = [](const QJsonObject& o, const char* spalte, const char* feld) {
        return o.value(QStringLiteral("Beteiligtenspalte"))
            .toObject()
            .value(QLatin1String(spalte))
            .toObject()
            .value(QLatin1String(feld))
            .toString();
    };
    const QString aus = dir.filePath(QStringLiteral("feaus"));
    Lauf r = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    const QJsonObject q = felder(aus + QStringLiteral("/FEAUS1_01-1-3.json"));
    EXPECT_EQ(text(q, "0", "staat"), QStringLiteral("Frankreich"));
    EXPECT_EQ(text(q, "0", "zeile11"), QStringLiteral("1000.00"));
    EXPECT_EQ(text(q, "1", "zeile11"), QStringLiteral("333.33"));
    EXPECT_EQ(text(q, "2", "zeile11"), QStringLiteral("333.33"));
    EXPECT_EQ(text(q, "3", "zeile11"), QStringLiteral("333.34"));
    EXPECT_EQ(text(q, "3", "name"), QStringLiteral("Lea Wolf"));
    const QJsonObject st = felder(aus + QStringLiteral("/FEAUS2_01-1-3.json"));
    EXPECT_EQ(text(st, "0", "staatP2aAbs1"), QStringLiteral("Schweiz"));
    EXPECT_EQ(text(st, "0", "posLaufendeEinkuenfteP2a"), QStringLiteral("600.00"));
    EXPECT_EQ(text(st, "2", "posLaufendeEinkuenfteP2a"), QStringLiteral("200.00"));
    const char* const ausserordentlich[4] = {"1250.51", "416.84", "416.84", "416.83"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(text(st, QByteArray::number(c).constData(), "posAusserordentlicheEinkuenfteP2a"),
                  QLatin1String(ausserordentlich[c]))
            << c;
    EXPECT_FALSE(QFileInfo::exists(aus + QStringLiteral("/FGAUS_01-1-3.json")));

    const QString est = dir.filePath(QStringLiteral("fgaus"));
    r = gefhost({QStringLiteral("forms"), fall, est, QStringLiteral("--est1d")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject g1 = felder(est + QStringLiteral("/FGAUS_01-1-3.json"));
    EXPECT_EQ(g1.value(QStringLiteral("staat")).toString(), QStringLiteral("Frankreich"));
    EXPECT_EQ(g1.value(QStringLiteral("anzurechnendeQuellensteuer")).toString(), QStringLiteral("1000.00"));
    const QJsonObject g2 = felder(est + QStringLiteral("/FGAUS_02-2-3.json"));
    EXPECT_EQ(g2.value(QStringLiteral("staatP2aAbs1")).toString(), QStringLiteral("Schweiz"));
    EXPECT_EQ(g2.value(QStringLiteral("posLaufendeEinkuenfteP2a")).toString(), QStringLiteral("600.00"));
    EXPECT_EQ(g2.value(QStringLiteral("posAusserordentlicheEinkuenfteP2a")).toString(), QStringLiteral("1250.51"));
    EXPECT_EQ(felder(est + QStringLiteral("/EST1D_02-1-3.json")).value(QStringLiteral("seitenzaehlerFGAUS")).toInt(), 2);
    EXPECT_FALSE(QFileInfo::exists(est + QStringLiteral("/FEAUS1_01-1-3.json")));
}

// The capital-income example (examples/beispiel-kap.sh): the script builds the
// case from gefhost commands alone, without a logged assertion, the case
// equals the checked-in examples/beispiel-kap.json, and its FE-KAP page holds
// the figures worked by hand here.
//
// Shares. Claussen enters on 01.07.: two share periods of 181 and 184 of 365
// days; percentages 50/50 and then 40/40/20. The share of the year, cut to 8
// places, the last partner taking the rest to 1:
//   Albrecht 0.50 × 181/365 + 0.40 × 184/365 = 0.24794520 + 0.20164383 = 0.44958904
//   Brandt   the same                                                  = 0.44958904
//   Claussen 1 − 2 × 0.44958904                                        = 0.10082192
//
// Each table splits its amount by the shares, rounded commercially to cents
// with the rounding carried; the last partner takes what is left:
//   interest 1,000.00:   449.589 → 449.59, 449.59, rest 100.82
//   tax        250.00:   112.397 → 112.40, 112.40, rest  25.20
//   surcharge   13.75:     6.182 →   6.18,   6.18, rest   1.39
//   foreign taxes 150.00: 67.438 →  67.44,  67.44, rest  15.12
//   dividends 2,999.99 with 500.00 to Claussen by hand: the rest 2,499.99
//     goes to Albrecht and Brandt by their equal shares, 1,249.995 each:
//     Albrecht 1,250.00 (carry −0.005); Brandt's 1,249.995 → 1,250.00 would
//     bring the carry to −0.010, a cent, so she gives it back: 1,249.99 (the
//     rest 2,499.99 − 1,250.00 left to the last row by the shares).
// Line 4 (income per tax certificates) of a partner is the sum over both
// sources: Albrecht 449.59 + 1,250.00 = 1,699.59, Brandt 449.59 + 1,249.99
// = 1,699.58, Claussen 100.82 + 500.00 = 600.82; the partnership's 1,000.00
// + 2,999.99 = 3,999.99.
// Line 4 holds an amount entered by hand, so the head lists it: "4".
// Lines 19, 20 and 22 are the tax, the surcharge and the foreign taxes of
// the tables above. The ZIV amount 35.00 (Austria) has no table: the partners'
// shares of the income item 284050000 by the key, 15.74, 15.74 and 3.52.
TEST(Beispiel, TheCapitalIncomeScriptBuildsTheCaseWhoseFekapPageWasWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("beispiel-kap.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("beispiel-kap", fall));

    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf r = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    const QJsonObject seite = QJsonDocument::fromJson(readAll(aus + QStringLiteral("/FEKAP_01-1-3.json")))
                                  .object()
                                  .value(QStringLiteral("fields"))
                                  .toObject();
    ASSERT_FALSE(seite.isEmpty());
    EXPECT_EQ(seite.value(QStringLiteral("zeilenreferenz")).toString(), QStringLiteral("4"));
    EXPECT_EQ(seite.value(QStringLiteral("seitennummer")).toString(), QStringLiteral("1"));
    const QJsonObject spalten = seite.value(QStringLiteral("Beteiligtenspalte")).toObject();
    struct Soll {
        const char* name;
        const char* zeile4;
        const char* zeile19;
        const char* zeile20;
        const char* zeile22;
        const char* ziv;
    };
    const Soll soll[4] = {{"", "3999.99", "250.00", "13.75", "150.00", "35.00"},
                          {"Jan Albrecht", "1699.59", "112.40", "6.18", "67.44", "15.74"},
                          {"Eva Brandt", "1699.58", "112.40", "6.18", "67.44", "15.74"},
                          {"Ole Claussen", "600.82", "25.20", "1.39", "15.12", "3.52"}};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const QJsonObject s = spalten.value(QString::number(c)).toObject();
        EXPECT_EQ(s.value(QStringLiteral("name")).toString(), QString::fromUtf8(soll[c].name));
        EXPECT_EQ(s.value(QStringLiteral("zeile4")).toString(), QLatin1String(soll[c].zeile4));
        EXPECT_EQ(s.value(QStringLiteral("zeile19")).toString(), QLatin1String(soll[c].zeile19));
        EXPECT_EQ(s.value(QStringLiteral("zeile20")).toString(), QLatin1String(soll[c].zeile20));
        EXPECT_EQ(s.value(QStringLiteral("zeile22")).toString(), QLatin1String(soll[c].zeile22));
        EXPECT_EQ(s.value(QStringLiteral("zivQuellensteuer")).toString(), QLatin1String(soll[c].ziv));
    }
    // The partners' directory entries carry their numbers and ZIV amounts.
    const QJsonObject verzeichnis = seite.value(QStringLiteral("Beteiligtenverzeichnis")).toObject();
    EXPECT_EQ(verzeichnis.value(QStringLiteral("3")).toObject().value(QStringLiteral("zivQuellensteuer")).toString(),
              QStringLiteral("3.52"));
}

// examples/sonstige-gbr.sh builds the case from gefhost commands alone; it
// equals the checked-in examples/sonstige-gbr.json. Three partners all year
// by percentages: Eva Lindner 50 %, Jonas Lindner 30 %, Petra Aust 20 %.
//
// Other income, distributed by the key in cents with the carry:
//   private sales 2,500.05: 1,250.025 → 1,250.03 (carry −0.005); 750.015 →
//     750.02, the carry −0.005 − 0.005 = −0.010 reaches a cent, so Jonas
//     Lindner gives it back: 750.01 (carry 0); 500.01 exactly; sum 2,500.05
//     (each rounded alone, 2,500.06)
//   other services 1,234.56: 617.28; 370.368 → 370.37 (carry −0.002);
//     246.912 → 246.91 (carry 0.000); sum 1,234.56
//   SONST: 1,250.03 + 617.28 = 1,867.31, 750.01 + 370.37 = 1,120.38,
//   500.01 + 246.91 = 746.92.
// Creditable taxes: capital-income tax 400.00 + 100.00 further = 500.00 →
// 250.00, 150.00, 100.00; surcharge 22.00 → 11.00, 6.60, 4.40; church tax
// 36.00 → 18.00, 10.80, 7.20. KAP_02: 500.00 and 22.00, no church tax.
// Pensions (FE 3 after line 10): permanent burden 6,000.00 + pension
// 10,000.00 × 18 % = 1,800.00, total 7,800.00 → 3,900.00, 2,340.00, 1,560.00.
// Donations (FE 3): line 4, 1,000.00 → 500.00, 300.00, 200.00; line 6,
// 300.00 with 200.00 by hand for Eva Lindner, the rest 100.00 by 30 : 20 →
// 60.00 and 40.00; line 6 is the line entered by hand.
// EST1D_02 with --est1d, the partnership's donations of Gef0006EU_, each
// kind's total the two amounts of its donation form: tax-privileged purposes
// 800.00 + 200.00 = 1,000.00 (800.00 transmitted, 150.00 within other EU
// states), political parties 250.00 + 50.00 = 300.00 (250.00 transmitted),
// independent voters' associations 75.00 + 25.00 = 100.00 (75.00
// transmitted), endowment 2,000.00 + 500.00 = 2,500.00 (2,000.00
// transmitted, 400.00 within other EU states); revenues, wages and salaries
// 48,600. The page is written in the EST1D mode only.
TEST(Beispiel, TheOtherIncomeScriptBuildsTheCaseWhoseFiguresWereWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("sonstige-gbr.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("sonstige-gbr", fall));

    const QJsonArray bet = beteiligte(fall);
    ASSERT_EQ(bet.size(), 3);
    const char* const vonHand[3][4] = {{"1867.31", "250.00", "11.00", "18.00"},
                                       {"1120.38", "150.00", "6.60", "10.80"},
                                       {"746.92", "100.00", "4.40", "7.20"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject b = bet.at(i).toObject();
        SCOPED_TRACE(qPrintable(b.value(QStringLiteral("name")).toString()));
        EXPECT_EQ(b.value(QStringLiteral("summen")).toObject().value(QStringLiteral("SONST")).toString(),
                  QLatin1String(vonHand[i][0]));
        const QJsonObject st = b.value(QStringLiteral("anrechenbareSteuern")).toObject();
        EXPECT_EQ(st.value(QStringLiteral("KapESt")).toString(), QLatin1String(vonHand[i][1]));
        EXPECT_EQ(st.value(QStringLiteral("SolZ")).toString(), QLatin1String(vonHand[i][2]));
        EXPECT_EQ(st.value(QStringLiteral("KiSt")).toString(), QLatin1String(vonHand[i][3]));
    }
    const Lauf text = gefhost({QStringLiteral("calc"), fall});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Anrechenbare Steuern: KapESt 250.00 SolZ 11.00 KiSt 18.00 ZIV 0.00")))
        << qPrintable(text.out);

    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf f = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(f.rc, 0) << qPrintable(f.err);
    auto felder = [&aus](const char* datei) {
        return QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + QLatin1String(datei)))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    };
    auto spalte = [](const QJsonObject& seite, int c) {
        return seite.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QString::number(c)).toObject();
    };
    auto betrag = [](const QJsonObject& o, const char* feld) { return o.value(QLatin1String(feld)).toString(); };

    const QJsonObject fe2 = felder("FE2_01-1-3.json");
    EXPECT_EQ(betrag(spalte(fe2, 0), "privateVeraeusserungsgewinne"), QStringLiteral("2500.05"));
    const char* const fe2Hand[3][2] = {{"1250.03", "617.28"}, {"750.01", "370.37"}, {"500.01", "246.91"}};
    const QJsonObject fe3 = felder("FE3_01-1-3.json");
    const char* const fe3Hand[3][3] = {
        {"3900.00", "500.00", "200.00"}, {"2340.00", "300.00", "60.00"}, {"1560.00", "200.00", "40.00"}};
    const QJsonObject kap = felder("FEKAP_01-1-3.json");
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(betrag(spalte(fe2, c), "privateVeraeusserungsgewinne"), QLatin1String(fe2Hand[c - 1][0]));
        EXPECT_EQ(spalte(fe2, c).value(QStringLiteral("weitereEinkuenfteBetrag")).toObject().value("0").toString(),
                  QLatin1String(fe2Hand[c - 1][1]));
        EXPECT_EQ(betrag(spalte(fe3, c), "rentenDauerndeLasten"), QLatin1String(fe3Hand[c - 1][0]));
        EXPECT_EQ(betrag(spalte(fe3, c), "zeile4"), QLatin1String(fe3Hand[c - 1][1]));
        EXPECT_EQ(betrag(spalte(fe3, c), "zeile6"), QLatin1String(fe3Hand[c - 1][2]));
        EXPECT_EQ(betrag(spalte(kap, c), "zeile25Kapitalertragsteuer"), QLatin1String(vonHand[c - 1][1]));
    }
    EXPECT_EQ(betrag(spalte(fe3, 0), "rentenDauerndeLasten"), QStringLiteral("7800.00"));
    EXPECT_EQ(betrag(spalte(fe3, 0), "zeile6"), QStringLiteral("300.00"));
    EXPECT_EQ(betrag(fe3, "manuellZeilen"), QStringLiteral("6"));
    const QJsonObject kap2 = felder("KAP_02-1-3.json");
    EXPECT_EQ(betrag(kap2, "kapitalertragsteuer"), QStringLiteral("500.00"));
    EXPECT_EQ(betrag(kap2, "solidaritaetszuschlag"), QStringLiteral("22.00"));
    EXPECT_FALSE(QFileInfo::exists(aus + QStringLiteral("/EST1D_02-1-3.json")));

    const QString est = dir.filePath(QStringLiteral("est1d"));
    const Lauf e = gefhost({QStringLiteral("forms"), fall, est, QStringLiteral("--est1d")});
    ASSERT_EQ(e.rc, 0) << qPrintable(e.err);
    const QJsonObject seite = QJsonDocument::fromJson(readAll(est + QStringLiteral("/EST1D_02-1-3.json"))).object();
    EXPECT_EQ(seite.value(QStringLiteral("sourceObject")).toString(), QStringLiteral("Gef_[M]\\Gef0006EU_"));
    const QJsonObject est1d2 = seite.value(QStringLiteral("fields")).toObject();
    const char* const spenden[][2] = {
        {"FoerderungSteuerZweck", "1000.00"},
        {"FoerderungSteuerZweckUebermittelt", "800.00"},
        {"FoerderungSteuerZweckDavonEUAusland", "150.00"},
        {"politParteien", "300.00"},
        {"politParteienUebermittelt", "250.00"},
        {"unabhWaehlervereine", "100.00"},
        {"unabhWaehlervereineUebermittelt", "75.00"},
        {"Vermoegensstock", "2500.00"},
        {"VermoegensstockUebermittelt", "2000.00"},
        {"VermoegensstockDavonEUAusland", "400.00"},
        {"SummegesUE", "48600.00"},
    };
    for (const auto& f : spenden)
        EXPECT_EQ(betrag(est1d2, f[0]), QLatin1String(f[1])) << f[0];
}

// examples/vermietung-gbr.sh builds the case from gefhost commands alone; it
// equals the checked-in examples/vermietung-gbr.json. Share periods:
// 1 January to 30 June, 181 days (Anna Seidel 60 %, Bernd Seidel 40 %), and
// 1 July to 31 December, 184 days (40 %, 40 %, Wohnbau Kuhn GmbH 20 %).
//
// The shares of the year, cut to 8 places, the last partner taking the rest
// to 1: Anna 60 % × 181/365 + 40 % × 184/365 = 0.49917808, Bernd 40 % all
// year = 0.40000000, Kuhn 1 − 0.49917808 − 0.4 = 0.10082192 (20 % × 184/365).
//
// Parts: built-on property 41,300.23 + owner-occupied home 800.00 + 400.00
// = 42,500.23 surplus; 6,000.00 otherwise (all Bernd Seidel's, by hand), so
// 36,500.23 by the key, in cents with the carry:
//   Anna:  36,500.23 × 0.49917808 = 18,220.1147309584 → 18,220.11, carry +0.0047309584
//   Bernd: 36,500.23 × 0.4        = 14,600.092         → 14,600.09, carry +0.0067309584
//   Kuhn:  36,500.23 × 0.10082192 =  3,680.0232690416 →  3,680.02, carry +0.0100000000,
//          a cent: 3,680.03
//   sum 36,500.23 (each rounded alone, 36,500.22).
// The part otherwise counts beside the kind total (VV), not in it; the
// amounts to attribute add it and the special items: Bernd 14,600.09 +
// 6,000.00 + 2,400.00 special income = 23,000.09; Kuhn 3,680.03 − 350.00
// special expense = 3,330.03.
// § 34 income 3,650.00, 10.00 a day: 1,810.00 and 1,840.00:
//   Anna 1,086 + 736 = 1,822.00; Bernd 724 + 736 = 1,460.00; Kuhn 368.00.
// § 10f 4,500.00: without a key object by the shares of the year, Anna
// 4,500.00 × 0.49917808 = 2,246.30136 → 2,246.30, Bernd 1,800.00;
// the company takes no § 10f deduction, its 453.70 lapse: 4,046.30 on the
// partnership's line.
// FE 1: the partnership's special items 2,400.00 − 350.00 = 2,050.00.
TEST(Beispiel, TheRentalScriptBuildsTheCaseWhoseFiguresWereWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("vermietung-gbr.json"));
    ASSERT_NO_FATAL_FAILURE(baueBeispiel("vermietung-gbr", fall));

    const QJsonArray bet = beteiligte(fall);
    ASSERT_EQ(bet.size(), 3);
    const char* const vonHand[3][2] = {{"18220.11", "18220.11"}, {"14600.09", "23000.09"}, {"3680.03", "3330.03"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject b = bet.at(i).toObject();
        SCOPED_TRACE(qPrintable(b.value(QStringLiteral("name")).toString()));
        EXPECT_EQ(b.value(QStringLiteral("summen")).toObject().value(QStringLiteral("VV")).toString(),
                  QLatin1String(vonHand[i][0]));
        EXPECT_EQ(b.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("VV")).toString(),
                  QLatin1String(vonHand[i][1]));
    }

    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf f = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(f.rc, 0) << qPrintable(f.err);
    auto felder = [&aus](const char* datei) {
        return QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + QLatin1String(datei)))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    };
    auto spalte = [](const QJsonObject& seite, int c) {
        return seite.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QString::number(c)).toObject();
    };
    // The pages leave out the fields that hold 0.
    auto betrag = [](const QJsonObject& o, const char* feld) {
        return o.value(QLatin1String(feld)).toString(QStringLiteral("0.00"));
    };

    const QJsonObject fe1 = felder("FE1_01_VV-1-3.json");
    EXPECT_TRUE(fe1.value(QStringLiteral("istVermietungUndVerpachtung")).toBool());
    EXPECT_EQ(fe1.value(QStringLiteral("anzahlBeteiligte")).toInt(), 3);
    EXPECT_EQ(betrag(spalte(fe1, 0), "lfdGewinnNachSchluessel"), QStringLiteral("36500.23"));
    EXPECT_EQ(betrag(spalte(fe1, 0), "lfdGewinnAbweichend"), QStringLiteral("6000.00"));
    EXPECT_EQ(betrag(spalte(fe1, 0), "sonderbetriebSaldo"), QStringLiteral("2050.00"));
    EXPECT_EQ(spalte(fe1, 3).value(QStringLiteral("name")).toString(), QStringLiteral("Wohnbau Kuhn GmbH"));
    const char* const fe1Hand[3][3] = {
        {"18220.11", "0.00", "0.00"}, {"14600.09", "6000.00", "2400.00"}, {"3680.03", "0.00", "-350.00"}};
    const QJsonObject fe2 = felder("FE2_01-1-3.json");
    EXPECT_EQ(betrag(spalte(fe2, 0), "einkuenfteP34"), QStringLiteral("3650.00"));
    const char* const fe2Hand[3] = {"1822.00", "1460.00", "368.00"};
    const QJsonObject fe3 = felder("FE3_01-1-3.json");
    EXPECT_EQ(betrag(spalte(fe3, 0), "abzugsbetragP10f"), QStringLiteral("4046.30"));
    const char* const fe3Hand[3] = {"2246.30", "1800.00", "0.00"};
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(betrag(spalte(fe1, c), "lfdGewinnNachSchluessel"), QLatin1String(fe1Hand[c - 1][0]));
        EXPECT_EQ(betrag(spalte(fe1, c), "lfdGewinnAbweichend"), QLatin1String(fe1Hand[c - 1][1]));
        EXPECT_EQ(betrag(spalte(fe1, c), "sonderbetriebSaldo"), QLatin1String(fe1Hand[c - 1][2]));
        EXPECT_EQ(betrag(spalte(fe2, c), "einkuenfteP34"), QLatin1String(fe2Hand[c - 1]));
        EXPECT_EQ(betrag(spalte(fe3, c), "abzugsbetragP10f"), QLatin1String(fe3Hand[c - 1]));
    }
}

// The letting income's § 15a node takes the kind of the letting income: its
// tables are numbered 100 × 10 + slot + 1, and switching § 15a off on the
// letting form, answered yes, takes the node and its tables away.
TEST(GefhostVermietung, TheLossLimitationNodeOfTheLettingIncomeFollowsKind100)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/vermietung-gbr.json"), fall));
    QFile(fall).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Lauf r = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0019_"), QStringLiteral("gef19_hat_P15a=1")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0019_\\Gef0027_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0019_(100)\\Gef0027_(100)\\Gef0028_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Gef0019_(100)\\Gef0027_(100)\\Gef0028_[0](1001)"));
    r = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0019_"), QStringLiteral("gef19_hat_P15a=0"),
                 QStringLiteral("--yes")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0019_"), QStringLiteral("--all")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Gef0027_Ptr = -"))) << qPrintable(r.out);
}

// A trade partnership of two partners by the key 3 : 1 (0.75 and 0.25)
// with a current loss, a sale gain split apart from the key and a § 15a
// table, built through one script and then checked on its FE 1 and FE 2
// pages. By hand:
//   current loss −20,000.00 by the key: Berger −15,000.00, Albers −5,000.00
//     (FE 1, the partnership −20,000.00);
//   sale gain 40,000.00 in its deviating table, Albers 12,000.00 by hand, the
//     rest 40,000.00 − 12,000.00 = 28,000.00 to Berger (FE 2 line 5; the
//     line entered by hand is listed: "5");
//   § 15a, the second table: Berger's offsettable loss −15,000.00, Albers'
//     positive addition 2,000.00 and offsettable loss −5,000.00, kept in the
//     partners' rows; the fill mark |−15,000.00 − 5,000.00| + |2,000.00| =
//     22,000.00. Days beside an offsettable loss are refused.
TEST(GefhostSonderregeln, ATradePartnershipWithASaleGainAndALossLimitationOnItsFe1AndFe2Pages)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Werft Berger KG'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Klaus' 'gef4a_Name=Berger'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Ines' 'gef4a_Name=Albers'
add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=3 1,0=1
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_\Gef0028_[1]'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=-20000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0291_[0]'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0291_[0](1)' tabellenDaten Verteilungsbetrag=40000,00 1,3=1 1,4=12000,00
set 'Gef_[M]\Gef0040_[0](400)\Gef0027_(400)\Gef0028_[1](4002)' ListBox1=0 'gef28_Betrag[5]=-15000,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0027_(400)\Gef0028_[1](4002)' ListBox1=1 'gef28_Betrag[0]=2000,00' 'gef28_Betrag[5]=-5000,00'
)");
    f.close();
    Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);

    const QString tabelle = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0027_(400)\\Gef0028_[1](4002)");
    r = gefhost({QStringLiteral("set"), fall, tabelle, QStringLiteral("ListBox1=1"), QStringLiteral("gef28_Betrag[4]=30")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Bitte nur die Anzahl der Tage oder den verrechenbaren Verlust eintragen.")))
        << qPrintable(r.err);
    r = gefhost({QStringLiteral("show"), fall, tabelle});
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef28_gefuellt = 22000.00"))) << qPrintable(r.out);
    r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef4a_FEVM2_GE[5] = -15000.00"))) << qPrintable(r.out);
    r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef4a_FEVM2_GE[0] = 2000.00"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef4a_FEVM2_GE[5] = -5000.00"))) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains(QStringLiteral("gef4a_FEVM2_GE[4]"))) << "the refused days were not kept";

    const QString aus = dir.filePath(QStringLiteral("formulare"));
    r = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    auto felder = [&aus](const char* datei) {
        return QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + QLatin1String(datei)))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    };
    auto spalte = [](const QJsonObject& seite, const char* art, int c) {
        return seite.value(QLatin1String(art)).toObject().value(QString::number(c)).toObject();
    };
    const QJsonObject fe1 = felder("FE1_01_GE-1-3.json");
    const QJsonObject fe2 = felder("FE2_01-1-3.json");
    ASSERT_FALSE(fe1.isEmpty());
    ASSERT_FALSE(fe2.isEmpty());
    EXPECT_TRUE(fe2.value(QStringLiteral("istGewerbebetrieb")).toBool());
    EXPECT_EQ(fe2.value(QStringLiteral("manuellZeilen")).toString(), QStringLiteral("5"));
    const char* const namen[3] = {"", "Klaus Berger", "Ines Albers"};
    const char* const verlust[3] = {"-20000.00", "-15000.00", "-5000.00"};
    const char* const gewinn[3] = {"40000.00", "28000.00", "12000.00"};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        for (const char* art : {"Beteiligtenspalte", "Beteiligtenverzeichnis"}) {
            EXPECT_EQ(spalte(fe1, art, c).value(QStringLiteral("lfdGewinnNachSchluessel")).toString(),
                      QLatin1String(verlust[c]));
            EXPECT_EQ(spalte(fe2, art, c).value(QStringLiteral("zeile5Veraeusserungsgewinne")).toString(),
                      QLatin1String(gewinn[c]));
        }
        EXPECT_EQ(spalte(fe2, "Beteiligtenspalte", c).value(QStringLiteral("name")).toString(),
                  QString::fromUtf8(namen[c]));
    }
}

TEST(Altfall, ShowAndCalcConvertAnOlderCaseWithoutWritingItAndARefusedOneStaysOnDisk)
{
    // A case of data version 57085 with one partner, a trade profit of
    // 100.00 and the older tax-office object: the tax office is taken over
    // on load, the partner gets the whole profit (share 1), and neither
    // command writes the file.
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("alt.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/app/altfaelle/finanzamt-57085.json"), fall));
    const QByteArray vorher = readAll(fall);
    Lauf r = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Ad0031_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("ad31_Finanzamt = Finanzamt Altstadt"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("ad31_FANr = 2301")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("ad31_Steuernummer = 23/456/78901")));
    EXPECT_EQ(readAll(fall), vorher) << "show leaves the older case alone";
    r = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Zuzurechnen GE: 100.00, Summe der Beteiligten 100.00"))) << qPrintable(r.out);
    EXPECT_EQ(readAll(fall), vorher) << "calc without --save leaves the older case alone";

    // An older case that cannot be read: the error names the file, and the
    // file stays as it was.
    const QJsonObject kaputt = mitPartnern(QJsonDocument::fromJson(vorher).object(), [](QJsonArray& partner) {
        QJsonObject erster = partner.at(0).toObject();
        erster.insert(QStringLiteral("class"), QStringLiteral("Gef0001_"));
        partner[0] = erster;
    });
    const QByteArray falsch = QJsonDocument(kaputt).toJson();
    ASSERT_TRUE(writeAll(fall, falsch));
    for (const char* befehl : {"show", "calc"}) {
        SCOPED_TRACE(befehl);
        r = gefhost({QLatin1String(befehl), fall});
        EXPECT_NE(r.rc, 0);
        EXPECT_TRUE(r.err.contains(fall)) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), falsch);
    }
}

TEST(Altfall, ShowAndCalcPrintTheConversionsNoticeAndLeaveTheFileAlone)
{
    // The case of data version 57085 with a second partner, both
    // distributed by percentages with 50 % and 40 % in the one share
    // period (after an exit): the load gives the missing 10 % to the last
    // partner, Ines Albers, and says so.
    const struct {
        const char* vorname;
        const char* name;
        double anteil;
    } beteiligte[] = {{"Klaus", "Berger", 0.5}, {"Ines", "Albers", 0.4}};
    QJsonObject fallJson = mitPartnern(
        QJsonDocument::fromJson(readAll(QStringLiteral(GEF_TEST_DATA_DIR "/app/altfaelle/finanzamt-57085.json"))).object(),
        [&beteiligte](QJsonArray& partner) {
            const QJsonObject vorlage = partner.at(0).toObject();
            partner = QJsonArray();
            for (int i = 0; i < 2; ++i) {
                QJsonObject p = vorlage;
                p.insert(QStringLiteral("uniqueLb"), i + 1);
                QJsonObject vars = p.value(QStringLiteral("vars")).toObject();
                vars.insert(QStringLiteral("gef4a_laufendeNummer"), i + 1);
                vars.insert(QStringLiteral("gef4a_Vorname"), QLatin1String(beteiligte[i].vorname));
                vars.insert(QStringLiteral("gef4a_Name"), QLatin1String(beteiligte[i].name));
                p.insert(QStringLiteral("vars"), vars);
                // The share data: count, period, share, numerator, denominator,
                // three amounts, the kind of distribution (102, by percentages),
                // the kind of change and presence.
                QJsonArray strom = p.value(QStringLiteral("stream")).toArray();
                strom[3] = QJsonArray{QStringLiteral("d"), beteiligte[i].anteil};
                strom[9] = QJsonArray{QStringLiteral("i"), 102};
                p.insert(QStringLiteral("stream"), strom);
                partner.append(p);
            }
        });
    fallJson.insert(QStringLiteral("uniqueLbCounter"), 3);

    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("alt.json"));
    const QByteArray vorher = QJsonDocument(fallJson).toJson();
    ASSERT_TRUE(writeAll(fall, vorher));
    for (const QStringList& befehl : {QStringList{QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0004_")},
                                      QStringList{QStringLiteral("calc"), fall}}) {
        SCOPED_TRACE(qPrintable(befehl.first()));
        const Lauf r = gefhost(befehl);
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Hinweis: Der Austritt eines Beteiligten hat")));
        EXPECT_TRUE(r.err.contains(QStringLiteral("sind dem Beteiligten Ines Albers die weggefallenen Anteile "
                                                  "zugerechnet worden.")))
            << qPrintable(r.err);
        EXPECT_FALSE(r.out.contains(QStringLiteral("Der Austritt"))) << "the notice goes to standard error only";
        EXPECT_EQ(readAll(fall), vorher) << "the file is left as it was";
    }
}

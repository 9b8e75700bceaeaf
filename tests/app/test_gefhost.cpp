// The host program from the outside: commands, exit codes, and that a
// failed command leaves the case file as it was.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Lauf {
    int rc = -1;
    QString out;
    QString err;
};

Lauf gefhost(const QStringList& args)
{
    QProcess p;
    p.setProgram(QStringLiteral(GEF_BIN_DIR "/gefhost"));
    p.setArguments(args);
    p.start();
    p.waitForFinished(60000);
    return Lauf{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
               QString::fromUtf8(p.readAllStandardError())};
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
                     QStringLiteral("hatP15a=true")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Ad0031_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("Gef_[M]\\Ad0031_"));
    r = gefhost({QStringLiteral("show"), fall});
    EXPECT_TRUE(r.out.contains(QStringLiteral("anzBetOld = 4")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("hatP15a = true")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ad0031_Ptr = Gef_[M]\\Ad0031_")));
    r = gefhost({QStringLiteral("remove"), fall, QStringLiteral("Gef_[M]\\Ad0031_")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall}).out.contains(QStringLiteral("Ad0031_Ptr = -")));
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

TEST_F(Gefhost, InfoAndMissingModule)
{
    const Lauf info = gefhost({QStringLiteral("info")});
    ASSERT_EQ(info.rc, 0);
    EXPECT_TRUE(info.out.startsWith(QStringLiteral("data classes: ")));
    EXPECT_TRUE(info.out.contains(QStringLiteral("published functions: 1\n  rs_gef4a_Get_Einkunft3")));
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
    Lauf r = gefhost(opt + QStringList{QStringLiteral("set"), fall, e, QStringLiteral("gef2_Mitwirkung=1")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Achtung: Wenn Sie diese Frage mit Ja beantworten"))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("[Nein]")));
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
    // A rejected date is reported and the registered one stays.
    r = gefhost({QStringLiteral("set"), fall, e, QStringLiteral("gef4b_Eintrittsdatum=2015-07-02")});
    EXPECT_TRUE(r.err.contains(QStringLiteral("Anteilszeiträume von weniger als 2 Tagen"))) << qPrintable(r.err);
    EXPECT_TRUE(gefhost({QStringLiteral("show"), fall, e}).out.contains(QStringLiteral("gef4b_Eintrittsdatum = 2015-07-01")));
}

TEST_F(Gefhost, FormsAndPrintWriteTheirFiles)
{
    const QString out = dir.filePath(QStringLiteral("formulare"));
    Lauf r = gefhost({QStringLiteral("forms"), fall, out});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/index.json")));
    const QString txt = dir.filePath(QStringLiteral("uebersicht.txt"));
    const QString pdf = dir.filePath(QStringLiteral("uebersicht.pdf"));
    EXPECT_EQ(gefhost({QStringLiteral("print"), fall, txt}).rc, 0);
    r = gefhost({QStringLiteral("print"), fall, pdf});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
}

// The module exports the marker and the general data class; everything else
// of the declaration stays inside it.
TEST(Modul, ExportsOnlyTheMarkerAndTheGeneralData)
{
    QProcess nm;
    nm.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                    QStringLiteral("nm -D --defined-only '" GEF_BIN_DIR "/libgef.so' | c++filt")});
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        GTEST_SKIP() << "nm or c++filt is not available";
    const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Symbols of the host's and Qt's classes that the module instantiates may
    // show; none of the declaration's own, but the two.
    const char* const intern[] = {"Gef_::", "Gef0002", "Gef0004", "CEinkunft", "Einkunft", "rs_gef4a",
                                  "DatumsFehlertexte", "ZeitraumFehlertexte", "erzeuge"};
    int eigene = 0;
    for (const QString& line : lines) {
        const QString sym = line.section(QLatin1Char(' '), 2);
        if (sym == QLatin1String("VEMO2_ExportFunction") || sym.startsWith(QLatin1String("Gef0001_::")))
            ++eigene;
        for (const char* i : intern)
            EXPECT_FALSE(sym.contains(QLatin1String(i))) << qPrintable(sym);
    }
    EXPECT_GT(eigene, 2);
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

// The host program from the outside: commands, exit codes, and that a
// failed command leaves the case file as it was.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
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
    EXPECT_TRUE(info.out.contains(QStringLiteral("published functions: 2\n  rs_gef4a_Get_Einkunft3\n  rs_gef_Ergebnisbericht")));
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
    EXPECT_EQ(zweiter.value(QStringLiteral("name")).toString(), QStringLiteral("Öztürk, Ada"));
    EXPECT_EQ(zweiter.value(QStringLiteral("laufendeNummer")).toInt(), 2);
    EXPECT_EQ(zweiter.value(QStringLiteral("anteil")).toString(), QStringLiteral("0.33333333"));
    EXPECT_EQ(zweiter.value(QStringLiteral("summen")).toObject().value(QStringLiteral("gesamt")).toString(),
              QStringLiteral("0.00"));
    EXPECT_TRUE(o.value(QStringLiteral("einkuenfte")).isArray());
    EXPECT_EQ(readAll(fall), vorher) << "calc without --save leaves the case file alone";

    r = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 Öztürk, Ada  Anteil 0.33333333"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Einkünfte:")));

    // A trade profit, distributed among the three partners to the cent.
    r = gefhost({QStringLiteral("add"), fall, QStringLiteral("Gef_[M]\\Gef0040_[0]")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    ASSERT_EQ(gefhost({QStringLiteral("set"), fall, r.out.trimmed(), QStringLiteral("gef40_lfd_gewinn=100.00"),
                       QStringLiteral("--no-dialog")})
                  .rc,
              0);
    r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonObject mitGewinn = QJsonDocument::fromJson(r.out.toUtf8()).object();
    bool gefunden = false;
    for (const QJsonValue& v : mitGewinn.value(QStringLiteral("einkuenfte")).toArray()) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("betrag")).toString() != QLatin1String("100.00"))
            continue;
        gefunden = true;
        EXPECT_EQ(e.value(QStringLiteral("summeBeteiligte")).toString(), QStringLiteral("100.00"));
    }
    EXPECT_TRUE(gefunden) << qPrintable(r.out);
    const QJsonObject dritter = mitGewinn.value(QStringLiteral("beteiligte")).toArray().at(2).toObject();
    EXPECT_EQ(dritter.value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")).toString(),
              QStringLiteral("33.34"));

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
        for (const QJsonValue& e : b.toObject().value(QStringLiteral("einkuenfte")).toArray())
            if (e.toObject().value(QStringLiteral("code")).toInt() == code)
                a.betrag << e.toObject().value(QStringLiteral("betrag")).toString();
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
    const Lauf show = gefhost({QStringLiteral("show"), fall});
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
        const Lauf show = gefhost({QStringLiteral("show"), f, details});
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
TEST(Beispiel, TheKgScriptBuildsTheCaseWhoseFiguresWereWorkedByHand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString skript = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.sh");
    const QString fall = dir.filePath(QStringLiteral("beispiel-kg.json"));
    QProcess p;
    p.start(QStringLiteral("sh"), {skript, QStringLiteral(GEF_BIN_DIR "/gefhost"), fall});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("ASSERT"))) << qPrintable(err);
    EXPECT_EQ(readAll(fall), readAll(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json")))
        << "examples/beispiel-kg.json is not what the script builds";

    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonDocument ist = QJsonDocument::fromJson(r.out.toUtf8());
    ASSERT_TRUE(ist.isObject()) << qPrintable(r.out);
    vergleiche(QStringLiteral(GEF_TEST_DATA_DIR "/app/beispiel-kg-calc.json"), ist.toJson(QJsonDocument::Indented));
    // The hand figures above, partner by partner: share, share of the
    // profit by the key, attributable trade income.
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
        const QJsonObject posten = b.value(QStringLiteral("einkuenfte")).toArray().at(0).toObject();
        EXPECT_EQ(posten.value(QStringLiteral("code")).toInt(), 405000000);
        EXPECT_EQ(posten.value(QStringLiteral("betrag")).toString(), QLatin1String(vonHand[i][1]));
        EXPECT_EQ(b.value(QStringLiteral("summen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(vonHand[i][1]));
        EXPECT_EQ(b.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(vonHand[i][2]));
    }

    // The first failing command stops the script, and no case is written.
    const QString fehlt = dir.filePath(QStringLiteral("nicht-da.json"));
    p.start(QStringLiteral("sh"), {skript, QStringLiteral("false"), fehlt});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(fehlt));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("beispiel-kg.json")})
        << "no half-built case is left behind";
}

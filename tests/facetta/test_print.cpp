// Print texts: building, plain text and PDF rendering, printf.

#include "print.h"

#include "logging.h"
#include "pdftext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// The PDF writer needs a GUI application. A QApplication serves the widget
// tests of this program as well; one that exists already is used.
void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "facetta_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the program ends
}

QString readUtf8(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<cannot read %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

void partnerRow(zPrintString& ps, const QString& path, const QStringList& cells)
{
    ps.setFieldPath(path);
    for (const QString& c : cells)
        ps.cell(c);
    ps.endRow();
    ps.clearFieldPath();
}

// A share overview page of three partners in two share periods, built the way
// the declaration builds it.
zPrintString overviewPage()
{
    zPrintString ps;
    ps.setAnlagenId(2499);
    ps.resetPar();
    ps.clearFieldPath();
    ps.bold(QStringLiteral("Übersicht der Anteilsaufteilungen"));
    ps.lineFeed();
    ps.text(QStringLiteral("(Auf dieser Übersichtsseite werden die Anteile auf 2 Nachkommastellen gerundet dargestellt."));
    ps.lineFeed();
    ps.text(QStringLiteral("Für die Verteilung der einzelnen Einkünfte wird jedoch der exakte Wert verwendet.)"));
    ps.lineFeed();
    ps.lineFeed();

    ps.setFieldPath(QStringLiteral("Gef/Gef0001"));
    ps.bold(QStringLiteral("Gesellschaft"));
    ps.lineFeed();
    ps.lineFeed();
    ps.text(QStringLiteral("Müller & Schröder Gärtnerei GbR"));
    ps.lineFeed();
    ps.text(QStringLiteral("Obstbau und Baumschule"));
    ps.lineFeed();
    ps.text(QStringLiteral("Düsseldorf"));
    ps.lineFeed();
    ps.lineFeed();
    ps.bold(QStringLiteral("Gewinnermittlungszeitraum:"));
    ps.text(QStringLiteral(" 01.01.2015 - 31.12.2015"));
    ps.lineFeed();
    ps.clearFieldPath();
    ps.lineFeed();

    ps.bold(QStringLiteral("Anwesenheit bzw. Ein- und Austritt der einzelnen Beteiligten im Gewinnermittlungszeitraum"));
    ps.lineFeed();
    ps.lineFeed();
    ps.resetPar();
    ps.setCol(10, 35, 0);
    ps.setCol(50, 20, 0);
    ps.setCol(75, 30, 0);
    ps.setCol(110, 20, 0);
    ps.setCol(135, 30, 0);
    ps.beginTable();
    partnerRow(ps, QString(), {QStringLiteral("Beteiligter"), QStringLiteral("Datum"), QString(), QStringLiteral("Datum"), QString()});
    partnerRow(ps, QStringLiteral("Gef/Gef0004/0"),
               {QStringLiteral("Jürgen Müller"), QStringLiteral("01.01.2015"), QStringLiteral("vorhanden"),
                QStringLiteral("30.06.2015"), QStringLiteral("Austritt")});
    partnerRow(ps, QStringLiteral("Gef/Gef0004/1"),
               {QStringLiteral("Dr. Käthe Schröder-Weißenfels, Lieselotte"), QStringLiteral("01.07.2015"),
                QStringLiteral("Eintritt"), QStringLiteral("31.12.2015"), QStringLiteral("vorhanden")});
    partnerRow(ps, QStringLiteral("Gef/Gef0004/2"),
               {QStringLiteral("Gärtnerei Özdemir GmbH"), QStringLiteral("01.01.2015"), QStringLiteral("vorhanden"),
                QStringLiteral("31.12.2015"), QStringLiteral("vorhanden")});
    ps.lineFeed();
    ps.endTable();
    ps.lineFeed();

    ps.bold(QStringLiteral("Anteilsquoten der einzelnen Beteiligten im Gewinnermittlungszeitraum"));
    ps.lineFeed();
    ps.lineFeed();
    ps.resetPar();
    ps.setCol(10, 35, 0);
    ps.setCol(75, 25, 1);
    ps.setCol(100, 25, 1);
    ps.setCol(125, 25, 1); // the total: (2 periods + 3) × 25
    ps.beginTable();
    ps.cell(QStringLiteral("Beteiligter"));
    ps.cell(QStringLiteral("ab 01.01\n Monate:6"));
    ps.cell(QStringLiteral("ab 01.07\n Monate:6"));
    ps.cell(QStringLiteral("Anzusetzen Monate:12"));
    ps.endRow();
    ps.setFieldPath(QStringLiteral("Gef/Gef0060"));
    ps.cell(QStringLiteral("Jürgen Müller"));
    ps.number(50.0);
    ps.cell(QStringLiteral("-"));
    ps.number(25.0);
    ps.text(QStringLiteral(" %"));
    ps.endRow();
    ps.cell(QStringLiteral("Dr. Käthe Schröder-Weißenfels, Lieselotte"));
    ps.cell(QStringLiteral("-"));
    ps.number(100.0 / 3.0);
    ps.number(100.0 / 6.0);
    ps.text(QStringLiteral(" %"));
    ps.endRow();
    ps.cell(QStringLiteral("Gärtnerei Özdemir GmbH"));
    ps.number(50.0);
    ps.number(200.0 / 3.0);
    ps.setDecimals(4);
    ps.number(58.33335);
    ps.text(QStringLiteral(" %"));
    ps.setDecimals(2);
    ps.endRow();
    ps.clearFieldPath();
    ps.lineFeed();
    ps.endTable();
    return ps;
}

} // namespace

TEST(PrintString, OverviewPageAsText)
{
    const zPrintString ps = overviewPage();
    EXPECT_EQ(ps.toText().toStdString(),
              readUtf8(QStringLiteral(GEF_TEST_DATA_DIR "/facetta/print_overview.txt")).toStdString());

    // The model keeps what the text does not show: bold, field paths, columns.
    const QJsonObject json = ps.toJson();
    EXPECT_EQ(json.value(QStringLiteral("anlagenId")).toInt(), 2499);
    const QJsonArray blocks = json.value(QStringLiteral("blocks")).toArray();
    const QJsonObject head = blocks.at(0).toObject();
    EXPECT_EQ(head.value(QStringLiteral("runs")).toArray().at(0).toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("Übersicht der Anteilsaufteilungen")},
                           {QStringLiteral("bold"), true}}));
    const QJsonArray period = blocks.at(10).toObject().value(QStringLiteral("runs")).toArray();
    ASSERT_EQ(period.size(), 2);
    EXPECT_TRUE(period.at(0).toObject().value(QStringLiteral("bold")).toBool());
    EXPECT_FALSE(period.at(1).toObject().contains(QStringLiteral("bold")));
    EXPECT_EQ(period.at(1).toObject().value(QStringLiteral("path")).toString(), QStringLiteral("Gef/Gef0001"));

    const QJsonObject shares = blocks.last().toObject();
    EXPECT_EQ(shares.value(QStringLiteral("type")).toString(), QStringLiteral("table"));
    EXPECT_EQ(shares.value(QStringLiteral("columns")).toArray().at(1).toObject(),
              (QJsonObject{{QStringLiteral("position"), 75}, {QStringLiteral("width"), 25}, {QStringLiteral("align"), 1}}));
    const QJsonArray rows = shares.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 5); // head, three partners, the closing empty row
    const QJsonObject total = rows.at(1).toObject().value(QStringLiteral("cells")).toArray().at(3).toObject();
    EXPECT_EQ(total.value(QStringLiteral("runs")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("25,00 %")},
                                      {QStringLiteral("path"), QStringLiteral("Gef/Gef0060")}}}));
    EXPECT_TRUE(rows.at(4).toObject().value(QStringLiteral("cells")).toArray().isEmpty());
}

TEST(PrintString, OverviewPageAsPdf)
{
    ensureGuiApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("übersicht.pdf"));
    QString error;
    ASSERT_TRUE(overviewPage().toPdf(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
    f.close();

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the text of the PDF is not checked";
    QProcess proc;
    proc.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), path,
                           QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    for (const char* word : {"Übersicht der Anteilsaufteilungen", "Gärtnerei Özdemir", "Schröder-Weißenfels,",
                             "Einkünfte", "Düsseldorf", "58,3334 %"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
}

// A table longer than one page goes on to further pages, none of its rows
// drawn below the bottom margin.
TEST(PrintString, PdfPageBreaks)
{
    ensureGuiApp();
    zPrintString ps;
    ps.setCol(10, 35, 0);
    ps.setCol(75, 25, 1);
    ps.beginTable();
    for (int i = 1; i <= 200; ++i) {
        ps.cell(QStringLiteral("Beteiligter %1").arg(i));
        ps.number(i / 3.0);
        ps.endRow();
    }
    ps.endTable();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lang.pdf"));
    QString error;
    ASSERT_TRUE(ps.toPdf(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // 200 rows of a 9 pt font on 277 mm of A4: three pages (more with a
    // fallback font of larger line spacing)
    EXPECT_GE(pdf.count("/Type /Page\n"), 3);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the text of the PDF is not checked";
    QProcess proc;
    proc.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_EQ(text.count(QStringLiteral("Beteiligter ")), 200);
    EXPECT_TRUE(text.contains(QStringLiteral("Beteiligter 200")));
    EXPECT_TRUE(text.contains(QStringLiteral("66,67")));
}

TEST(PrintString, PdfErrors)
{
    ensureGuiApp();
    const zPrintString ps = overviewPage();
    QString error;
    EXPECT_FALSE(ps.toPdf(QString(), &error));
    EXPECT_FALSE(error.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    error.clear();
    const QString missing = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    EXPECT_FALSE(ps.toPdf(missing, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(PrintString, Numbers)
{
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, 1234.5, "1.234,50"},        {2, 12.345, "12,35"},    // commercial rounding
        {2, -12.345, "-12,35"},         {2, -0.001, "0,00"},     // no negative zero
        {4, 100.0 / 3.0, "33,3333"},    {0, 2.5, "3"},           //
        {-1, 7.25, "7"},                {99, 0.5, "0,500000000000000"}, // decimals kept within 0..15
        {2, 1234567.891, "1.234.567,89"},
    };
    for (const Case& c : cases) {
        zPrintString ps;
        ps.setDecimals(c.decimals);
        ps.number(c.value);
        EXPECT_EQ(ps.toText().toStdString(), c.text) << c.decimals << " " << c.value;
    }
    zPrintString ps;
    ps.setDecimals(4);
    ps.resetPar();
    EXPECT_EQ(ps.decimals(), 2);
}

TEST(PrintString, Printf)
{
    const EuroType kapital(1234.5, 2);
    struct Case {
        const char* expected;
        std::function<void(zPrintString&)> build;
    };
    const Case cases[] = {
        {"33.3333", [](zPrintString& p) { p.printf("%6.4f", 100.0 / 3.0); }},
        {" 5.0000", [](zPrintString& p) { p.printf("%7.4f", 5.0); }},
        {"1/3", [](zPrintString& p) { p.printf("%u/%u", 1u, 3u); }},
        {"-5|   42|42   |00042|+7", [](zPrintString& p) { p.printf("%d|%5d|%-5d|%05d|%+d", -5, 42, 42, 42, 7); }},
        {"4294967295 18446744073709551615", [](zPrintString& p) { p.printf("%u %lu", -1, qint64(-1)); }},
        {"1234.50", [&](zPrintString& p) { p.printf("%s", kapital); }},
        {"  1234.50 €", [&](zPrintString& p) { p.printf("%9.2f €", kapital); }},
        // exact on the decimal amount: 2.675 as a double lies below 2.675
        {"-2.68 2.67", [](zPrintString& p) { p.printf("%.2f %.2f", EuroType(-2.675, 8), 2.675); }},
        {"0.00333333", [](zPrintString& p) { p.printf("%.8f", EuroType(0.00333333, 8)); }},
        {"Müller, Jürgen\t100%", [](zPrintString& p) { p.printf("%s, %s\t100%%", "Müller", QStringLiteral("Jürgen")); }},
        {"abc  |", [](zPrintString& p) { p.printf("%-5.3s|", "abcdef"); }},
        {"12.000000", [](zPrintString& p) { p.printf("%f", 12); }},
    };
    AssertLog::setCapturing(true);
    AssertLog::clear();
    for (const Case& c : cases) {
        zPrintString ps;
        c.build(ps);
        EXPECT_EQ(ps.toText().toStdString(), c.expected);
    }
    EXPECT_TRUE(AssertLog::entries().isEmpty());

    // Faults of the call show in the text and are logged; nothing is read
    // from an argument that is not there.
    const Case faults[] = {
        {"Betrag %d", [&](zPrintString& p) { p.printf("Betrag %d", kapital); }},
        {"1 und %d", [](zPrintString& p) { p.printf("%d und %d", 1); }},
        {"1", [](zPrintString& p) { p.printf("%d", 1, 2); }},
        {"%x 5", [](zPrintString& p) { p.printf("%x %d", 5, 5); }},
        {"%s", [](zPrintString& p) { p.printf("%s", 3.5); }},
        {"ende %5", [](zPrintString& p) { p.printf("ende %5", 1); }},
    };
    for (const Case& c : faults) {
        AssertLog::clear();
        zPrintString ps;
        c.build(ps);
        EXPECT_EQ(ps.toText().toStdString(), c.expected);
        EXPECT_GE(AssertLog::entries().size(), 1) << c.expected;
    }
    AssertLog::clear();
    AssertLog::setCapturing(false);

    // printf continues the text it is given and returns the print text.
    zPrintString row;
    row.text(QStringLiteral("Gärtnerei Özdemir GmbH\t"));
    row.printf("%u", 1u).printf("/%u", 3u);
    EXPECT_EQ(row.toText(), QStringLiteral("Gärtnerei Özdemir GmbH\t1/3"));
}

TEST(PrintString, TableLayoutRules)
{
    zPrintString ps;
    ps.text(QStringLiteral("Kopf"));
    ps.setCol(2, 6, 0);
    ps.setCol(10, 6, 1);
    ps.cell(QStringLiteral("ab"));                  // a cell starts a table and ends the line
    ps.bold(QStringLiteral("cd"));                  // continues the cell
    ps.cell(QStringLiteral("rechts"));              // fills its column exactly
    ps.cell(QStringLiteral("mehr"));                // beyond the columns: after one blank
    ps.lineFeed();                                  // ends the row
    ps.cell(QStringLiteral("überlanges"));          // one word wider than its column
    ps.cell(QStringLiteral("xyzabc"));              // pushed right, one blank after it
    ps.endRow();
    ps.cell(QStringLiteral("zwei\nZeilen"));
    ps.number(1.5);
    ps.endTable();                                  // ends the open row
    ps.text(QStringLiteral("Ende\nneu"));
    EXPECT_EQ(ps.toText().toStdString(),
              "Kopf\n"
              "  abcd    rechts mehr\n"
              "  überlanges xyzabc\n"
              "  zwei      1,50\n"
              "  Zeilen\n"
              "Ende\n"
              "neu");

    // resetPar takes the columns away from later rows and keeps the field path.
    zPrintString again;
    again.setFieldPath(QStringLiteral("Gef/Gef0060"));
    again.setCol(5, 5, 1);
    again.beginTable();
    again.cell(QStringLiteral("a"));
    again.endRow();
    again.resetPar();
    again.cell(QStringLiteral("b"));
    again.endTable();
    EXPECT_EQ(again.fieldPath(), QStringLiteral("Gef/Gef0060"));
    EXPECT_EQ(again.toText().toStdString(), "         a\nb\n");
    const QJsonArray rows = again.toJson()
                                .value(QStringLiteral("blocks")).toArray().at(0).toObject()
                                .value(QStringLiteral("rows")).toArray();
    EXPECT_FALSE(rows.at(0).toObject().contains(QStringLiteral("columns")));
    EXPECT_EQ(rows.at(1).toObject().value(QStringLiteral("columns")).toArray(), QJsonArray());
}

TEST(PrintString, AnlagenId)
{
    zPrintString ps;
    EXPECT_EQ(ps.getAnlagenId(), nullptr);
    EXPECT_TRUE(ps.toJson().value(QStringLiteral("anlagenId")).isNull());
    ps.setAnlagenId(2499);
    Identifikator* id = ps.getAnlagenId();
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->getNummer(), 2499);
    id->setFlag(0x80, 0);
    EXPECT_TRUE(ps.getAnlagenId()->isFlag(0x80));
    zPrintString copy = ps; // a copy has its own identifier
    copy.getAnlagenId()->clearFlag(0x80);
    EXPECT_TRUE(ps.getAnlagenId()->isFlag(0x80));
    ps.setAnlagenId(0);
    EXPECT_EQ(ps.getAnlagenId(), nullptr);
}

// A column that cuts: a text wider than the column ends in "…" at its edge
// (9 characters and the mark in 10 columns), each line of a cell on its own;
// the next column keeps its place.
TEST(PrintString, ACuttingColumnCutsInsteadOfWrapping)
{
    zPrintString ps;
    ps.setCol(0, 10, 0, true);
    ps.setCol(12, 6, 1);
    ps.cell(QStringLiteral("Schröder-Weißenfels, Lieselotte"));
    ps.number(1.5);
    ps.endHeadRow();
    ps.cell(QStringLiteral("Kurz"));
    ps.cell(QStringLiteral("x"));
    ps.endRow();
    ps.cell(QStringLiteral("zwei\nZeilen lang genug"));
    ps.endTable();
    EXPECT_EQ(ps.toText().toStdString(),
              "Schröder-…    1,50\n"
              "Kurz             x\n"
              "zwei\n"
              "Zeilen la…\n");
    const QJsonObject tabelle = ps.toJson().value(QStringLiteral("blocks")).toArray().at(0).toObject();
    EXPECT_TRUE(tabelle.value(QStringLiteral("columns")).toArray().at(0).toObject().value(QStringLiteral("cut")).toBool());
    EXPECT_FALSE(tabelle.value(QStringLiteral("columns")).toArray().at(1).toObject().contains(QStringLiteral("cut")));
    const QJsonArray rows = tabelle.value(QStringLiteral("rows")).toArray();
    EXPECT_TRUE(rows.at(0).toObject().value(QStringLiteral("head")).toBool());
    EXPECT_FALSE(rows.at(1).toObject().contains(QStringLiteral("head")));
}

// A table that goes on over further pages: each of them begins with the
// page head and the table's head row, every page carries "Seite n von m",
// and a page started on purpose shows no page head (nor is an empty page
// left before it).
TEST(PrintString, PdfPagesRepeatTheHeadsAndAreNumbered)
{
    ensureGuiApp();
    zPrintString ps;
    ps.newPage(); // at the start: no empty first page
    ps.setSeitenkopf(QStringLiteral("Müller & Schröder GbR (Fortsetzung)"));
    ps.bold(QStringLiteral("Übersicht"));
    ps.lineFeed();
    ps.setCol(10, 35, 0, true);
    ps.setCol(75, 25, 1);
    ps.beginTable();
    ps.cell(QStringLiteral("Kopfspalte"));
    ps.cell(QStringLiteral("Anteil"));
    ps.endHeadRow();
    for (int i = 1; i <= 200; ++i) {
        ps.cell(QStringLiteral("Beteiligter %1").arg(i));
        ps.number(i);
        ps.endRow();
    }
    ps.endTable();
    ps.newPage();
    ps.text(QStringLiteral("Anhang"));
    EXPECT_TRUE(ps.toText().contains(QStringLiteral("\f\nAnhang")));
    EXPECT_EQ(ps.toJson().value(QStringLiteral("blocks")).toArray().last().toObject().value(QStringLiteral("type")).toString(),
              QStringLiteral("line"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("seiten.pdf"));
    QString error;
    ASSERT_TRUE(ps.toPdf(path, &error)) << error.toStdString();
    const QStringList seiten = pdfSeiten(path);
    if (seiten.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the pages are not checked";
    const int n = seiten.size();
    ASSERT_GE(n, 4) << "200 rows of 9 pt take three pages, the appendix one more";
    int zeilen = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i + 1);
        const QString& s = seiten.at(i);
        EXPECT_TRUE(s.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n))) << s.toStdString();
        const bool fortsetzung = i > 0 && i < n - 1;
        EXPECT_EQ(s.startsWith(QStringLiteral("Müller & Schröder GbR (Fortsetzung)")), fortsetzung) << s.toStdString();
        EXPECT_EQ(s.contains(QStringLiteral("Kopfspalte")), i < n - 1);
        zeilen += s.count(QRegularExpression(QStringLiteral("Beteiligter \\d+")));
    }
    EXPECT_EQ(zeilen, 200) << "every row once, none lost at a page break";
    EXPECT_TRUE(seiten.first().startsWith(QStringLiteral("Übersicht")));
    EXPECT_TRUE(seiten.last().startsWith(QStringLiteral("Anhang")));
}

// A page is blank when its text form holds nothing but blanks and line
// ends: whatever the layout does with it, and a page head alone prints
// nothing.
TEST(PrintString, APageIsBlankExactlyWhenItsTextIsBlank)
{
    struct Fall {
        const char* was;
        std::function<void(zPrintString&)> schreibe;
        bool leer;
    };
    const Fall faelle[] = {
        {"nothing", [](zPrintString&) {}, true},
        {"empty lines and a page break", [](zPrintString& p) {
             p.lineFeed();
             p.text(QStringLiteral(" \t\n  "));
             p.newPage();
             p.lineFeed();
         }, true},
        {"a page head alone", [](zPrintString& p) { p.setSeitenkopf(QStringLiteral("Kopf")); }, true},
        {"a table of blank cells", [](zPrintString& p) {
             p.setCol(0, 2, 0, true);
             p.cell(QStringLiteral("      "));
             p.cell(QStringLiteral("\n"));
             p.endRow();
             p.endTable();
         }, true},
        {"a dot on an open line", [](zPrintString& p) { p.text(QStringLiteral(" .")); }, false},
        {"a no-break space and a word", [](zPrintString& p) { p.bold(QString(QChar(0xa0)) + QStringLiteral("x")); }, false},
        {"a cell cut to nothing but its mark", [](zPrintString& p) {
             p.setCol(0, 0, 0, true);
             p.cell(QStringLiteral("Name"));
             p.endTable();
         }, false},
        {"a number in a cell", [](zPrintString& p) {
             p.beginTable();
             p.number(0);
             p.endTable();
         }, false},
    };
    for (const Fall& f : faelle) {
        zPrintString p;
        f.schreibe(p);
        EXPECT_EQ(p.isBlank(), f.leer) << f.was;
        EXPECT_EQ(p.toText().trimmed().isEmpty(), f.leer) << f.was << ": " << p.toText().toStdString();
    }
}

// The case store: a round trip of every kind of variable, the load protocol,
// and the refusals of bad files (each leaves every file as it was).

#include "testklassen.h"

#include "logging.h"
#include "steuer.h"
#include "store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Saves and loads cases through CaseStore and compares both the values in memory and the bytes of
// the files. One helper fills a tree under the module root Gef_ with values of many kinds, and a
// fixture gives each test a temporary folder. The typical path is to fill a Steuer, save it, load
// it into a second, empty one and save that again, which has to give the same text. The refusal
// tests check instead that message, tax case and file are as they should be after a failed load or
// save. Tests that make a Steuer the current one reset that before it is destroyed.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so the comparison in the test fails instead of
    // the helper; a missing file and an empty one look the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failed ASSERT leaves just this helper. The test that called it goes on and is marked as
    // failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A case with one of everything the store has to keep.
TestWurzel_* fillCase(Steuer& st)
{
    // With true as second argument moduleRoot creates the root if there is none; the tests pass
    // false after a load to see what the load itself has made.
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    r->i = -42;
    // Above 2147483647, the largest signed 32-bit number, so a detour through int would change it.
    r->u = 4000000000u;
    r->b = true;
    r->d = 0.1;
    r->text = QStringLiteral("Müller & Söhne \"GbR\"\n§ 15");
    EuroType::fromString(QStringLiteral("-1234.56"), &r->betrag);
    r->datum = zDate(1, 7, 2015);
    r->zeitraum = rsPeriod(zDate(1, 1, 2015), zDate(30, 6, 2015));
    // Differs from 142, the value this variable has when a file does not mention it, so a lost
    // value cannot pass for a stored one.
    r->art = 140;
    // One letter per column: u takes a whole number, S a text and e an amount. In the second row
    // just the first cell is set, so cells left as created are saved too.
    r->tabelle.create(QStringLiteral("uSe"), 2);
    r->tabelle.data(0, 0).setUInt(1);
    r->tabelle.data(0, 1).setString(QStringLiteral("Anna"));
    r->tabelle.data(0, 2).setEuro(EuroType(33.33, 8));
    r->tabelle.data(1, 0).setUInt(2);
    r->posten.items.append(qMakePair(400000000u, QStringLiteral("Gewinn")));
    // Creates the child in slot 1 of an array; after the load it is expected in kinder[1], so the
    // index has to survive.
    auto* k = dynamic_cast<TestKind_*>(r->GetDB(QStringLiteral("TestKind_[1]"), true));
    k->name = QStringLiteral("Kind");
    // Uses all eight decimals an amount has: 333333 units of 10^-8 euro. Rounding to cents would
    // leave 0.00.
    EuroType::fromString(QStringLiteral("0.00333333"), &k->betrag);
    r->Creat();
    auto* e1 = dynamic_cast<TestEintrag_*>(r->liste->appendNew());
    e1->nr = 1;
    e1->name = QStringLiteral("Anna");
    // The second date is empty on purpose: the list has to come back with two elements, the empty
    // one in its place.
    e1->stichtage = {zDate(1, 1, 2015), zDate()};
    auto* e2 = dynamic_cast<TestEintrag_*>(r->liste->appendNew());
    e2->nr = 2;
    // merged variables on an entry
    e2->addDynamic(QStringLiteral("gef190_GewinnAbweichend_GE"), DatenTyp::ofEuro(EuroType(100, 8)));
    return r;
}

// gtest builds a new fixture for each test, and QTemporaryDir removes its folder at the end, so
// names such as a.json can be used again without tests meeting each other's files.
class Store : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
};
} // namespace

TEST_F(Store, RoundTripMatchesTheCheckedInCase)
{
    // Stands outside the block so that the text outlives the first Steuer. Nothing but the file
    // links the saved case to the one loaded below.
    QByteArray first;
    {
        Steuer st;
        fillCase(st);
        QString error;
        ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
        first = readAll(file(QStringLiteral("a.json")));
    }
    const QString expected = QStringLiteral(GEF_TEST_DATA_DIR "/kernix/rundreise.json");
    // With this variable set the expected file is rewritten from the present output, and the
    // comparison after it then compares the output with itself. It is meant for a wanted change of
    // the format; the new file has to be looked at by hand.
    if (qEnvironmentVariableIsSet("GEF_UPDATE_EXPECTED"))
        writeAll(expected, first);
    // Compared as std::string, for which gtest prints the texts readably when they differ.
    EXPECT_EQ(QString::fromUtf8(first).toStdString(), QString::fromUtf8(readAll(expected)).toStdString());

    Steuer st;
    QString error;
    ASSERT_TRUE(CaseStore::load(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->i, -42);
    EXPECT_EQ(r->u, 4000000000u);
    EXPECT_EQ(r->text, QStringLiteral("Müller & Söhne \"GbR\"\n§ 15"));
    EXPECT_EQ(r->betrag.toString(), QStringLiteral("-1234.56"));
    EXPECT_EQ(r->zeitraum, rsPeriod(zDate(1, 1, 2015), zDate(30, 6, 2015)));
    EXPECT_EQ(r->art, 140);
    EXPECT_EQ(r->tabelle.getNumRows(), 2);
    EXPECT_EQ(r->tabelle.data(0, 1).toString(), QStringLiteral("Anna"));
    ASSERT_EQ(r->posten.items.size(), 1);
    EXPECT_EQ(r->posten.items.first().first, 400000000u);
    ASSERT_NE(r->kinder[1], nullptr);
    EXPECT_EQ(r->kinder[1]->GetVariante(), 500);
    // Compared as text, so a value that had lost its last decimals would show.
    EXPECT_EQ(dynamic_cast<TestKind_*>(r->kinder[1])->betrag.toString(), QStringLiteral("0.00333333"));
    ASSERT_EQ(r->liste->Dim(), 2);
    auto* e1 = dynamic_cast<TestEintrag_*>(r->liste->Get(0));
    EXPECT_EQ(e1->stichtage.size(), 2);
    EXPECT_FALSE(e1->stichtage.at(1).isValid());
    // This variable was added to the entry at run time and is not a fixed one of its class, so the
    // file has to carry its kind as well as its value.
    EXPECT_EQ(r->liste->Get(1)->getVar(QStringLiteral("gef190_GewinnAbweichend_GE"))->value().toEuro(),
              EuroType(100, 8));
    EXPECT_EQ(r->liste->Get(0)->getUniqueLb(), 1u);
    EXPECT_EQ(r->liste->Get(1)->getUniqueLb(), 2u);
    // Both counters stand at 1: for one load the root is told exactly once that loading is over
    // and has its update run exactly once.
    EXPECT_EQ(r->afterLoading, 1);
    EXPECT_EQ(r->ioUpdates, 1);
    ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("b.json")), &error));
    EXPECT_EQ(QString::fromUtf8(readAll(file(QStringLiteral("b.json")))).toStdString(),
              QString::fromUtf8(first).toStdString())
        << "a loaded case saves unchanged";
    // A new entry after loading never takes a stored number.
    EXPECT_EQ(r->liste->appendNew()->getUniqueLb(), 3u);
}

TEST_F(Store, MissingVariablesLoadAsTheirDefault)
{
    Steuer st;
    QString error;
    // Mentions a single variable. It gets 5, while the others keep what a new object has, seen
    // here at art with 142.
    const QByteArray data = R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": 2015,
        "modules": [{"class": "Gef_", "vars": {"tw_Int": 5}}]})";
    ASSERT_TRUE(CaseStore::loadBytes(&st, data, QStringLiteral("x.json"), &error)) << qPrintable(error);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    EXPECT_EQ(r->i, 5);
    EXPECT_EQ(r->art, 142);
}

TEST_F(Store, OlderDataKeepUnknownVariablesForTheConversions)
{
    Steuer st;
    QString error;
    // With data version 57000 the unknown names tw_Alt, altesFeld and alt are accepted. With
    // 60200, which the other tests use, an unknown variable or member makes the load fail.
    const QByteArray data = R"({"format": "gef-fall", "datenVersion": 57000, "steuerjahr": 2015, "alt": 1,
        "modules": [{"class": "Gef_", "vars": {"tw_Alt": "12.50"}, "altesFeld": [],
                     "links": {"Ad0030_Ptr": {"class": "Ad0030_", "vars": {"ad30_FANr": 2166}},
                               "TestKind_Ptr": {"class": "TestEintrag_", "vars": {"te_Nr": 3}}}}]})";
    ASSERT_TRUE(CaseStore::loadBytes(&st, data, QStringLiteral("alt.json"), &error)) << qPrintable(error);
    DatenBase* r = st.moduleRoot(QStringLiteral("Gef_"), false);
    // The comparison is strict: data of version 57000 are older than 57001 but not older than
    // 57000 itself.
    EXPECT_TRUE(r->IstDatenVersionAelter(57001));
    EXPECT_FALSE(r->IstDatenVersionAelter(57000));
    Varlist* due = r->GetDUEList(42);
    ASSERT_NE(due, nullptr);
    EuroType alt;
    // ziel stands for the variable alt: fill writes through it, and alt has the value afterwards.
    // The result is 1 if the name was found and 0 if not.
    DatenTyp ziel(alt);
    EXPECT_EQ(due->fill(ziel, QStringLiteral("tw_Alt")), 1);
    EXPECT_EQ(alt.toString(), QStringLiteral("12.50"));
    ASSERT_NE(due->dueSubList(QStringLiteral("Ad0030_")), nullptr);
    unsigned int fa = 0;
    DatenTyp faZiel(fa);
    due->dueSubList(QStringLiteral("Ad0030_"))->fill(faZiel, QStringLiteral("ad30_FANr"));
    EXPECT_EQ(fa, 2166u);
    // A child of another class than its link is kept as old data too, and
    // the link stays empty.
    EXPECT_EQ(dynamic_cast<TestWurzel_*>(r)->kind, nullptr);
    // The old child is found under the class stored in the file, TestEintrag_, and not under the
    // name of the link it stood in.
    ASSERT_NE(due->dueSubList(QStringLiteral("TestEintrag_")), nullptr);
    int nr = 0;
    DatenTyp nrZiel(nr);
    EXPECT_EQ(due->dueSubList(QStringLiteral("TestEintrag_"))->fill(nrZiel, QStringLiteral("te_Nr")), 1);
    EXPECT_EQ(nr, 3);
    // Starts at 7 to show that a name that is not found leaves the target alone and does not reset
    // it to 0.
    int unveraendert = 7;
    DatenTyp leer(unveraendert);
    EXPECT_EQ(due->fill(leer, QStringLiteral("gibtEsNicht")), 0);
    EXPECT_EQ(unveraendert, 7);
}

TEST_F(Store, BadFilesAreRefusedWithFileAndPlace)
{
    // what labels the case in the output, data is the whole file, and mustSay is a part of the
    // message, mostly the path to the value at fault.
    struct Case {
        const char* what;
        QByteArray data;
        const char* mustSay;
    };
    // Ends right after "modules": so each case adds the array and the closing brace of the
    // document.
    const QByteArray head = R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": 2015, "modules": )";
    QByteArray many = head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [)";
    // 100001 entries of two bytes each, with commas 300002 bytes: a list over the limit in a text
    // that stays small.
    for (int i = 0; i < 100001; ++i)
        many += (i ? ",{}" : "{}");
    many += "]}}]}";
    // Paths count from 0, so the third entry is TestEintrag_Arr[2]. A syntax error anywhere is
    // reported before a wrong value, even one that stands earlier. The amount
    // -92233720368.54775808 is -2^63 units, which a qint64 could hold; it is refused because the
    // range is the same on both sides of zero. The counter may be 4294967296, one more than the
    // largest list number, since that is its state once every number has been given out.
    const Case cases[] = {
        {"not JSON", "{\"format\": \"gef-fall\",\n  oops", "line 2"},
        // Deep inside a list entry: the line and column of the whole file,
        // before anything else wrong (the refused amount of the first entry).
        {"not JSON inside an entry", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class":
            "TestEintrag_", "vars": {"te_Betrag": "1,5"}}, {"class": "TestEintrag_",
  "vars": {"te_Name": "A",}}]}}]})",
         // line 3 `  "vars": {"te_Name": "A",}}]}}]}`: the '}' after the comma is
         // character 2 + 8 ("vars": ) + 1 + 9 + 2 + 3 + 1 + 1 = 27
         "at line 3, column 27: not a valid JSON file: trailing comma"},
        {"bad amount in the third entry", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [
            {"class": "TestEintrag_", "stream": [["u", 0]]}, {"class": "TestEintrag_", "stream": [["u", 0]]},
            {"class": "TestEintrag_", "vars": {"te_Betrag": "1,5"}, "stream": [["u", 0]]}]}}]})",
         R"(at modules[0]/lists/TestEintrag_Arr[2]/vars/te_Betrag: amount "1,5" written with a comma)"},
        {"entry member twice", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [
            {"class": "TestEintrag_", "stream": [["u", 0]]}, {"class": "TestEintrag_", "stream": [["u", 0]],
            "stream": [["u", 0]]}]}}]})",
         R"(at modules[0]/lists/TestEintrag_Arr[1]: "stream" stored twice)"},
        {"another format", R"({"format": "etwas-anderes", "datenVersion": 60200, "modules": []})", "format"},
        {"newer data", R"({"format": "gef-fall", "datenVersion": 99999, "modules": []})", "newer"},
        {"unknown class", head + R"([{"class": "Gef_", "links": {"TestKind_Ptr": {"class": "Fremd_"}}}]})",
         "modules[0]/links/TestKind_Ptr/class"},
        {"wrong type", head + R"([{"class": "Gef_", "vars": {"tw_Betrag": 12.5}}]})", "modules[0]/vars/tw_Betrag"},
        {"bad date", head + R"([{"class": "Gef_", "vars": {"tw_Datum": "2015-02-30"}}]})", "tw_Datum"},
        {"bad stream", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_",
            "stream": [["S", "x"]]}]}}]})",
         "stream[0]"},
        {"too many entries", many, "too many list entries"},
        {"not a module", head + R"([{"class": "TestKind_"}]})", "not a module root"},
        // A child of another class than its link or list would stand where
        // the class expects its own (the entries of a list "vanish").
        {"entry of another class",
         head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestKind_"}]}}]})",
         R"(at modules[0]/lists/TestEintrag_Arr[0]/class: "TestEintrag_Arr" holds TestEintrag_, not TestKind_)"},
        {"a root inside the list", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "Gef_"}]}}]})",
         R"(at modules[0]/lists/TestEintrag_Arr[0]/class: "TestEintrag_Arr" holds TestEintrag_, not Gef_)"},
        {"link of another class",
         head + R"([{"class": "Gef_", "links": {"TestKind_Ptr": {"class": "TestEintrag_"}}}]})",
         R"(at modules[0]/links/TestKind_Ptr/class: "TestKind_Ptr" holds TestKind_, not TestEintrag_)"},
        // Amounts: the range is ±(2^63 - 1) × 10^-8 euro, 92233720368.54775807.
        {"12 whole digits", head + R"([{"class": "Gef_", "vars": {"tw_Betrag": "100000000000.00"}}]})",
         R"(at modules[0]/vars/tw_Betrag: amount "100000000000.00" outside the range)"},
        {"one unit below the range", head + R"([{"class": "Gef_", "vars": {"tw_Betrag": "-92233720368.54775808"}}]})",
         "at modules[0]/vars/tw_Betrag: amount \"-92233720368.54775808\" outside the range"},
        {"11 whole digits above", head + R"([{"class": "Gef_", "vars": {"tw_Betrag": "92233720369.00"}}]})",
         "at modules[0]/vars/tw_Betrag: amount"},
        {"amount in a table", head + R"([{"class": "Gef_", "vars": {"tw_Tabelle": {"cols": "uSe",
            "rows": [[1, "A", "99999999999.99"]]}}}]})",
         "at modules[0]/vars/tw_Tabelle/rows[0][2]: amount"},
        {"merged amount", head + R"([{"class": "Gef_", "merged": [["x_GE", "e", "100000000000.00"]]}]})",
         "at modules[0]/merged[0]: amount"},
        // What this version cannot hold would be lost at the next save.
        {"unknown variable", head + R"([{"class": "Gef_", "vars": {"tw_Int": 1, "tw_Gibts": 2}}]})",
         R"(at modules[0]/vars/tw_Gibts: unknown variable "tw_Gibts")"},
        {"unknown member", head + R"([{"class": "Gef_", "lists#": {"TestEintrag_Arr": [{"class": "TestEintrag_"}]}}]})",
         R"(at modules[0]/lists#: unknown member "lists#")"},
        {"unknown member at the top",
         R"({"format": "gef-fall", "datenVersion": 60200, "uniqueLbZaehler": 9, "modules": []})",
         R"(at uniqueLbZaehler: unknown member "uniqueLbZaehler")"},
        {"a link among the variables", head + R"([{"class": "Gef_", "vars": {"TestKind_Ptr": 1}}]})",
         "at modules[0]/vars/TestKind_Ptr: \"TestKind_Ptr\" holds a child object"},
        // A name stored twice: neither the first nor the last may win.
        {"top level twice", R"({"format": "gef-fall", "datenVersion": 60200, "datenVersion": 57000, "modules": []})",
         "at datenVersion: stored twice"},
        {"variable twice", head + R"([{"class": "Gef_", "vars": {"tw_Int": 1, "tw_Text": "a", "tw_Int": 2}}]})",
         R"(at modules[0]/vars: "tw_Int" stored twice)"},
        {"object member twice", head + R"([{"class": "Gef_", "vars": {"tw_Int": 1}, "vars": {"tw_Int": 2}}]})",
         R"(at modules[0]: "vars" stored twice)"},
        {"list twice", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_"}],
            "TestEintrag_Arr": [{"class": "TestEintrag_"}]}}]})",
         R"(at modules[0]/lists: "TestEintrag_Arr" stored twice)"},
        {"link twice", head + R"([{"class": "Gef_", "links": {"TestKind_Ptr": {"class": "TestKind_"},
            "TestKind_Ptr": {"class": "TestKind_"}}}]})",
         R"(at modules[0]/links: "TestKind_Ptr" stored twice)"},
        {"escaped name twice", head + R"([{"class": "Gef_", "vars": {"tw_Int": 1, "tw_Int": 2}}]})",
         R"("tw_Int" stored twice)"},
        {"table member twice", head + R"([{"class": "Gef_", "vars": {"tw_Tabelle": {"cols": "uSe", "rows": [],
            "cols": "uSe"}}}]})",
         R"(at modules[0]/vars/tw_Tabelle: "cols" stored twice)"},
        {"merged name twice", head + R"([{"class": "Gef_", "merged": [["x_GE", "i", 1], ["x_GE", "i", 2]]}]})",
         R"(at modules[0]/merged[1]: "x_GE" stored twice)"},
        {"merged over a variable", head + R"([{"class": "Gef_", "merged": [["tw_Int", "i", 5]]}]})",
         R"(at modules[0]/merged[0]: "tw_Int" is a variable of Gef_)"},
        {"merged over a link", head + R"([{"class": "Gef_", "merged": [["TestKind_Ptr", "i", 5]]}]})",
         R"(at modules[0]/merged[0]: "TestKind_Ptr" is a variable of Gef_)"},
        {"other table columns", head + R"([{"class": "Gef_", "vars": {"tw_Tabelle": {"cols": "uSee",
            "rows": [[1, "A", "1.00", "2.00"]]}}}]})",
         R"(at modules[0]/vars/tw_Tabelle/cols: columns "uSee" stored, the table has "uSe")"},
        // Unique list numbers: from 1 to 4294967295, each once in a case.
        {"number twice", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_",
            "uniqueLb": 1, "stream": [["u", 0]]}, {"class": "TestEintrag_", "uniqueLb": 1}]}}]})",
         "at modules[0]/lists/TestEintrag_Arr[1]/uniqueLb: unique list number 1 stored twice"},
        {"number twice in two places", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class":
            "TestEintrag_", "uniqueLb": 7, "stream": [["u", 0]]}]}, "links": {"TestKind_Ptr": {"class": "TestKind_",
            "uniqueLb": 7}}}]})",
         "unique list number 7 stored twice"},
        {"number beyond the range", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class":
            "TestEintrag_", "uniqueLb": 4294967296}]}}]})",
         "at modules[0]/lists/TestEintrag_Arr[0]/uniqueLb: expected a whole number from 1 to 4294967295"},
        {"number 0", head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_",
            "uniqueLb": 0}]}}]})",
         "TestEintrag_Arr[0]/uniqueLb: expected a whole number from 1"},
        {"counter beyond the range",
         R"({"format": "gef-fall", "datenVersion": 60200, "uniqueLbCounter": 4294967297, "modules": []})",
         "at uniqueLbCounter: expected a whole number from 1 to 4294967296"},
        // The message names the tax year found, whatever it is.
        {"tax year as text", R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": "2015", "modules": []})",
         R"(at steuerjahr: case of tax year "2015", this program handles 2015)"},
        {"tax year with a fraction",
         R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": 2015.5, "modules": []})",
         "case of tax year 2015.5,"},
        {"another tax year", R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": 2016, "modules": []})",
         "case of tax year 2016,"},
    };
    for (const Case& c : cases) {
        // The same path for each case: opening for writing empties the file first, so nothing of
        // the case before remains.
        const QString path = file(QStringLiteral("bad.json"));
        writeAll(path, c.data);
        Steuer st;
        QString error;
        EXPECT_FALSE(CaseStore::load(&st, path, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(path)) << c.what << ": " << qPrintable(error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mustSay))) << c.what << ": " << qPrintable(error);
        // A load is all or nothing. Some of these texts are wrong only in a late entry, and still
        // nothing of the entries before it may be left in the tax case.
        EXPECT_EQ(st.moduleRoot(QStringLiteral("Gef_"), false), nullptr) << c.what << ": tax case left empty";
        // 1 is the value of a new Steuer. Some cases hold good numbers, such as 7, before the
        // place that is refused, and those must not have moved the counter.
        EXPECT_EQ(st.uniqueLbCounter(), 1u) << c.what << ": the counter is left as it was";
        EXPECT_EQ(readAll(path), c.data) << c.what;
    }
    Steuer st;
    QString error;
    // A file that does not exist takes a path of its own, before any parsing; the message still
    // has to name it.
    EXPECT_FALSE(CaseStore::load(&st, file(QStringLiteral("gibt-es-nicht.json")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("gibt-es-nicht.json")));
}

TEST_F(Store, ALargeCaseLoadsEntryByEntryAsItWasSaved)
{
    // Each entry is parsed on its own while the case is read: every one comes
    // back with its values, its stream part and its merged values, in order.
    const int n = 3000;
    // Outlives the block, and with it the case that was saved, so that the loaded one can be
    // compared with the bytes.
    QByteArray saved;
    {
        Steuer st;
        TestWurzel_* r = fillCase(st);
        for (int i = 0; i < n; ++i) {
            auto* e = dynamic_cast<TestEintrag_*>(r->liste->appendNew());
            // Starts at 10 to keep clear of the 1 and 2 that fillCase gives its own two entries.
            e->nr = 10 + i;
            e->name = QStringLiteral("Kommanditist %1 Müller").arg(i);
            // Widened before the multiplication: as int the product would overflow from i = 18 on.
            // The largest, for i = 2999, is 370246910211 units or 3702.46910211 euro.
            e->betrag = EuroType::fromUnits(qint64(i) * 123456789);
            // i % 12 runs from 0 to 11, so the month stays within 1 to 12 and the first of it
            // exists in any case.
            e->stichtage = {zDate(1, 1 + i % 12, 2015), zDate(28, 2, 2015)};
            // Seven names, x0_GE to x6_GE, spread over 3000 entries: many entries have a merged
            // variable of the same name, each with its own value.
            e->addDynamic(QStringLiteral("x%1_GE").arg(i % 7), DatenTyp::ofEuro(EuroType::fromUnits(i)));
        }
        saved = CaseStore::serialize(&st);
    }
    const QString path = file(QStringLiteral("gross.json"));
    writeAll(path, saved);
    Steuer st;
    QString error;
    ASSERT_TRUE(CaseStore::load(&st, path, &error)) << qPrintable(error);
    // Equal bytes cover every entry and their order at once; the checks below look at single
    // values to show that they reached the right fields.
    EXPECT_EQ(CaseStore::serialize(&st), saved);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->liste->Dim(), 2 + n); // fillCase's two, then these
    // Index 1 + n = 3001 is the last of 3002 entries, made with i = 2999: nr is 3009, and 2999 %
    // 12 = 11 gives December.
    auto* last = dynamic_cast<TestEintrag_*>(r->liste->Get(1 + n));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nr, 10 + n - 1);
    EXPECT_EQ(last->name, QStringLiteral("Kommanditist 2999 Müller"));
    EXPECT_EQ(last->betrag.units(), qint64(2999) * 123456789);
    EXPECT_EQ(last->stichtage, (QList<zDate>{zDate(1, 1 + 2999 % 12, 2015), zDate(28, 2, 2015)}));
    // 2999 % 7 = 3
    const Variable* merged = last->varListHash()->find(QStringLiteral("x3_GE"));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->value().toEuro().units(), 2999);
    EXPECT_EQ(dynamic_cast<TestKind_*>(r->GetDB(QStringLiteral("TestKind_[1]"), false))->name, QStringLiteral("Kind"));
}

TEST_F(Store, AmountsLoadExactlyUpToTheLimitsOfTheRange)
{
    // The limits are ±(2^63 - 1) units of 10^-8 euro: ±92233720368.54775807.
    const struct {
        // The amount as written in the file and the units it has to give. 12345678901.5 has one
        // decimal, which counts as 50000000 units, so the sum is 1234567890150000000.
        const char* text;
        qint64 units;
    } cases[] = {
        {"92233720368.54775807", 9223372036854775807LL},
        {"-92233720368.54775807", -9223372036854775807LL},
        {"12345678901.5", 1234567890150000000LL},
        {"-0.00000001", -1},
    };
    for (const auto& c : cases) {
        Steuer st;
        QString error;
        const QByteArray data = QByteArray(R"({"format": "gef-fall", "datenVersion": 60200,
            "modules": [{"class": "Gef_", "vars": {"tw_Betrag": ")") + c.text + "\"}}]}";
        ASSERT_TRUE(CaseStore::loadBytes(&st, data, QStringLiteral("x.json"), &error)) << c.text << ": "
                                                                                       << qPrintable(error);
        auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
        // Compared as whole units. As doubles the upper limit and the number after it would be the
        // same, and an error of one unit could not be seen.
        EXPECT_EQ(r->betrag.units(), c.units) << c.text;
    }
}

TEST_F(Store, UniqueListNumbersStayInTheOneRangeOfSaverAndLoader)
{
    // The largest number, 4294967295, loads; the counter then stands one above
    // it, no further entry can be made, and the case saves and loads again.
    const QString path = file(QStringLiteral("voll.json"));
    // The counter in the file says 5 although 4294967295 is already in use. The loader must not
    // take it as it stands, or the numbers from 5 on would run into the stored one.
    writeAll(path, R"({"format": "gef-fall", "datenVersion": 60200, "uniqueLbCounter": 5, "modules": [{"class": "Gef_",
        "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_", "uniqueLb": 4294967295, "stream": [["u", 0]]}]}}]})");
    {
        Steuer st;
        Steuer::setCurrent(&st);
        QString error;
        ASSERT_TRUE(CaseStore::load(&st, path, &error)) << qPrintable(error);
        // 4294967296 is 2^32 and does not fit into 32 bits, so the counter has to be wider than
        // the numbers it gives out, or it would wrap to 0.
        EXPECT_EQ(st.uniqueLbCounter(), 4294967296u);
        auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
        EXPECT_EQ(r->liste->appendNew(), nullptr) << "no number is left for a new entry";
        // The refused entry has left no trace in the list: the number is asked for before anything
        // is kept.
        EXPECT_EQ(r->liste->Dim(), 1);
        // 0 is not a valid list number, which makes it free to say that none is left.
        EXPECT_EQ(st.nextUniqueLb(), 0u);
        ASSERT_TRUE(CaseStore::save(&st, path, &error)) << qPrintable(error);
        // The Steuer ends with this block, so it must not stay the current one; the pointer would
        // outlive the object.
        Steuer::setCurrent(nullptr);
    }
    Steuer st;
    QString error;
    ASSERT_TRUE(CaseStore::load(&st, path, &error)) << "what was saved loads: " << qPrintable(error);
    // The full counter passes through a save and a second load, so the value the saver writes lies
    // within what the loader accepts.
    EXPECT_EQ(st.uniqueLbCounter(), 4294967296u);
}

TEST_F(Store, EntriesStoredWithoutANumberGetNewOnesAboveTheStoredOnes)
{
    // The first entry has no number; the second has 5 and the counter says 3.
    // The counter goes above the largest stored number (6), and the entry
    // without one gets 6: no number is used twice.
    Steuer st;
    Steuer::setCurrent(&st);
    QString error;
    const QByteArray data = R"({"format": "gef-fall", "datenVersion": 60200, "uniqueLbCounter": 3, "modules": [
        {"class": "Gef_", "lists": {"TestEintrag_Arr": [{"class": "TestEintrag_", "stream": [["u", 0]]},
        {"class": "TestEintrag_", "uniqueLb": 5, "stream": [["u", 0]]}]}}]})";
    ASSERT_TRUE(CaseStore::loadBytes(&st, data, QStringLiteral("x.json"), &error)) << qPrintable(error);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    // This entry stands first in the file but can get its number only when those of all others are
    // known. Taking the counter as read would have given it 3, with 5 still to come.
    EXPECT_EQ(r->liste->Get(0)->getUniqueLb(), 6u);
    EXPECT_EQ(r->liste->Get(1)->getUniqueLb(), 5u);
    // Raised to 6 for the stored 5, then to 7 when the first entry took the 6.
    EXPECT_EQ(st.uniqueLbCounter(), 7u);
    Steuer::setCurrent(nullptr);
}

TEST_F(Store, OnlyRegularFilesAreRead)
{
    // A device never ends and a pipe waits for a writer: both are refused at
    // once, naming the file.
    const QString fifo = file(QStringLiteral("rohr"));
    // The pipe lies in the test's folder and is removed with it. Nobody opens it for writing, so a
    // load that opened it in the ordinary way would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, dir.path()}) {
        Steuer st;
        QString error;
        EXPECT_FALSE(CaseStore::load(&st, path, &error)) << qPrintable(path);
        // The whole message is compared: device, pipe and folder are refused by the same check and
        // with the same words.
        EXPECT_EQ(error, path + QStringLiteral(": cannot be opened: not a regular file"));
    }
}

TEST_F(Store, AFailedSaveLeavesTheOldFile)
{
    Steuer st;
    fillCase(st);
    // The folder sub is not created by the test, and the save must not create it either; the
    // listing further down would show it.
    const QString path = file(QStringLiteral("sub/fall.json"));
    QString error;
    EXPECT_FALSE(CaseStore::save(&st, path, &error)) << "the folder does not exist";
    EXPECT_TRUE(error.contains(path));
    // Targets that no one can write, root included: a folder that is a
    // regular file, and a target that is a folder. What is there stays as
    // it was, and no temporary file is left beside it.
    writeAll(file(QStringLiteral("datei")), "alt");
    // The folder used as target has something in it, so a save that cleared the way by removing
    // the target would be noticed.
    QDir(dir.path()).mkpath(QStringLiteral("ordner/inhalt"));
    for (const QString& target : {file(QStringLiteral("datei/fall.json")), file(QStringLiteral("ordner"))}) {
        // Emptied so that the message of the round before cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(CaseStore::save(&st, target, &error)) << qPrintable(target);
        EXPECT_TRUE(error.startsWith(target + QStringLiteral(": cannot be written"))) << qPrintable(error);
    }
    EXPECT_EQ(readAll(file(QStringLiteral("datei"))), QByteArray("alt"));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("ordner/inhalt"))).isDir());
    // Hidden files are listed too, as a temporary file may well have a name with a leading dot.
    // entryList sorts by name, so the order is fixed. The folder ro is made after this, or it
    // would be in the list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("datei"), QStringLiteral("ordner")}));
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    const QString ro = file(QStringLiteral("ro/fall.json"));
    writeAll(ro, "alt");
    // Without the right to write in the folder no file can be created or renamed in it, although
    // fall.json itself stays writable.
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The result is kept and judged later, because the rights have to be given back first;
    // otherwise the temporary folder could not be removed at the end.
    const bool saved = CaseStore::save(&st, ro, &error);
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!saved) { // root may write anyway; then there is nothing to check
        EXPECT_EQ(readAll(ro), QByteArray("alt"));
    }
}

TEST_F(Store, AwkwardTextsAndEveryKindOfValueAreWrittenInEveryPlaceAndReadBack)
{
    // Quotes, backslash, slash, tab and line ends, umlauts, a character
    // outside the BMP and the largest character of the BMP.
    const QString text = QStringLiteral("Ä\"\\/\t\r\n") + QString::fromUtf8("\xf0\x9f\x98\x80") + QChar(0xffff);
    // Written by hand and not made with the writer under test. Quote, backslash, tab and line ends
    // are escaped, the slash is not; the other characters stand as their UTF-8 bytes, EF BF BF
    // being U+FFFF.
    const std::string json = "\"\xc3\x84\\\"\\\\/\\t\\r\\n\xf0\x9f\x98\x80\xef\xbf\xbf\"";
    {
        Steuer st;
        TestWurzel_* r = fillCase(st);
        // The same text goes into a plain variable, a table cell, the posten list, an entry's
        // variable and, as m_S, a merged value, since each place is written and read in its own
        // form.
        r->text = text;
        r->tabelle.data(1, 1).setString(text);
        r->posten.items.append(qMakePair(7u, text));
        auto* e1 = dynamic_cast<TestEintrag_*>(r->liste->Get(0));
        e1->name = text;
        e1->addDynamic(QStringLiteral("m_i"), DatenTyp::ofInt(-7));
        e1->addDynamic(QStringLiteral("m_u"), DatenTyp::ofUInt(4294967295u));
        e1->addDynamic(QStringLiteral("m_b"), DatenTyp::ofBool(true));
        e1->addDynamic(QStringLiteral("m_d"), DatenTyp::ofDouble(0.25));
        e1->addDynamic(QStringLiteral("m_S"), DatenTyp::ofString(text));
        // The smallest amount below zero: its whole part is 0, so the sign has to be written
        // separately from it, as in -0.00000001.
        e1->addDynamic(QStringLiteral("m_e"), DatenTyp::ofEuro(EuroType::fromUnits(-1)));
        e1->addDynamic(QStringLiteral("m_D"), DatenTyp::ofDate(zDate(31, 12, 2015)));
        // A period with a beginning and no end: the empty date is written as null and must not
        // drop out of the pair.
        e1->addDynamic(QStringLiteral("m_P"), DatenTyp::ofPeriod(rsPeriod(zDate(1, 1, 2015), zDate())));
        QString error;
        ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
    }
    const std::string saved = readAll(file(QStringLiteral("a.json"))).toStdString();
    // The commas are part of what is sought, so the lines are checked with their ends. m_P was
    // added last: no comma follows it, and the first bracket closes the period, the second the
    // merged value. In the table row "0.00" is the cell that fillCase leaves unset.
    for (const std::string& line : std::initializer_list<std::string>{
             "\"tw_Text\": " + json + ",", "[2, " + json + ", \"0.00\"]", "[\"S\", " + json + "]",
             "\"te_Name\": " + json, "[\"m_i\", \"i\", -7],", "[\"m_u\", \"u\", 4294967295],", "[\"m_b\", \"b\", true],",
             "[\"m_d\", \"d\", 0.25],", "[\"m_S\", \"S\", " + json + "],", "[\"m_e\", \"e\", \"-0.00000001\"],",
             "[\"m_D\", \"D\", \"2015-12-31\"],", "[\"m_P\", \"P\", [\"2015-01-01\", null]]\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    Steuer st;
    QString error;
    ASSERT_TRUE(CaseStore::load(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, text);
    EXPECT_EQ(r->tabelle.data(1, 1).toString(), text);
    ASSERT_EQ(r->posten.items.size(), 2);
    EXPECT_EQ(r->posten.items.at(1).second, text);
    DatenBase* e1 = r->liste->Get(0);
    EXPECT_EQ(dynamic_cast<TestEintrag_*>(e1)->name, text);
    EXPECT_EQ(e1->getVar(QStringLiteral("m_S"))->value().toString(), text);
    // The minus sign has to survive the way back too; an amount read as +1 unit would be wrong by
    // just 0.00000002 euro.
    EXPECT_EQ(e1->getVar(QStringLiteral("m_e"))->value().toEuro(), EuroType::fromUnits(-1));
    EXPECT_EQ(e1->getVar(QStringLiteral("m_P"))->value().toPeriod(), rsPeriod(zDate(1, 1, 2015), zDate()));
    ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("b.json")), &error));
    EXPECT_EQ(readAll(file(QStringLiteral("b.json"))).toStdString(), saved) << "a loaded case saves unchanged";
}

TEST_F(Store, MergedValuesOfTheSameNameStayApartAfterTheLoad)
{
    // The entries' merged values of one name share what they have in
    // common; a source, a default or a text variable given to one of them
    // belongs to that one alone.
    {
        Steuer st;
        TestWurzel_* r = fillCase(st);
        // Same name and kind on both entries, with values that differ by one unit, so a mix-up
        // between the two shows.
        r->liste->Get(0)->addDynamic(QStringLiteral("m_x"), DatenTyp::ofEuro(EuroType::fromUnits(1)));
        r->liste->Get(1)->addDynamic(QStringLiteral("m_x"), DatenTyp::ofEuro(EuroType::fromUnits(2)));
        QString error;
        ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
    }
    Steuer st;
    QString error;
    ASSERT_TRUE(CaseStore::load(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
    ASSERT_NE(r, nullptr);
    Variable* v1 = r->liste->Get(0)->getVar(QStringLiteral("m_x"));
    Variable* v2 = r->liste->Get(1)->getVar(QStringLiteral("m_x"));
    // Checks both pointers before using them, and stops the test if one is missing, as everything
    // below goes through them.
    ASSERT_TRUE(v1 && v2 && v1->isDynamic() && v2->isDynamic());
    EXPECT_EQ(v1->value().toEuro(), EuroType::fromUnits(1));
    EXPECT_EQ(v2->value().toEuro(), EuroType::fromUnits(2));

    // A QObject without a parent, so the test itself has to delete it, which it does below to see
    // how the variable takes the loss.
    auto* quelle = new QObject;
    v1->setQuelle(quelle);
    v1->setComboboxStringvariable(QStringLiteral("m_text"));
    v1->setDefaultValue(DatenTyp::ofEuro(EuroType::fromUnits(5)));
    EXPECT_EQ(v1->quelle(), quelle);
    EXPECT_EQ(v1->comboboxStringvariable(), QStringLiteral("m_text"));
    EXPECT_TRUE(v1->hasDefault());
    // Everything given to v1 has to be absent here. If the setters wrote into the common part, v2
    // would show the source, the text variable or the default as well.
    EXPECT_EQ(v2->quelle(), nullptr);
    EXPECT_FALSE(v2->mitQuelle());
    EXPECT_TRUE(v2->comboboxStringvariable().isEmpty());
    EXPECT_FALSE(v2->hasDefault());
    EXPECT_EQ(v2->name(), QStringLiteral("m_x"));
    delete quelle;
    // A source that was deleted differs from one never set: v1 reports that its source is gone, v2
    // had none and reports nothing. The variable has to notice the deletion by itself, since
    // nobody told it.
    EXPECT_TRUE(v1->quelleWeg());
    EXPECT_FALSE(v2->quelleWeg());
}

// The case store: a round trip of every kind of variable, the load protocol,
// and the refusals of bad files (each leaves every file as it was).

#include "testklassen.h"

#include "logging.h"
#include "steuer.h"
#include "store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A case with one of everything the store has to keep.
TestWurzel_* fillCase(Steuer& st)
{
    auto* r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    r->i = -42;
    r->u = 4000000000u;
    r->b = true;
    r->d = 0.1;
    r->text = QStringLiteral("Müller & Söhne \"GbR\"\n§ 15");
    EuroType::fromString(QStringLiteral("-1234.56"), &r->betrag);
    r->datum = zDate(1, 7, 2015);
    r->zeitraum = rsPeriod(zDate(1, 1, 2015), zDate(30, 6, 2015));
    r->art = 140;
    r->tabelle.create(QStringLiteral("uSe"), 2);
    r->tabelle.data(0, 0).setUInt(1);
    r->tabelle.data(0, 1).setString(QStringLiteral("Anna"));
    r->tabelle.data(0, 2).setEuro(EuroType(33.33, 8));
    r->tabelle.data(1, 0).setUInt(2);
    r->posten.items.append(qMakePair(400000000u, QStringLiteral("Gewinn")));
    auto* k = dynamic_cast<TestKind_*>(r->GetDB(QStringLiteral("TestKind_[1]"), true));
    k->name = QStringLiteral("Kind");
    EuroType::fromString(QStringLiteral("0.00333333"), &k->betrag);
    r->Creat();
    auto* e1 = dynamic_cast<TestEintrag_*>(r->liste->appendNew());
    e1->nr = 1;
    e1->name = QStringLiteral("Anna");
    e1->stichtage = {zDate(1, 1, 2015), zDate()};
    auto* e2 = dynamic_cast<TestEintrag_*>(r->liste->appendNew());
    e2->nr = 2;
    // merged variables on an entry
    e2->addDynamic(QStringLiteral("gef190_GewinnAbweichend_GE"), DatenTyp::ofEuro(EuroType(100, 8)));
    return r;
}

class Store : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
};
} // namespace

TEST_F(Store, RoundTripMatchesTheCheckedInCase)
{
    QByteArray first;
    {
        Steuer st;
        fillCase(st);
        QString error;
        ASSERT_TRUE(CaseStore::save(&st, file(QStringLiteral("a.json")), &error)) << qPrintable(error);
        first = readAll(file(QStringLiteral("a.json")));
    }
    const QString expected = QStringLiteral(GEF_TEST_DATA_DIR "/kernix/rundreise.json");
    if (qEnvironmentVariableIsSet("GEF_UPDATE_EXPECTED"))
        writeAll(expected, first);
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
    EXPECT_EQ(dynamic_cast<TestKind_*>(r->kinder[1])->betrag.toString(), QStringLiteral("0.00333333"));
    ASSERT_EQ(r->liste->Dim(), 2);
    auto* e1 = dynamic_cast<TestEintrag_*>(r->liste->Get(0));
    EXPECT_EQ(e1->stichtage.size(), 2);
    EXPECT_FALSE(e1->stichtage.at(1).isValid());
    EXPECT_EQ(r->liste->Get(1)->getVar(QStringLiteral("gef190_GewinnAbweichend_GE"))->value().toEuro(),
              EuroType(100, 8));
    EXPECT_EQ(r->liste->Get(0)->getUniqueLb(), 1u);
    EXPECT_EQ(r->liste->Get(1)->getUniqueLb(), 2u);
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
    const QByteArray data = R"({"format": "gef-fall", "datenVersion": 57000, "steuerjahr": 2015,
        "modules": [{"class": "Gef_", "vars": {"tw_Alt": "12.50"},
                     "links": {"Ad0030_Ptr": {"class": "Ad0030_", "vars": {"ad30_FANr": 2166}}}}]})";
    ASSERT_TRUE(CaseStore::loadBytes(&st, data, QStringLiteral("alt.json"), &error)) << qPrintable(error);
    DatenBase* r = st.moduleRoot(QStringLiteral("Gef_"), false);
    EXPECT_TRUE(r->IstDatenVersionAelter(57001));
    EXPECT_FALSE(r->IstDatenVersionAelter(57000));
    Varlist* due = r->GetDUEList(42);
    ASSERT_NE(due, nullptr);
    EuroType alt;
    DatenTyp ziel(alt);
    EXPECT_EQ(due->fill(ziel, QStringLiteral("tw_Alt")), 1);
    EXPECT_EQ(alt.toString(), QStringLiteral("12.50"));
    ASSERT_NE(due->dueSubList(QStringLiteral("Ad0030_")), nullptr);
    unsigned int fa = 0;
    DatenTyp faZiel(fa);
    due->dueSubList(QStringLiteral("Ad0030_"))->fill(faZiel, QStringLiteral("ad30_FANr"));
    EXPECT_EQ(fa, 2166u);
    int unveraendert = 7;
    DatenTyp leer(unveraendert);
    EXPECT_EQ(due->fill(leer, QStringLiteral("gibtEsNicht")), 0);
    EXPECT_EQ(unveraendert, 7);
}

TEST_F(Store, BadFilesAreRefusedWithFileAndPlace)
{
    struct Case {
        const char* what;
        QByteArray data;
        const char* mustSay;
    };
    const QByteArray head = R"({"format": "gef-fall", "datenVersion": 60200, "steuerjahr": 2015, "modules": )";
    QByteArray many = head + R"([{"class": "Gef_", "lists": {"TestEintrag_Arr": [)";
    for (int i = 0; i < 100001; ++i)
        many += (i ? ",{}" : "{}");
    many += "]}}]}";
    const Case cases[] = {
        {"not JSON", "{\"format\": \"gef-fall\",\n  oops", "line 2"},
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
    };
    for (const Case& c : cases) {
        const QString path = file(QStringLiteral("bad.json"));
        writeAll(path, c.data);
        Steuer st;
        QString error;
        EXPECT_FALSE(CaseStore::load(&st, path, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(path)) << c.what << ": " << qPrintable(error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mustSay))) << c.what << ": " << qPrintable(error);
        EXPECT_EQ(st.moduleRoot(QStringLiteral("Gef_"), false), nullptr) << c.what << ": tax case left empty";
        EXPECT_EQ(readAll(path), c.data) << c.what;
    }
    Steuer st;
    QString error;
    EXPECT_FALSE(CaseStore::load(&st, file(QStringLiteral("gibt-es-nicht.json")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("gibt-es-nicht.json")));
}

TEST_F(Store, AFailedSaveLeavesTheOldFile)
{
    Steuer st;
    fillCase(st);
    const QString path = file(QStringLiteral("sub/fall.json"));
    QString error;
    EXPECT_FALSE(CaseStore::save(&st, path, &error)) << "the folder does not exist";
    EXPECT_TRUE(error.contains(path));
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    const QString ro = file(QStringLiteral("ro/fall.json"));
    writeAll(ro, "alt");
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = CaseStore::save(&st, ro, &error);
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!saved) { // root may write anyway; then there is nothing to check
        EXPECT_EQ(readAll(ro), QByteArray("alt"));
    }
}

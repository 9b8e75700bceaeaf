// The shares as every per-partner table uses them: a command that changes
// the shares or a partner's presence hands each table's rows, computed with
// the new shares, to the partners in the same command, so that the pages
// show the new split at once and a further save changes nothing; and every
// bundled case comes back byte for byte from a load and a save.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gefhostlauf.h"

namespace {

const char* const kRepo = GEF_TEST_DATA_DIR "/../../";

/// One field of a form page: its value in column 0 (the partnership) and in
/// the partners' columns 1 to 3.
struct Seitenfeld {
    const char* seite;
    const char* feld;
    const char* spalten[4];
};

/// A bundled example, the commands that change its shares (each without the
/// case file, which goes after the command's name; with `skript` the lines
/// go through one `run`), and the fields that show the new split.
struct Anteilswechsel {
    const char* name;
    const char* beispiel;
    std::vector<std::vector<const char*>> befehle;
    std::vector<const char*> skript;
    std::vector<Seitenfeld> felder;
};

void PrintTo(const Anteilswechsel& w, std::ostream* os) { *os << w.name; }

// examples/sonstige-gbr.sh: 50 %, 30 %, 20 %; the new key 40 %, 40 %, 20 %.
//   Pensions and permanent burdens, two tables: 6,000.00 → 2,400.00,
//   2,400.00, 1,200.00 and 10,000.00 × 18 % = 1,800.00 → 720.00, 720.00,
//   360.00; together 3,120.00, 3,120.00, 1,560.00 of 7,800.00.
//   Donations for tax-privileged purposes (line 4): 1,000.00 → 400.00,
//   400.00, 200.00.
//   Political donations (line 6): 300.00, Eva Lindner's 200.00 by hand, the
//   other 100.00 by 40 : 20: 66.666… → 66.67, the last one the rest 33.33.
const std::vector<Seitenfeld> kSonstigeNeu = {
    {"FE3_01-1-3.json", "rentenDauerndeLasten", {"7800.00", "3120.00", "3120.00", "1560.00"}},
    {"FE3_01-1-3.json", "zeile4", {"1000.00", "400.00", "400.00", "200.00"}},
    {"FE3_01-1-3.json", "zeile6", {"300.00", "200.00", "66.67", "33.33"}},
};

const Anteilswechsel kWechsel[] = {
    {"PercentagesChangedInTheSharePeriodDialog",
     "sonstige-gbr",
     {{"cell", "Gef_[M]\\Gef0060_", "gef60_tabellenDaten", "0,0=40", "1,0=40", "2,0=20"}},
     {},
     kSonstigeNeu},
    {"PercentagesChangedWithinOneRun",
     "sonstige-gbr",
     {},
     {"cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 0,0=40 1,0=40 2,0=20"},
     kSonstigeNeu},
    // examples/ausland.sh: by heads, a third each; the key 50 %, 30 %, 20 %
    // entered. The source's withholding tax (FEAUS1 line 11) 1,000.00 →
    // 500.00, 300.00, 200.00; the state's current income under § 2a (1)
    // (FEAUS2) 600.00 → 300.00, 180.00, 120.00.
    {"AKeyEnteredForSharesByHeads",
     "ausland",
     {{"add", "Gef_[M]\\Gef0060_"},
      {"cell", "Gef_[M]\\Gef0060_", "gef60_tabellenDaten", "gef60_art[0]=102", "0,0=50", "1,0=30", "2,0=20",
       "--yes"}},
     {},
     {{"FEAUS1_01-1-3.json", "zeile11", {"1000.00", "500.00", "300.00", "200.00"}},
      {"FEAUS2_01-1-3.json", "posLaufendeEinkuenfteP2a", {"600.00", "300.00", "180.00", "120.00"}}}},
    // The same case, Lea Wolf leaving on 30 June: 181 days by three, 184 by
    // two of the 365.
    //   Becker, Weber  1/3 × 181/365 + 1/2 × 184/365 = 152.333…/365 = 0.41735160
    //   Wolf           1/3 × 181/365 = 60.333…/365 = 0.16529680
    // Line 11: 1,000.00 × 0.41735160 = 417.3516 → 417.35 twice, Wolf the
    // rest 165.30; FEAUS2: 600.00 × 0.41735160 = 250.41096 → 250.41 twice,
    // Wolf the rest 99.18.
    {"APartnerLeavingInTheYear",
     "ausland",
     {{"add", "Gef_[M]\\Gef0004_\\Gef0004a_{3}\\Gef0004b_"},
      {"set", "Gef_[M]\\Gef0004_\\Gef0004a_{3}\\Gef0004b_", "gef4b_zeigeEinAustritt=1", "gef4b_mitAustritt=1",
       "gef4b_Austrittsdatum=30.06.2015", "--yes"}},
     {},
     {{"FEAUS1_01-1-3.json", "zeile11", {"1000.00", "417.35", "417.35", "165.30"}},
      {"FEAUS2_01-1-3.json", "posLaufendeEinkuenfteP2a", {"600.00", "250.41", "250.41", "99.18"}}}},
};

/// A stored case without the root's share-period form.
QJsonObject ohneAnteilsform(const QByteArray& gespeichert)
{
    QJsonObject top = QJsonDocument::fromJson(gespeichert).object();
    QJsonArray module = top.value(QStringLiteral("modules")).toArray();
    QJsonObject wurzel = module.at(0).toObject();
    QJsonObject links = wurzel.value(QStringLiteral("links")).toObject();
    links.remove(QStringLiteral("Gef0060_Ptr"));
    wurzel.insert(QStringLiteral("links"), links);
    module.replace(0, wurzel);
    top.insert(QStringLiteral("modules"), module);
    return top;
}

class Anteile : public ::testing::TestWithParam<Anteilswechsel> {};

TEST_P(Anteile, EveryTableFollowsTheNewSharesInTheSameCommand)
{
    const Anteilswechsel& w = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_TRUE(writeAll(fall, readAll(QLatin1String(kRepo) + QStringLiteral("examples/%1.json").arg(w.beispiel))));
    for (const std::vector<const char*>& b : w.befehle) {
        QStringList args{QString::fromUtf8(b.at(0)), fall};
        for (size_t i = 1; i < b.size(); ++i)
            args << QString::fromUtf8(b.at(i));
        const Lauf r = gefhost(args);
        ASSERT_EQ(r.rc, 0) << qPrintable(args.join(' ')) << "\n" << qPrintable(r.err);
    }
    if (!w.skript.empty()) {
        QByteArray zeilen;
        for (const char* z : w.skript)
            zeilen += QByteArray(z) + '\n';
        const QString skript = dir.filePath(QStringLiteral("skript.txt"));
        ASSERT_TRUE(writeAll(skript, zeilen));
        const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    }

    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf f = gefhost({QStringLiteral("forms"), fall, aus});
    ASSERT_EQ(f.rc, 0) << qPrintable(f.err);
    for (const Seitenfeld& s : w.felder) {
        SCOPED_TRACE(std::string(s.seite) + " " + s.feld);
        const QJsonObject spalten = QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + QLatin1String(s.seite)))
                                        .object()
                                        .value(QStringLiteral("fields"))
                                        .toObject()
                                        .value(QStringLiteral("Beteiligtenspalte"))
                                        .toObject();
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(spalten.value(QString::number(c)).toObject().value(QLatin1String(s.feld)).toString(),
                      QLatin1String(s.spalten[c]))
                << "column " << c;
    }

    // Nothing is left for a further load and save to mend: the tables, their
    // weights and the partners' copies stay as they are. (The share-period
    // form keeps the key sums of its unused periods as its dialog leaves
    // them, which the load sets anew; they divide nothing.)
    const QByteArray gespeichert = readAll(fall);
    const Lauf c = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")});
    ASSERT_EQ(c.rc, 0) << qPrintable(c.err);
    EXPECT_TRUE(ohneAnteilsform(readAll(fall)) == ohneAnteilsform(gespeichert)) << "the case changes on a further save";
}

INSTANTIATE_TEST_SUITE_P(Anteilswechsel, Anteile, ::testing::ValuesIn(kWechsel),
                         [](const ::testing::TestParamInfo<Anteilswechsel>& i) { return std::string(i.param.name); });

// Every bundled case is stored as it loads: the tables' weights are the
// partners' shares as the partners hold them, and every row and copy is
// what the load computes, so a load and a save write the same bytes.
TEST(BundledCases, ComeBackByteForByteFromALoadAndASave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList faelle;
    for (const char* ordner : {"examples", "cases"})
        for (const QString& d : QDir(QLatin1String(kRepo) + QLatin1String(ordner)).entryList({QStringLiteral("*.json")}))
            faelle << QLatin1String(ordner) + QLatin1Char('/') + d;
    ASSERT_GE(faelle.size(), 6) << qPrintable(faelle.join(' '));
    for (const QString& f : qAsConst(faelle)) {
        SCOPED_TRACE(qPrintable(f));
        const QByteArray gespeichert = readAll(QLatin1String(kRepo) + f);
        const QString kopie = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_TRUE(writeAll(kopie, gespeichert));
        const Lauf r = gefhost({QStringLiteral("calc"), kopie, QStringLiteral("--save")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_TRUE(readAll(kopie) == gespeichert) << "a load and a save change " << qPrintable(f);
    }
}

} // namespace

// The partners' copies of the per-partner tables' rows through gefhost: the
// closing walk of an overall update leaves a table alone where the previous
// walk of the same recalculation left it in step, so after every edit of a
// row, of the partner list or of the file by hand the copies and the
// figures must still follow the rows, however many edits a run holds.
//
// The case is the generated fund (bench/gen_fonds.py) of 3 partners: three
// profit kinds, each with its four per-partner tables. Partner k has the
// remuneration 100.00 + k cents (Gef0122), the special income 30.00 + k
// cents (Gef0124) and the special expenses 10.00 + k cents (Gef0125) in the
// trade profit, so his special balance there is 20.00 before any edit.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

const QString kPartnerliste = QStringLiteral("Gef_[M]\\Gef0004_");
const QString kGewerbe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

QString partner(int k) { return QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{%1}").arg(k); }

/// The generated fund of `n` partners in its stored form at `fall`; empty
/// when it could be had, else why not.
QString fonds(const QString& fall, int n = 3)
{
#ifndef GEF_PYTHON
    Q_UNUSED(fall);
    Q_UNUSED(n);
    return QStringLiteral("no Python interpreter to run bench/gen_fonds.py");
#else
    QProcess gen;
    gen.start(QStringLiteral(GEF_PYTHON),
              {QStringLiteral(GEF_TEST_DATA_DIR "/../../bench/gen_fonds.py"), QString::number(n), fall});
    if (!gen.waitForFinished(60000) || gen.exitStatus() != QProcess::NormalExit || gen.exitCode() != 0)
        return QStringLiteral("gen_fonds.py failed: ") + QString::fromUtf8(gen.readAllStandardError());
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")});
    return r.rc == 0 ? QString() : QStringLiteral("calc --save failed: ") + r.err;
#endif
}

/// `gefhost run` of the script on `fall`.
Lauf laufe(const QTemporaryDir& dir, const QString& fall, const QString& zeilen)
{
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    if (!writeAll(skript, zeilen.toUtf8()))
        return Lauf{-1, QString(), QStringLiteral("cannot write ") + skript};
    return gefhost({QStringLiteral("run"), fall, skript});
}

/// What `show` prints for the partner's variable, "" when it prints none.
QString kopie(const QString& fall, int k, const QString& variable)
{
    const Lauf r = gefhost({QStringLiteral("show"), fall, partner(k)});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    const QString anfang = QStringLiteral("  ") + variable + QStringLiteral(" = ");
    for (const QString& zeile : r.out.split(QLatin1Char('\n')))
        if (zeile.startsWith(anfang))
            return zeile.mid(anfang.size());
    return QString();
}

/// The trade profit's special balance of each partner in the text of
/// `calc`, keyed by running number.
QMap<int, QString> sonderbilanzen(const QString& fall)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    QMap<int, QString> out;
    int nummer = 0;
    const QString art = QStringLiteral("Ergebnisse: Gewerbebetrieb |");
    for (const QString& z : r.out.split(QLatin1Char('\n'))) {
        if (!z.startsWith(QLatin1Char(' ')) && z.contains(QStringLiteral("Anteil")))
            nummer = z.section(QLatin1Char(' '), 0, 0).toInt();
        const QString s = z.simplified();
        if (s.startsWith(art))
            out.insert(nummer, s.section(QStringLiteral("Sonderbetriebseinnahmen/ausgaben "), 1).section(QLatin1Char(' '), 0, 0));
    }
    return out;
}

} // namespace

// Edits of rows, one after the other in one run (each line its own overall
// update in the same process), lines that change no row, and a copy written
// directly: every copy holds its row, and the figures follow.
TEST(Tabellenabgleich, EditedRowsReachThePartnersCopiesLineAfterLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fonds.json"));
    const QString fehler = fonds(fall);
    if (!fehler.isEmpty())
        GTEST_SKIP() << qPrintable(fehler);
    const QString einnahmen = kGewerbe + QStringLiteral("\\Gef0124_");
    const QString ausgaben = kGewerbe + QStringLiteral("\\Gef0125_");
    const Lauf r = laufe(dir, fall,
                         QStringLiteral("cell '%1' tabellenDaten 1,2=50.02\n"
                                        "cell '%2' tabellenDaten 2,2=5.03\n"
                                        "set '%3' gef4a_Wohnort=Kiel\n"
                                        "cell '%1' tabellenDaten 0,2=30.01\n"
                                        "set '%4' gef122_Verguetung1_GE=5.00 --no-dialog\n"
                                        "set '%3' gef4a_Wohnort=Bonn\n")
                             .arg(einnahmen, ausgaben, partner(1), partner(3)));
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("50.02"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef125_Sonderausgaben1_GE")), QStringLiteral("5.03"));
    EXPECT_EQ(kopie(fall, 1, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("30.01"));
    // A copy written directly is the row's again.
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef122_Verguetung1_GE")), QStringLiteral("100.03"));
    // 30.01 − 10.01 = 20.00; 50.02 − 10.02 = 40.00; 30.03 − 5.03 = 25.00.
    const QMap<int, QString> s = sonderbilanzen(fall);
    EXPECT_EQ(s.value(1), QStringLiteral("20.00"));
    EXPECT_EQ(s.value(2), QStringLiteral("40.00"));
    EXPECT_EQ(s.value(3), QStringLiteral("25.00"));
}

// The partner list edited in one run: a partner added and given his row, a
// partner renamed, one renumbered and one removed. Each table holds one row
// per partner under his number and name, and each partner's copies hold
// them.
TEST(Tabellenabgleich, ThePartnerListEditedLineAfterLineKeepsRowsAndCopiesInStep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fonds.json"));
    const QString fehler = fonds(fall);
    if (!fehler.isEmpty())
        GTEST_SKIP() << qPrintable(fehler);
    const QString einnahmen = kGewerbe + QStringLiteral("\\Gef0124_");
    const Lauf r = laufe(dir, fall,
                         QStringLiteral("add '%1'\n"
                                        "set '%2' gef4a_Vorname=Neu gef4a_Name=Partnerin\n"
                                        "cell '%3' tabellenDaten 3,2=7.50\n"
                                        "set '%4' gef4a_Name=Umbenannt\n"
                                        "set '%5' gef4a_checkAndereNummer=1 gef4a_laufendeNummer=9\n"
                                        "remove '%6'\n")
                             .arg(kPartnerliste, partner(4), einnahmen, partner(1), partner(3), partner(2)));
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);

    // Partner 1 renamed, partner 3 under number 9, partner 2 gone, the new
    // partner 4 with his row of 7.50; the list holds them in that order
    // (its places counted anew after the removal).
    EXPECT_EQ(kopie(fall, 1, QStringLiteral("gef124_Name_GE")), QStringLiteral("Vorname1 Umbenannt"));
    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef124_Nr_GE")), QStringLiteral("9"));
    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef122_Nr_GE")), QStringLiteral("9"));
    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("30.03"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef124_Nr_GE")), QStringLiteral("4"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef124_Name_GE")), QStringLiteral("Neu Partnerin"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("7.50"));

    const Lauf zeilen = gefhost({QStringLiteral("show"), fall, einnahmen, QStringLiteral("--json")});
    ASSERT_EQ(zeilen.rc, 0) << qPrintable(zeilen.err);
    const QJsonArray rows = QJsonDocument::fromJson(zeilen.out.toUtf8())
                                .object()
                                .value(QStringLiteral("vars"))
                                .toObject()
                                .value(QStringLiteral("tabellenDaten"))
                                .toObject()
                                .value(QStringLiteral("rows"))
                                .toArray();
    QStringList schluessel;
    for (const QJsonValue& z : rows)
        schluessel << QStringLiteral("%1 %2").arg(z.toArray().at(0).toInt()).arg(z.toArray().at(1).toString());
    schluessel.sort();
    EXPECT_EQ(schluessel, (QStringList{QStringLiteral("1 Vorname1 Umbenannt"), QStringLiteral("4 Neu Partnerin"),
                                       QStringLiteral("9 Vorname3 Kommanditist3")}))
        << qPrintable(zeilen.out);

    // 30.01 − 10.01 = 20.00 for partner 1, 30.03 − 10.03 = 20.00 for
    // partner 3 (now 9), 7.50 − 0.00 for the new partner.
    const QMap<int, QString> s = sonderbilanzen(fall);
    EXPECT_EQ(s.value(1), QStringLiteral("20.00"));
    EXPECT_EQ(s.value(9), QStringLiteral("20.00"));
    EXPECT_EQ(s.value(4), QStringLiteral("7.50"));
    EXPECT_FALSE(s.contains(2));
}

// A file edited by hand: a partner's stored copy that disagrees with its
// row, and a row changed without its copies. The load's recalculation
// hands every row to its partner; a second edit in the same run keeps it
// so.
TEST(Tabellenabgleich, AFileEditedByHandHasItsCopiesFollowTheRows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fonds.json"));
    const QString fehler = fonds(fall);
    if (!fehler.isEmpty())
        GTEST_SKIP() << qPrintable(fehler);
    QByteArray text = readAll(fall);
    // The stored copy of partner 2 (30.02) and the row of partner 3 (30.03)
    // in the trade profit's special income table, the first of its class.
    const QByteArray kopie2 = "[\"gef124_Sondereinnahmen1_GE\", \"e\", \"30.02\"]";
    const QByteArray zeile3 = "[3, \"Vorname3 Kommanditist3\", \"30.03\"";
    ASSERT_EQ(text.count(kopie2), 1) << "the stored form of the generated fund changed";
    text.replace(kopie2, "[\"gef124_Sondereinnahmen1_GE\", \"e\", \"99.99\"]");
    const int tabelle = text.indexOf("\"class\": \"Gef0124_\"");
    const int zeile = tabelle < 0 ? -1 : text.indexOf(zeile3, tabelle);
    ASSERT_GE(zeile, 0) << "the stored form of the generated fund changed";
    text.replace(zeile, zeile3.size(), "[3, \"Vorname3 Kommanditist3\", \"60.03\"");
    ASSERT_TRUE(writeAll(fall, text));

    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("30.02"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("60.03"));
    // 30.02 − 10.02 = 20.00; 60.03 − 10.03 = 50.00.
    QMap<int, QString> s = sonderbilanzen(fall);
    EXPECT_EQ(s.value(2), QStringLiteral("20.00"));
    EXPECT_EQ(s.value(3), QStringLiteral("50.00"));

    const Lauf r = laufe(dir, fall,
                         QStringLiteral("set '%1' gef4a_Wohnort=Kiel\nset '%2' gef4a_Wohnort=Bonn\n")
                             .arg(partner(1), partner(2)));
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(kopie(fall, 2, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("30.02"));
    EXPECT_EQ(kopie(fall, 3, QStringLiteral("gef124_Sondereinnahmen1_GE")), QStringLiteral("60.03"));
    s = sonderbilanzen(fall);
    EXPECT_EQ(s.value(3), QStringLiteral("50.00"));
}

// The partners' rows through gefhost: the running number that keys them,
// the mark of a row whose amount is entered by hand, and the number and name
// that a partner's record takes from the partner list.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

const QString kBeispiele = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/");
const QString kPartner1 = QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}");
const QString kGewerbe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

/// A writable copy of examples/beispiel-kg.json in `dir`.
QString kgKopie(const QTemporaryDir& dir, const char* name = "fall.json")
{
    const QString fall = dir.filePath(QLatin1String(name));
    if (!QFile::copy(kBeispiele + QStringLiteral("beispiel-kg.json"), fall))
        return QString();
    QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
    return fall;
}

/// `gefhost run` of the script lines on `fall`; the run's result.
Lauf laufe(const QTemporaryDir& dir, const QString& fall, const QByteArray& zeilen)
{
    const QString skript = dir.filePath(QStringLiteral("skript.txt"));
    if (!writeAll(skript, zeilen))
        return Lauf{-1, QString(), QStringLiteral("cannot write ") + skript};
    return gefhost({QStringLiteral("run"), fall, skript});
}

/// The value a `show` of the object prints for the variable, "" when none.
QString gezeigt(const QString& fall, const QString& pfad, const QString& variable)
{
    const Lauf r = gefhost({QStringLiteral("show"), fall, pfad});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    const QString anfang = QStringLiteral("  ") + variable + QStringLiteral(" = ");
    for (const QString& zeile : r.out.split(QLatin1Char('\n')))
        if (zeile.startsWith(anfang))
            return zeile.mid(anfang.size());
    return QString();
}

/// The partners of `calc --json`, keyed by running number; what it wrote
/// to standard error in `fehler`.
QMap<int, QJsonObject> beteiligteNachNummer(const QString& fall, QString* fehler = nullptr)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    if (fehler)
        *fehler = r.err;
    QMap<int, QJsonObject> out;
    const QJsonArray bet =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("beteiligte")).toArray();
    for (const QJsonValue& b : bet)
        out.insert(b.toObject().value(QStringLiteral("laufendeNummer")).toInt(), b.toObject());
    return out;
}

QString gewerbe(const QJsonObject& beteiligter, const char* teil)
{
    return beteiligter.value(QLatin1String(teil)).toObject().value(QStringLiteral("GE")).toString();
}

/// Renumbering in the partner's dialog, as a user does it: the box that
/// opens the number, the number, and (`zu`) the box closed again.
QByteArray nummer(int partner, int neu, bool zu = false)
{
    return QStringLiteral("set 'Gef_[M]\\Gef0004_\\Gef0004a_{%1}' gef4a_checkAndereNummer=1 gef4a_laufendeNummer=%2%3\n")
        .arg(partner)
        .arg(neu)
        .arg(zu ? QStringLiteral(" gef4a_checkAndereNummer=0") : QString())
        .toUtf8();
}

} // namespace

// A partner renumbered keeps every value kept under his running number. The
// example (examples/beispiel-kg.sh), with a record of the § 15a list, of the
// § 4 (4a) list and of a loss-limitation table laid for Berger first; then
// Berger (1) becomes 10, and Albers' loss-limitation amount is entered
// after that in the same run:
//   special remunerations 24,000 + 6,000 + 1,200           = 31,200.00
//   withdrawals, joint balance sheet 42,000 + 25,500 + 31,800 + 8,500 = 107,800.00
//   loss-limitation table: Berger 700.00 + Albers 300.00     =  1,000.00
//   Berger's share (181/365)·3/6 + (184/365)·3/7              = 0.46399217
//   his profit by the key (180,000 − 31,200)·0.46399217       = 69,042.03
//   attributable 69,042.03 + 24,000 − 3,450 (special expenses) = 89,592.03
TEST(Beteiligtennummer, ARenumberedPartnerKeepsEveryValueKeptUnderHisNumber)
{
    QTemporaryDir dir;
    const QString fall = kgKopie(dir);
    ASSERT_FALSE(fall.isEmpty());
    const QString tabelle15a = kGewerbe + QStringLiteral("\\Gef0027_(400)\\Gef0028_[1](4002)");
    const Lauf r = laufe(dir, fall,
                         "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0127_'\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0137_'\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0027_'\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0027_\\Gef0028_[1]'\n"
                         "set 'Gef_[M]\\Gef0040_[0](400)\\Gef0127_\\Gef0127a_{1}' "
                         "'gef127a_EinlagenHaftungswirksam=5000,00'\n"
                         "set 'Gef_[M]\\Gef0040_[0](400)\\Gef0137_\\Gef0137a_{1}' "
                         "'gef137a_EntnahmenAusGesamthandbilanz=3000,00'\n"
                         "set '" + tabelle15a.toUtf8() + "' ListBox1=0 'gef28_Betrag[0]=700,00'\n" +
                             nummer(1, 10) + "set '" + tabelle15a.toUtf8() +
                             "' ListBox1=1 'gef28_Betrag[0]=300,00'\n");
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);

    const QMap<int, QJsonObject> bet = beteiligteNachNummer(fall);
    EXPECT_EQ(bet.keys(), (QList<int>{2, 3, 4, 10}));
    const QJsonObject berger = bet.value(10);
    EXPECT_EQ(berger.value(QStringLiteral("name")).toString(), QStringLiteral("Klaus Berger"));
    EXPECT_EQ(berger.value(QStringLiteral("anteil")).toString(), QStringLiteral("0.46399217"));
    EXPECT_EQ(gewerbe(berger, "summen"), QStringLiteral("69042.03"));
    EXPECT_EQ(gewerbe(berger, "zuzurechnen"), QStringLiteral("89592.03"));

    struct Summe {
        QString pfad;
        const char* variable;
        const char* wert;
    };
    const Summe summen[] = {
        {kGewerbe + QStringLiteral("\\Gef0122_(4001)"), "Insgesamt", "31200.00"},
        {kGewerbe + QStringLiteral("\\Gef0117_"), "gef117_SummeEntnahmenGesamthandbilanz", "107800.00"},
        {kGewerbe + QStringLiteral("\\Gef0127_"), "gef127_SummeEinlagenHaftungswirksam", "5000.00"},
        {kGewerbe + QStringLiteral("\\Gef0137_"), "gef137_SummeEntnahmenAusGesamthandbilanz", "3000.00"},
        {tabelle15a, "gef28_gefuellt", "1000.00"},
    };
    for (const Summe& s : summen)
        EXPECT_EQ(gezeigt(fall, s.pfad, QLatin1String(s.variable)), QLatin1String(s.wert)) << qPrintable(s.pfad);
    EXPECT_EQ(gezeigt(fall, kGewerbe + QStringLiteral("\\Gef0117_\\Gef0117a_{1}"), QStringLiteral("gef117a_Nr")),
              QStringLiteral("10"));
    EXPECT_EQ(gezeigt(fall, kPartner1, QStringLiteral("gef4a_FEVM2_GE[0]")), QStringLiteral("700.00"));
    EXPECT_EQ(gezeigt(fall, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}"), QStringLiteral("gef4a_FEVM2_GE[0]")),
              QStringLiteral("300.00"));
}

// The number of a partner removed is free for another, and what was kept
// under it is not the other's: Kröger (3) removed, Dittmer (4) becomes 3 in
// the same run, before anything laid the rows anew.
//   withdrawals, joint balance sheet 42,000 + 25,500 + 8,500     = 76,000.00
//   contributions, joint balance sheet 10,000 + 60,000          = 70,000.00
//   special remunerations 24,000 + 6,000                          = 30,000.00
//   Dittmer's special business expenses                          =    612.35
TEST(Beteiligtennummer, TheNumberOfAPartnerRemovedIsTakenWithoutHisRows)
{
    QTemporaryDir dir;
    const QString fall = kgKopie(dir);
    ASSERT_FALSE(fall.isEmpty());
    const Lauf r = laufe(dir, fall, "remove 'Gef_[M]\\Gef0004_\\Gef0004a_{3}'\n" + nummer(3, 3));
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QString liste = kGewerbe + QStringLiteral("\\Gef0117_");
    EXPECT_EQ(gezeigt(fall, liste, QStringLiteral("gef117_SummeEntnahmenGesamthandbilanz")), QStringLiteral("76000.00"));
    EXPECT_EQ(gezeigt(fall, liste, QStringLiteral("gef117_SummeEinlagenGesamthandbilanz")), QStringLiteral("70000.00"));
    EXPECT_EQ(gezeigt(fall, kGewerbe + QStringLiteral("\\Gef0122_(4001)"), QStringLiteral("Insgesamt")),
              QStringLiteral("30000.00"));
    const QString ausgaben = gezeigt(fall, kGewerbe + QStringLiteral("\\Gef0125_(40043)"), QStringLiteral("tabellenDaten"));
    EXPECT_TRUE(ausgaben.endsWith(QStringLiteral("[3,\"Maren Dittmer\",\"612.35\",\"0.00\",\"0.00\",\"0.00\"]]}")))
        << qPrintable(ausgaben);
}

// A case does not depend on when its partners got their numbers: the
// example renumbered afterwards is, byte for byte, the case its script
// builds with the numbers given right after the partners are entered (and so
// are its figures and pages), also when two partners exchange their numbers
// by way of a free one; renumbered back it is the bundled example again.
TEST(Beteiligtennummer, TheCaseRenumberedLaterIsTheCaseEnteredWithTheNumbers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray skript = readAll(kBeispiele + QStringLiteral("beispiel-kg.sh"));
    const QByteArray marke = "# Kröger leaves on 30 June";
    ASSERT_TRUE(skript.contains(marke));
    struct Fall {
        const char* name;
        QByteArray nummern;
        QByteArray zurueck;
    };
    const Fall faelle[] = {
        {"zehn", nummer(1, 10), nummer(1, 1, true)},
        {"getauscht", nummer(1, 10) + nummer(2, 1) + nummer(1, 2),
         nummer(2, 10) + nummer(1, 1, true) + nummer(2, 2, true)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QByteArray direkt = skript;
        direkt.replace(marke, f.nummern + marke);
        const QString direktSkript = dir.filePath(QLatin1String(f.name) + QStringLiteral(".sh"));
        const QString direktFall = dir.filePath(QLatin1String(f.name) + QStringLiteral("-direkt.json"));
        ASSERT_TRUE(writeAll(direktSkript, direkt));
        QProcess p;
        p.start(QStringLiteral("sh"), {direktSkript, QStringLiteral(GEF_BIN_DIR "/gefhost"), direktFall});
        ASSERT_TRUE(p.waitForFinished(300000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();

        const QString spaeter = kgKopie(dir, "spaeter.json");
        ASSERT_FALSE(spaeter.isEmpty());
        Lauf r = laufe(dir, spaeter, f.nummern);
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(readAll(spaeter), readAll(direktFall));

        r = laufe(dir, spaeter, f.zurueck);
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_EQ(readAll(spaeter), readAll(kBeispiele + QStringLiteral("beispiel-kg.json")));
        QFile::remove(spaeter);
    }
}

// The record of a partner takes his number and name from the partner list:
// its dialog refuses an entry of either, and nothing is saved (a record of
// a number no partner holds would be dropped, and partner 1's capital
// account with it: withdrawals 107,800.00 − 42,000.00).
TEST(Beteiligtennummer, ARecordsNumberAndNameAreRefused)
{
    QTemporaryDir dir;
    const QString fall = kgKopie(dir);
    ASSERT_FALSE(fall.isEmpty());
    const QByteArray vorher = readAll(fall);
    const QString satz = kGewerbe + QStringLiteral("\\Gef0117_\\Gef0117a_{1}");
    for (const char* eintrag : {"gef117a_Nr=7", "gef117a_Name=Jemand"}) {
        SCOPED_TRACE(eintrag);
        const Lauf r = gefhost({QStringLiteral("set"), fall, satz, QLatin1String(eintrag)});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("werden aus der Liste der Beteiligten übernommen und können hier "
                                                  "nicht geändert werden")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    EXPECT_EQ(gezeigt(fall, kGewerbe + QStringLiteral("\\Gef0117_"), QStringLiteral("gef117_SummeEntnahmenGesamthandbilanz")),
              QStringLiteral("107800.00"));
}

namespace {

/// Three partners 5/3/2 by fractions with a trade profit of 100,000.00, of
/// which 10,000.00 are distributed otherwise than by the key through the
/// node's table; its path.
QString mitAbweichenderVerteilung(const QTemporaryDir& dir, const QString& fall)
{
    const Lauf r = laufe(dir, fall,
                         "add 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\n"
                         "add 'Gef_[M]\\Gef0004_'\n"
                         "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' 'gef4a_Vorname=Anna' 'gef4a_Name=Eich'\n"
                         "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' 'gef4a_Vorname=Bernd' 'gef4a_Name=Falk'\n"
                         "set 'Gef_[M]\\Gef0004_\\Gef0004a_{3}' 'gef4a_Vorname=Clara' 'gef4a_Name=Grün'\n"
                         "add 'Gef_[M]\\Gef0060_'\n"
                         "set 'Gef_[M]\\Gef0060_' 'gef60_art[0]=101'\n"
                         "cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 0,0=5 1,0=3 2,0=2\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)'\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)\\GefGe01_'\n"
                         "set 'Gef_[M]\\Gef0040_[0](400)\\GefGe01_' 'gefge1_lfd_gewinn=100000,00'\n"
                         "set 'Gef_[M]\\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 "
                         "gef40_gewinn_nicht_nach_schluessel=10000,00\n"
                         "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0190_'\n");
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return kGewerbe + QStringLiteral("\\Gef0190_(401)");
}

/// Each partner's attributable trade income, in the order of their numbers.
QStringList zuzurechnen(const QString& fall, QString* fehler = nullptr)
{
    QStringList out;
    for (const QJsonObject& b : beteiligteNachNummer(fall, fehler))
        out << gewerbe(b, "zuzurechnen");
    return out;
}

} // namespace

// The mark of a row of a distribution table takes 0 (by the quota) and 1
// (the amount entered by hand) only. By the key 90,000 → 45,000 / 27,000 /
// 18,000; of the 10,000 not by the key the third partner's hand amount
// 2,000 first, 8,000 by 5 : 3 → 5,000 / 3,000: 50,000 / 30,000 / 20,000.
TEST(Handmarke, TheMarkColumnTakesZeroAndOneOnly)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    const QString tabelle = mitAbweichenderVerteilung(dir, fall);
    const QByteArray vorher = readAll(fall);
    for (const char* marke : {"2,3=2", "2,3=-1", "2,3=10"}) {
        SCOPED_TRACE(marke);
        const Lauf r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"),
                                QLatin1String(marke), QStringLiteral("2,4=2000,00")});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("tabellenDaten[2,3]: Die Spalte „Manuell“ nimmt nur die Werte 0 "
                                                  "(Verteilung nach dem Anteil) und 1 (Betrag von Hand) an.")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    const Lauf r = gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"),
                            QStringLiteral("2,3=1"), QStringLiteral("2,4=2000,00")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(zuzurechnen(fall), (QStringList{"50000.00", "30000.00", "20000.00"}));
}

// A stored mark other than 0 and 1 is repaired on loading, with a notice
// naming the table, the partner and both values: 1 where the row holds a
// hand amount, else 0. Hand amount 2,500 for the third partner: 7,500 by
// 5 : 3 → 4,687.50 / 2,812.50, so 49,687.50 / 29,812.50 / 20,500.00; by
// the quota instead: 10,000 → 5,000 / 3,000 / 2,000, so 50,000 / 30,000 /
// 20,000. Either way the partners' sum is the profit.
TEST(Handmarke, AStoredMarkOtherThanZeroOrOneIsRepairedWithANotice)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    const QString tabelle = mitAbweichenderVerteilung(dir, fall);
    ASSERT_EQ(gefhost({QStringLiteral("cell"), fall, tabelle, QStringLiteral("tabellenDaten"), QStringLiteral("2,3=1"),
                       QStringLiteral("2,4=2500,00")})
                  .rc,
              0);
    const QByteArray gespeichert = readAll(fall);
    const QByteArray zeile = "[3, \"Clara Grün\", \"0.00\", 1, \"2500.00\", 0.2]";
    ASSERT_TRUE(gespeichert.contains(zeile)) << gespeichert.constData();
    struct Fall {
        const char* zeile;
        const char* hinweis;
        QStringList figuren;
    };
    const Fall faelle[] = {
        {"[3, \"Clara Grün\", \"0.00\", 2, \"2500.00\", 0.2]", "Beteiligter Nr. 3 (Clara Grün): 2 wird 1",
         {"49687.50", "29812.50", "20500.00"}},
        {"[3, \"Clara Grün\", \"0.00\", 7, \"0.00\", 0.2]", "Beteiligter Nr. 3 (Clara Grün): 7 wird 0",
         {"50000.00", "30000.00", "20000.00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        QByteArray beschaedigt = gespeichert;
        ASSERT_TRUE(writeAll(fall, beschaedigt.replace(zeile, f.zeile)));
        QString fehler;
        EXPECT_EQ(zuzurechnen(fall, &fehler), f.figuren);
        EXPECT_TRUE(fehler.contains(QStringLiteral("Hinweis: In der Tabelle ") + tabelle +
                                    QStringLiteral(" wurde die Spalte „Manuell“ berichtigt: ") +
                                    QString::fromUtf8(f.hinweis)))
            << qPrintable(fehler);
        // The repaired case saves and loads as it stands.
        ASSERT_EQ(gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")}).rc, 0);
        const QByteArray repariert = readAll(fall);
        EXPECT_EQ(zuzurechnen(fall, &fehler), f.figuren);
        EXPECT_FALSE(fehler.contains(QStringLiteral("berichtigt"))) << qPrintable(fehler);
        EXPECT_EQ(readAll(fall), repariert);
    }
}

// Amounts split by hand in a per-partner distribution table reach each
// partner's part of the item as the pages show it: the amount entered by
// hand for the partners who have one, the rest by the key for the others.
// Run through gefhost as a user enters the cases; every figure is worked by
// hand in the comments.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gefhostlauf.h"

namespace {

const char* const kBeispiele = GEF_TEST_DATA_DIR "/../../examples/";

/// Runs the lines of a script through `gefhost run` on a new case.
void baueFall(const QString& fall, const QString& skript, const QStringList& zeilen)
{
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    ASSERT_TRUE(writeAll(skript, zeilen.join(QLatin1Char('\n')).toUtf8() + '\n'));
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
}

QJsonObject rechne(const QString& fall)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

/// Partner i's amount of a kind in calc's "summen" or "zuzurechnen".
std::string nachArt(const QJsonObject& calc, int i, const char* block, const char* art)
{
    return calc.value(QStringLiteral("beteiligte"))
        .toArray()
        .at(i)
        .toObject()
        .value(QLatin1String(block))
        .toObject()
        .value(QLatin1String(art))
        .toString()
        .toStdString();
}

/// Partner i's part of the item `code` as calc shows it among the
/// partner's items.
std::string teil(const QJsonObject& calc, int i, quint32 code)
{
    const QJsonObject b = calc.value(QStringLiteral("beteiligte")).toArray().at(i).toObject();
    for (const QJsonValue& e : b.value(QStringLiteral("einkuenfte")).toArray())
        if (quint32(e.toObject().value(QStringLiteral("code")).toDouble()) == code)
            return e.toObject().value(QStringLiteral("betrag")).toString().toStdString();
    return std::string();
}

/// A field of column c (0 the partnership) of a page written by `forms`.
std::string feld(const QString& verzeichnis, const char* seite, int c, const char* name)
{
    return QJsonDocument::fromJson(readAll(verzeichnis + QLatin1Char('/') + QLatin1String(seite)))
        .object()
        .value(QStringLiteral("fields"))
        .toObject()
        .value(QStringLiteral("Beteiligtenspalte"))
        .toObject()
        .value(QString::number(c))
        .toObject()
        .value(QLatin1String(name))
        .toString()
        .toStdString();
}

QString seiten(const QString& fall, const QTemporaryDir& dir)
{
    const QString aus = dir.filePath(QStringLiteral("formulare"));
    const Lauf r = gefhost({QStringLiteral("forms"), fall, aus});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return aus;
}

/// Amounts in cents from their text with two places.
qint64 cent(const std::string& text)
{
    const QString betrag = QString::fromStdString(text);
    const QStringList teile = betrag.split(QLatin1Char('.'));
    if (teile.size() != 2)
        return 0;
    const qint64 euro = teile.at(0).toLongLong();
    const qint64 c = teile.at(1).toLongLong();
    return euro * 100 + (betrag.startsWith(QLatin1Char('-')) ? -c : c);
}

const QString kKnoten = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
const QString kTeileinkuenfte = kKnoten + QStringLiteral("\\Gef0046_(4006)");

// ---- partial income and § 8b income split by hand ---------------------------------

/// A trade case whose partial income (and § 8b income) apart from the key
/// is split by hand in Gef0191_ (Gef0192_).
struct Teilfall {
    const char* name;
    QStringList zeilen;
    /// The partners' trade income and their lines 12 on FE 1.
    std::vector<const char*> gewerbe;
    std::vector<const char*> zeile12;
    /// The partnership's line 12 and the tax-free 40 % of its partial income
    /// (to cents) that no partner is attributed.
    const char* zeile12Gesellschaft;
    const char* steuerfrei;
};

void PrintTo(const Teilfall& f, std::ostream* os) { *os << f.name; }

QStringList partner(const QStringList& namen)
{
    QStringList z {QStringLiteral("add 'Gef_[M]\\Gef0001_'"), QStringLiteral("add 'Gef_[M]\\Gef0004_'")};
    for (int i = 0; i < namen.size(); ++i) {
        z << QStringLiteral("add 'Gef_[M]\\Gef0004_'");
        z << QStringLiteral("set 'Gef_[M]\\Gef0004_\\Gef0004a_{%1}' %2").arg(i + 1).arg(namen.at(i));
    }
    return z;
}

QStringList gewerbe(const char* gewinn)
{
    return {QStringLiteral("add '%1'").arg(kKnoten), QStringLiteral("add '%1\\GefGe01_'").arg(kKnoten),
        QStringLiteral("set '%1\\GefGe01_' 'gefge1_lfd_gewinn=%2'").arg(kKnoten, QLatin1String(gewinn))};
}

// An individual and a GmbH, 60 : 40, profit 100,000.00 by the key:
// 60,000.00 and 40,000.00. Of it, partial income 6,000.00 and § 8b income
// 4,000.00, both apart from the key; Gef0191_ gives the 6,000.00 to Berger,
// Gef0192_ the 4,000.00 to the GmbH. The tax-free 40 % of the partial income
// comes off the partner who has it: Berger 60,000.00 − 2,400.00 =
// 57,600.00, the GmbH 40,000.00 (the § 8b income is no part of the sum).
// Line 12: 6,000.00 and 4,000.00, the partnership 10,000.00. By the key the
// GmbH would have had 40 % of the partial income and its relief (58,560.00
// and 39,040.00).
Teilfall gmbh()
{
    Teilfall f {"AnIndividualAndAGmbH", {}, {"57600.00", "40000.00"}, {"6000.00", "4000.00"}, "10000.00", "2400.00"};
    f.zeilen = partner({QStringLiteral("gef4a_Anrede=Herr gef4a_Vorname=Klaus gef4a_Name=Berger"),
        QStringLiteral("gef4a_Anrede=Firma 'gef4a_Titel=Berger Verwaltungs GmbH' "
                       "'gef4a_Name=Berger Verwaltungs GmbH'")});
    f.zeilen << QStringLiteral("add 'Gef_[M]\\Gef0060_'")
             << QStringLiteral("cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=60 1,0=40 --yes");
    f.zeilen << gewerbe("100000,00");
    f.zeilen << QStringLiteral("add '%1\\Gef0046_'").arg(kKnoten)
             << QStringLiteral(
                    "set '%1' 'gef46_VAGewinneHEV[0]=6000,00' gef46_manHEV=1 'gef46_VAGewinneHEV[2]=6000,00' "
                    "'gef46_VAGewinneP8b[0]=4000,00' gef46_manP8b=1 'gef46_VAGewinneP8b[2]=4000,00'")
                    .arg(kTeileinkuenfte)
             << QStringLiteral("add '%1\\Gef0191_'").arg(kTeileinkuenfte)
             << QStringLiteral("add '%1\\Gef0192_'").arg(kTeileinkuenfte)
             << QStringLiteral("cell '%1\\Gef0191_(402)' tabellenDaten 0,3=1 0,4=6000,00").arg(kTeileinkuenfte)
             << QStringLiteral("cell '%1\\Gef0192_(403)' tabellenDaten 1,3=1 1,4=4000,00").arg(kTeileinkuenfte);
    return f;
}

// Three partners with equal shares (0.33333333, 0.33333333 and the rest,
// 0.33333334): profit 90,000.00, 30,000.00 each (29,999.9997 twice and
// 30,000.0006, each to cents). Partial income 1,000.01 apart from the key,
// Adam 400.00 by hand; the rest 600.01 by the others' weights:
// Busch 600.01 × 0.33333333 / 0.66666667 = 300.0049955 → 300.00, Claus the
// rest 300.01. Trade income: Adam 30,000.00 − 160.00 = 29,840.00, Busch
// 30,000.00 − 120.00 = 29,880.00, Claus 30,000.00 − 120.004 = 29,879.996,
// shown 29,880.00. Tax-free 40 % of 1,000.01: 400.004, to cents 400.00. By
// the key each would have had a third (333.34, 333.34, 333.33).
Teilfall dreiKoepfe()
{
    Teilfall f {"ThreeEqualPartnersAndAnAmountThatDoesNotDivideEvenly", {}, {"29840.00", "29880.00", "29880.00"},
        {"400.00", "300.00", "300.01"}, "1000.01", "400.00"};
    f.zeilen = partner({QStringLiteral("gef4a_Anrede=Herr gef4a_Vorname=Karl gef4a_Name=Adam"),
        QStringLiteral("gef4a_Anrede=Frau gef4a_Vorname=Berta gef4a_Name=Busch"),
        QStringLiteral("gef4a_Anrede=Frau gef4a_Vorname=Clara gef4a_Name=Claus")});
    f.zeilen << gewerbe("90000,00");
    f.zeilen << QStringLiteral("add '%1\\Gef0046_'").arg(kKnoten)
             << QStringLiteral(
                    "set '%1' 'gef46_VAGewinneHEV[0]=1000,01' gef46_manHEV=1 'gef46_VAGewinneHEV[2]=1000,01'")
                    .arg(kTeileinkuenfte)
             << QStringLiteral("add '%1\\Gef0191_'").arg(kTeileinkuenfte)
             << QStringLiteral("cell '%1\\Gef0191_(402)' tabellenDaten 0,3=1 0,4=400,00").arg(kTeileinkuenfte);
    return f;
}

class Teileinkuenfte : public ::testing::TestWithParam<Teilfall> { };

TEST_P(Teileinkuenfte, TheHandSplitReachesThePartnersTradeIncomeAsLine12ShowsIt)
{
    const Teilfall& f = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(baueFall(fall, dir.filePath(QStringLiteral("skript.txt")), f.zeilen));

    const QJsonObject calc = rechne(fall);
    const QString aus = seiten(fall, dir);
    qint64 summe = 0;
    for (int i = 0; i < int(f.gewerbe.size()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nachArt(calc, i, "summen", "GE"), f.gewerbe[size_t(i)]);
        EXPECT_EQ(nachArt(calc, i, "zuzurechnen", "GE"), f.gewerbe[size_t(i)]);
        EXPECT_EQ(feld(aus, "FE1_01_GE-1-3.json", i + 1, "teileinkuenfteAbweichend"), f.zeile12[size_t(i)]);
        summe += cent(nachArt(calc, i, "zuzurechnen", "GE"));
    }
    EXPECT_EQ(feld(aus, "FE1_01_GE-1-3.json", 0, "teileinkuenfteAbweichend"), f.zeile12Gesellschaft);
    // The partners' trade income and the tax-free part that none of them is
    // attributed make up the node's attributable total.
    const Lauf knoten = gefhost({QStringLiteral("show"), fall, kKnoten, QStringLiteral("--json")});
    const std::string gesamt = QJsonDocument::fromJson(knoten.out.toUtf8())
                                   .object()
                                   .value(QStringLiteral("vars"))
                                   .toObject()
                                   .value(QStringLiteral("gef40_zuzurechnende_lfd_einnahmen"))
                                   .toString()
                                   .toStdString();
    EXPECT_EQ(summe + cent(f.steuerfrei), cent(gesamt)) << gesamt;
}

INSTANTIATE_TEST_SUITE_P(Gefhost, Teileinkuenfte, ::testing::Values(gmbh(), dreiKoepfe()),
    [](const ::testing::TestParamInfo<Teilfall>& i) { return std::string(i.param.name); });

// ---- a finding given wholly to one partner -------------------------------------------

// 60 : 40, profit 100,000.00: 60,000.00 and 40,000.00. A § 6b gain of
// 8,000.00 transferred, distributed by Gef0292_, wholly to Berger by hand.
// The GmbH's trade income is its share of the profit alone, 40,000.00,
// whether or not the finding counts in the trade income; by the key it
// would have had 40 % of the 8,000.00 (43,200.00).
TEST(GefhostHandbetraege, AFindingGivenWhollyToOnePartnerReachesNoOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    const QString e45 = kKnoten + QStringLiteral("\\Gef0043_(4005)\\Gef0045_(4005)");
    QStringList zeilen = partner({QStringLiteral("gef4a_Anrede=Herr gef4a_Vorname=Klaus gef4a_Name=Berger"),
        QStringLiteral("gef4a_Anrede=Firma 'gef4a_Titel=Berger Verwaltungs GmbH' "
                       "'gef4a_Name=Berger Verwaltungs GmbH'")});
    zeilen << QStringLiteral("add 'Gef_[M]\\Gef0060_'")
           << QStringLiteral("cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=60 1,0=40 --yes");
    zeilen << gewerbe("100000,00");
    zeilen << QStringLiteral("add '%1\\Gef0043_'").arg(kKnoten)
           << QStringLiteral("add '%1\\Gef0043_(4005)\\Gef0045_'").arg(kKnoten)
           << QStringLiteral("add '%1\\Gef0292_[0]'").arg(e45)
           << QStringLiteral("cell '%1\\Gef0292_[0](1)' tabellenDaten 'Verteilungsbetrag=8000,00' 0,3=1 0,4=8000,00")
                  .arg(e45);
    ASSERT_NO_FATAL_FAILURE(baueFall(fall, dir.filePath(QStringLiteral("skript.txt")), zeilen));
    const QJsonObject calc = rechne(fall);
    EXPECT_EQ(nachArt(calc, 1, "summen", "GE"), "40000.00");
    EXPECT_EQ(nachArt(calc, 1, "zuzurechnen", "GE"), "40000.00");
    // FE 2 line 22 shows the same split.
    const QString aus = seiten(fall, dir);
    EXPECT_EQ(feld(aus, "FE2_01-1-3.json", 1, "zeile22Veraeusserungsgewinn"), "8000.00");
}

// ---- capital income ---------------------------------------------------------------------

// examples/beispiel-kap.json: shares 0.44958904, 0.44958904, 0.10082192.
// Interest 1,000.00 by the key: 449.58904 → 449.59 twice, 100.82192 →
// 100.82 (sum 1,000.00). Dividends 2,999.99, Claussen 500.00 by hand, the
// rest 2,499.99 by the others' equal weights, 1,249.995 each: the first
// rounds to 1,250.00, the carry −0.005 leaves 1,249.99 to the second.
// FE-KAP line 4 and each partner's capital income: 449.59 + 1,250.00 =
// 1,699.59, 449.59 + 1,249.99 = 1,699.58, 100.82 + 500.00 = 600.82, together
// 3,999.99; the attributable capital income is the same (no other receipts).
TEST(GefhostHandbetraege, CapitalIncomeTakesTheHandAmountsOfTheSourcesTablesAsFekapDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("beispiel-kap.json"));
    ASSERT_TRUE(writeAll(fall, readAll(QLatin1String(kBeispiele) + QStringLiteral("beispiel-kap.json"))));
    const QJsonObject calc = rechne(fall);
    const QString aus = seiten(fall, dir);
    const char* const soll[3] = {"1699.59", "1699.58", "600.82"};
    qint64 summe = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string zeile4 = feld(aus, "FEKAP_01-1-3.json", i + 1, "zeile4");
        EXPECT_EQ(zeile4, soll[i]);
        EXPECT_EQ(nachArt(calc, i, "summen", "KV"), zeile4);
        EXPECT_EQ(nachArt(calc, i, "zuzurechnen", "KV"), zeile4);
        summe += cent(nachArt(calc, i, "zuzurechnen", "KV"));
    }
    EXPECT_EQ(summe, cent(feld(aus, "FEKAP_01-1-3.json", 0, "zeile4")));
    EXPECT_EQ(summe, 399999);
}

// ---- foreign income ---------------------------------------------------------------------

const QString kAusland = QStringLiteral("Gef_[M]\\Gef0080_");
const QString kQuelle = kAusland + QStringLiteral("\\Gef0035_\\Gef0035a_{1}");
const QString kStaat = kAusland + QStringLiteral("\\Gef0086_\\Gef0086a_{1}");

/// Three partners with equal shares, a source in France and a state,
/// Switzerland.
QStringList auslandsfall()
{
    QStringList z = partner({QStringLiteral("gef4a_Anrede=Frau gef4a_Vorname=Anna gef4a_Name=Becker"),
        QStringLiteral("gef4a_Anrede=Herr gef4a_Vorname=Jonas gef4a_Name=Weber"),
        QStringLiteral("gef4a_Anrede=Frau gef4a_Vorname=Lea gef4a_Name=Wolf")});
    z << QStringLiteral("add '%1'").arg(kAusland) << QStringLiteral("add '%1\\Gef0035_'").arg(kAusland)
      << QStringLiteral("add '%1\\Gef0035_'").arg(kAusland)
      << QStringLiteral("set '%1' gef35a_Land=Frankreich gef35a_EKArt=Gewerbebetrieb").arg(kQuelle)
      << QStringLiteral("add '%1\\Gef0086_'").arg(kAusland) << QStringLiteral("add '%1\\Gef0086_'").arg(kAusland)
      << QStringLiteral("set '%1' gef86a_Staat=Schweiz gef86a_EKArt=Gewerbebetrieb").arg(kStaat);
    return z;
}

// Shares 0.33333333, 0.33333333, 0.33333334. The source's foreign income
// of 900.01, 600.00 of it to Wolf by hand; the rest 300.01 by the others'
// weights: Becker 150.005 → 150.01, Weber the rest 150.00. FEAUS 1 line 9
// and calc: 150.01, 150.00, 600.00, together 900.01. By the key: 300.00,
// 300.00, 300.01.
TEST(GefhostHandbetraege, ASourcesHandSplitReachesThePartnersAsFeaus1Line9ShowsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    QStringList zeilen = auslandsfall();
    zeilen << QStringLiteral("add '%1\\Gef0390_[0]'").arg(kQuelle)
           << QStringLiteral("cell '%1\\Gef0390_[0](1)' tabellenDaten 'Verteilungsbetrag=900,01' 2,3=1 2,4=600,00")
                  .arg(kQuelle);
    ASSERT_NO_FATAL_FAILURE(baueFall(fall, dir.filePath(QStringLiteral("skript.txt")), zeilen));
    const QJsonObject calc = rechne(fall);
    const QString aus = seiten(fall, dir);
    const char* const soll[3] = {"150.01", "150.00", "600.00"};
    qint64 summe = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string zeile9 = feld(aus, "FEAUS1_01-1-3.json", i + 1, "zeile9");
        EXPECT_EQ(zeile9, soll[i]);
        EXPECT_EQ(teil(calc, i, 260600100u), zeile9);
        summe += cent(teil(calc, i, 260600100u));
    }
    EXPECT_EQ(summe, cent(feld(aus, "FEAUS1_01-1-3.json", 0, "zeile9")));
    EXPECT_EQ(summe, 90001);
}

// A state's current income goes to the partners through its table alone:
// typed into the state's own field it is refused, naming the table, and the
// case keeps 0. Entered in the table, 900.00 with Wolf's 600.00 by hand:
// 150.00, 150.00 and 600.00 on FEAUS 2, the partnership 900.00.
TEST(GefhostHandbetraege, AStatesAmountIsEnteredInItsTableOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(baueFall(fall, dir.filePath(QStringLiteral("skript.txt")), auslandsfall()));
    const QByteArray vorher = readAll(fall);
    const Lauf r = gefhost({QStringLiteral("set"), fall, kStaat, QStringLiteral("gef86a_laufendeEinkuenfte=900,00")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Verteilungstabelle „Verteilung: laufende Einkünfte“")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);

    const QString tabelle = kStaat + QStringLiteral("\\Gef0590_[0]");
    ASSERT_EQ(gefhost({QStringLiteral("add"), fall, tabelle}).rc, 0);
    // With the table the state's field is refused as well.
    EXPECT_EQ(gefhost({QStringLiteral("set"), fall, kStaat, QStringLiteral("gef86a_laufendeEinkuenfte=900,00")}).rc, 3);
    const Lauf c
        = gefhost({QStringLiteral("cell"), fall, tabelle + QStringLiteral("(1)"), QStringLiteral("tabellenDaten"),
            QStringLiteral("Verteilungsbetrag=900,00"), QStringLiteral("2,3=1"), QStringLiteral("2,4=600,00")});
    ASSERT_EQ(c.rc, 0) << qPrintable(c.err);
    const QString aus = seiten(fall, dir);
    const char* const soll[4] = {"900.00", "150.00", "150.00", "600.00"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(feld(aus, "FEAUS2_01-1-3.json", i, "laufendeEinkuenfte"), soll[i]) << i;
}

} // namespace

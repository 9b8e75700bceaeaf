// What the partners are attributed beside their current income, entered
// through gefhost as a user enters it: the findings of a profit kind, merchant
// shipping under § 5a, the partners' special items of a farm on L 1 and the
// § 10f deduction. In each case the partners' sum is the total the form
// attributes, and each partner's page line is its part.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

class Zurechnung : public ::testing::Test {
protected:
    QTemporaryDir dir;

    /// A new case `name` built by the lines of a run script: its path, with
    /// the failure in `fehler` (empty when every line went through without a
    /// logged assertion).
    QString baue(const char* name, const QString& zeilen, QString& fehler)
    {
        const QString fall = dir.filePath(QLatin1String(name) + QStringLiteral(".json"));
        const QString skript = dir.filePath(QLatin1String(name) + QStringLiteral(".txt"));
        const Lauf neu = gefhost({QStringLiteral("new"), fall});
        if (neu.rc != 0) {
            fehler = neu.err;
            return fall;
        }
        if (!writeAll(skript, zeilen.toUtf8())) {
            fehler = QStringLiteral("the script cannot be written");
            return fall;
        }
        const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
        if (r.rc != 0 || r.err.contains(QStringLiteral("ASSERT")))
            fehler = r.err;
        return fall;
    }

    /// The fields of one page that `forms` writes for the case.
    QJsonObject seite(const QString& fall, const char* datei)
    {
        const QString aus = fall + QStringLiteral(".formulare");
        if (!QFile::exists(aus)) {
            const Lauf r = gefhost({QStringLiteral("forms"), fall, aus});
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        }
        return QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + QLatin1String(datei)))
            .object()
            .value(QStringLiteral("fields"))
            .toObject();
    }
};

QJsonObject calcJson(const QString& fall)
{
    const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

/// Column `c` of a page (0 the partnership).
QJsonObject spalte(const QJsonObject& seite, int c)
{
    return seite.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QString::number(c)).toObject();
}

/// An amount of a page field; the pages leave out the fields that hold 0.
QString betrag(const QJsonObject& o, const QString& feld) { return o.value(feld).toString(QStringLiteral("0.00")); }

/// The partners' amounts of `was` ("summen" or "zuzurechnen") of one kind.
QStringList jeBeteiligtem(const QJsonObject& calc, const char* was, const char* art)
{
    QStringList out;
    for (const QJsonValue& b : calc.value(QStringLiteral("beteiligte")).toArray())
        out << b.toObject().value(QLatin1String(was)).toObject().value(QLatin1String(art)).toString();
    return out;
}

/// The line of `calc` that sets a profit kind's attributable total beside
/// the partners' sum.
QJsonObject gewinnart(const QJsonObject& calc, const char* art)
{
    for (const QJsonValue& g : calc.value(QStringLiteral("formen")).toArray())
        if (g.toObject().value(QStringLiteral("art")).toString() == QLatin1String(art))
            return g.toObject();
    return {};
}

/// The general data and two partners, Adler and Brandt.
const char* const kZweiBeteiligte = R"(add 'Gef_[M]\Gef0001_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Karl' 'gef4a_Name=Adler'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Berta' 'gef4a_Name=Brandt'
)";

} // namespace

// A profit of 100,000.00 shared 60 : 40. Findings and the figures of a
// shipping operation are no further income: the § 6b gain carried over and
// the untaxed reserves are taxed only when released, and under § 5a the
// profit by tonnage takes the place of the ships' operating profit, with the
// remunerations added to it, all of which the current profit already holds.
// So each partner's kind total stays 60,000.00 / 40,000.00, the node's
// attributable 100,000.00 equals the partners' sum, and every amount reaches
// the partners on its own FE line only:
//   § 6b gain 8,000.00:      4,800.00 / 3,200.00
//   reserves 1,500.00:         900.00 /   600.00
//   tonnage profit 10,000.00: 6,000.00 / 4,000.00
//   remunerations 2,000.00:  1,200.00 /   800.00
//   current profit 12,000.00: 7,200.00 / 4,800.00
//   further additions 333.33: 199.998 → 200.00, 133.332 + carry 0.002 →
//                             133.33 (sum 333.33), on FE 1 and FE 2.
TEST_F(Zurechnung, FindingsAndShippingFiguresReachTheirLinesButNotTheCurrentIncome)
{
    struct Zeile {
        const char* seite;
        const char* feld;
        const char* gesellschaft;
        const char* adler;
        const char* brandt;
    };
    struct Fall {
        const char* name;
        const char* art;
        const char* knoten;
        const char* ermittlung;
        const char* gewinn;
        const char* einkunftsart;
        QString unterform;
        QVector<Zeile> zeilen;
    };
    const QString schiffe = QStringLiteral(
        "add '%1\\Gef0043_\\Gef0049_'\n"
        "set '%1\\Gef0043_\\Gef0049_' 'gef49_GewinnP4aA1=10000,00' 'gef49_VerguetungP5aA4aS3=2000,00' "
        "'gef49_laufenderGewinn=12000,00' 'gef49_HinzurechnungenP5aA45=333,33'\n");
    const QVector<Zeile> schiffsZeilen = {
        {"FE2", "handelsschiffeGewinn", "10000.00", "6000.00", "4000.00"},
        {"FE2", "handelsschiffeVerguetung", "2000.00", "1200.00", "800.00"},
        {"FE2", "handelsschiffeLaufenderGewinn", "12000.00", "7200.00", "4800.00"},
        {"FE2", "handelsschiffeWeitereHinzurechnungen", "333.33", "200.00", "133.33"},
        {"FE1", "handelsschiffeHinzurechnungen", "333.33", "200.00", "133.33"},
    };
    const Fall faelle[] = {
        {"feststellungen", "GE", "Gef_[M]\\Gef0040_[0](400)", "GefGe01_", "gefge1_lfd_gewinn", "Gewerbebetrieb",
         QStringLiteral("add '%1\\Gef0043_\\Gef0045_'\n"
                        "set '%1\\Gef0043_\\Gef0045_' 'gef45_veraeusserungsgewinn=8000,00' "
                        "'gef45_stille_reserven=1500,00'\n"),
         {{"FE2", "zeile22Veraeusserungsgewinn", "8000.00", "4800.00", "3200.00"},
          {"FE2", "zeile23StilleReserven", "1500.00", "900.00", "600.00"}}},
        {"schiffe-gewerbe", "GE", "Gef_[M]\\Gef0040_[0](400)", "GefGe01_", "gefge1_lfd_gewinn", "Gewerbebetrieb",
         schiffe, schiffsZeilen},
        {"schiffe-selbstaendig", "SE", "Gef_[M]\\Gef0040_[2](500)", "GefFb01_", "geffb1_lfd_gewinn",
         "Selbständige Arbeit", schiffe, schiffsZeilen},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const QString k = QString::fromUtf8(c.knoten);
        const QString skript =
            QLatin1String(kZweiBeteiligte) +
            QStringLiteral("set 'Gef_[M]\\Gef0001_' 'gef1_Einkunftsart=%1'\n").arg(QString::fromUtf8(c.einkunftsart)) +
            QStringLiteral("add 'Gef_[M]\\Gef0060_'\n"
                           "cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=60 1,0=40 --yes\n") +
            QStringLiteral("add '%1'\nadd '%1\\%2'\nset '%1\\%2' '%3=100000,00'\nadd '%1\\Gef0043_'\n")
                .arg(k, QLatin1String(c.ermittlung), QLatin1String(c.gewinn)) +
            c.unterform.arg(k);
        QString fehler;
        const QString fall = baue(c.name, skript, fehler);
        ASSERT_TRUE(fehler.isEmpty()) << qPrintable(fehler);

        const QJsonObject calc = calcJson(fall);
        EXPECT_EQ(jeBeteiligtem(calc, "summen", c.art).join(' '), QStringLiteral("60000.00 40000.00"));
        EXPECT_EQ(jeBeteiligtem(calc, "zuzurechnen", c.art).join(' '), QStringLiteral("60000.00 40000.00"));
        const QJsonObject g = gewinnart(calc, c.art);
        EXPECT_EQ(g.value(QStringLiteral("zuzurechnen")).toString(), QStringLiteral("100000.00"));
        EXPECT_EQ(g.value(QStringLiteral("summeBeteiligte")).toString(), QStringLiteral("100000.00"));
        EXPECT_EQ(g.value(QStringLiteral("differenz")).toString(), QStringLiteral("0.00"));

        const char* fe1 = c.art == QLatin1String("GE") ? "FE1_01_GE-1-3.json" : "FE1_01_FB-1-3.json";
        for (const Zeile& z : c.zeilen) {
            SCOPED_TRACE(z.feld);
            const QJsonObject s = seite(fall, z.seite == QLatin1String("FE1") ? fe1 : "FE2_01-1-3.json");
            const QString feld = QLatin1String(z.feld);
            EXPECT_EQ(betrag(spalte(s, 0), feld), QLatin1String(z.gesellschaft));
            EXPECT_EQ(betrag(spalte(s, 1), feld), QLatin1String(z.adler));
            EXPECT_EQ(betrag(spalte(s, 2), feld), QLatin1String(z.brandt));
        }
    }
}

// A farm of two partners, half each (no shares per period). Adler has
// special receipts, Brandt special expenses; they are part of the farm's
// profit, so L 1 carries them as the partners are attributed them.
//   Calendar year, profit 50,000.00: no time share, the one financial year
//   is the tax year's, whole. Adler 25,000.00 + 2,400.00 = 27,400.00,
//   Brandt 25,000.00 − 150.00 = 24,850.00, sum 52,250.00; L 1: the tax
//   year's profit and its share 50,000.00 + 2,400.00 − 150.00 = 52,250.00.
//   Financial year 01.07.2015 to 30.06.2016 (the one before ends on
//   30.06.2015): each year counts 6/12, a time share of 50 %. The earlier
//   year's profit is nil, the later one's 12,000.00 (share 6,000.00). Adler's
//   special receipts: 1,000.01 of the earlier year, 2,000.00 of the later:
//   parts 500.005 → 500.01 (commercial) and 1,000.00. Adler 3,000.00 +
//   1,500.01 = 4,500.01, Brandt 3,000.00, sum 7,500.01; L 1: the earlier
//   year 1,000.01 with its share 500.01 (on the profit line, though the
//   partnership's own profit of that year is nil), the later year 12,000.00
//   + 2,000.00 = 14,000.00 with its share 7,000.00; shares 7,500.01.
TEST_F(Zurechnung, TheFarmPageCarriesThePartnersSpecialItemsAsTheyAreAttributed)
{
    struct Fall {
        const char* name;
        const char* zeitraum;
        const char* gewinne;
        const char* einnahmen;
        const char* ausgaben;
        const char* zuzurechnen;
        const char* summe;
        const char* l1[4];
    };
    const Fall faelle[] = {
        {"kalenderjahr", "", "'geflf1_GewinnSteuerjahr=50000,00'", "0,2=2400,00", "1,2=150,00",
         "27400.00 24850.00", "52250.00", {"0.00", "0.00", "52250.00", "52250.00"}},
        {"wirtschaftsjahr", " 'gef1_endeGewinnermittlungszeitraumLF=30.06.2015'",
         "'geflf1_GewinnVorjahr=0,00' 'geflf1_GewinnSteuerjahr=12000,00'", "0,2=1000,01 0,4=2000,00", nullptr,
         "4500.01 3000.00", "7500.01", {"1000.01", "500.01", "14000.00", "7000.00"}},
    };
    const QString lf = QStringLiteral("Gef_[M]\\Gef0040_[1](600)");
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        QString skript = QLatin1String(kZweiBeteiligte) +
                         QStringLiteral("set 'Gef_[M]\\Gef0001_' 'gef1_Einkunftsart=Land- und Forstwirtschaft'%1\n"
                                        "add '%2'\nadd '%2\\GefLf01_'\nset '%2\\GefLf01_' %3\n"
                                        "add '%2\\Gef0124_'\ncell '%2\\Gef0124_(60033)' tabellenDaten %4\n")
                             .arg(QLatin1String(c.zeitraum), lf, QLatin1String(c.gewinne), QLatin1String(c.einnahmen));
        if (c.ausgaben)
            skript += QStringLiteral("add '%1\\Gef0125_'\ncell '%1\\Gef0125_(60043)' tabellenDaten %2\n")
                          .arg(lf, QLatin1String(c.ausgaben));
        QString fehler;
        const QString fall = baue(c.name, skript, fehler);
        ASSERT_TRUE(fehler.isEmpty()) << qPrintable(fehler);

        const QJsonObject calc = calcJson(fall);
        EXPECT_EQ(jeBeteiligtem(calc, "zuzurechnen", "FW").join(' '), QLatin1String(c.zuzurechnen));
        const QJsonObject g = gewinnart(calc, "FW");
        EXPECT_EQ(g.value(QStringLiteral("zuzurechnen")).toString(), QLatin1String(c.summe));
        EXPECT_EQ(g.value(QStringLiteral("summeBeteiligte")).toString(), QLatin1String(c.summe));

        const QJsonObject l1 = seite(fall, "L_01-1-1.json");
        auto anteil = [&l1](const char* feld) {
            return l1.value(QLatin1String(feld)).toObject().value(QStringLiteral("0")).toString(QStringLiteral("0.00"));
        };
        EXPECT_EQ(betrag(l1, QStringLiteral("gewinnVorjahr")), QLatin1String(c.l1[0]));
        EXPECT_EQ(anteil("gewinnVorjahrAnteil"), QLatin1String(c.l1[1]));
        EXPECT_EQ(betrag(l1, QStringLiteral("gewinnSteuerjahr")), QLatin1String(c.l1[2]));
        EXPECT_EQ(anteil("gewinnSteuerjahrAnteil"), QLatin1String(c.l1[3]));
    }
}

// A building of a partnership of two persons and a company, 50 : 30 : 20 by
// percentages, with a § 10f deduction of 4,500.00. The deduction is one of
// natural persons for their own home or a listed building: the company takes
// none, and its part lapses rather than going to the others, who take no
// more than their part of the building.
//   Without a key object by the shares: 2,250.00 / 1,350.00 / (900.00
//   lapse), 3,600.00 attributed.
//   With the key object, equal shares per head: 1,500.00 / 1,500.00 /
//   (1,500.00 lapse), 3,000.00 attributed.
// FE 3's partnership line is what the partners are attributed.
TEST_F(Zurechnung, TheSection10fDeductionGoesToThePersonsByTheirSharesAndNotToTheCompany)
{
    struct Fall {
        const char* name;
        const char* zusatz;
        const char* gesellschaft;
        const char* teile[3];
    };
    const Fall faelle[] = {
        {"anteile", "", "3600.00", {"2250.00", "1350.00", "0.00"}},
        {"schluessel", "add 'Gef_[M]\\Gef0008_'\n", "3000.00", {"1500.00", "1500.00", "0.00"}},
    };
    const QString haus = QStringLiteral("Gef_[M]\\Gef0019_\\Gef0020_\\Gef0015_");
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const QString skript =
            QLatin1String(kZweiBeteiligte) +
            QStringLiteral("add 'Gef_[M]\\Gef0004_'\n"
                           "set 'Gef_[M]\\Gef0004_\\Gef0004a_{3}' 'gef4a_Anrede=Firma' 'gef4a_Titel=Hausbau GmbH' "
                           "'gef4a_Name=Hausbau'\n"
                           "add 'Gef_[M]\\Gef0060_'\n"
                           "cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=50 1,0=30 2,0=20 --yes\n"
                           "add 'Gef_[M]\\Gef0019_'\nadd 'Gef_[M]\\Gef0019_\\Gef0020_'\nadd '%1'\nadd '%1\\Fw0001_'\n"
                           "add '%1\\Fw0001_\\SelbstgenutztesHaus'\n"
                           "set '%1\\Fw0001_\\SelbstgenutztesHaus' 'sh_Abzugsbetrag_Par10f=4500,00'\n")
                .arg(haus) +
            QLatin1String(c.zusatz);
        QString fehler;
        const QString fall = baue(c.name, skript, fehler);
        ASSERT_TRUE(fehler.isEmpty()) << qPrintable(fehler);

        const QJsonObject fe3 = seite(fall, "FE3_01-1-3.json");
        EXPECT_EQ(betrag(spalte(fe3, 0), QStringLiteral("abzugsbetragP10f")), QLatin1String(c.gesellschaft));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(betrag(spalte(fe3, i + 1), QStringLiteral("abzugsbetragP10f")), QLatin1String(c.teile[i]))
                << "partner " << i + 1;
    }
}

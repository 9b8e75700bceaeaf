// What `calc` shows of every amount's way to the partners, read as a user
// reads it: each partner's part of every item, its totals and its rows of
// the result tables, every item's and every income form's sum beside the
// partners', and that the figures are the partners' lines on the pages.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "gefhostlauf.h"

namespace {

/// A new case at `fall` with the lines of `skript` run on it.
void baue(const QString& fall, const QString& skript)
{
    ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
    const QString datei = fall + QStringLiteral(".txt");
    ASSERT_TRUE(writeAll(datei, skript.toUtf8()));
    const Lauf r = gefhost({QStringLiteral("run"), fall, datei});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
}

/// Two partners, Alt and Bach, with equal shares.
const char* const kZweiPartner = R"(add 'Gef_[M]\Gef0001_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' gef4a_Anrede=Herr gef4a_Vorname=Anton gef4a_Name=Alt
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' gef4a_Anrede=Frau gef4a_Vorname=Berta gef4a_Name=Bach
)";

} // namespace

// Three partners by percentages 50 : 30 : 20, the third a company; a trade
// profit of 10,000.01 with a special remuneration of 1,234.56 for Bach and
// 3,000.00 apart from the key, split by the profit form's distribution of
// that item: the company 1,000.00 by hand, the rest by the others' shares.
// By hand:
//   by the key 10,000.01 − 1,234.56 − 3,000.00 = 5,765.45:
//     Alt 2,882.725 → 2,882.73 (carry −0.005), Bach 1,729.635 − 0.005 =
//     1,729.63, the company 1,153.09; together 5,765.45;
//   apart from the key the rest 2,000.00 by 0.5 : 0.3: Alt 1,250.00, Bach
//     750.00, the company its 1,000.00 by hand;
//   attributable: Alt 2,882.73, Bach 1,729.63 + 1,234.56 = 2,964.19, the
//     company 1,153.09: 7,000.01. The 3,000.00 apart from the key reach the
//     partners' items only: without the table of the deviating profit they
//     reach no attributable income, and the trade form says so.
TEST(Calc, EveryPartnersPartOfEveryItemWithItsTotalsAndResultRows)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(baue(fall, QString::fromUtf8(kZweiPartner) + QStringLiteral(R"(add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' gef4a_Anrede=Firma 'gef4a_Titel=Cordes GmbH'
add 'Gef_[M]\Gef0060_'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=50 1,0=30 2,0=20 --yes
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=10.000,01'
set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 'gef40_gewinn_nicht_nach_schluessel=3.000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0122_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0122_(4001)' tabellenDaten 1,2=1.234,56
add 'Gef_[M]\Gef0040_[0](400)\Gef0090_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0090_' gef90_Einkunfts_ID=406000000 ListBox1=2 _gef90_anteil_geaendert=1 gef90_abweichend=1.000,00
)")));
    const Lauf text = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(text.rc, 0) << qPrintable(text.err);
    const QString nach = QStringLiteral("405000000 Lfd. Gewinn / Verlust nach Schlüssel zu verteilen: ");
    const QString abw = QStringLiteral("406000000 Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen: ");
    const QString kopf = QStringLiteral("400000000 Einkünfte aus Gewerbebetrieb: 0.00");
    struct Soll {
        const char* kopf;
        const char* nach;
        const char* abw;
        const char* summe;
        const char* anteil; // of the result table: the share of the income
        const char* zuzurechnen;
    };
    const Soll soll[3] = {
        {"1 Anton Alt Anteil 0.50000000 Gef_[M]\\Gef0004_\\Gef0004a_{1}", "2882.73", "1250.00", "2882.73", "2882.73",
         "2882.73"},
        {"2 Berta Bach Anteil 0.30000000 Gef_[M]\\Gef0004_\\Gef0004a_{2}", "1729.63", "750.00", "1729.63", "2964.19",
         "2964.19"},
        {"3 Cordes GmbH Anteil 0.20000000 Gef_[M]\\Gef0004_\\Gef0004a_{3}", "1153.09", "1000.00", "1153.09",
         "1153.09", "1153.09"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(soll[i].kopf);
        const QStringList block = calcBlock(text.out, i + 1);
        const QStringList erwartet = {
            QString::fromUtf8(soll[i].kopf),
            nach + QLatin1String(soll[i].nach),
            abw + QLatin1String(soll[i].abw),
            kopf,
            QStringLiteral("Summen: VV 0.00 KV 0.00 GE %1 SE 0.00 FW 0.00 SONST 0.00 gesamt %1")
                .arg(QLatin1String(soll[i].summe)),
            QStringLiteral("Zuzurechnen: VV 0.00 KV 0.00 GE %1 SE 0.00 FW 0.00 SONST 0.00")
                .arg(QLatin1String(soll[i].zuzurechnen)),
            QStringLiteral("Ergebnisse: Gewerbebetrieb | Anteil an Einkünften %1 | Sonderbetriebseinnahmen/ausgaben "
                           "0.00 | Zuzurechnende Einkünfte %2")
                .arg(QLatin1String(soll[i].anteil), QLatin1String(soll[i].zuzurechnen)),
        };
        EXPECT_EQ(block, erwartet) << qPrintable(text.out);
    }
    // Every item with the partners' sum, and the trade form's total beside
    // the partners' attributable income.
    QStringList zeilen;
    for (const QString& z : text.out.split(QLatin1Char('\n')))
        zeilen << z.simplified();
    for (const QString& z : {nach + QStringLiteral("5765.45, Summe der Beteiligten 5765.45"),
                             abw + QStringLiteral("3000.00, Summe der Beteiligten 3000.00"),
                             QStringLiteral("Zuzurechnen GE: 10000.01, Summe der Beteiligten 7000.01, Differenz 3000.00")})
        EXPECT_TRUE(zeilen.contains(z)) << qPrintable(z) << "\nin:\n" << qPrintable(text.out);

    // One block a partner, items one a line: the amounts of all item lines
    // end in one column, the captions begin in one.
    QSet<int> enden, anfaenge;
    for (const QString& z : text.out.split(QLatin1Char('\n')))
        if (z.contains(QRegularExpression(QStringLiteral("^  40\\d{7} ")))) {
            const int doppelpunkt = z.indexOf(QLatin1Char(':'));
            anfaenge.insert(z.indexOf(QLatin1Char(' '), 2));
            enden.insert(z.indexOf(QLatin1Char(','), doppelpunkt) < 0 ? int(z.size())
                                                                       : z.indexOf(QLatin1Char(','), doppelpunkt));
        }
    EXPECT_EQ(enden.size(), 1) << qPrintable(text.out);
    EXPECT_EQ(anfaenge.size(), 1) << qPrintable(text.out);

    // The JSON holds the same, item by item and partner by partner.
    const Lauf json = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    ASSERT_EQ(json.rc, 0) << qPrintable(json.err);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray bet = o.value(QStringLiteral("beteiligte")).toArray();
    ASSERT_EQ(bet.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject b = bet.at(i).toObject();
        const QJsonArray posten = b.value(QStringLiteral("einkuenfte")).toArray();
        ASSERT_EQ(posten.size(), 3);
        EXPECT_EQ(posten.at(0).toObject().value(QStringLiteral("betrag")).toString(), QLatin1String(soll[i].nach));
        EXPECT_EQ(posten.at(1).toObject().value(QStringLiteral("code")).toInt(), 406000000);
        EXPECT_EQ(posten.at(1).toObject().value(QStringLiteral("betrag")).toString(), QLatin1String(soll[i].abw));
        const QJsonArray zeile = b.value(QStringLiteral("ergebnisse")).toArray();
        ASSERT_EQ(zeile.size(), 1);
        EXPECT_EQ(zeile.at(0).toObject().value(QStringLiteral("variante")).toInt(), 400);
        const QJsonArray spalten = zeile.at(0).toObject().value(QStringLiteral("spalten")).toArray();
        ASSERT_EQ(spalten.size(), 3);
        EXPECT_EQ(spalten.at(2).toObject().value(QStringLiteral("titel")).toString(),
                  QStringLiteral("Zuzurechnende Einkünfte"));
        EXPECT_EQ(spalten.at(2).toObject().value(QStringLiteral("betrag")).toString(),
                  QLatin1String(soll[i].zuzurechnen));
        EXPECT_EQ(b.value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")).toString(),
                  QLatin1String(soll[i].zuzurechnen));
    }
    const QJsonArray formen = o.value(QStringLiteral("formen")).toArray();
    ASSERT_EQ(formen.size(), 1);
    EXPECT_EQ(formen.at(0).toObject().value(QStringLiteral("differenz")).toString(), QStringLiteral("3000.00"));
}

// The rental form has its attributable total beside the partners' sum as
// the profit forms have: two partners by halves, a surplus of 10,000.01 of
// which 3,000.00 go apart from the key. By the key 7,000.01: Alt 3,500.005
// → 3,500.01, Bach the rest 3,500.00.
//   Without the table of the deviating surplus the 3,000.00 reach no
//   partner's attributable income: 7,000.01 of 10,000.01, a difference of
//   3,000.00.
//   With it, Alt 1,000.00 by hand and Bach the rest 2,000.00: Alt
//   3,500.01 + 1,000.00 = 4,500.01, Bach 3,500.00 + 2,000.00 = 5,500.00,
//   together 10,000.01, no difference.
TEST(Calc, TheRentalFormsAttributableTotalStandsBesideThePartnersSum)
{
    const QString ueberschuss = QString::fromUtf8(kZweiPartner) + QStringLiteral(R"(add 'Gef_[M]\Gef0019_'
set 'Gef_[M]\Gef0019_(100)' 'gef19_einkuenfte=10.000,01' gef19_man_verteilen=1 'gef19_einkuenfte_abweichend=3.000,00'
)");
    const struct {
        const char* name;
        const char* tabelle;
        const char* zeile;
        const char* zuzurechnen[2];
    } faelle[] = {
        {"without its table", "", "Zuzurechnen VV: 10000.01, Summe der Beteiligten 7000.01, Differenz 3000.00\n",
         {"3500.01", "3500.00"}},
        {"with its table",
         "add 'Gef_[M]\\Gef0019_(100)\\Gef0190_'\n"
         "cell 'Gef_[M]\\Gef0019_(100)\\Gef0190_(131)' tabellenDaten 0,3=1 0,4=1.000,00\n",
         "Zuzurechnen VV: 10000.01, Summe der Beteiligten 10000.01\n",
         {"4500.01", "5500.00"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString fall = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_NO_FATAL_FAILURE(baue(fall, ueberschuss + QString::fromUtf8(f.tabelle)));
        const Lauf r = gefhost({QStringLiteral("calc"), fall});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.out.endsWith(QString::fromUtf8(f.zeile))) << qPrintable(r.out);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(calcBlock(r.out, i + 1).contains(
                QStringLiteral("Zuzurechnen: VV %1 KV 0.00 GE 0.00 SE 0.00 FW 0.00 SONST 0.00")
                    .arg(QLatin1String(f.zuzurechnen[i]))))
                << qPrintable(r.out);
    }
}

namespace {

/// One comparison of a partner's figures on a kind of page: the side of
/// `calc` and the side of the page, each a sum of terms joined by " + " and
/// " - ". A term of `calc` is "K" and an item code (the partner's part of
/// the item), "T" and a result table's variant and column ("T400.2"), with
/// an optional factor ("0.4*K410000000"); a term of the page is a field of
/// the partner's column ("weitereEinkuenfteBetrag/0" for an element), an
/// absent field being 0.00.
struct Abgleich {
    const char* seite; ///< the page's accessor in the pages' index
    const char* calc;
    const char* zeilen;
};

// The form writers' lines by the items and result-table columns they come
// from. The examples hold one foreign source and one state, whose items have
// the first codes of their ranges.
const Abgleich kAbgleiche[] = {
    // FE 1, trade: the items by their codes; the result table's share of
    // the income holds the tax-free 40 % of the partial income taken off.
    {"FE11", "K405000000", "lfdGewinnNachSchluessel"},
    {"FE11", "K406000000", "lfdGewinnAbweichend"},
    {"FE11", "K410000000 + K412000000", "teileinkuenfteNachSchluessel"},
    {"FE11", "K411000000 + K413000000", "teileinkuenfteAbweichend"},
    {"FE11", "K429000000", "steuerfreiAusBeteiligungen"},
    {"FE11", "K430000000", "einkommenOrgangesellschaft"},
    {"FE11", "K432000000", "organeinkommenTeileinkuenfte"},
    {"FE11", "K433000000", "organeinkommenP15a"},
    {"FE11", "K470160000", "handelsschiffeHinzurechnungen"},
    {"FE11", "K460100000", "weitereFeststellungBetrag/0"},
    {"FE11", "K460110000", "weitereFeststellungBetrag/1"},
    {"FE11", "K460120000", "weitereFeststellungBetrag/2"},
    {"FE11", "T400.2 + 0.4*K410000000 + 0.4*K411000000",
     "lfdGewinnNachSchluessel + lfdGewinnAbweichend + verguetungen + ergaenzungsbilanzen - gewinneErgaenzungsbilanzTEV"},
    {"FE11", "T400.3", "sonderbetriebSaldo - gewinneSonderbilanzTEV"},
    // FE 1, letting.
    {"FE1VV1", "K105000000", "lfdGewinnNachSchluessel"},
    {"FE1VV1", "K106000000", "lfdGewinnAbweichend"},
    {"FE1VV1", "T100.2", "lfdGewinnNachSchluessel + lfdGewinnAbweichend + ergaenzungsbilanzen"},
    {"FE1VV1", "T100.3", "sonderbetriebSaldo"},
    // FE 2: letting's income under § 34 and the other income.
    {"FE21", "K110000000", "einkuenfteP34"},
    {"FE21", "K706000000", "privateVeraeusserungsgewinne"},
    {"FE21", "K720000000", "weitereEinkuenfteBetrag/0"},
    // FE 3: the § 10f deduction.
    {"FE31", "K1155150000", "abzugsbetragP10f"},
    {"FE31", "T800.2", "abzugsbetragP10f"},
    // FE-KAP: the capital items line by line, the creditable taxes of the
    // other kinds added to lines 25 to 27 and the ZIV line, and the capital
    // result table's receipts and domestic taxes.
    {"FEKAP1", "K270050000", "zeile4"},
    {"FEKAP1", "K270090000", "zeile5"},
    {"FEKAP1", "K270140000", "zeile6"},
    {"FEKAP1", "K270160000", "zeile7"},
    {"FEKAP1", "K270180000", "zeile8"},
    {"FEKAP1", "K280050000", "zeile9"},
    {"FEKAP1", "K280060000", "zeile10"},
    {"FEKAP1", "K280080000", "zeile11"},
    {"FEKAP1", "K280090000", "zeile12"},
    {"FEKAP1", "K280100000", "zeile13"},
    {"FEKAP1", "K280150000", "zeile14"},
    {"FEKAP1", "K280200000", "zeile15"},
    {"FEKAP1", "K281070000", "zeile16"},
    {"FEKAP1", "K281050000", "zeile17"},
    {"FEKAP1", "K281060000", "zeile18"},
    {"FEKAP1", "K282050000", "zeile19"},
    {"FEKAP1", "K282060000", "zeile20"},
    {"FEKAP1", "K282070000", "zeile21"},
    {"FEKAP1", "K282080000", "zeile22"},
    {"FEKAP1", "K282090000", "zeile23"},
    {"FEKAP1", "K282100000", "zeile24"},
    {"FEKAP1", "K283050000 + K810000000", "zeile25Kapitalertragsteuer"},
    {"FEKAP1", "K283150000 + K815000000", "zeile26Solidaritaetszuschlag"},
    {"FEKAP1", "K283100000 + K820000000", "zeile27Kirchensteuer"},
    {"FEKAP1", "K284050000 + K830000000", "zivQuellensteuer"},
    {"FEKAP1", "K285050000", "familienstiftungBetrag/0"},
    {"FEKAP1", "K285100000", "familienstiftungBetrag/1"},
    {"FEKAP1", "K285150000", "familienstiftungBetrag/2"},
    {"FEKAP1", "T200.2", "zeile4 + zeile9 + zeile10 + zeile14 + zeile16 + zeile17 + zeile18"},
    {"FEKAP1", "T200.3 + K810000000 + K815000000 + K820000000",
     "zeile19 + zeile20 + zeile21 + zeile25Kapitalertragsteuer + zeile26Solidaritaetszuschlag + zeile27Kirchensteuer"},
    {"FEKAP1", "T900.2 + K283050000", "zeile25Kapitalertragsteuer"},
    {"FEKAP1", "T900.3 + K283100000", "zeile27Kirchensteuer"},
    {"FEKAP1", "T900.4 + K283150000", "zeile26Solidaritaetszuschlag"},
    {"FEKAP1", "T900.5 + K284050000", "zivQuellensteuer"},
    // FEAUS 1, the first source: its ten lines.
    {"FEAUS11", "K260600100", "zeile9"},
    {"FEAUS11", "K260600200", "zeile10"},
    {"FEAUS11", "K260600300", "zeile11"},
    {"FEAUS11", "K260600400", "zeile12"},
    {"FEAUS11", "K260600500", "zeile13"},
    {"FEAUS11", "K260600600", "zeile14"},
    {"FEAUS11", "K260600700", "zeile15"},
    {"FEAUS11", "K260600800", "zeile16"},
    {"FEAUS11", "K260600900", "zeile17"},
    {"FEAUS11", "K260601000", "zeile18"},
    // FEAUS 2, the first state: the lines under § 2a (1).
    {"FEAUS21", "K675600600", "posLaufendeEinkuenfteP2a"},
    {"FEAUS21", "K675600700", "posAusserordentlicheEinkuenfteP2a"},
    {"FEAUS21", "K675600800", "negEinkuenfteP2a"},
};

/// Items of which the rules give some partner no part, so that the
/// partners' sum stays below the item: the example, the code and what
/// reaches no partner.
struct Verfall {
    const char* beispiel;
    double code;
    const char* differenz;
};
const Verfall kVerfall[] = {
    // The company's part of the § 10f deduction of 4,500.00 lapses: the
    // persons take 4,500.00 × 0.49917808 = 2,246.30 and 4,500.00 × 0.4 =
    // 1,800.00, and 4,500.00 − 4,046.30 = 453.70 reach no partner.
    {"vermietung-gbr", 1155150000, "453.70"},
};

QString verfall(const QString& beispiel, double code)
{
    for (const Verfall& v : kVerfall)
        if (beispiel == QLatin1String(v.beispiel) && code == v.code)
            return QLatin1String(v.differenz);
    return QStringLiteral("0.00");
}

double betrag(const QJsonValue& v) { return v.isString() ? v.toString().toDouble() : v.toDouble(); }

/// A sum of terms, each read by `wert`.
double summe(const char* ausdruck, const std::function<double(const QString&)>& wert)
{
    double s = 0.0;
    double vorzeichen = 1.0;
    for (const QString& t : QString::fromLatin1(ausdruck).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (t == QLatin1String("+") || t == QLatin1String("-")) {
            vorzeichen = t == QLatin1String("+") ? 1.0 : -1.0;
            continue;
        }
        const int stern = t.indexOf(QLatin1Char('*'));
        const double faktor = stern < 0 ? 1.0 : t.left(stern).toDouble();
        s += vorzeichen * faktor * wert(stern < 0 ? t : t.mid(stern + 1));
    }
    return s;
}

/// A partner's term of `calc`: its part of an item, or its amount in a
/// column of a result table.
double calcWert(const QJsonObject& partner, const QString& term)
{
    if (term.startsWith(QLatin1Char('K'))) {
        const double code = term.mid(1).toDouble();
        for (const QJsonValue& e : partner.value(QStringLiteral("einkuenfte")).toArray())
            if (e.toObject().value(QStringLiteral("code")).toDouble() == code)
                return betrag(e.toObject().value(QStringLiteral("betrag")));
        return 0.0;
    }
    const QStringList t = term.mid(1).split(QLatin1Char('.'));
    for (const QJsonValue& e : partner.value(QStringLiteral("ergebnisse")).toArray())
        if (e.toObject().value(QStringLiteral("variante")).toInt() == t.value(0).toInt())
            return betrag(e.toObject()
                              .value(QStringLiteral("spalten"))
                              .toArray()
                              .at(t.value(1).toInt() - 2)
                              .toObject()
                              .value(QStringLiteral("betrag")));
    return 0.0;
}

/// A field of a partner's column on a page, an element by "name/index".
double seitenWert(const QJsonObject& spalte, const QString& feld)
{
    const QStringList teile = feld.split(QLatin1Char('/'));
    QJsonValue v = spalte.value(teile.at(0));
    if (teile.size() > 1)
        v = v.toObject().value(teile.at(1));
    return betrag(v);
}

} // namespace

// Every bundled example: each partner's figures of `calc --json` are that
// partner's lines on the pages of its kinds, and every item and every
// income form reached the partners in full, but for what a rule gives no
// partner.
TEST(Calc, AgreesWithThePagesOfEveryBundledExample)
{
    const QDir beispiele(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples"));
    const QStringList dateien = beispiele.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(dateien.isEmpty());
    for (const QString& datei : dateien) {
        const QString beispiel = QFileInfo(datei).completeBaseName();
        SCOPED_TRACE(qPrintable(beispiel));
        QTemporaryDir dir;
        const QString fall = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_TRUE(QFile::copy(beispiele.filePath(datei), fall));
        QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
        const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QString seiten = dir.filePath(QStringLiteral("seiten"));
        const Lauf f = gefhost({QStringLiteral("forms"), fall, seiten});
        ASSERT_EQ(f.rc, 0) << qPrintable(f.err);

        // The sums of every item and of every income form hold, but where a
        // rule gives some partner no part.
        for (const QJsonValue& e : o.value(QStringLiteral("einkuenfte")).toArray())
            EXPECT_EQ(e.toObject().value(QStringLiteral("differenz")).toString(),
                      verfall(beispiel, e.toObject().value(QStringLiteral("code")).toDouble()))
                << e.toObject().value(QStringLiteral("code")).toDouble();
        for (const QJsonValue& e : o.value(QStringLiteral("formen")).toArray())
            EXPECT_EQ(e.toObject().value(QStringLiteral("differenz")).toString(), QStringLiteral("0.00"))
                << qPrintable(e.toObject().value(QStringLiteral("art")).toString());

        QHash<int, QJsonObject> partner;
        for (const QJsonValue& b : o.value(QStringLiteral("beteiligte")).toArray())
            partner.insert(b.toObject().value(QStringLiteral("laufendeNummer")).toInt(), b.toObject());
        const QJsonArray index = QJsonDocument::fromJson(readAll(seiten + QStringLiteral("/index.json")))
                                     .object()
                                     .value(QStringLiteral("pages"))
                                     .toArray();
        QSet<QString> quellen;
        int verglichen = 0;
        for (const QJsonValue& iv : index) {
            const QString zugriff = iv.toObject().value(QStringLiteral("accessor")).toString();
            const QJsonObject seite =
                QJsonDocument::fromJson(readAll(seiten + QLatin1Char('/') +
                                                iv.toObject().value(QStringLiteral("file")).toString()))
                    .object();
            if (zugriff == QLatin1String("FEAUS11"))
                quellen.insert(seite.value(QStringLiteral("sourceObject")).toString());
            const QJsonObject spalten = seite.value(QStringLiteral("fields"))
                                            .toObject()
                                            .value(QStringLiteral("Beteiligtenspalte"))
                                            .toObject();
            for (auto s = spalten.begin(); s != spalten.end(); ++s) {
                const QJsonObject spalte = s.value().toObject();
                const int nummer = spalte.value(QStringLiteral("laufendeNummer")).toInt();
                if (s.key() == QLatin1String("0") || nummer == 0)
                    continue;
                ASSERT_TRUE(partner.contains(nummer)) << nummer;
                for (const Abgleich& a : kAbgleiche) {
                    if (zugriff != QLatin1String(a.seite))
                        continue;
                    const double ist = summe(a.calc, [&](const QString& t) { return calcWert(partner[nummer], t); });
                    const double soll = summe(a.zeilen, [&](const QString& t) { return seitenWert(spalte, t); });
                    ++verglichen;
                    EXPECT_TRUE(qAbs(ist - soll) < 0.006)
                        << zugriff.toStdString() << " partner " << nummer << ": calc " << a.calc << " = " << ist
                        << ", page " << a.zeilen << " = " << soll;
                }
            }
        }
        EXPECT_GT(verglichen, 0) << "no page of the example was compared";
        EXPECT_LE(quellen.size(), 1) << "the rows of FEAUS 1 name the first source's codes only";
    }
}

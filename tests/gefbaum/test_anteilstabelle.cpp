// The share table: fixed rows keep their amounts, the rest is divided by
// weight with the rounding carried from row to row, and the last weighted
// row takes what is left.

#include "testhilfe.h"
#include "anteilstabelle.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
struct Reihe {
    int fest;
    const char* festbetrag;
    double gewicht;
};

void fuelle(Anteilstabelle& t, const std::vector<Reihe>& reihen)
{
    for (const Reihe& r : reihen) {
        const int z = t.getNumRows();
        t.appendZeilen(1);
        t.data(z, Anteilstabelle::NUMMER).setUInt(unsigned(z + 1));
        t.data(z, Anteilstabelle::NAME).setString(QStringLiteral("Beteiligter %1").arg(z + 1));
        t.data(z, Anteilstabelle::FEST).setInt(r.fest);
        t.data(z, Anteilstabelle::FESTBETRAG).setEuro(eur(r.festbetrag));
        t.data(z, Anteilstabelle::GEWICHT).setDouble(r.gewicht);
    }
}

QStringList wiederhole(int n, const char* text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromLatin1(text);
    return out;
}

QStringList spalte(const Anteilstabelle& t, int col)
{
    QStringList out;
    for (int z = 0; z < t.getNumRows(); ++z)
        out << t.data(z, col).toEuro().toString();
    return out;
}
} // namespace

TEST(Anteilstabelle, ColumnsAndStartingValues)
{
    Anteilstabelle t;
    EXPECT_EQ(t.columnTypes(), QStringLiteral("uSeied"));
    EXPECT_EQ(t.nachkommastellen, 2);
    EXPECT_EQ(t.rundungsart, 0);
    EXPECT_EQ(t.getAnzahlFest(), 0);
    EXPECT_TRUE(t.summe.isZero());
    Zeile z(t.columnTypes());
    EXPECT_EQ(t.calcRow(z, 0), 1);
}

TEST(Anteilstabelle, DividesTheRestWithTheCarry)
{
    struct Fall {
        const char* name;
        const char* summe;
        int stellen;
        int art;
        std::vector<Reihe> reihen;
        QStringList ergebnis;
        QStringList festbetraege;
        int anzahlFest;
    };
    const std::vector<Reihe> drei = {{0, "0", 1}, {0, "0", 1}, {0, "0", 1}};
    const QStringList nullen3 = {"0.00", "0.00", "0.00"};
    const Fall faelle[] = {
        {"thirds", "100.00", 2, 0, drei, {"33.33", "33.33", "33.34"}, nullen3, 0},
        {"sevenths: the carry reaches a cent at the fourth row",
         "1.00",
         2,
         0,
         std::vector<Reihe>(7, {0, "0", 2.5}),
         {"0.14", "0.14", "0.14", "0.15", "0.14", "0.14", "0.15"},
         wiederhole(7, "0.00"),
         0},
        {"a fixed row keeps its amount",
         "100.00",
         2,
         0,
         {{1, "30.00", 5}, {0, "0", 1}, {0, "0", 1}},
         {"0.00", "35.00", "35.00"},
         {"30.00", "0.00", "0.00"},
         1},
        {"a weighted row loses its old fixed amount",
         "10.00",
         2,
         0,
         {{0, "7.00", 1}, {0, "0", 1}},
         {"5.00", "5.00"},
         {"0.00", "0.00"},
         0},
        {"no weights: the last weighted row takes all", "90.00", 2, 0, {{0, "0", 0}, {0, "0", 0}, {0, "0", 0}},
         {"0.00", "0.00", "90.00"}, nullen3, 0},
        {"every row fixed: the rest goes nowhere",
         "100.00",
         2,
         0,
         {{1, "10.00", 1}, {1, "20.00", 1}},
         {"0.00", "0.00"},
         {"10.00", "20.00"},
         2},
        {"a negative total carries downwards", "-100.00", 2, 0, drei, {"-33.33", "-33.33", "-33.34"}, nullen3, 0},
        {"whole euros", "10.00", 0, 0, drei, {"3.00", "3.00", "4.00"}, nullen3, 0},
        {"rounding down", "1.00", 2, 1, drei, {"0.33", "0.33", "0.34"}, nullen3, 0},
        {"rounding up", "1.00", 2, 2, drei, {"0.34", "0.33", "0.33"}, nullen3, 0},
        {"weights in proportion", "100.00", 2, 0, {{0, "0", 25}, {0, "0", 75}}, {"25.00", "75.00"},
         {"0.00", "0.00"}, 0},
        // The shares of the KG example, whose binary sum is 0.9999999999999999:
        // 5,021.06 × 0.46399217 = 2,329.7325251002 → 2,329.73 (carry
        // 0.0025251002); × 0.30932811 = 1,553.1549999966 → 1,553.15 (carry
        // 0.0075250968; rounded first to 10^-8 it would be 1,553.155 and
        // 1,553.16); × 0.08264840 = 414.9825753040 → 414.98, the carry reaches
        // 0.0100254976 and the cent goes here: 414.99; the last the rest,
        // 5,021.06 − 4,297.87 = 723.19.
        {"exact shares, rounded once",
         "5021.06",
         2,
         0,
         {{0, "0", 0.46399217}, {0, "0", 0.30932811}, {0, "0", 0.08264840}, {0, "0", 0.14403132}},
         {"2329.73", "1553.15", "414.99", "723.19"},
         wiederhole(4, "0.00"),
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Anteilstabelle t;
        fuelle(t, f.reihen);
        t.setSumme(eur(f.summe));
        t.setRundung(f.stellen, f.art);
        EXPECT_EQ(t.Rechnung(), 0);
        EXPECT_EQ(spalte(t, Anteilstabelle::ERGEBNIS), f.ergebnis);
        EXPECT_EQ(spalte(t, Anteilstabelle::FESTBETRAG), f.festbetraege);
        EXPECT_EQ(t.getAnzahlFest(), f.anzahlFest);
        if (f.anzahlFest == 0) {
            EXPECT_EQ(t.getSum(Anteilstabelle::ERGEBNIS), eur(f.summe)) << "the rows add up to the total";
        }
        EXPECT_EQ(t.data(0, Anteilstabelle::NUMMER).toUInt(), 1u) << "number, name and weight stay";
        EXPECT_EQ(t.data(0, Anteilstabelle::GEWICHT).toDouble(), f.reihen.front().gewicht);
    }
}

TEST(Anteilstabelle, AnEmptyTableIsLeftAlone)
{
    Anteilstabelle t;
    t.setSumme(eur("100.00"));
    EXPECT_EQ(t.Rechnung(), 1);
    EXPECT_EQ(t.getAnzahlFest(), 0);
    // Blank rows only: nothing is filled either.
    t.appendZeilen(2);
    EXPECT_EQ(t.Rechnung(), 1);
    EXPECT_TRUE(t.isEmpty());

    // The count of fixed rows is the last calculation's.
    fuelle(t, {{1, "5.00", 1}});
    t.Clear(true);
    fuelle(t, {{1, "5.00", 1}, {0, "0", 1}});
    EXPECT_EQ(t.Rechnung(), 0);
    EXPECT_EQ(t.getAnzahlFest(), 1);
    t.Clear(true);
    EXPECT_EQ(t.Rechnung(), 1);
    EXPECT_EQ(t.getAnzahlFest(), 0);
}

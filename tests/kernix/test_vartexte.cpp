#include "vartexte.h"

#include "datentyp.h"
#include "datum.h"
#include "euro.h"

#include <gtest/gtest.h>

// A class's texts are found by its name and the variable's base name; an
// unregistered variable is shown by a readable form of its name.
TEST(VariablenTexte, LabelsAndChoicesOfAClassWithTheNameAsFallback)
{
    static const VariablenTexte texte(QStringLiteral("TextTest_"),
                                      {{QStringLiteral("tt1_Art"), QStringLiteral("Aufteilungsart"),
                                        {{100, QStringLiteral("gleiche Anteile")}, {102, QStringLiteral("Prozentsätze")}}}});
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art[4]")), QStringLiteral("Aufteilungsart"));
    EXPECT_TRUE(VariablenTexte::hatLabel(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art")));
    EXPECT_EQ(VariablenTexte::auswahlText(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art"), 102),
              QStringLiteral("Prozentsätze"));
    EXPECT_TRUE(VariablenTexte::auswahlText(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art"), 101).isEmpty());
    EXPECT_EQ(VariablenTexte::auswahl(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art")).size(), 2);
    // A second registration with a label only keeps the choices.
    static const VariablenTexte nurLabel(QStringLiteral("TextTest_"), {{QStringLiteral("tt1_Art"), QStringLiteral("Schlüssel"), {}}});
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art")), QStringLiteral("Schlüssel"));
    EXPECT_EQ(VariablenTexte::auswahl(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art")).size(), 2);
    // The group of a field, kept by a later registration without one.
    static const VariablenTexte mitGruppe(QStringLiteral("TextTest_"),
                                          {{QStringLiteral("tt1_Art"), QString(), {}, QStringLiteral("Verteilung")}});
    static const VariablenTexte ohneGruppe(QStringLiteral("TextTest_"), {{QStringLiteral("tt1_Art"), QStringLiteral("Art"), {}}});
    EXPECT_EQ(VariablenTexte::gruppe(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art[2]")), QStringLiteral("Verteilung"));
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Art")), QStringLiteral("Art"));
    EXPECT_TRUE(VariablenTexte::gruppe(QStringLiteral("TextTest_"), QStringLiteral("tt1_Anderes")).isEmpty());

    // Array elements registered by their index keep their own labels and
    // share their array's group; an element without a text of its own
    // takes its array's.
    static const VariablenTexte elemente(
        QStringLiteral("TextTest_"),
        {{QStringLiteral("tt1_Ptr"), QStringLiteral("Tabelle"), {}, QStringLiteral("Verteilungen")},
         {QStringLiteral("tt1_Ptr[0]"), QStringLiteral("Laufende Einkünfte"), {}},
         {QStringLiteral("tt1_Ptr[1]"), QStringLiteral("Außerordentliche Einkünfte"), {}}});
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Ptr[0]")),
              QStringLiteral("Laufende Einkünfte"));
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Ptr[1]")),
              QStringLiteral("Außerordentliche Einkünfte"));
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QStringLiteral("tt1_Ptr[2]")), QStringLiteral("Tabelle"));
    EXPECT_EQ(VariablenTexte::gruppe(QStringLiteral("TextTest_"), QStringLiteral("tt1_Ptr[1]")),
              QStringLiteral("Verteilungen"));

    struct Fall { const char* name; const char* lesbar; };
    for (const Fall& f : {Fall{"gef4b_Eintrittsdatum", "Eintrittsdatum"}, Fall{"gef60_art[3]", "Art"},
                          Fall{"gef4a_is_Aktiv", "Is Aktiv"}, Fall{"Berechneter_Anteil", "Berechneter Anteil"},
                          Fall{"gefkv3a_Verluste_kB", "Verluste kB"}})
        EXPECT_EQ(VariablenTexte::label(QStringLiteral("TextTest_"), QString::fromLatin1(f.name)),
                  QString::fromUtf8(f.lesbar)) << f.name;
}

// The texts of a kind ("Klasse_/VV") go before those of the class, which
// fill in what they leave out.
TEST(VariablenTexte, TheTextsOfAKindGoBeforeTheClasssOwn)
{
    static const VariablenTexte klasse(QStringLiteral("ArtTest_"),
                                       {{QStringLiteral("at_Tabelle"), QStringLiteral("Sonderbetriebsausgaben"), {},
                                         QStringLiteral("Tabellen")},
                                        {QStringLiteral("at_Nr"), QStringLiteral("Nr."), {}}});
    static const VariablenTexte art(QStringLiteral("ArtTest_/VV"),
                                    {{QStringLiteral("at_Tabelle"), QStringLiteral("Sonderwerbungskosten"), {}}});
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("ArtTest_/VV"), QStringLiteral("at_Tabelle")),
              QStringLiteral("Sonderwerbungskosten"));
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("ArtTest_"), QStringLiteral("at_Tabelle")),
              QStringLiteral("Sonderbetriebsausgaben"));
    EXPECT_EQ(VariablenTexte::label(QStringLiteral("ArtTest_/VV"), QStringLiteral("at_Nr")), QStringLiteral("Nr."));
    EXPECT_EQ(VariablenTexte::gruppe(QStringLiteral("ArtTest_/VV"), QStringLiteral("at_Tabelle")), QStringLiteral("Tabellen"));
    EXPECT_TRUE(VariablenTexte::hatLabel(QStringLiteral("ArtTest_/LF"), QStringLiteral("at_Nr")));
}

// A range refuses what lies outside it, its bounds included in it, and
// names the field and the range; an empty value is always taken.
TEST(VariablenTexte, ARangeTakesItsBoundsAndRefusesWhatLiesOutside)
{
    VariablenText prozent{QStringLiteral("bt_Prozent"), QStringLiteral("Anteil in %"), {}};
    prozent.bereich = {QStringLiteral("0"), QStringLiteral("100")};
    VariablenText datum{QStringLiteral("bt_Datum"), QStringLiteral("Datum"), {}};
    datum.bereich = {QStringLiteral("01.01.1900"), QStringLiteral("31.12.2015")};
    VariablenText nummer{QStringLiteral("bt_Nummer"), QStringLiteral("Nummer"), {}};
    nummer.bereich = {QStringLiteral("1"), QStringLiteral("7")};
    VariablenText betrag{QStringLiteral("bt_Betrag"), QStringLiteral("Betrag"), {}};
    betrag.bereich = {QStringLiteral("0"), QString()};
    static const VariablenTexte texte(QStringLiteral("BereichTest_"), {prozent, datum, nummer, betrag});
    const auto fehler = [](const char* variable, const DatenTyp& wert) {
        return VariablenTexte::bereichsFehler(QStringLiteral("BereichTest_"), QLatin1String(variable), wert);
    };
    const auto tag = [](int t, int m, int j) { return DatenTyp::ofDate(DateHelper::fromDMYtoDate(t, m, j)); };
    EXPECT_TRUE(fehler("bt_Prozent", DatenTyp::ofDouble(100.0)).isEmpty());
    EXPECT_TRUE(fehler("bt_Prozent", DatenTyp::ofDouble(0.0)).isEmpty());
    EXPECT_EQ(fehler("bt_Prozent", DatenTyp::ofDouble(100.5)),
              QStringLiteral("„100,5“ liegt nicht im Bereich, den das Feld „Anteil in %“ nimmt: von 0 bis 100."));
    EXPECT_FALSE(fehler("bt_Prozent", DatenTyp::ofDouble(-1.0)).isEmpty());
    EXPECT_TRUE(fehler("bt_Datum", tag(1, 1, 1900)).isEmpty());
    EXPECT_TRUE(fehler("bt_Datum", tag(31, 12, 2015)).isEmpty());
    EXPECT_TRUE(fehler("bt_Datum", DatenTyp::ofDate(zDate())).isEmpty());
    EXPECT_FALSE(fehler("bt_Datum", tag(31, 12, 1899)).isEmpty());
    EXPECT_FALSE(fehler("bt_Datum", tag(1, 1, 2016)).isEmpty());
    EXPECT_TRUE(fehler("bt_Nummer", DatenTyp::ofString(QStringLiteral("7"))).isEmpty());
    EXPECT_TRUE(fehler("bt_Nummer", DatenTyp::ofString(QString())).isEmpty());
    EXPECT_TRUE(fehler("bt_Nummer", DatenTyp::ofString(QStringLiteral("8"))).endsWith(QStringLiteral("eine ganze Zahl von 1 bis 7.")));
    EXPECT_FALSE(fehler("bt_Nummer", DatenTyp::ofString(QStringLiteral("zwei"))).isEmpty());
    EXPECT_TRUE(fehler("bt_Betrag", DatenTyp::ofEuro(EuroType::fromUnits(1))).isEmpty());
    EXPECT_TRUE(fehler("bt_Betrag", DatenTyp::ofEuro(EuroType::fromUnits(-1))).endsWith(QStringLiteral("nimmt: ab 0.")));
    EXPECT_TRUE(fehler("bt_Unbekannt", DatenTyp::ofInt(5)).isEmpty());
}

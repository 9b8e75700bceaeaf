#include "vartexte.h"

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

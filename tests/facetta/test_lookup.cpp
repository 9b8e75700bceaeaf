// Lookups and text helpers of the host: tax numbers of every federal state,
// tax offices, states of the world, postcodes, street and name texts.

#include "lookup.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct StnrFall {
    int land;
    const char* gedruckt;   // the state's own layout
    const char* elster;     // 13-digit form
    const char* muster;     // input pattern
};

// One public example number per federal state, in the state's layout.
const StnrFall kStnrFaelle[] = {
    {1, "010/815/08182", "1010081508182", "999/999/99999"},        // Saarland
    {2, "21/815/08150", "1121081508150", "99/999/99999"},         // Berlin
    {3, "29 815 08158", "2129081508158", "99' '999' '99999"},      // Schleswig-Holstein
    {4, "02/815/08156", "2202081508156", "99/999/99999"},          // Hamburg
    {5, "24/815/08151", "2324081508151", "99/999/99999"},         // Niedersachsen
    {6, "75 815 08152", "2475081508152", "99' '999' '99999"},      // Bremen
    {7, "013 815 08153", "2613081508153", "999' '999' '99999"},    // Hessen
    {8, "22/815/0815/4", "2722081508154", "99/999/9999/9"},         // Rheinland-Pfalz
    {9, "93815/08152", "2893081508152", "99999/99999"},            // Baden-Württemberg
    {10, "048/815/08155", "3048081508155", "999/999/99999"},       // Brandenburg
    {11, "101/815/08154", "3101081508154", "999/999/99999"},       // Sachsen-Anhalt
    {12, "201/123/12340", "3201012312340", "999/999/99999"},       // Sachsen
    {13, "079/815/08151", "4079081508151", "999/999/99999"},       // Mecklenburg-Vorpommern
    {14, "151/815/08156", "4151081508156", "999/999/99999"},       // Thüringen
    {15, "133/8150/8159", "5133081508159", "999/9999/9999"},      // Nordrhein-Westfalen
    {16, "181/815/08155", "9181081508155", "999/999/99999"},       // Bayern
};

QString mitPruefziffer(const QString& nr, int ziffer)
{
    QString s = nr;
    s[s.size() - 1] = QChar('0' + ziffer);
    return s;
}

} // namespace

TEST(LookupSteuernummer, EveryStateConvertsBothWaysAndChecks)
{
    for (const StnrFall& f : kStnrFaelle) {
        SCOPED_TRACE(f.gedruckt);
        const QString gedruckt = QString::fromUtf8(f.gedruckt);
        const QString elster = QString::fromLatin1(f.elster);
        EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster(gedruckt, 0, 0, 0, f.land, 1), elster);
        EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster(gedruckt, 0, 0, 0, f.land, 2), elster);
        EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR(elster, f.land), gedruckt);
        EXPECT_EQ(NOX_Steuernummer::FormatiereSteuerNummer(elster, 5), gedruckt);
        EXPECT_EQ(NOX_Steuernummer::getFormatter(f.land, 0, gedruckt), QString::fromLatin1(f.muster));
        EXPECT_EQ(NOX_Steuernummer::checkSteuernummer(elster), NOX_Steuernummer::STNR_GUELTIG);

        // Every other check digit is refused.
        const int richtig = elster.right(1).toInt();
        for (int z = 0; z <= 9; ++z) {
            if (z == richtig)
                continue;
            EXPECT_EQ(NOX_Steuernummer::checkSteuernummer(mitPruefziffer(elster, z)),
                      NOX_Steuernummer::STNR_PRUEFZIFFER)
                << "check digit " << z;
        }
    }
}

TEST(LookupSteuernummer, CheckCodes)
{
    struct Fall {
        const char* nr;
        int code;
    };
    const Fall faelle[] = {
        {"", NOX_Steuernummer::STNR_LEER},
        {"   ", NOX_Steuernummer::STNR_LEER},
        {"9181O81508155", NOX_Steuernummer::STNR_ZEICHEN},
        {"918108150815", NOX_Steuernummer::STNR_LAENGE},
        {"91810815081550", NOX_Steuernummer::STNR_LAENGE},
        {"9181181508155", NOX_Steuernummer::STNR_KEINE_NULL},
        {"2581081508155", NOX_Steuernummer::STNR_KEIN_LAND},   // no state has offices 25xx
        {"0181081508155", NOX_Steuernummer::STNR_KEIN_LAND},
        {"9181 0 815 0815 5", NOX_Steuernummer::STNR_GUELTIG}, // separators are ignored
        {"9/181/0/815/08155", NOX_Steuernummer::STNR_GUELTIG},
        // Berlin's two weight sets, chosen by office and district, and the
        // Nordrhein-Westfalen remainder that fits no digit.
        // Office 1115 takes weights B in every district: digits 1,5 | 815 0815
        // by 2,9 | 8,7,6,5,4,3,2 make 2+45+64+7+30+0+32+3+10 = 193, 193 mod 11
        // = 6, check digit 11 − 6 = 5; weights A would give 132 mod 11 = 0 → 0.
        {"1115081508155", NOX_Steuernummer::STNR_GUELTIG},
        {"1115081508150", NOX_Steuernummer::STNR_PRUEFZIFFER},
        // Office 1121, district 300 (201–693: weights B): 4+9+24+0+0+0+32+3+10
        // = 82, 82 mod 11 = 5 → 6; weights A: 21+0+0+0+32+3+10 = 66 → 0.
        {"1121030008156", NOX_Steuernummer::STNR_GUELTIG},
        {"1121030008150", NOX_Steuernummer::STNR_PRUEFZIFFER},
        // The same office, district 815 (weights A): the public example.
        {"1121081508150", NOX_Steuernummer::STNR_GUELTIG},
        // Nordrhein-Westfalen 133/8150/816x: 3+6+3 | 56+6+25+0+24+2+6 = 131,
        // remainder 10: no check digit fits.
        {"5133081508160", NOX_Steuernummer::STNR_PRUEFZIFFER},
        {"5133081508161", NOX_Steuernummer::STNR_PRUEFZIFFER},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NOX_Steuernummer::checkSteuernummer(QString::fromLatin1(f.nr)), f.code) << f.nr;
}

TEST(LookupSteuernummer, ConversionEdgeCases)
{
    // An input already in the 13-digit form stays as it is.
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("9181 0815 08155", 0, 0, 0, 16, 1), "9181081508155");
    // Only district, distinguishing number and check digit: the office comes from the caller.
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("815/08155", 0, 9181, 0, 16, 2), "9181081508155");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("815/08155", 0, 0, 9181, 16, 2), "9181081508155");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("815/08155", 0, 0, 0, 16, 2), "");
    // Hessen's leading 0 may be left out.
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("13 815 08153", 0, 0, 0, 7, 1), "2613081508153");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("113 815 08153", 0, 0, 0, 7, 1), "");

    // Not convertible: no federal state, other characters, wrong length, another form.
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("181/815/08155", 0, 0, 0, 17, 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("181/815/08155", 0, 0, 0, 0, 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("181/815/0815a", 0, 0, 0, 16, 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("181/815/0815", 0, 0, 0, 16, 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("21/815/08150", 0, 0, 0, 16, 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("181/815/08155", 0, 0, 0, 16, 3), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertSTNRToElster("", 0, 0, 0, 16, 1), "");

    // Back: the number must be one of that state, or of a state with the same layout.
    EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR("9181081508155", 1), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR("1121081508150", 1), "");   // Berlin's, not Saarland's
    EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR("3201012312340", 10), "201/123/12340");
    EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR("9181181508155", 16), "");
    EXPECT_EQ(NOX_Steuernummer::ConvertElsterToSTNR("9181081508155", 17), "181/815/08155");

    EXPECT_EQ(NOX_Steuernummer::getFormatter(17, 0, ""), "X(15)");
    EXPECT_EQ(NOX_Steuernummer::getFormatter(0, 0, ""), "X(15)");
    EXPECT_EQ(NOX_Steuernummer::FormatiereSteuerNummer("12/345/678"), "12/345/678");
    EXPECT_EQ(NOX_Steuernummer::FormatiereSteuerNummer("9181081508155", 1), "9181081508155");
}

TEST(LookupFinanzamt, OfficesByStateNumberAndName)
{
    const Finanzamtliste liste(0);

    // Every office belongs to the state of its number, and every state has offices.
    QSet<int> nummern;
    for (int land = 1; land <= 16; ++land) {
        rsStringList aemter;
        EXPECT_EQ(liste.GetFinanzamt(aemter, "", land, 0), 0);
        EXPECT_FALSE(aemter.isEmpty()) << land;
        for (const QString& name : aemter) {
            const int nr = liste.GetFinanzamt(name, land);
            ASSERT_NE(nr, 0) << name.toStdString();
            Finanzamt amt;
            ASSERT_TRUE(liste.GetAdresse(nr, amt));
            EXPECT_EQ(amt.state, land);
            EXPECT_EQ(amt.name, name);
            nummern.insert(nr);
        }
    }
    EXPECT_EQ(nummern.size(), liste.getFinanzamtListeAsWhisperList(16, 0).size());

    Finanzamt amt;
    ASSERT_TRUE(liste.GetAdresse(9181, amt));
    EXPECT_EQ(amt.number, 9181);
    EXPECT_EQ(amt.state, 16);
    EXPECT_EQ(liste.GetFinanzamt(" 9181 ", 16), 9181);

    // Unknown: a number outside the list, a name of another state, an unknown name, no state.
    Finanzamt unveraendert;
    unveraendert.number = 42;
    EXPECT_FALSE(liste.GetAdresse(2500, unveraendert));
    EXPECT_FALSE(liste.GetAdresse(0, unveraendert));
    EXPECT_EQ(unveraendert.number, 42);
    EXPECT_EQ(liste.GetFinanzamt("9181", 1), 0);
    EXPECT_EQ(liste.GetFinanzamt("Finanzamt Nirgendwo", 16), 0);
    rsStringList aemter(QStringList{"bleibt"});
    EXPECT_EQ(liste.GetFinanzamt(aemter, "Finanzamt Nirgendwo", 16, 0), 0);
    EXPECT_EQ(aemter, QStringList{"bleibt"});
    EXPECT_EQ(liste.GetFinanzamt(aemter, "", 17, 0), 0);
    EXPECT_TRUE(aemter.isEmpty());
}

TEST(LookupStaaten, ForeignStatesAndCodes)
{
    const rsStringList staaten = rsStaatInfoList::GetStaatenListe(rsStaatInfoList::ART_STAATEN);
    ASSERT_GT(staaten.size(), 200);
    EXPECT_EQ(staaten.first(), QString::fromUtf8("Bitte auswählen..."));
    EXPECT_FALSE(staaten.contains("Deutschland"));
    EXPECT_TRUE(staaten.contains(QString::fromUtf8("Österreich")));
    EXPECT_EQ(rsStaatInfoList::GetStaatenListe(1), staaten);
    EXPECT_TRUE(rsStaatInfoList::GetStaatenListe(3).isEmpty());

    const auto ausland = rsStaatInfoList::GetStaatenkuerzelList(false);
    const auto alle = rsStaatInfoList::GetStaatenkuerzelList(true);
    EXPECT_EQ(alle.size(), ausland.size() + 1);
    EXPECT_TRUE(alle.contains(qMakePair(QStringLiteral("Deutschland"), 276)));
    EXPECT_FALSE(ausland.contains(qMakePair(QStringLiteral("Deutschland"), 276)));
    EXPECT_TRUE(ausland.contains(qMakePair(QStringLiteral("Frankreich"), 250)));
    EXPECT_TRUE(ausland.contains(qMakePair(QString::fromUtf8("Österreich"), 40)));

    // The names of the choice list are those of the code list, in the same
    // order, sorted as in a dictionary (umlauts with their base letter).
    QSet<int> codes;
    for (int i = 0; i < ausland.size(); ++i) {
        EXPECT_EQ(staaten.at(i + 1), ausland.at(i).first);
        codes.insert(ausland.at(i).second);
    }
    EXPECT_EQ(codes.size(), ausland.size());
    EXPECT_LT(staaten.indexOf(QString::fromUtf8("Ägypten")), staaten.indexOf("Albanien"));
    EXPECT_LT(staaten.indexOf("Oman"), staaten.indexOf(QString::fromUtf8("Österreich")));
    EXPECT_LT(staaten.indexOf(QString::fromUtf8("Österreich")), staaten.indexOf("Pakistan"));
}

TEST(LookupStaaten, CurrentNames)
{
    EXPECT_EQ(rsStaatInfoList::GetLandNameNeu("Swasiland"), "Eswatini");
    EXPECT_EQ(rsStaatInfoList::GetLandNameNeu(QString::fromUtf8("Weißrussland")), "Belarus");
    EXPECT_EQ(rsStaatInfoList::GetLandNameNeu("Frankreich"), "Frankreich");
    EXPECT_EQ(rsStaatInfoList::GetLandNameNeu(" Atlantis "), " Atlantis ");
    EXPECT_EQ(rsStaatInfoList::GetLandNameNeu(""), "");

    // Every current name given for a former one is a listed state.
    const auto alle = rsStaatInfoList::GetStaatenkuerzelList(true);
    QSet<QString> namen;
    for (const auto& p : alle)
        namen.insert(p.first);
    for (const char* alt : {"Birma", "Zaire", "Elfenbeinküste", "Mazedonien", "Tschechische Republik",
                            "Russische Föderation", "Moldawien", "Großbritannien", "Nordkorea", "Südkorea"}) {
        const QString neu = rsStaatInfoList::GetLandNameNeu(QString::fromUtf8(alt));
        EXPECT_NE(neu, QString::fromUtf8(alt));
        EXPECT_TRUE(namen.contains(neu)) << neu.toStdString();
    }
}

TEST(LookupStaaten, FederalStatesInNumberOrder)
{
    const auto laender = rsStaatInfoList::GetBundeslandList();
    ASSERT_EQ(laender.size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(laender.at(i).second, i + 1);
    EXPECT_EQ(laender.at(0).first, "Saarland");
    EXPECT_EQ(laender.at(8).first, QString::fromUtf8("Baden-Württemberg"));
    EXPECT_EQ(laender.at(14).first, "Nordrhein-Westfalen");
    EXPECT_EQ(laender.at(15).first, "Bayern");
}

TEST(LookupPostleitzahl, UnknownPostcodesAnswerNothing)
{
    int amt = 4711;
    QString ort = "Musterstadt";
    EXPECT_EQ(fillOrtWithPlz("80331", amt, ort, nullptr, "", nullptr), 17);
    EXPECT_EQ(amt, 4711);
    EXPECT_EQ(ort, "Musterstadt");
    EXPECT_EQ(getFinanzamtsnummerFromPLZUndOrt(80331, "München"), 0);
    EXPECT_EQ(GetOrtFromPostleitzahl("80331"), "");
    EXPECT_TRUE(GetOrtWhisperList("80331").isEmpty());
    QString land = "DE";
    EXPECT_EQ(GetOrtUndLandFromPostleitzahl("80331", ort, land), 17);
}

TEST(LookupText, StreetSplitAndMerge)
{
    struct Fall {
        const char* voll;
        const char* strasse;
        const char* nummer;
        const char* zusatz;
        const char* rest;
        const char* zusammen;   // merged again
    };
    const Fall faelle[] = {
        {"Hauptstraße 12a", "Hauptstraße", "12", "a", "", "Hauptstraße 12a"},
        {"Straße des 17. Juni 5", "Straße des 17. Juni", "5", "", "", "Straße des 17. Juni 5"},
        {"  Am   Markt 3  Hinterhaus ", "Am Markt", "3", "", "Hinterhaus", "Am Markt 3 Hinterhaus"},
        {"Lindenweg 7-9 c/o Meier", "Lindenweg", "7", "-9", "c/o Meier", "Lindenweg 7-9 c/o Meier"},
        {"Marktplatz", "Marktplatz", "", "", "", "Marktplatz"},
        {"12", "", "12", "", "", "12"},
        {"", "", "", "", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.voll);
        QString strasse = "x", nummer = "x", zusatz = "x", rest = "x";
        rs_splitFullStreet(QString::fromUtf8(f.voll), strasse, nummer, zusatz, rest);
        EXPECT_EQ(strasse, QString::fromUtf8(f.strasse));
        EXPECT_EQ(nummer, QString::fromUtf8(f.nummer));
        EXPECT_EQ(zusatz, QString::fromUtf8(f.zusatz));
        EXPECT_EQ(rest, QString::fromUtf8(f.rest));
        EXPECT_EQ(rs_mergeFullStreet(strasse, nummer, zusatz, rest), QString::fromUtf8(f.zusammen));
    }

    EXPECT_EQ(rs_mergeFullStreet(QString::fromUtf8("Hauptstraße"), "12", "a", ""), QString::fromUtf8("Hauptstraße 12a"));
    EXPECT_EQ(rs_mergeFullStreet("", "", "", ""), "");
    EXPECT_EQ(rs_mergeFullStreetNo("12", "a"), "12a");

    struct NrFall {
        const char* voll;
        const char* nummer;
        const char* zusatz;
    };
    const NrFall nrFaelle[] = {
        {"12a", "12", "a"}, {"12 a", "12", "a"}, {" 7 - 9 ", "7", "- 9"}, {"a12", "", "a12"}, {"", "", ""}, {"15", "15", ""},
    };
    for (const NrFall& f : nrFaelle) {
        QString nummer = "x", zusatz = "x";
        rs_splitFullStreetNo(f.voll, nummer, zusatz);
        EXPECT_EQ(nummer, f.nummer) << f.voll;
        EXPECT_EQ(zusatz, f.zusatz) << f.voll;
    }
}

TEST(LookupText, StringKommaStringDropsTheSeparatorWithAnEmptyPart)
{
    EXPECT_EQ(StringKommaString("Meier", "Anna", ", "), "Meier, Anna");
    EXPECT_EQ(StringKommaString("Meier", "", ", "), "Meier");
    EXPECT_EQ(StringKommaString("", "Anna", ", "), "Anna");
    EXPECT_EQ(StringKommaString("", "", ", "), "");
    // Nested joins, as for a name over three lines.
    EXPECT_EQ(StringKommaString("A", StringKommaString("", "C", " "), " "), "A C");
    EXPECT_EQ(StringKommaString(StringKommaString("Stiftung", "", ", "), "12/345", ", "), "Stiftung, 12/345");
}

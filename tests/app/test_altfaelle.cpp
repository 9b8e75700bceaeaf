// Cases stored by earlier versions, run through gefhost as they come: each
// is converted on load with the messages it gives, shows the figures the
// rules give for it, and keeps them through a save and a second load, which
// then finds nothing left to convert.  The case files are written by
// tests/data/app/altfaelle/erzeuge.py; the figures below are worked by hand.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gefhostlauf.h"

namespace {

/// What `show` prints for an object: every line in `zeilen` appears in its
/// output; with none, the object must not be there at all.
struct Anzeige {
    const char* pfad;
    std::vector<const char*> zeilen;
};

struct Altfall {
    const char* name;  // of the test
    const char* datei; // under tests/data/app/altfaelle/
    int version;       // the stored data version, or 0 to keep the file's
    std::vector<const char*> hinweise; // texts the load prints on standard error
    std::vector<const char*> calc;     // whole lines that calc prints (blanks that align them aside)
    std::vector<Anzeige> show;
};

void PrintTo(const Altfall& f, std::ostream* os) { *os << f.name; }

const char* const kKopf = "Einkunftsarten: VV Vermietung und Verpachtung, KV Kapitalvermögen, GE Gewerbebetrieb, "
                          "SE Selbständige Arbeit, FW Land- und Forstwirtschaft, SONST Sonstige Einkünfte";

const Altfall kFaelle[] = {
    // The tax office of a file older than 57086 lives in the general object
    // of that time; the load moves it into the tax-office object. One
    // partner takes the whole trade profit of 100.00.
    {"TaxOfficeBelowItsVersion",
     "finanzamt-57085.json",
     0,
     {},
     {"1 Klaus Berger  Anteil 1.00000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 100.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 100.00, Summe der Beteiligten 100.00"},
     {{"Gef_[M]\\Ad0031_",
       {"  ad31_Finanzamt = Finanzamt Altstadt", "  ad31_FANr = 2301", "  ad31_Steuernummer = 23/456/78901"}}}},
    // From 57086 on the old object is not read: no tax-office object.
    {"TaxOfficeAtItsVersion",
     "finanzamt-57085.json",
     57086,
     {},
     {"Zuzurechnen GE: 100.00, Summe der Beteiligten 100.00"},
     {{"Gef_[M]\\Ad0031_", {}}}},
    // 50 % and 40 % after an exit: the missing 10 % go to the last partner,
    // who is named. The trade profit of 1,000.00 then goes half and half:
    // 500.00 each.
    {"PercentageSharesRepairedAfterAnExit",
     "prozente-57085.json",
     0,
     {"Hinweis: Der Austritt eines Beteiligten hat - in Verbindung mit einer Verteilung nach Prozenten - dazu "
      "geführt, dass die Anteile neu festgelegt werden müssen. Um in Summe 100 % zu verteilen, sind dem Beteiligten "
      "Ines Albers die weggefallenen Anteile zugerechnet worden.\nBitte überprüfen Sie deshalb die Verteilung."},
     {"1 Klaus Berger  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 500.00 SE 0.00 FW 0.00 SONST 0.00",
      "2 Ines Albers  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 500.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 1000.00, Summe der Beteiligten 1000.00"},
     {}},
    // The special remuneration kept with the partners (1,200.00 and 300.00)
    // goes into the table of special remuneration, and the old intermediate
    // table goes. The profit of 10,000.00 includes it: 10,000.00 − 1,500.00
    // = 8,500.00 by the equal shares, 4,250.00 each; Adler 4,250.00 +
    // 1,200.00 = 5,450.00, Bauer 4,250.00 + 300.00 = 4,550.00.
    {"SpecialRemunerationBelowTheTablesVersion",
     "sonderverguetung-57339.json",
     0,
     {},
     {"1 Anna Adler  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Summen: VV 0.00 KV 0.00 GE 4250.00 SE 0.00 FW 0.00 SONST 0.00 gesamt 4250.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 5450.00 SE 0.00 FW 0.00 SONST 0.00",
      "2 Bernd Bauer  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 4550.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 10000.00, Summe der Beteiligten 10000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0122_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeeee\",\"rows\":[[1,\"Anna Adler\",\"1200.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[2,\"Bernd Bauer\",\"300.00\",\"0.00\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 1500.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0022_[0]", {}}}},
    // From 57340 on the partners' old values are not taken over: no table,
    // the intermediate table stays as it was, and the profit goes by the
    // shares alone, 5,000.00 each.
    {"SpecialRemunerationAtTheTablesVersion",
     "sonderverguetung-57339.json",
     57340,
     {},
     {"  Zuzurechnen: VV 0.00 KV 0.00 GE 5000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 10000.00, Summe der Beteiligten 10000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0122_", {}}, {"Gef_[M]\\Gef0040_[0](400)\\Gef0022_[0]", {"  vari = 4001"}}}},
    // An agriculture year ending on 30 June: of the profit of 2014/15,
    // 20,000.00, the months January to June count, 6/12 = 10,000.00; of
    // 2015/16, 30,000.00, July to December, 6/12 = 15,000.00; together
    // 25,000.00. Below 57338 the stored shares per period are given up. The
    // partners' own share data are kept, and as the count of partners is
    // the stored one, no equal shares are seeded: 70 % and 30 % stay. The
    // partner list then builds the shares per period anew from the
    // partners' one period and splits it at the end of the agriculture
    // year, the key and the shares copied into the second period from 1
    // July. 25,000.00 × 0.7 = 17,500.00, × 0.3 = 7,500.00.
    {"AgricultureSharesPerPeriodBelowTheirVersion",
     "landwirtschaft-57337.json",
     0,
     {},
     {"1 Hans Moor  Anteil 0.70000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 0.00 SE 0.00 FW 17500.00 SONST 0.00",
      "2 Greta Feld  Anteil 0.30000000  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 0.00 SE 0.00 FW 7500.00 SONST 0.00",
      "Zuzurechnen FW: 25000.00, Summe der Beteiligten 25000.00"},
     {{"Gef_[M]\\Gef0060_",
       {"  gef60_anzZeitraum = 2", "  gef60_art[0] = 102", "  gef60_start[1] = 2015-07-01", "  gef60_art[1] = 102",
        "  gef60_istAbweichenderGewinnermittlungszeitraumLF = true",
        "  gef60_tabellenDaten = "
        "{\"cols\":\"ddddddddddddd\",\"rows\":[[70,70,0,0,0,0,0,0,0,0,0,0,0.7],"
        "[30,30,0,0,0,0,0,0,0,0,0,0,0.3]]}"}},
      {"Gef_[M]\\Gef0040_[1](600)\\GefLf01_",
       {"  geflf1_GewinnVorjahrAnzusetzen = 10000.00", "  geflf1_GewinnSteuerjahrAnzusetzen = 15000.00"}}}},
    // From 57338 on the stored shares per period stay, with their key text,
    // and are split at the end of the agriculture year in the same way: the
    // same figures.
    {"AgricultureSharesPerPeriodAtTheirVersion",
     "landwirtschaft-57337.json",
     57338,
     {},
     {"  Zuzurechnen: VV 0.00 KV 0.00 GE 0.00 SE 0.00 FW 17500.00 SONST 0.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 0.00 SE 0.00 FW 7500.00 SONST 0.00",
      "Zuzurechnen FW: 25000.00, Summe der Beteiligten 25000.00"},
     {{"Gef_[M]\\Gef0060_",
       {"  gef60_anzZeitraum = 2", "  gef60_start[1] = 2015-07-01", "  gef60_art[1] = 102",
        "  gef60_artText[0] = Prozentanteile (Summe muss 100% ergeben)"}}}},
    // Letting, equal shares. The old letting amounts: index 0 has no
    // successor, index 3 goes into the supplementary balance sheets, 1 into
    // the special income, 2 into the special expenses, as they are:
    //   Vogt, Carla: 500.00 (given up), 1,200.00, 300.00, 800.00
    //   Vogt, Dirk:  700.00 (given up), 0.00, 450.00, −200.00
    // Supplementary balance sheets 800.00 − 200.00 = 600.00, special income
    // 1,200.00, special expenses 300.00 + 450.00 = 750.00. The old manual
    // split becomes Dirk's fixed 3,000.00 in the table of the part
    // distributed otherwise (4,000.00); the remainder, 1,000.00, goes to
    // Carla, the one row not fixed, and the table's total is the sum of the
    // fixed amounts, 3,000.00.
    // The surplus of 20,000.00 less 4,000.00 = 16,000.00 by the key, 8,000.00
    // each. Attributable = share by the key + part distributed otherwise +
    // supplementary balance sheet + special income − special expenses:
    //   Carla 8,000.00 + 1,000.00 + 800.00 + 1,200.00 − 300.00 = 10,700.00
    //   Dirk  8,000.00 + 3,000.00 − 200.00 + 0.00 − 450.00    = 10,350.00
    // together 21,050.00 = 20,000.00 + 600.00 + 1,200.00 − 750.00.
    {"LettingTablesAndManualSplitBelowTheTablesVersion",
     "vermietung-57339.json",
     0,
     {},
     {"1 Carla Vogt  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Summen: VV 8000.00 KV 0.00 GE 0.00 SE 0.00 FW 0.00 SONST 0.00 gesamt 8000.00",
      "  Zuzurechnen: VV 10700.00 KV 0.00 GE 0.00 SE 0.00 FW 0.00 SONST 0.00",
      "2 Dirk Vogt  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "  Summen: VV 8000.00 KV 0.00 GE 0.00 SE 0.00 FW 0.00 SONST 0.00 gesamt 8000.00",
      "  Zuzurechnen: VV 10350.00 KV 0.00 GE 0.00 SE 0.00 FW 0.00 SONST 0.00"},
     {{"Gef_[M]\\Gef0019_\\Gef0123_",
       {"  tabellenDaten = {\"cols\":\"uSeeee\",\"rows\":[[1,\"Carla Vogt\",\"800.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[2,\"Dirk Vogt\",\"-200.00\",\"0.00\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 600.00"}},
      {"Gef_[M]\\Gef0019_\\Gef0124_",
       {"  tabellenDaten = {\"cols\":\"uSeeee\",\"rows\":[[1,\"Carla Vogt\",\"1200.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[2,\"Dirk Vogt\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 1200.00"}},
      {"Gef_[M]\\Gef0019_\\Gef0125_",
       {"  tabellenDaten = {\"cols\":\"uSeeee\",\"rows\":[[1,\"Carla Vogt\",\"300.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[2,\"Dirk Vogt\",\"450.00\",\"0.00\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 750.00"}},
      {"Gef_[M]\\Gef0019_\\Gef0190_",
       {"  tabellenDaten = {\"cols\":\"uSeied\",\"rows\":[[1,\"Carla Vogt\",\"1000.00\",0,\"0.00\",0.5],"
        "[2,\"Dirk Vogt\",\"0.00\",1,\"3000.00\",0.5]]}",
        "  Insgesamt = 3000.00"}},
      {"Gef_[M]\\Gef0019_\\Gef0122_", {}},
      {"Gef_[M]\\Gef0019_\\Gef0022_[0]", {}},
      {"Gef_[M]\\Gef0019_\\Gef0022_[3]", {}},
      {"Gef_[M]\\Gef0019_\\Gef0090_", {}}}},
    // Shares 2 : 1 : 1 and a trade profit of 12,000.00, of which 4,000.00
    // go apart from the key; older versions split that part with the form's
    // distribution of one item: Bauer 1,000.00 by hand, kept in his list of
    // amounts by hand. The takeover builds the table of the deviating
    // profit with Bauer's amount fixed (key 1 = variant 401 − 400, the code
    // 406000000), and the old distribution goes. The table gives the fixed
    // amounts first and the rest by the shares of the others: 4,000.00 −
    // 1,000.00 = 3,000.00 by 0.5 : 0.25, Adler 2,000.00, Cordes 1,000.00;
    // its total is that of the fixed column, 1,000.00. By the key 12,000.00
    // − 4,000.00 = 8,000.00: 4,000.00, 2,000.00, 2,000.00. Attributable:
    // Adler 4,000.00 + 2,000.00 = 6,000.00, Bauer 2,000.00 + 1,000.00 =
    // 3,000.00, Cordes 2,000.00 + 1,000.00 = 3,000.00, together 12,000.00.
    {"ProfitSplitByHandBelowTheTablesVersion",
     "gewinnaufteilung-57339.json",
     0,
     {},
     {"1 Anna Adler  Anteil 0.50000000  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Summen: VV 0.00 KV 0.00 GE 4000.00 SE 0.00 FW 0.00 SONST 0.00 gesamt 4000.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 6000.00 SE 0.00 FW 0.00 SONST 0.00",
      "2 Bernd Bauer  Anteil 0.25000000  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 3000.00 SE 0.00 FW 0.00 SONST 0.00",
      "3 Clara Cordes  Anteil 0.25000000  Gef_[M]\\Gef0004_\\Gef0004a_{3}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 3000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 12000.00, Summe der Beteiligten 12000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0190_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeied\",\"rows\":[[1,\"Anna Adler\",\"2000.00\",0,\"0.00\",0.5],"
        "[2,\"Bernd Bauer\",\"0.00\",1,\"1000.00\",0.25],[3,\"Clara Cordes\",\"1000.00\",0,\"0.00\",0.25]]}",
        "  Insgesamt = 1000.00", "  geaendert = 1"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0090_", {}}}},
    // From 57340 on nothing is taken over: the form keeps its distribution
    // of one item, and the partners their shares of the item (Bauer
    // 1,000.00 by hand, the rest 3,000.00 by 0.5 : 0.25). The attributable
    // profit takes the part apart from the key only from the table of the
    // deviating profit, which there is not: the partners get the 8,000.00
    // by the key alone, 4,000.00, 2,000.00, 2,000.00, and the 4,000.00 are
    // the difference.
    {"ProfitSplitByHandAtTheTablesVersion",
     "gewinnaufteilung-57339.json",
     57340,
     {},
     {"  406000000 Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen: 2000.00",
      "  406000000 Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen: 1000.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 4000.00 SE 0.00 FW 0.00 SONST 0.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 2000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 12000.00, Summe der Beteiligten 8000.00, Differenz 4000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0190_", {}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0090_", {"  gef90_Einkunfts_ID = 406000000", "  gef90_abweichend = 1000.00"}}}},
    // Shares 2 : 1 : 1; the sale gains' partial incomes hold 6,000.00 under
    // the partial-income method and 2,000.00 tax-free under § 8b KStG apart
    // from the key, which older versions split with a distribution of one
    // item each: Bauer 3,000.00 of the first (code 480310000, key 4),
    // Cordes 500.00 of the second (480410000, key 5), kept in their lists
    // of amounts by hand. The file holds no copies of the node's figures at
    // the sale-gains form, so the two items are published only once the
    // load's update has worked them out; the splits reach the tables all
    // the same. The two tables give the fixed amount first and the rest by
    // the shares of the others: 6,000.00 − 3,000.00 = 3,000.00 by 0.5 :
    // 0.25, Adler 2,000.00, Cordes 1,000.00; 2,000.00 − 500.00 = 1,500.00 by
    // 0.5 : 0.25, Adler 1,000.00, Bauer 500.00. The totals are those of the
    // fixed columns, 3,000.00 and 500.00. The current profit of 12,000.00
    // goes by the key alone: 6,000.00, 3,000.00, 3,000.00.
    {"SaleGainsSplitByHandBelowTheTablesVersion",
     "veraeusserungsaufteilung-57339.json",
     0,
     {},
     {"  Zuzurechnen: VV 0.00 KV 0.00 GE 6000.00 SE 0.00 FW 0.00 SONST 0.00",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 3000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 12000.00, Summe der Beteiligten 12000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0193_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeied\",\"rows\":[[1,\"Anna Adler\",\"2000.00\",0,\"0.00\",0.5],"
        "[2,\"Bernd Bauer\",\"0.00\",1,\"3000.00\",0.25],[3,\"Clara Cordes\",\"1000.00\",0,\"0.00\",0.25]]}",
        "  Insgesamt = 3000.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0194_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeied\",\"rows\":[[1,\"Anna Adler\",\"1000.00\",0,\"0.00\",0.5],"
        "[2,\"Bernd Bauer\",\"500.00\",0,\"0.00\",0.25],[3,\"Clara Cordes\",\"0.00\",1,\"500.00\",0.25]]}",
        "  Insgesamt = 500.00"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{2}", {"  gef193_AufgabeTeilEKAbweichend_GE = 3000.00"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{3}", {"  gef194_AufgabeSteuerfreiAbweichend_GE = 500.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0090_[0]", {}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0090_[1]", {}}}},
    // The sale gains' partial incomes kept with the partners under the two
    // intermediate tables of the sale gains' partial-income node go into the
    // tables of book-value disposals (indexes 6, 6, 7, 16) and of sale gains
    // (8, 8, 9, 18), columns 2 to 5; the intermediate tables go. Column 3 is
    // the tax-free 40 % of column 2, rounded to cents: Adler 1,000.00 ×
    // 0.4 = 400.00, Cordes 250.55 × 0.4 = 100.22, Bauer 2,345.67 × 0.4 =
    // 938.268, 938.27. The node's book-value disposals are 1,000.00 +
    // 250.55 = 1,250.55, tax-free 400.00 + 100.22 = 500.22; its sale gains
    // 2,345.67, tax-free 938.27 (the § 8b and flat-deduction columns enter
    // no total). Income 1,250.55 + 2,345.67 = 3,596.22, tax-free 500.22 +
    // 938.27 = 1,438.49, which the sale-gains form takes off its 40,000.00:
    // 38,561.51 to be recognised. The current profit goes by the key,
    // 6,000.00, 3,000.00, 3,000.00.
    {"SaleGainsPartialIncomesBelowTheTablesVersion",
     "veraeusserungsteileinkuenfte-57339.json",
     0,
     {},
     {"  Zuzurechnen: VV 0.00 KV 0.00 GE 6000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 12000.00, Summe der Beteiligten 12000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0144_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeeee\",\"rows\":[[1,\"Anna Adler\",\"1000.00\",\"400.00\",\"500.00\",\"20.00\"],"
        "[2,\"Bernd Bauer\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[3,\"Clara Cordes\",\"250.55\",\"100.22\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 1250.55", "  Insgesamt2 = 500.22"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0145_",
       {"  tabellenDaten = "
        "{\"cols\":\"uSeeee\",\"rows\":[[1,\"Anna Adler\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"],"
        "[2,\"Bernd Bauer\",\"2345.67\",\"938.27\",\"300.00\",\"15.00\"],"
        "[3,\"Clara Cordes\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"]]}",
        "  Insgesamt = 2345.67", "  Insgesamt2 = 938.27"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)",
       {"  gef46_BuchwertabgaengeSteuerfrei = 500.22", "  gef46_SonderbilanzenSteuerfrei = 938.27",
        "  gef46_InsgesamtEinkunft = 3596.22", "  gef46_InsgesamtSteuerfrei = 1438.49"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)",
       {"  gef44_nachHVoderSteuerfrei = 1438.49", "  gef44_anzusetzendeVAGewinne = 38561.51"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0024_[0]", {}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0024_[1]", {}}}},
    // From 57340 on the intermediate tables stay and no table is built: the
    // node has no partial incomes, and the whole 40,000.00 are recognised.
    {"SaleGainsPartialIncomesAtTheTablesVersion",
     "veraeusserungsteileinkuenfte-57339.json",
     57340,
     {},
     {"Zuzurechnen GE: 12000.00, Summe der Beteiligten 12000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0144_", {}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)\\Gef0046_(4005)\\Gef0024_[0]", {"  m_Index2 = 6"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0043_(4005)\\Gef0044_(4005)", {"  gef44_anzusetzendeVAGewinne = 40000.00"}}}},
    // The § 34a table per partner of older data goes into the FE 4 records
    // (place 0 profits, 1 sale gains, 9 withdrawals for inheritance tax)
    // and into the capital-account records (3 to 8; for trade 3 and 4 go
    // there only): Adler 1,000.00, 200.00 and 150.00 in FE 4 and 300.00
    // withdrawals; Bauer 400.00 contributions and 120.00 withdrawals from
    // the special balance sheet. The FE 4 totals are Adler's, the
    // capital-account totals 300.00, 400.00 and 120.00. The § 34a form goes
    // with the takeover; its own profit of 777.00 and reason 1, the
    // remuneration at place 2 (Adler 500.00, Bauer 250.00), Adler's reason 2
    // at place 10 and Bauer's 80.00 at place 11 have no place today and are
    // named. The profit of 10,000.00 goes by the equal shares, 5,000.00 each.
    {"SubsequentTaxationBelowTheTablesVersion",
     "nachversteuerung-57339.json",
     0,
     {"Hinweis: Für die folgenden Angaben der Begünstigung nicht entnommener Gewinne (§ 34a EStG) aus älteren "
      "Daten gibt es in den heutigen Formularen keinen Platz; sie wurden nicht übernommen:\n"
      "Gewerbebetrieb, Gewinn: 777,00\n"
      "Gewerbebetrieb, Grund der Nachversteuerung: 1\n"
      "Gewerbebetrieb, Anna Adler, Betrag 3: 500,00\n"
      "Gewerbebetrieb, Anna Adler, Grund der Nachversteuerung: 2\n"
      "Gewerbebetrieb, Bernd Bauer, Betrag 3: 250,00\n"
      "Gewerbebetrieb, Bernd Bauer, Betrag 12: 80,00\n"
      "Bitte prüfen Sie, ob diese Angaben anderweitig zu erfassen sind."},
     {"  Zuzurechnen: VV 0.00 KV 0.00 GE 5000.00 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 10000.00, Summe der Beteiligten 10000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0137_\\Gef0137a_{1}",
       {"  gef137a_GewinneP4 = 1000.00", "  gef137a_GewinneVeraeusserung = 200.00",
        "  gef137a_EntnahmenErbschaftssteuer = 150.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0137_",
       {"  gef137_SummeGewinneP4 = 1000.00", "  gef137_SummeGewinneVeraeusserung = 200.00",
        "  gef137_SummeEntnahmenErbschaftssteuer = 150.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0117_\\Gef0117a_{1}", {"  gef117a_EntnahmenGesamthandbilanz = 300.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0117_\\Gef0117a_{2}",
       {"  gef117a_EinlagenGesamthandbilanz = 400.00", "  gef117a_EntnahmenSonderbilanz = 120.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0117_",
       {"  gef117_SummeEntnahmenGesamthandbilanz = 300.00", "  gef117_SummeEinlagenGesamthandbilanz = 400.00",
        "  gef117_SummeEntnahmenSonderbilanz = 120.00"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0048_", {}}}},
    // From 57340 on the § 34a form stays with its entries, nothing is taken
    // over and nothing is named.
    {"SubsequentTaxationAtTheTablesVersion",
     "nachversteuerung-57339.json",
     57340,
     {},
     {"Zuzurechnen GE: 10000.00, Summe der Beteiligten 10000.00"},
     {{"Gef_[M]\\Gef0040_[0](400)\\Gef0048_", {"  gef48_Gewinn = 777.00", "  gef48_GrundNachversteuerung = 1"}},
      {"Gef_[M]\\Gef0040_[0](400)\\Gef0137_", {}}}},
    // Share data that cannot be read (the first partner's) are replaced by
    // equal shares, with the notice. Cordes leaves on 30 June and Diers
    // enters on 1 July, so the year has two share periods, 1 January to 30
    // June (181 days) and 1 July to 31 December (184 days), and the equal
    // shares go to the three partners present in each:
    //   Adler, Bauer: 181/365 × 1/3 + 184/365 × 1/3 = 1/3, 0.33333333
    //   Cordes: 181/365 × 1/3 = 181/1095 = 0.16529680
    //   Diers: the rest to 1 as the last partner present, 1 − 2 × 0.33333333
    //          − 0.16529680 = 0.16803654 (184/1095 = 0.16803653)
    // The profit of 36,500.00 by these shares: 36,500.00 × 0.33333333 =
    // 12,166.67 twice, × 0.16529680 = 6,033.33, × 0.16803654 = 6,133.33;
    // together 36,500.00. Nobody absent from a period has a share of it.
    {"FaultySharesAreRepairedPerSharePeriod",
     "fehlanteile-57339.json",
     0,
     {"Es wurde ein Fehler bei den Anteilen der Beteiligten festgestellt"},
     {"1 Anna Adler  Anteil 0.33333333  Gef_[M]\\Gef0004_\\Gef0004a_{1}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 12166.67 SE 0.00 FW 0.00 SONST 0.00",
      "2 Bernd Bauer  Anteil 0.33333333  Gef_[M]\\Gef0004_\\Gef0004a_{2}",
      "3 Clara Cordes  Anteil 0.16529680  Gef_[M]\\Gef0004_\\Gef0004a_{3}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 6033.33 SE 0.00 FW 0.00 SONST 0.00",
      "4 Dora Diers  Anteil 0.16803654  Gef_[M]\\Gef0004_\\Gef0004a_{4}",
      "  Zuzurechnen: VV 0.00 KV 0.00 GE 6133.33 SE 0.00 FW 0.00 SONST 0.00",
      "Zuzurechnen GE: 36500.00, Summe der Beteiligten 36500.00"},
     {}},
    // Three partners by heads, a third each (0.33333333, 0.33333333 and the
    // rest 0.33333334). Before 57337 a foreign source kept its amounts
    // without tables: the creditable withholding tax of 1,000.00 goes into
    // the source's third table, which the load builds and hands to the
    // partners at once: 1,000.00 × 0.33333333 = 333.33 twice, the last
    // partner the rest, 1,000.00 − 666.66 = 333.34.
    {"ForeignSourceAmountBelowTheTablesVersion",
     "auslandsquelle-57336.json",
     0,
     {},
     {"  260600300 ausländische Quellensteuer: 333.33", "  260600300 ausländische Quellensteuer: 333.34",
      "  260600300 ausländische Quellensteuer: 1000.00, Summe der Beteiligten 1000.00"},
     {{"Gef_[M]\\Gef0080_\\Gef0035_\\Gef0035a_{1}\\Gef0390_[2]",
       {"  Verteilungsbetrag = 1000.00",
        "  tabellenDaten = {\"cols\":\"uSeied\",\"rows\":[[1,\"Anna Becker\",\"333.33\",0,\"0.00\",0.33333333],"
        "[2,\"Jonas Weber\",\"333.33\",0,\"0.00\",0.33333333],[3,\"Lea Wolf\",\"333.34\",0,\"0.00\",0.33333334]]}"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{1}", {"  gef390_GewinnBerechnet[3]_LB(4) = 333.33"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{3}", {"  gef390_GewinnBerechnet[3]_LB(4) = 333.34"}}}},
    // Before 57083 a foreign state kept its current income of 600.00 on
    // itself: it goes into the state's first table, which the load builds
    // and hands to the partners at once: 600.00 × 0.33333333 = 200.00 (the
    // rounding carry 0.000002 reaches no cent), the last partner the rest,
    // 600.00 − 400.00 = 200.00.
    {"ForeignStateIncomeBelowTheTablesVersion",
     "auslandsstaat-57082.json",
     0,
     {},
     {"3 Lea Wolf  Anteil 0.33333334  Gef_[M]\\Gef0004_\\Gef0004a_{3}"},
     {{"Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}\\Gef0590_[0]",
       {"  Verteilungsbetrag = 600.00",
        "  tabellenDaten = {\"cols\":\"uSeied\",\"rows\":[[1,\"Anna Becker\",\"200.00\",0,\"0.00\",0.33333333],"
        "[2,\"Jonas Weber\",\"200.00\",0,\"0.00\",0.33333333],[3,\"Lea Wolf\",\"200.00\",0,\"0.00\",0.33333334]]}"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{1}", {"  gef590_GewinnBerechnet[1]_LB(4) = 200.00"}},
      {"Gef_[M]\\Gef0004_\\Gef0004a_{3}", {"  gef590_GewinnBerechnet[1]_LB(4) = 200.00"}}}},
};

class Altfaelle : public ::testing::TestWithParam<Altfall> {
protected:
    QTemporaryDir dir;
    QString fall;

    /// The case file as the earlier version stored it, in a scratch copy.
    QByteArray legeAn(const Altfall& f)
    {
        fall = dir.filePath(QStringLiteral("alt.json"));
        QByteArray daten = readAll(QStringLiteral(GEF_TEST_DATA_DIR "/app/altfaelle/") + QLatin1String(f.datei));
        EXPECT_FALSE(daten.isEmpty()) << f.datei;
        if (f.version) {
            QJsonObject top = QJsonDocument::fromJson(daten).object();
            top.insert(QStringLiteral("datenVersion"), f.version);
            daten = QJsonDocument(top).toJson();
        }
        EXPECT_TRUE(writeAll(fall, daten));
        return daten;
    }

    void pruefeAnzeigen(const Altfall& f)
    {
        for (const Anzeige& a : f.show) {
            SCOPED_TRACE(a.pfad);
            const Lauf r = gefhost({QStringLiteral("show"), fall, QString::fromUtf8(a.pfad)});
            if (a.zeilen.empty()) {
                EXPECT_NE(r.rc, 0) << "the object is not there:\n" << qPrintable(r.out);
                continue;
            }
            ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
            const QStringList zeilen = r.out.split(QLatin1Char('\n'));
            for (const char* z : a.zeilen)
                EXPECT_TRUE(zeilen.contains(QString::fromUtf8(z))) << z << "\nin:\n" << qPrintable(r.out);
        }
    }
};

TEST_P(Altfaelle, ConvertedOnLoadWithTheirFiguresKeptThroughASave)
{
    const Altfall& f = GetParam();
    const QByteArray gespeichert = legeAn(f);

    // Loaded as they are: the messages on standard error, the figures, and
    // the file untouched.
    const Lauf vorher = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(vorher.rc, 0) << qPrintable(vorher.err);
    // The lines with the runs of blanks that align the amounts made single.
    QStringList zeilen;
    for (const QString& z : vorher.out.split(QLatin1Char('\n')))
        zeilen.append(z.simplified());
    EXPECT_EQ(zeilen.value(0), QString::fromUtf8(kKopf));
    for (const char* z : f.calc)
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(z).simplified())) << z << "\nin:\n" << qPrintable(vorher.out);
    for (const char* h : f.hinweise)
        EXPECT_TRUE(vorher.err.contains(QString::fromUtf8(h))) << h << "\nin:\n" << qPrintable(vorher.err);
    if (f.hinweise.empty()) {
        EXPECT_TRUE(vorher.err.isEmpty()) << qPrintable(vorher.err);
    }
    pruefeAnzeigen(f);
    EXPECT_EQ(readAll(fall), gespeichert) << "only a command that saves writes the case";

    // Converted, saved and loaded again: the current version, the same
    // figures, and nothing more to convert or to say.
    const Lauf sichern = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--save")});
    ASSERT_EQ(sichern.rc, 0) << qPrintable(sichern.err);
    const QJsonObject neu = QJsonDocument::fromJson(readAll(fall)).object();
    EXPECT_GT(neu.value(QStringLiteral("datenVersion")).toInt(), 57340);
    const Lauf nachher = gefhost({QStringLiteral("calc"), fall});
    ASSERT_EQ(nachher.rc, 0) << qPrintable(nachher.err);
    EXPECT_EQ(nachher.out, vorher.out);
    EXPECT_TRUE(nachher.err.isEmpty()) << qPrintable(nachher.err);
    pruefeAnzeigen(f);
}

INSTANTIATE_TEST_SUITE_P(Altdaten, Altfaelle, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Altfall>& i) { return std::string(i.param.name); });

} // namespace

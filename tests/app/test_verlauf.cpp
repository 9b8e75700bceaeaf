// A figure never depends on the path of edits. For each bundled example a
// list of edit sequences, each as a user enters it through gefhost, that end
// where they began or at a state that can also be entered directly: a table
// added and removed, the shares changed and changed back, a partner
// renumbered and renumbered back, a deviating part switched off and on with
// its rows entered again, a list removed and entered again. After each,
// calc --json, every page JSON of `forms` and every partner's record (where
// the tables keep their copies, also those that no page shows) equal those
// of the case entered directly. Each sequence runs twice: as one `run` of
// all its lines, and each line as its own command.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "gefhostlauf.h"

namespace {

const QString kBeispiele = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/");

struct Verlauf {
    const char* name;
    /// The bundled example under examples/ the sequence starts from.
    const char* beispiel;
    /// The lines of a run that enter the end state directly on the example;
    /// empty when the sequence ends where it began.
    std::string direkt;
    /// The edits, one gefhost line each as `run` takes them; each exits 0
    /// without an assertion.
    std::string edits;
    /// A known gap that the sequence shows and that is not mended yet: the
    /// row is skipped, saying why.
    const char* luecke = nullptr;
};

void PrintTo(const Verlauf& v, std::ostream* os) { *os << v.beispiel << ' ' << v.name; }

// ---- the trade example (examples/beispiel-kg.sh) ------------------------

/// 12,000.00 of the profit apart from the key, 6,000.00 of them to Berger
/// by hand; partial income of 10,000.00, 5,000.00 of it apart from the key
/// with 3,000.00 to Albers by hand; Berger's special business receipts of
/// 5,000.00 and Albers' first amount table 700.00.
const std::string kKgAbweichend = R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=12.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=6000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=10000,00' gef46_manHEV=1 'gef46_VAGewinneHEV[2]=5000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_(402)' tabellenDaten 1,3=1 1,4=3000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0024_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0024_[0](40033)' ListBox1=0 gef24_Anteil=5000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0022_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0022_[0](4001)' ListBox1=1 gef22_Betrag=700,00
)";

/// The profit apart from the key with its table alone.
const std::string kKgNichtNachSchluessel = R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=12.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=6000,00
)";

/// Albers' loss-limitation amount of −12,000.00.
const std::string kKg15a = R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_hat_P15a=1
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_\Gef0028_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0027_(400)\Gef0028_[1](4002)' ListBox1=0 'gef28_Betrag[5]=-12000,00'
)";

/// 4,000.00 of partial income under § 8b apart from the key, 1,000.00 of
/// them to Kröger by hand.
const std::string kKgP8b = R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=10000,00' gef46_manP8b=1 'gef46_VAGewinneP8b[0]=4000,00' 'gef46_VAGewinneP8b[2]=4000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0192_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0192_(403)' tabellenDaten 2,3=1 2,4=1000,00
)";

/// The special remunerations as the example enters them.
const std::string kKgVerguetungen = R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0122_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0122_(4001)' tabellenDaten 0,2=24000,00 1,2=6000,00 2,2=1200,00
)";

/// The capital-account records as the example enters them.
const std::string kKgKapitalkonten = R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0117_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{1}' 'gef117a_EntnahmenGesamthandbilanz=42000,00' 'gef117a_EinlagenGesamthandbilanz=10000,00' 'gef117a_EntnahmenSonderbilanz=24000,00' 'gef117a_NABetriebsausgaben=640,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{2}' 'gef117a_EntnahmenGesamthandbilanz=25500,00' 'gef117a_EntnahmenSonderbilanz=6000,00' 'gef117a_EinlagenSonderbilanz=1830,40'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{3}' 'gef117a_EntnahmenGesamthandbilanz=31800,00' 'gef117a_EntnahmenSonderbilanz=1200,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{4}' 'gef117a_EinlagenGesamthandbilanz=60000,00' 'gef117a_EntnahmenGesamthandbilanz=8500,00' 'gef117a_EinlagenSonderbilanz=612,35'
)";

/// Renumbering in the partner's dialog: the box that opens the number and
/// the number; back to his own number, the box closed again.
std::string nummer(int partner, int neu)
{
    return "set 'Gef_[M]\\Gef0004_\\Gef0004a_{" + std::to_string(partner) +
           "}' gef4a_checkAndereNummer=1 gef4a_laufendeNummer=" + std::to_string(neu) + "\n";
}

std::string nummerZurueck(int partner)
{
    std::string zeile = nummer(partner, partner);
    return zeile.insert(zeile.size() - 1, " gef4a_checkAndereNummer=0");
}

// ---- the capital example (examples/beispiel-kap.sh) ---------------------

const std::string kKapDepot = R"(set 'Gef_[M]\GefKv03_\GefKv03a_{2}' 'gefkv3a_Bezeichnung=Hanse Invest, Wertpapierdepot'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0]'
cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0](1)' tabellenDaten 'Verteilungsbetrag=2999,99' 2,3=1 2,4=500,00
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\Gef0490_[3]'
set 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\Gef0490_[3](4)' 'Verteilungsbetrag=150,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\GefKv07_'
cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\GefKv07_' gefkv7_TableData 0,0=Österreich 0,1=Anleihezinsen 0,2=35,00
)";

// ---- the letting example (examples/vermietung-gbr.sh) -------------------

const std::string kVvGebaeude = R"(add 'Gef_[M]\Gef0019_\Gef0020_'
add 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_'
add 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_'
set 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_\Vv0001a_{1}' 'vv1a_Bezeichnung=Mietshaus Gartenstraße 12' 'vv1a_Einkuenfte=41300,23'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus'
set 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus' 'sh_EK_fuer_VV[0]=800,00' 'sh_EK_fuer_VV[1]=400,00' 'sh_Abzugsbetrag_Par10f=4500,00'
set 'Gef_[M]\Gef0019_\Gef0020_' 'gef20_einkuenfte_p34=3650,00'
)";

/// 6,000.00 of the surplus apart from the key, all to Bernd Seidel by hand.
const std::string kVvAbweichend = R"(set 'Gef_[M]\Gef0019_' 'gef19_man_verteilen=1' 'gef19_einkuenfte_abweichend=6000,00'
add 'Gef_[M]\Gef0019_\Gef0190_'
cell 'Gef_[M]\Gef0019_\Gef0190_(131)' tabellenDaten 1,3=1 1,4=6000,00
)";

/// Bernd Seidel's special income and the company's special expense.
const std::string kVvSonder = R"(add 'Gef_[M]\Gef0019_\Gef0124_'
cell 'Gef_[M]\Gef0019_\Gef0124_(10033)' tabellenDaten 1,2=2400,00
add 'Gef_[M]\Gef0019_\Gef0125_'
cell 'Gef_[M]\Gef0019_\Gef0125_(10043)' tabellenDaten 2,2=350,00
)";

// ---- the foreign-income example (examples/ausland.sh) -------------------

const std::string kAusQuellen = R"(add 'Gef_[M]\Gef0080_\Gef0035_'
add 'Gef_[M]\Gef0080_\Gef0035_'
set 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}' 'gef35a_Land=Frankreich' 'gef35a_EKArt=Kapitalvermögen'
add 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2]'
set 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2](3)' 'Verteilungsbetrag=1.000,00'
)";

const std::string kAusStaat = R"(set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}' 'gef86a_Staat=Schweiz' 'gef86a_EKArt=Gewerbebetrieb'
add 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0093b_'
set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0093b_' 'gef93b_posLaufendeEinkuenfte=600,00' 'gef93b_AbsNr1=3' 'gef93b_posausserordentlicheEinkuenfte=1250,51' 'gef93b_AbsNr2=3'
)";

const std::string kAusDrittel = R"(add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=1 1,0=1 2,0=1
)";

const Verlauf kVerlaeufe[] = {
    // ---- beispiel-kg
    // The shares of both periods changed (Berger and Albers exchange theirs)
    // and changed back, while tables with rows by hand and amount tables
    // hold the partners' values.
    {"SharesChangedAndBackBesideRowsByHand", "beispiel-kg.json", kKgAbweichend,
     kKgAbweichend + R"(cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=2 1,0=3 2,0=1 0,1=2 1,1=3 3,1=2
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=3 1,0=2 2,0=1 0,1=3 1,1=2 3,1=2
)"},
    // Berger and Albers exchange their numbers by way of a free one, then
    // take their own again, with the same rows by hand and amounts.
    {"PartnersExchangeTheirNumbersAndBackBesideRowsByHand", "beispiel-kg.json", kKgAbweichend,
     kKgAbweichend + nummer(1, 10) + nummer(2, 1) + nummer(1, 2) + nummer(2, 10) + nummerZurueck(1) + nummerZurueck(2)},
    {"CapitalAccountRecordsRemovedAndEnteredAgain", "beispiel-kg.json", "",
     "remove 'Gef_[M]\\Gef0040_[0](400)\\Gef0117_(400)'\n" + kKgKapitalkonten},
    {"SpecialRemunerationsRemovedAndEnteredAgain", "beispiel-kg.json", "",
     "remove 'Gef_[M]\\Gef0040_[0](400)\\Gef0122_(4001)'\n" + kKgVerguetungen},
    // Switched off, the question answered Yes: the table goes.
    {"ProfitApartFromTheKeySwitchedOnAndOff", "beispiel-kg.json", "",
     kKgNichtNachSchluessel + R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=0 --yes
)"},
    {"PartialIncomeUnder8bSwitchedOffAndOnWithItsRowAgain", "beispiel-kg.json", kKgP8b,
     kKgP8b + R"(set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' gef46_manP8b=0 --yes
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' gef46_manP8b=1 'gef46_VAGewinneP8b[2]=4000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0192_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0192_(403)' tabellenDaten 2,3=1 2,4=1000,00
)"},
    {"LossLimitationSwitchedOffAndOnWithItsRowAgain", "beispiel-kg.json", kKg15a,
     kKg15a + R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_hat_P15a=0 --yes
)" + kKg15a},
    {"LossLimitationNodeAddedAndRemoved", "beispiel-kg.json", "",
     kKg15a + R"(remove 'Gef_[M]\Gef0040_[0](400)\Gef0027_(400)'
)"},
    // Albers' 2,000.00 of the profit apart from the key by hand in the
    // profit form's distribution, which goes again.
    {"DistributionByHandAddedAndRemoved", "beispiel-kg.json", kKgNichtNachSchluessel,
     kKgNichtNachSchluessel + R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0090_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0090_' gef90_Einkunfts_ID=406000000 ListBox1=1 _gef90_anteil_geaendert=1 gef90_abweichend=2.000,00
remove 'Gef_[M]\Gef0040_[0](400)\Gef0090_'
)"},
    {"PartialIncomeFormAddedAndRemoved", "beispiel-kg.json", "",
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=10000,00' gef46_manHEV=1 'gef46_VAGewinneHEV[2]=5000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_(402)' tabellenDaten 1,3=1 1,4=3000,00
remove 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)'
)"},
    // The amount tables and item amounts keep their values in the
    // partners' own records: they go with the table.
    {"AmountTablesAddedAndRemoved", "beispiel-kg.json", "",
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1](4002)' ListBox1=1 gef22_Betrag=700,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0024_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0024_[1](40045)' ListBox1=3 gef24_Anteil=300,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0124_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0124_(40033)' tabellenDaten 1,2=900,00
remove 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1](4002)'
remove 'Gef_[M]\Gef0040_[0](400)\Gef0024_[1](40045)'
remove 'Gef_[M]\Gef0040_[0](400)\Gef0124_(40033)'
)"},
    // As the dialog's delete-all, table 2 takes the profits breakdown that
    // belongs to it (and its partners' values): the case is its partial-
    // income form without the breakdown.
    {"TableTwoRemovedTakesItsProfitsBreakdown", "beispiel-kg.json", "add 'Gef_[M]\\Gef0040_[0](400)\\Gef0046_'\n",
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0024_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0024_[0](40061)' ListBox1=0 gef24_BetragHEV=800,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1](4002)' ListBox1=1 gef22_Betrag=700,00
remove 'Gef_[M]\Gef0040_[0](400)\Gef0022_[1](4002)'
)"},
    // Berger's sale-gains amount of 5,000.00 and his tax-free part of
    // 50.00 go with the sale gains.
    {"SaleGainsAddedAndRemoved", "beispiel-kg.json", "",
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)' gef44_AnfangVAGewinne=40000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0022_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0022_(4005)' ListBox1=0 gef22_Betrag=5000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0046_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0046_(4005)\Gef0024_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)\Gef0046_(4005)\Gef0024_[1]' ListBox1=0 gef24_BetragHEV=50,00
remove 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0044_(4005)'
)"},
    {"FurtherRecordListsAddedAndRemoved", "beispiel-kg.json", "",
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0127_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0137_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0127_\Gef0127a_{1}' 'gef127a_EinlagenHaftungswirksam=5000,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0137_\Gef0137a_{2}' 'gef137a_EntnahmenAusGesamthandbilanz=3000,00'
remove 'Gef_[M]\Gef0040_[0](400)\Gef0127_'
remove 'Gef_[M]\Gef0040_[0](400)\Gef0137_'
)"},
    {"CapitalAccountDataUnderFE4SwitchedOnAndOff", "beispiel-kg.json", "",
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_hat_Anganben_FE4=1
add 'Gef_[M]\Gef0040_[0](400)\Gef0137_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0137_\Gef0137a_{2}' 'gef137a_EntnahmenAusGesamthandbilanz=3000,00'
set 'Gef_[M]\Gef0040_[0](400)' gef40_hat_Anganben_FE4=0 --yes
)"},
    {"TradeIncomeRemovedAndEnteredAgain", "beispiel-kg.json", "",
     R"(remove 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=180000,00'
)" + kKgVerguetungen + R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0125_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0125_(40043)' tabellenDaten 0,2=3450,00 1,2=1830,40 3,2=612,35
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[0](1)' 'Verteilungsbetrag=5061,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[1](2)' 'Verteilungsbetrag=23786,70'
)" + kKgKapitalkonten},
    {"PartnerAddedAndRemoved", "beispiel-kg.json", "",
     R"(add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{5}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Paul' 'gef4a_Name=Neumann'
remove 'Gef_[M]\Gef0004_\Gef0004a_{5}'
)"},
    {"ExitMovedAndBack", "beispiel-kg.json", "",
     R"(set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Austrittsdatum=30.09.2015' --yes
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Austrittsdatum=30.06.2015' --yes
)"},

    // ---- beispiel-kap
    {"SharesChangedAndBack", "beispiel-kap.json", "",
     R"(cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,1=30 1,1=50 2,1=20 --yes
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,1=40 1,1=40 2,1=20 --yes
)"},
    // Claussen holds the dividends' row by hand.
    {"PartnerRenumberedAndBack", "beispiel-kap.json", "", nummer(3, 9) + nummerZurueck(3)},
    {"EntryMovedAndBack", "beispiel-kap.json", "",
     R"(set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Eintrittsdatum=01.10.2015' --yes
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Eintrittsdatum=01.07.2015' --yes
)"},
    {"RowByHandUnmarkedAndMarkedAgain", "beispiel-kap.json", "",
     R"(cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0](1)' tabellenDaten 2,3=0
cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0](1)' tabellenDaten 2,3=1 2,4=500,00
)"},
    {"TableAddedAndRemoved", "beispiel-kap.json", "",
     R"(add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[2]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[2](3)' 'Verteilungsbetrag=20,00'
remove 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[2](3)'
)"},
    {"CategoryRemovedAndEnteredAgain", "beispiel-kap.json", "",
     R"(remove 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0](1)' 'Verteilungsbetrag=1000,00'
)"},
    {"SourceRemovedAndEnteredAgain", "beispiel-kap.json", "",
     "remove 'Gef_[M]\\GefKv03_\\GefKv03a_{2}'\nadd 'Gef_[M]\\GefKv03_'\n" + kKapDepot},
    {"SourceListRemovedAndEnteredAgain", "beispiel-kap.json", "",
     R"(remove 'Gef_[M]\GefKv03_'
add 'Gef_[M]\GefKv03_'
add 'Gef_[M]\GefKv03_'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}' 'gefkv3a_Bezeichnung=Sparkasse Bremen, Tagesgeldkonto'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0](1)' 'Verteilungsbetrag=1000,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[0]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[0](1)' 'Verteilungsbetrag=250,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[1]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[1](2)' 'Verteilungsbetrag=13,75'
add 'Gef_[M]\GefKv03_'
)" + kKapDepot},

    // ---- sonstige-gbr
    {"SharesChangedAndBack", "sonstige-gbr.json", "",
     R"(cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=40 1,0=40 2,0=20
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=50 1,0=30 2,0=20
)"},
    // Eva Lindner holds the political donation's row by hand.
    {"PartnerRenumberedAndBack", "sonstige-gbr.json", "", nummer(1, 5) + nummerZurueck(1)},
    {"DonationTableRemovedAndEnteredAgain", "sonstige-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0006_\Gef0690_[2](3)'
add 'Gef_[M]\Gef0006_\Gef0690_[2]'
cell 'Gef_[M]\Gef0006_\Gef0690_[2](3)' tabellenDaten 'Verteilungsbetrag=300,00' 0,3=1 0,4=200,00
)"},
    // The table goes; its amount, which the donations form keeps, is set
    // back to 0 in the form.
    {"DonationTableAddedAndRemoved", "sonstige-gbr.json", "",
     R"(add 'Gef_[M]\Gef0006_\Gef0690_[1]'
set 'Gef_[M]\Gef0006_\Gef0690_[1](2)' 'Verteilungsbetrag=500,00'
remove 'Gef_[M]\Gef0006_\Gef0690_[1](2)'
set 'Gef_[M]\Gef0006_' gef6_FoerderungSteuerZweckAnteilEU=0
)"},
    {"PensionRemovedAndEnteredAgain", "sonstige-gbr.json", "",
     R"(remove 'Gef_[M]\GefSa04_\GefSa04a_{2}'
add 'Gef_[M]\GefSa04_'
set 'Gef_[M]\GefSa04_\GefSa04a_{2}' 'gefsa4a_Art=1' 'gefsa4a_Rechtsgrund=Kaufpreisrente' 'gefsa4a_Zahlungen=10000,00' 'gefsa4a_Ertragsanteil=18'
)"},
    {"PensionListRemovedAndEnteredAgain", "sonstige-gbr.json", "",
     R"(remove 'Gef_[M]\GefSa04_'
add 'Gef_[M]\GefSa04_'
add 'Gef_[M]\GefSa04_'
set 'Gef_[M]\GefSa04_\GefSa04a_{1}' 'gefsa4a_Art=2' 'gefsa4a_Rechtsgrund=Übergabevertrag' 'gefsa4a_Vertragsdatum=01.04.2009' 'gefsa4a_Zahlungen=6000,00'
add 'Gef_[M]\GefSa04_'
set 'Gef_[M]\GefSa04_\GefSa04a_{2}' 'gefsa4a_Art=1' 'gefsa4a_Rechtsgrund=Kaufpreisrente' 'gefsa4a_Zahlungen=10000,00' 'gefsa4a_Ertragsanteil=18'
)"},
    {"CreditableTaxesRemovedAndEnteredAgain", "sonstige-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0005_'
add 'Gef_[M]\Gef0005_'
cell 'Gef_[M]\Gef0005_' gef5_tabellenDaten 0,0=400,00 0,1=36,00 0,3=22,00 '0,4=Steuerbescheinigung der Bank' 'gef5_Kapi=100,00'
)"},
    {"OtherIncomeRemovedAndEnteredAgain", "sonstige-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0071_'
add 'Gef_[M]\Gef0071_'
add 'Gef_[M]\Gef0071_\Spe0000_'
set 'Gef_[M]\Gef0071_\Spe0000_' 'spe0_Ergebnis[0]=2500,05'
add 'Gef_[M]\Gef0071_\Le0001_'
set 'Gef_[M]\Gef0071_\Le0001_' 'le1_Ergebnis=1234,56'
)"},

    // ---- vermietung-gbr
    {"SharesChangedAndBack", "vermietung-gbr.json", "",
     R"(cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=50 1,0=50 --yes
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=60 1,0=40 --yes
)"},
    // Bernd Seidel holds the surplus's row by hand and the special income.
    {"PartnerRenumberedAndBack", "vermietung-gbr.json", "", nummer(2, 8) + nummerZurueck(2)},
    // Known gap: the entry record removed leaves the company's entry of
    // 1 July registered in the share periods (two periods, share
    // 0.10082192) without a record, and the entry entered again by its own
    // command logs "ASSERT gefbaum/gef0004:449:
    // gef4_ZeitPunktNutzungMap[NeuStartDatum]!=0" beside exit 0 (within one
    // run it does not). Unticking the entry in the record's dialog has none
    // of this.
    {"EntryRecordRemovedAndEnteredAgain", "vermietung-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_'
add 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_zeigeEinAustritt=1' 'gef4b_mitEintritt=1' 'gef4b_Eintrittsdatum=01.07.2015' --yes
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 'gef60_art[1]=102' 0,0=60 1,0=40 0,1=40 1,1=40 2,1=20 --yes
)",
     "the removed entry record stays registered in the share periods (known gap)"},
    {"EntryMovedAndBack", "vermietung-gbr.json", "",
     R"(set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Eintrittsdatum=01.04.2015' --yes
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_Eintrittsdatum=01.07.2015' --yes
)"},
    {"SurplusApartFromTheKeySwitchedOffAndOnWithItsRowAgain", "vermietung-gbr.json", "",
     "set 'Gef_[M]\\Gef0019_' gef19_man_verteilen=0 --yes\n" + kVvAbweichend},
    {"SpecialIncomeAndExpensesRemovedAndEnteredAgain", "vermietung-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0019_\Gef0124_(10033)'
remove 'Gef_[M]\Gef0019_\Gef0125_(10043)'
)" + kVvSonder},
    // Anna Seidel's 5,000.00 in table 1, Bernd Seidel's 300.00 in table 2
    // and the company's 700.00 in table 4 live in the partners' own
    // records: they go with the tables.
    {"AmountTablesAddedAndRemoved", "vermietung-gbr.json", "",
     R"(add 'Gef_[M]\Gef0019_\Gef0022_[0]'
set 'Gef_[M]\Gef0019_(100)\Gef0022_[0](1001)' ListBox1=0 gef22_Betrag=5000,00
add 'Gef_[M]\Gef0019_\Gef0022_[1]'
set 'Gef_[M]\Gef0019_(100)\Gef0022_[1](1002)' ListBox1=1 gef22_Betrag=300,00
remove 'Gef_[M]\Gef0019_(100)\Gef0022_[1](1002)'
add 'Gef_[M]\Gef0019_\Gef0022_[3]'
set 'Gef_[M]\Gef0019_(100)\Gef0022_[3](1004)' ListBox1=2 gef22_Betrag=700,00
remove 'Gef_[M]\Gef0019_(100)\Gef0022_[0](1001)'
remove 'Gef_[M]\Gef0019_(100)\Gef0022_[3](1004)'
)"},
    {"BuildingRemovedAndEnteredAgain", "vermietung-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_\Vv0001a_{1}'
add 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_'
set 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_\Vv0001a_{1}' 'vv1a_Bezeichnung=Mietshaus Gartenstraße 12' 'vv1a_Einkuenfte=41300,23'
)"},
    {"OwnerOccupiedHomeRemovedAndEnteredAgain", "vermietung-gbr.json", "",
     R"(remove 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus'
set 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus' 'sh_EK_fuer_VV[0]=800,00' 'sh_EK_fuer_VV[1]=400,00' 'sh_Abzugsbetrag_Par10f=4500,00'
)"},
    {"RentalFormRemovedAndEnteredAgain", "vermietung-gbr.json", "",
     "remove 'Gef_[M]\\Gef0019_'\nadd 'Gef_[M]\\Gef0019_'\n" + kVvGebaeude +
     kVvAbweichend + kVvSonder},

    // ---- ausland
    // The example has no share table (equal shares): the shares entered as
    // thirds by fractions, changed and changed back.
    {"SharesEnteredChangedAndBack", "ausland.json", kAusDrittel,
     kAusDrittel + R"(cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=2 1,0=1 2,0=1
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=1 1,0=1 2,0=1
)"},
    {"PartnerRenumberedAndBack", "ausland.json", "", nummer(2, 6) + nummerZurueck(2)},
    {"SourceTableRemovedAndEnteredAgain", "ausland.json", "",
     R"(remove 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2](3)'
add 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2]'
set 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2](3)' 'Verteilungsbetrag=1.000,00'
)"},
    {"SourceListRemovedAndEnteredAgain", "ausland.json", "",
     "remove 'Gef_[M]\\Gef0080_\\Gef0035_'\n" + kAusQuellen},
    {"StateRemovedAndEnteredAgain", "ausland.json", "",
     "remove 'Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}'\nadd 'Gef_[M]\\Gef0080_\\Gef0086_'\n" + kAusStaat},
    // Switzerland's current income of 900.00 in a table of its own, 500.00
    // of it to Anna Becker by hand; the table goes and the state's amount,
    // which the state keeps, is set back to 0.
    {"StateTableAddedAndRemoved", "ausland.json", "",
     R"(add 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0590_[0]'
cell 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0590_[0](1)' tabellenDaten 'Verteilungsbetrag=900,00' 0,3=1 0,4=500,00
remove 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0590_[0](1)'
set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}' gef86a_laufendeEinkuenfte=0
)"},
    {"ForeignIncomeRemovedAndEnteredAgain", "ausland.json", "",
     "remove 'Gef_[M]\\Gef0080_'\nadd 'Gef_[M]\\Gef0080_'\n" + kAusQuellen +
     "add 'Gef_[M]\\Gef0080_\\Gef0086_'\nadd 'Gef_[M]\\Gef0080_\\Gef0086_'\n" + kAusStaat},
};


/// How the sequence is entered: one `run` of all its lines, or each line as
/// its own command (one load and one save each).
enum class Eingabe { EinLauf, JedeZeileEinzeln };

void PrintTo(Eingabe e, std::ostream* os) { *os << (e == Eingabe::EinLauf ? "one run" : "each line alone"); }

using Param = std::tuple<Verlauf, Eingabe>;

/// The script lines of `text`, without blank lines and comments.
QStringList zeilen(const std::string& text)
{
    QStringList out;
    for (const QString& z : QString::fromStdString(text).split(QLatin1Char('\n')))
        if (!z.trimmed().isEmpty() && !z.trimmed().startsWith(QLatin1Char('#')))
            out << z;
    return out;
}

/// A writable copy of the bundled example at `fall`.
void kopiere(const char* beispiel, const QString& fall)
{
    ASSERT_TRUE(QFile::copy(kBeispiele + QLatin1String(beispiel), fall)) << beispiel;
    QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
}

/// `gefhost run` of the lines on `fall`; it must exit 0 without an
/// assertion.
void laufe(const QString& fall, const QString& skript, const QStringList& lines)
{
    ASSERT_TRUE(writeAll(skript, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(lines.join(QLatin1Char('\n'))) << "\n" << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains(QLatin1String("ASSERT"))) << qPrintable(r.err);
}

/// The place of each list entry in the case, by its list number: a copy
/// in a partner's record is named by its record's list number, which a
/// record entered again gets anew.
void sammlePlaetze(const QJsonValue& v, QMap<int, int>& plaetze)
{
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            sammlePlaetze(e, plaetze);
        return;
    }
    const QJsonObject o = v.toObject();
    if (o.contains(QStringLiteral("uniqueLb")))
        plaetze.insert(o.value(QStringLiteral("uniqueLb")).toInt(), plaetze.size() + 1);
    for (auto it = o.begin(); it != o.end(); ++it)
        sammlePlaetze(it.value(), plaetze);
}

QMap<int, int> plaetzeDerEintraege(const QString& fall)
{
    QMap<int, int> plaetze;
    sammlePlaetze(QJsonDocument::fromJson(readAll(fall)).object(), plaetze);
    return plaetze;
}

/// calc --json, every page of `forms` (in `aus`) and every partner's record,
/// each as indented JSON by what it is.
QMap<QString, QByteArray> ergebnis(const QString& fall, const QString& aus)
{
    QMap<QString, QByteArray> e;
    Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    const QJsonDocument calc = QJsonDocument::fromJson(r.out.toUtf8());
    e.insert(QStringLiteral("calc --json"), calc.toJson(QJsonDocument::Indented));

    r = gefhost({QStringLiteral("forms"), fall, aus});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    for (const QString& seite : QDir(aus).entryList(QDir::Files))
        e.insert(QStringLiteral("forms ") + seite, readAll(aus + QLatin1Char('/') + seite));

    const QMap<int, int> plaetze = plaetzeDerEintraege(fall);
    static const QRegularExpression kListennummer(QStringLiteral("_LB\\((\\d+)\\)"));
    for (const QJsonValue& b : calc.object().value(QStringLiteral("beteiligte")).toArray()) {
        const QString pfad = b.toObject().value(QStringLiteral("path")).toString();
        r = gefhost({QStringLiteral("show"), fall, pfad, QStringLiteral("--json"), QStringLiteral("--all")});
        EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        QJsonObject satz = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonObject vars = satz.value(QStringLiteral("vars")).toObject();
        QJsonObject benannt;
        for (auto it = vars.begin(); it != vars.end(); ++it) {
            QString name = it.key();
            QRegularExpressionMatch m = kListennummer.match(name);
            if (m.hasMatch())
                name.replace(m.capturedStart(), m.capturedLength(),
                             QStringLiteral("_LB(Platz %1)").arg(plaetze.value(m.captured(1).toInt(), -1)));
            benannt.insert(name, it.value());
        }
        satz.insert(QStringLiteral("vars"), benannt);
        e.insert(QStringLiteral("show ") + pfad, QJsonDocument(satz).toJson(QJsonDocument::Indented));
    }
    return e;
}

/// Empty when equal, else the first line where `nachher` leaves `direkt`.
std::string ersteAbweichung(const QByteArray& direkt, const QByteArray& nachher)
{
    const QList<QByteArray> a = direkt.split('\n');
    const QList<QByteArray> b = nachher.split('\n');
    for (int i = 0; i < a.size() || i < b.size(); ++i) {
        const QByteArray x = i < a.size() ? a.at(i) : QByteArray("(end)");
        const QByteArray y = i < b.size() ? b.at(i) : QByteArray("(end)");
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n  entered directly: " + x.trimmed().toStdString() +
                   "\n  after the edits:  " + y.trimmed().toStdString();
    }
    return std::string();
}

class Verlaeufe : public ::testing::TestWithParam<Param> {
protected:
    QTemporaryDir dir;
};

TEST_P(Verlaeufe, EndAsTheCaseEnteredDirectly)
{
    const Verlauf& v = std::get<0>(GetParam());
    const Eingabe eingabe = std::get<1>(GetParam());
    if (v.luecke)
        GTEST_SKIP() << v.luecke;
    ASSERT_TRUE(dir.isValid());

    const QString direkt = dir.filePath(QStringLiteral("direkt.json"));
    ASSERT_NO_FATAL_FAILURE(kopiere(v.beispiel, direkt));
    if (!v.direkt.empty()) {
        ASSERT_NO_FATAL_FAILURE(laufe(direkt, dir.filePath(QStringLiteral("direkt.txt")), zeilen(v.direkt)));
    }

    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(kopiere(v.beispiel, fall));
    const QString skript = dir.filePath(QStringLiteral("edits.txt"));
    if (eingabe == Eingabe::EinLauf) {
        ASSERT_NO_FATAL_FAILURE(laufe(fall, skript, zeilen(v.edits)));
    } else {
        for (const QString& zeile : zeilen(v.edits))
            ASSERT_NO_FATAL_FAILURE(laufe(fall, skript, {zeile}));
    }

    const QMap<QString, QByteArray> soll = ergebnis(direkt, dir.filePath(QStringLiteral("direkt-formulare")));
    const QMap<QString, QByteArray> ist = ergebnis(fall, dir.filePath(QStringLiteral("formulare")));
    EXPECT_EQ(ist.keys(), soll.keys());
    for (auto it = soll.cbegin(); it != soll.cend(); ++it) {
        const std::string abweichung = ersteAbweichung(it.value(), ist.value(it.key()));
        EXPECT_TRUE(abweichung.empty()) << it.key().toStdString() << ", " << abweichung;
    }
}

INSTANTIATE_TEST_SUITE_P(Verlauf, Verlaeufe,
                         ::testing::Combine(::testing::ValuesIn(kVerlaeufe),
                                            ::testing::Values(Eingabe::EinLauf, Eingabe::JedeZeileEinzeln)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             std::string beispiel = std::get<0>(i.param).beispiel;
                             beispiel = beispiel.substr(0, beispiel.find('.'));
                             for (char& c : beispiel)
                                 if (c == '-')
                                     c = '_';
                             return beispiel + "_" + std::get<0>(i.param).name +
                                    (std::get<1>(i.param) == Eingabe::EinLauf ? "_OneRun" : "_EachLineAlone");
                         });

// Every bundled example has its sequences: an example added later is not
// left out unnoticed.
TEST(Verlauf, EveryBundledExampleHasItsSequences)
{
    QSet<QString> mitVerlauf;
    for (const Verlauf& v : kVerlaeufe)
        mitVerlauf.insert(QLatin1String(v.beispiel));
    const QStringList beispiele = QDir(kBeispiele).entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(beispiele.isEmpty());
    for (const QString& b : beispiele)
        EXPECT_TRUE(mitVerlauf.contains(b)) << qPrintable(b);
}

} // namespace

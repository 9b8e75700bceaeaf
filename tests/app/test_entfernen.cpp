// A table, record, category or node that goes leaves nothing behind: the
// values it handed to the partners go with it, and calc, the pages and the
// result tables read nothing of it. The same when a deviating part is
// switched off in its form's dialog: the table goes after the question, and
// the whole amount goes by the key. Each case is entered through gefhost as
// a user enters it; the figures are worked by hand beside each case.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gefhostlauf.h"

namespace {

const QString kGewerbe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

/// The small trade case: three partners by the fractions 5 : 3 : 2 (0.5,
/// 0.3, 0.2) and a trade profit of 100,000.00, by the key 50,000.00,
/// 30,000.00 and 20,000.00.
const char* const kGewerbebetrieb = R"(add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Adler & Co. KG'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Anton' 'gef4a_Name=Adler'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Berta' 'gef4a_Name=Brandt'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Carl' 'gef4a_Name=Conrad'
add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=5 1,0=3 2,0=2
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=100000,00'
)";

/// One check after the edits. `wo` names what is read:
/// - Calc: "summen GE" or "zuzurechnen VV", each partner's amount of calc;
/// - Seite: "FILE FIELD", the field of columns 0 (the partnership) and 1 to 3
///   of the form page FILE, or "FILE FIELD oben" for a field of the page;
/// - Objekt: "PATH VARIABLE" as show --json --all gives it;
/// - Tabelle: "PATH VARIABLE COLUMN", the column of each row of a table.
/// `erwartet` holds the values joined by blanks, "-" where there is none,
/// "*" where a value is not looked at.
struct Pruefung {
    enum Art { Calc, Seite, Objekt, Tabelle } art;
    const char* wo;
    const char* erwartet;
};

struct Entfernung {
    const char* name;
    /// The bundled example under examples/, or null for the small trade case.
    const char* beispiel;
    /// The lines of a run that lead to the state before the edits.
    const char* vorher;
    /// The edits, each a gefhost command without the case file; each exits 0.
    std::vector<std::vector<const char*>> edits;
    std::vector<Pruefung> pruefungen;
};

void PrintTo(const Entfernung& e, std::ostream* os) { *os << e.name; }

const Entfernung kFaelle[] = {
    // The rental example (examples/vermietung-gbr.sh) without its table of
    // the surplus apart from the key: the part goes off with it, and the
    // whole surplus 42,500.23 goes by the key. The quotas over the two share
    // periods of 181 and 184 days: Anna 0.6 × 181/365 + 0.4 × 184/365 =
    // 0.49917808, Bernd 0.4, the company 0.2 × 184/365 = 0.10082192.
    // 42,500.23 × 0.49917808 = 21,215.1832109584 → 21,215.18 (carry
    // +0.0032109584); × 0.4 = 17,000.092 → 17,000.09 (carry +0.0052109584);
    // × 0.10082192 = 4,284.9547890416 → 4,284.95, the carry +0.01 a cent:
    // 4,284.96. Attributable: Bernd with his special income 2,400.00 →
    // 19,400.09, the company less its special expense 350.00 → 3,934.96.
    {"RentalTableOfTheSurplusApartFromTheKey",
     "vermietung-gbr.json",
     nullptr,
     {{"remove", "Gef_[M]\\Gef0019_(100)\\Gef0190_(131)"}},
     {{Pruefung::Calc, "zuzurechnen VV", "21215.18 19400.09 3934.96"},
      {Pruefung::Seite, "FE1_01_VV-1-3.json lfdGewinnNachSchluessel", "42500.23 21215.18 17000.09 4284.96"},
      {Pruefung::Seite, "FE1_01_VV-1-3.json lfdGewinnAbweichend", "- - - -"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0019_ gef19_man_verteilen", "false"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0004_\\Gef0004a_{2} gef190_GewinnAbweichend_VV", "-"}}},
    // The capital example (examples/beispiel-kap.sh): the depot's foreign
    // taxes of 150.00 go with their table; the call-money account's taxes
    // (line 19) stay.
    {"CapitalTableOfForeignTaxes",
     "beispiel-kap.json",
     nullptr,
     {{"remove", "Gef_[M]\\GefKv03_\\GefKv03a_{2}\\GefKv14_\\Gef0490_[3](4)"}},
     {{Pruefung::Seite, "FEKAP_01-1-3.json zeile22", "- - - -"},
      {Pruefung::Seite, "FEKAP_01-1-3.json zeile19", "250.00 112.40 112.40 25.20"}}},
    // The capital-income tax of 250.00 goes with its table: result table 4
    // keeps the solidarity surcharge of 13.75 alone, 13.75 × 0.44958904 =
    // 6.18 for each of the first two partners and the rest 1.39.
    {"CapitalTableOfTheCapitalIncomeTax",
     "beispiel-kap.json",
     nullptr,
     {{"remove", "Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv14_\\Gef0490_[0](1)"}},
     {{Pruefung::Seite, "FEKAP_01-1-3.json zeile19", "- - - -"},
      {Pruefung::Tabelle, "Gef_[M]\\Gef0009b_\\Gef0009_[4] gef9_tabellenDaten 3", "6.18 6.18 1.39"}}},
    // The call-money account's category of income with tax deduction goes,
    // and with it the source's interest of 1,000.00: left are the depot's
    // dividends 2,999.99, 500.00 of them to Claussen by hand, the rest
    // 2,499.99 to the two others by their equal quotas, 1,249.995 each:
    // 1,250.00 (carry −0.005), then 1,249.995 → 1,250.00 would make the
    // carry −0.010, so the second gives the cent back: 1,249.99.
    {"CapitalCategory",
     "beispiel-kap.json",
     nullptr,
     {{"remove", "Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv11_"}},
     {{Pruefung::Objekt, "Gef_[M]\\GefKv03_ gefkv03_KEmitSteuer[0]", "2999.99"},
      {Pruefung::Objekt, "Gef_[M]\\GefKv03_\\GefKv03a_{1} gefkv3a_Kapitalertraege_StB", "0.00"},
      {Pruefung::Seite, "FEKAP_01-1-3.json zeile4", "2999.99 1250.00 1249.99 500.00"},
      {Pruefung::Tabelle, "Gef_[M]\\Gef0009b_\\Gef0009_[4] gef9_tabellenDaten 2", "1250.00 1249.99 500.00"}}},
    // The trade example (examples/beispiel-kg.sh) without its list of
    // capital-account records: the partners' copies of the records go, the
    // first partner's withdrawals of 42,000.00 among them.
    {"CapitalAccountRecords",
     "beispiel-kg.json",
     nullptr,
     {{"remove", "Gef_[M]\\Gef0040_[0](400)\\Gef0117_"}},
     {{Pruefung::Objekt, "Gef_[M]\\Gef0004_\\Gef0004a_{1} gef117a_EntnahmenGesamthandbilanz_GE", "-"}}},
    // The other-income example (examples/sonstige-gbr.sh): the donations to
    // political parties, 300.00 split by their table with one row by hand,
    // go with the table and the amount set to 0; the other donations stay.
    {"DonationsTable",
     "sonstige-gbr.json",
     nullptr,
     {{"remove", "Gef_[M]\\Gef0006_\\Gef0690_[2](3)"}, {"set", "Gef_[M]\\Gef0006_", "gef6_politParteien=0"}},
     {{Pruefung::Seite, "FE3_01-1-3.json zeile6", "- - - -"},
      {Pruefung::Seite, "FE3_01-1-3.json manuellZeilen oben", "-"},
      {Pruefung::Seite, "FE3_01-1-3.json zeile4", "1000.00 500.00 300.00 200.00"}}},
    // The foreign-income example (examples/ausland.sh): Switzerland's
    // current income of 900.00 in a table of its own, a third each (300.00)
    // while the table is there; the partners lose it with the table.
    {"StateTable",
     "ausland.json",
     R"(add 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0590_[0]'
set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0590_[0](1)' 'Verteilungsbetrag=900,00'
)",
     {{"remove", "Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}\\Gef0590_[0](1)"}},
     {{Pruefung::Seite, "FEAUS2_01-1-3.json laufendeEinkuenfte", "* - - -"},
      {Pruefung::Seite, "FEAUS2_01-1-3.json posLaufendeEinkuenfteP2a", "600.00 200.00 200.00 200.00"}}},
    // The § 15a node of the trade income with Adler's offsettable loss of
    // −12,000.00 in its second table goes: the partner's row goes with it,
    // the box goes off, and a node and table made anew find nothing.
    {"LossLimitationNode",
     nullptr,
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_hat_P15a=1
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0027_\Gef0028_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0027_(400)\Gef0028_[1](4002)' ListBox1=0 'gef28_Betrag[5]=-12000,00'
)",
     {{"remove", "Gef_[M]\\Gef0040_[0](400)\\Gef0027_(400)"},
      {"add", "Gef_[M]\\Gef0040_[0](400)\\Gef0027_"},
      {"add", "Gef_[M]\\Gef0040_[0](400)\\Gef0027_\\Gef0028_[1]"}},
     {{Pruefung::Objekt, "Gef_[M]\\Gef0004_\\Gef0004a_{1} gef4a_FEVM2_GE[5]", "0.00"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400) gef40_hat_P15a", "false"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400)\\Gef0027_(400)\\Gef0028_[1](4002) gef28_gefuellt", "0.00"}}},
    // Partial income of 20,000.00 with Conrad's 10,000.00 by hand in the
    // root's distribution, while a table of 10,000.00 of the profit apart
    // from the key stays: once the distribution goes, the partial income
    // goes by the key, 10,000.00, 6,000.00 and 4,000.00, of which 40 % is
    // tax-free. The partners' trade totals: the profit by the key,
    // 90,000.00 × 0.5 / 0.3 / 0.2 = 45,000.00, 27,000.00, 18,000.00, less
    // 4,000.00, 2,400.00 and 1,600.00 → 41,000.00, 24,600.00, 16,400.00.
    {"DistributionByHandBesideADeviatingTable",
     nullptr,
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_' 'gef46_VAGewinneHEV[0]=20000,00'
set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
add 'Gef_[M]\Gef0090_'
set 'Gef_[M]\Gef0090_' gef90_Einkunfts_ID=410000000 ListBox1=2 _gef90_anteil_geaendert=1 gef90_abweichend=10.000,00
)",
     {{"remove", "Gef_[M]\\Gef0090_"}},
     {{Pruefung::Calc, "summen GE", "41000.00 24600.00 16400.00"}}},
    // 10,000.00 of the profit apart from the key, 1,000.00 of it to Adler by
    // hand; the part switched off (and the question answered Yes), the
    // table goes and the whole profit goes by the key.
    {"ProfitApartFromTheKeySwitchedOff",
     nullptr,
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=1000,00
)",
     {{"set", "Gef_[M]\\Gef0040_[0](400)", "gef40_man_gewinn_nach_schluessel=0", "--yes"}},
     {{Pruefung::Calc, "zuzurechnen GE", "50000.00 30000.00 20000.00"},
      {Pruefung::Seite, "FE1_01_GE-1-3.json lfdGewinnNachSchluessel", "100000.00 50000.00 30000.00 20000.00"},
      {Pruefung::Seite, "FE1_01_GE-1-3.json lfdGewinnAbweichend", "- - - -"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400) Gef0190_Ptr", "-"}}},
    // The same without the dialog: no question, the table goes all the same.
    {"ProfitApartFromTheKeySwitchedOffWithoutTheDialog",
     nullptr,
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=1000,00
)",
     {{"set", "Gef_[M]\\Gef0040_[0](400)", "gef40_man_gewinn_nach_schluessel=0", "--no-dialog"}},
     {{Pruefung::Calc, "zuzurechnen GE", "50000.00 30000.00 20000.00"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400) Gef0190_Ptr", "-"}}},
    // The same case with the table removed: the part goes off with it.
    {"ProfitApartFromTheKeyTableRemoved",
     nullptr,
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=1000,00
)",
     {{"remove", "Gef_[M]\\Gef0040_[0](400)\\Gef0190_(401)"}},
     {{Pruefung::Calc, "zuzurechnen GE", "50000.00 30000.00 20000.00"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400) gef40_man_gewinn_nach_schluessel", "false"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0004_\\Gef0004a_{1} gef190_GewinnAbweichend_GE", "-"}}},
    // Partial income of 10,000.00, 5,000.00 of it apart from the key with
    // 3,000.00 to Brandt by hand; switched off, the table goes and the
    // whole 10,000.00 go by the key: 5,000.00, 3,000.00, 2,000.00.
    {"PartialIncomeApartFromTheKeySwitchedOff",
     nullptr,
     R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=10000,00' gef46_manHEV=1 'gef46_VAGewinneHEV[2]=5000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0191_(402)' tabellenDaten 1,3=1 1,4=3000,00
)",
     {{"set", "Gef_[M]\\Gef0040_[0](400)\\Gef0046_(4006)", "gef46_manHEV=0", "--yes"}},
     {{Pruefung::Seite, "FE1_01_GE-1-3.json teileinkuenfteNachSchluessel", "10000.00 5000.00 3000.00 2000.00"},
      {Pruefung::Seite, "FE1_01_GE-1-3.json teileinkuenfteAbweichend", "- - - -"},
      {Pruefung::Objekt, "Gef_[M]\\Gef0040_[0](400)\\Gef0046_(4006) Gef0191_Ptr", "-"}}},
};

/// A JSON value as the checks write it: "-" for none.
QString text(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'f', 0);
    case QJsonValue::String: return v.toString();
    default: return QStringLiteral("-");
    }
}

/// The case at `fall`: a copy of the bundled example `beispiel`, or the small
/// trade case; then the lines `vorher` run on it.
void legeAn(const QString& fall, const char* beispiel, const char* vorher)
{
    const QString skript = fall + QStringLiteral(".skript");
    QByteArray zeilen = vorher ? QByteArray(vorher) : QByteArray();
    if (beispiel) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/") + QLatin1String(beispiel), fall));
        QFile::setPermissions(fall, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
        zeilen.prepend(kGewerbebetrieb);
    }
    if (zeilen.isEmpty())
        return;
    ASSERT_TRUE(writeAll(skript, zeilen));
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
}

/// Each edit as its own gefhost command on `fall`; each must exit 0 without
/// an assertion.
void bearbeite(const QString& fall, const std::vector<std::vector<const char*>>& edits)
{
    for (const std::vector<const char*>& edit : edits) {
        QStringList args{QString::fromUtf8(edit.at(0)), fall};
        for (size_t i = 1; i < edit.size(); ++i)
            args << QString::fromUtf8(edit.at(i));
        const Lauf r = gefhost(args);
        ASSERT_EQ(r.rc, 0) << qPrintable(args.join(QLatin1Char(' '))) << "\n" << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains(QStringLiteral("ASSERT"))) << qPrintable(r.err);
    }
}

class Entfernen : public ::testing::TestWithParam<Entfernung> {
protected:
    QTemporaryDir dir;
    QString fall;

    void SetUp() override { fall = dir.filePath(QStringLiteral("fall.json")); }

    QStringList ist(const Pruefung& p, const QStringList& wo)
    {
        QStringList werte;
        switch (p.art) {
        case Pruefung::Calc: {
            const Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
            const QJsonArray bet =
                QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("beteiligte")).toArray();
            for (const QJsonValue& b : bet)
                werte << text(b.toObject().value(wo.at(0)).toObject().value(wo.at(1)));
            break;
        }
        case Pruefung::Seite: {
            const QString aus = dir.filePath(QStringLiteral("formulare"));
            const Lauf r = gefhost({QStringLiteral("forms"), fall, aus});
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
            const QJsonObject felder = QJsonDocument::fromJson(readAll(aus + QLatin1Char('/') + wo.at(0)))
                                           .object()
                                           .value(QStringLiteral("fields"))
                                           .toObject();
            EXPECT_FALSE(felder.isEmpty()) << qPrintable(wo.at(0));
            if (wo.size() > 2) {
                werte << text(felder.value(wo.at(1)));
                break;
            }
            const QJsonObject spalten = felder.value(QStringLiteral("Beteiligtenspalte")).toObject();
            for (int c = 0; c <= 3; ++c)
                werte << text(spalten.value(QString::number(c)).toObject().value(wo.at(1)));
            break;
        }
        case Pruefung::Objekt:
        case Pruefung::Tabelle: {
            const Lauf r = gefhost({QStringLiteral("show"), fall, wo.at(0), QStringLiteral("--json"),
                                    QStringLiteral("--all")});
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
            const QJsonValue v =
                QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("vars")).toObject().value(wo.at(1));
            if (p.art == Pruefung::Objekt) {
                werte << text(v);
                break;
            }
            for (const QJsonValue& zeile : v.toObject().value(QStringLiteral("rows")).toArray())
                werte << text(zeile.toArray().at(wo.at(2).toInt()));
            break;
        }
        }
        return werte;
    }
};

TEST_P(Entfernen, LeavesNothingOfWhatWentBehind)
{
    const Entfernung& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(legeAn(fall, e.beispiel, e.vorher));
    ASSERT_NO_FATAL_FAILURE(bearbeite(fall, e.edits));
    for (const Pruefung& p : e.pruefungen) {
        const QStringList wo = QString::fromUtf8(p.wo).split(QLatin1Char(' '));
        const QStringList soll = QString::fromUtf8(p.erwartet).split(QLatin1Char(' '));
        QStringList werte = ist(p, wo);
        for (int i = 0; i < soll.size() && i < werte.size(); ++i)
            if (soll.at(i) == QLatin1String("*"))
                werte[i] = soll.at(i);
        EXPECT_EQ(werte.join(QLatin1Char(' ')).toStdString(), std::string(p.erwartet)) << p.wo;
    }
}

INSTANTIATE_TEST_SUITE_P(Abgang, Entfernen, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Entfernung>& i) { return std::string(i.param.name); });

// A table removed and entered again, a part switched off and on with its
// rows entered again: calc and every page are those of the case before.
struct Rundweg {
    const char* name;
    const char* beispiel; // as in Entfernung
    const char* vorher;
    std::vector<std::vector<const char*>> edits;
};

void PrintTo(const Rundweg& r, std::ostream* os) { *os << r.name; }

const Rundweg kRundwege[] = {
    {"RentalTableOfTheSurplusApartFromTheKey",
     "vermietung-gbr.json",
     nullptr,
     {{"remove", "Gef_[M]\\Gef0019_(100)\\Gef0190_(131)"},
      {"set", "Gef_[M]\\Gef0019_", "gef19_man_verteilen=1", "gef19_einkuenfte_abweichend=6000,00"},
      {"add", "Gef_[M]\\Gef0019_\\Gef0190_"},
      {"cell", "Gef_[M]\\Gef0019_\\Gef0190_(131)", "tabellenDaten", "1,3=1", "1,4=6000,00"}}},
    {"CapitalTableOfForeignTaxes",
     "beispiel-kap.json",
     nullptr,
     {{"remove", "Gef_[M]\\GefKv03_\\GefKv03a_{2}\\GefKv14_\\Gef0490_[3](4)"},
      {"add", "Gef_[M]\\GefKv03_\\GefKv03a_{2}\\GefKv14_\\Gef0490_[3]"},
      {"set", "Gef_[M]\\GefKv03_\\GefKv03a_{2}\\GefKv14_\\Gef0490_[3](4)", "Verteilungsbetrag=150,00"}}},
    {"ProfitApartFromTheKeySwitchedOffAndOn",
     nullptr,
     R"(set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=1000,00
)",
     {{"set", "Gef_[M]\\Gef0040_[0](400)", "gef40_man_gewinn_nach_schluessel=0", "--yes"},
      {"set", "Gef_[M]\\Gef0040_[0](400)", "gef40_man_gewinn_nach_schluessel=1",
       "gef40_gewinn_nicht_nach_schluessel=10.000,00"},
      {"add", "Gef_[M]\\Gef0040_[0](400)\\Gef0190_"},
      {"cell", "Gef_[M]\\Gef0040_[0](400)\\Gef0190_(401)", "tabellenDaten", "0,3=1", "0,4=1000,00"}}},
};

class Rundwege : public ::testing::TestWithParam<Rundweg> {
protected:
    QTemporaryDir dir;

    /// calc --json and every page of `fall` (the pages in `aus`), each page
    /// by its file name.
    QMap<QString, QByteArray> ergebnis(const QString& fall, const QString& aus)
    {
        QMap<QString, QByteArray> e;
        Lauf r = gefhost({QStringLiteral("calc"), fall, QStringLiteral("--json")});
        EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        e.insert(QStringLiteral("calc"), r.out.toUtf8());
        r = gefhost({QStringLiteral("forms"), fall, aus});
        EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
        for (const QString& seite : QDir(aus).entryList(QDir::Files))
            e.insert(seite, readAll(aus + QLatin1Char('/') + seite));
        return e;
    }
};

TEST_P(Rundwege, EndWhereTheyBegan)
{
    const Rundweg& w = GetParam();
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(legeAn(fall, w.beispiel, w.vorher));
    const QMap<QString, QByteArray> vorher = ergebnis(fall, dir.filePath(QStringLiteral("vorher")));
    ASSERT_NO_FATAL_FAILURE(bearbeite(fall, w.edits));
    const QMap<QString, QByteArray> nachher = ergebnis(fall, dir.filePath(QStringLiteral("nachher")));
    EXPECT_EQ(nachher.keys(), vorher.keys());
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        EXPECT_EQ(nachher.value(it.key()).toStdString(), it.value().toStdString()) << qPrintable(it.key());
}

INSTANTIATE_TEST_SUITE_P(Abgang, Rundwege, ::testing::ValuesIn(kRundwege),
                         [](const ::testing::TestParamInfo<Rundweg>& i) { return std::string(i.param.name); });

// Answered No, the question puts the switch back: the edit is refused with
// exit 3 and the case stays as it was, table and hand row included.
TEST(Abschalten, AnsweredNoTheSwitchAndItsTableStay)
{
    QTemporaryDir dir;
    const QString fall = dir.filePath(QStringLiteral("fall.json"));
    ASSERT_NO_FATAL_FAILURE(legeAn(fall, nullptr, R"(add 'Gef_[M]\Gef0040_[0](400)\Gef0046_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)' 'gef46_VAGewinneHEV[0]=10000,00' gef46_manP8b=1 'gef46_VAGewinneP8b[0]=4000,00' 'gef46_VAGewinneP8b[2]=4000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0046_(4006)\Gef0192_'
set 'Gef_[M]\Gef0040_[0](400)' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=10.000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0190_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0190_(401)' tabellenDaten 0,3=1 0,4=1000,00
)"));
    const QByteArray vorher = readAll(fall);
    const struct {
        QString pfad;
        const char* schalter;
    } faelle[] = {{kGewerbe, "gef40_man_gewinn_nach_schluessel=0"},
                  {kGewerbe + QStringLiteral("\\Gef0046_(4006)"), "gef46_manP8b=0"}};
    for (const auto& f : faelle) {
        const Lauf r = gefhost({QStringLiteral("set"), fall, f.pfad, QLatin1String(f.schalter), QStringLiteral("--no")});
        EXPECT_EQ(r.rc, 3) << f.schalter;
        EXPECT_TRUE(r.err.contains(QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.")))
            << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher) << f.schalter;
    }
}

} // namespace

// What each field is and what it takes, as a user finds it through gefhost:
// the labels the dialogs show (`vars`), the parts a dialog works out shown
// read-only, the texts of a table by its owner's kind, and the refusals of
// a value the field would round or that lies outside its range, and of a
// damaged case file.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

const QString kBeispiele = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/");

class Felder : public ::testing::Test {
protected:
    /// A copy of the bundled example `name` ("beispiel-kg").
    QString beispiel(const char* name)
    {
        const QString f = dir.filePath(QLatin1String(name) + QStringLiteral(".json"));
        QFile::remove(f);
        EXPECT_TRUE(QFile::copy(kBeispiele + QLatin1String(name) + QStringLiteral(".json"), f));
        return f;
    }
    /// Runs the lines of `skript` with `gefhost run`; the error text when it
    /// failed.
    QString fuehreAus(const QString& fall, const QString& skript)
    {
        const QString datei = fall + QStringLiteral(".skript");
        if (!writeAll(datei, skript.toUtf8()))
            return QStringLiteral("cannot write ") + datei;
        const Lauf r = gefhost({QStringLiteral("run"), fall, datei});
        return r.rc == 0 ? QString() : r.err;
    }
    QTemporaryDir dir;
};

/// The lines of `vars` by name, each its columns by their heads; the group
/// heading a line stands under as "group".
QMap<QString, QMap<QString, QString>> varsZeilen(const QString& out)
{
    QMap<QString, QMap<QString, QString>> zeilen;
    QStringList kopf;
    QString gruppe;
    for (const QString& z : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (z.startsWith(QLatin1String("name\t"))) {
            kopf = z.split(QLatin1Char('\t'));
            continue;
        }
        if (kopf.isEmpty())
            continue;
        if (z.startsWith(QLatin1Char('['))) {
            gruppe = z.mid(1, z.size() - 2);
            continue;
        }
        const QStringList spalten = z.split(QLatin1Char('\t'));
        QMap<QString, QString> m;
        for (int k = 0; k < kopf.size() && k < spalten.size(); ++k)
            m.insert(kopf.at(k), spalten.at(k));
        m.insert(QStringLiteral("group"), gruppe);
        zeilen.insert(spalten.first(), m);
    }
    return zeilen;
}

QMap<QString, QMap<QString, QString>> vars(const QString& fall, const QString& pfad)
{
    const Lauf r = gefhost({QStringLiteral("vars"), fall, pfad});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    return varsZeilen(r.out);
}

} // namespace

// The item amounts of agriculture's special receipts hold one amount per
// financial year and its part of the tax year, each labelled so and the
// parts read-only (a typed part is refused, saying what it is worked out
// from). The financial year ends on 31.03.2015: 3 of its months fall into
// 2015, 9 of the next one's:
//   1,000.00 x 3/12 = 250.00; 2,000.00 x 9/12 = 1,500.00; the list row
//   250.00 + 1,500.00 = 1,750.00.
// Outside agriculture the partner's 40 % part of the partial-income amount
// is shown, read-only: 1,001.00 x 40 % = 400.40.
TEST_F(Felder, TheItemDialogLabelsEachAmountByWhatItHoldsAndShowsItsPartsReadOnly)
{
    const QString lf = dir.filePath(QStringLiteral("lf.json"));
    ASSERT_EQ(gefhost({QStringLiteral("new"), lf}).rc, 0);
    const QString posten = QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\Gef0024_[0](60033)");
    ASSERT_EQ(fuehreAus(lf, QStringLiteral(
                                "add 'Gef_[M]\\Gef0001_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\n"
                                "add 'Gef_[M]\\Gef0004_'\n"
                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Vorname=Anna gef4a_Name=Hofer\n"
                                "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Vorname=Bernd gef4a_Name=Hofer\n"
                                "set 'Gef_[M]\\Gef0001_' 'gef1_Einkunftsart=Land- und Forstwirtschaft' "
                                "gef1_endeGewinnermittlungszeitraumLF=31.03.2015\n"
                                "add 'Gef_[M]\\Gef0040_[1](600)'\nadd 'Gef_[M]\\Gef0040_[1](600)\\GefLf01_'\n"
                                "add 'Gef_[M]\\Gef0040_[1](600)\\Gef0024_[0]'\n"
                                "set '%1' ListBox1=0 gef24_Anteil=1.000,00 gef24_BetragP8B=2.000,00\n")
                                .arg(posten)),
              QString());
    auto z = vars(lf, posten);
    struct Feld {
        const char* name;
        const char* label;
        bool nurAnzeige;
        const char* wert;
    };
    for (const Feld& f : {Feld{"gef24_Anteil", "Betrag des Beteiligten (Wirtschaftsjahr, das im Steuerjahr endet)",
                               false, "1000.00"},
                          Feld{"gef24_Betrag50P", "davon im Steuerjahr anzusetzen (endendes Wirtschaftsjahr)", true,
                               "250.00"},
                          Feld{"gef24_BetragP8B", "Betrag des Beteiligten (Wirtschaftsjahr, das im Steuerjahr beginnt)",
                               false, "2000.00"},
                          Feld{"gef24_BetragPauschBA", "davon im Steuerjahr anzusetzen (beginnendes Wirtschaftsjahr)",
                               true, "1500.00"}}) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(z.contains(QLatin1String(f.name)));
        EXPECT_EQ(z.value(QLatin1String(f.name)).value(QStringLiteral("label")), QString::fromUtf8(f.label));
        EXPECT_EQ(z.value(QLatin1String(f.name)).value(QStringLiteral("type")).endsWith(QLatin1String("read-only")),
                  f.nurAnzeige);
        EXPECT_EQ(z.value(QLatin1String(f.name)).value(QStringLiteral("value")), QLatin1String(f.wert));
    }
    EXPECT_FALSE(z.contains(QStringLiteral("gef24_BetragHEV"))) << "agriculture holds no partial-income amount";
    EXPECT_TRUE(z.value(QStringLiteral("ListBox1")).value(QStringLiteral("allowed values"))
                    .startsWith(QStringLiteral("0 = Hofer, Anna | 1 | 1.750,00;")));
    const QByteArray vorher = readAll(lf);
    const Lauf teil = gefhost({QStringLiteral("set"), lf, posten, QStringLiteral("ListBox1=0"),
                               QStringLiteral("gef24_Betrag50P=5")});
    EXPECT_EQ(teil.rc, 3);
    EXPECT_TRUE(teil.err.contains(QStringLiteral("zeigt einen berechneten Wert und nimmt keine Eingabe an. Er ist der "
                                                 "Teil des Betrags des Wirtschaftsjahres, das im Steuerjahr endet")))
        << qPrintable(teil.err);
    EXPECT_EQ(readAll(lf), vorher);

    const QString kg = beispiel("beispiel-kg");
    const QString einnahmen = QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0024_[0](40033)");
    ASSERT_EQ(fuehreAus(kg, QStringLiteral("add 'Gef_[M]\\Gef0040_[0](400)\\Gef0024_[0]'\n"
                                           "set '%1' ListBox1=1 gef24_Anteil=2.000,00 gef24_BetragHEV=1.001,00\n")
                                .arg(einnahmen)),
              QString());
    z = vars(kg, einnahmen);
    const QMap<QString, QString> teilfrei = z.value(QStringLiteral("gef24_Betrag50P"));
    EXPECT_EQ(teilfrei.value(QStringLiteral("label")), QStringLiteral("davon steuerfrei (40 %)"));
    EXPECT_TRUE(teilfrei.value(QStringLiteral("type")).endsWith(QLatin1String("read-only")));
    EXPECT_EQ(teilfrei.value(QStringLiteral("value")), QStringLiteral("400.40"));
    EXPECT_EQ(z.value(QStringLiteral("gef24_BetragHEV")).value(QStringLiteral("label")),
              QStringLiteral("Betrag nach Teileinkünfteverfahren"));
}

// The pension entry shows its legal ground and its contract's date as
// fields of the dialog, which take them; the list of pensions heads its
// kind's column "Art".
TEST_F(Felder, APensionsLegalGroundAndContractDateAreFieldsOfItsDialog)
{
    const QString so = beispiel("sonstige-gbr");
    const QString rente = QStringLiteral("Gef_[M]\\GefSa04_\\GefSa04a_{2}");
    auto z = vars(so, rente);
    EXPECT_EQ(z.value(QStringLiteral("gefsa4a_Rechtsgrund")).value(QStringLiteral("label")), QStringLiteral("Rechtsgrund"));
    EXPECT_EQ(z.value(QStringLiteral("gefsa4a_Vertragsdatum")).value(QStringLiteral("label")),
              QStringLiteral("Datum des Vertrags"));
    EXPECT_EQ(z.value(QStringLiteral("gefsa4a_Vertragsdatum")).value(QStringLiteral("group")), QStringLiteral("Vertrag"));
    const Lauf r = gefhost({QStringLiteral("set"), so, rente, QStringLiteral("gefsa4a_Rechtsgrund=Kaufpreisrente Hof"),
                            QStringLiteral("gefsa4a_Vertragsdatum=15.03.2012")});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    z = vars(so, rente);
    EXPECT_EQ(z.value(QStringLiteral("gefsa4a_Rechtsgrund")).value(QStringLiteral("value")),
              QStringLiteral("Kaufpreisrente Hof"));
    EXPECT_EQ(z.value(QStringLiteral("gefsa4a_Vertragsdatum")).value(QStringLiteral("value")), QStringLiteral("2012-03-15"));
    EXPECT_EQ(vars(so, QStringLiteral("Gef_[M]\\GefSa04_")).value(QStringLiteral("ListBox1")).value(QStringLiteral("label")),
              QStringLiteral("Art, Rechtsgrund, Abziehbarer Betrag"));
}

// The current profit is the profit before the special remunerations (the
// node deducts them before the key: 180,000.00 - 31,200.00 = 148,800.00 by
// the key in the example): its field and the dialog it is entered in say
// that it includes them.
TEST_F(Felder, TheCurrentProfitSaysItIncludesTheSpecialRemunerations)
{
    const QString kg = beispiel("beispiel-kg");
    const QString knoten = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
    const auto z = vars(kg, knoten);
    EXPECT_EQ(z.value(QStringLiteral("gef40_lfd_gewinn")).value(QStringLiteral("label")),
              QStringLiteral("Laufender Gewinn einschließlich Sondervergütungen"));
    EXPECT_EQ(z.value(QStringLiteral("gef40_zu_verteilender_gewinn")).value(QStringLiteral("value")),
              QStringLiteral("148800.00"));
    // The button, and so the dialog's title, of the profit's form.
    EXPECT_EQ(z.value(QStringLiteral("GefGe01_Ptr")).value(QStringLiteral("label")),
              QStringLiteral("Laufender Gewinn aus Gewerbebetrieb einschließlich Sondervergütungen"));
    EXPECT_TRUE(vars(kg, knoten + QStringLiteral("\\GefGe01_"))
                    .value(QStringLiteral("gefge1_lfd_gewinn"))
                    .value(QStringLiteral("label"))
                    .startsWith(QStringLiteral("Laufender Gewinn einschließlich der Sondervergütungen (vor ihrem Abzug")));
}

// A per-partner table takes its title and its columns' captions from its
// owner's kind: under the letting form the special expenses are
// Sonderwerbungskosten, under the trade form Sonderbetriebsausgaben.
TEST_F(Felder, ATableIsTitledInTheWordsOfItsOwnersKind)
{
    const Lauf vv = gefhost({QStringLiteral("vars"), beispiel("vermietung-gbr"),
                             QStringLiteral("Gef_[M]\\Gef0019_(100)\\Gef0125_(10043)")});
    ASSERT_EQ(vv.rc, 0) << qPrintable(vv.err);
    EXPECT_TRUE(vv.out.contains(QStringLiteral("\tSonderwerbungskosten je Beteiligten\t"))) << qPrintable(vv.out);
    EXPECT_TRUE(vv.out.contains(QStringLiteral("columns: 0 = Nr., 1 = Beteiligter, 2 = Sonderwerbungskosten")))
        << qPrintable(vv.out);
    EXPECT_FALSE(vv.out.contains(QStringLiteral("Sonderbetriebsausgaben")));
    const Lauf ge = gefhost({QStringLiteral("vars"), beispiel("beispiel-kg"),
                             QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0125_(40043)")});
    ASSERT_EQ(ge.rc, 0) << qPrintable(ge.err);
    EXPECT_TRUE(ge.out.contains(QStringLiteral("columns: 0 = Nr., 1 = Beteiligter, 2 = Sonderbetriebsausgaben")))
        << qPrintable(ge.out);
    const Lauf vvTitel = gefhost({QStringLiteral("vars"), beispiel("vermietung-gbr"), QStringLiteral("Gef_[M]\\Gef0019_(100)")});
    EXPECT_TRUE(vvTitel.out.contains(QStringLiteral("Gef0125_Ptr\tlink to Gef0125_\t803\tSonderwerbungskosten je Beteiligten\t")))
        << qPrintable(vvTitel.out);
}

// A value with more decimal places than the dialog's field takes is
// refused, naming what the field would hold, and the file is not changed:
// amounts of two places (100,005 would be 100,01), the whole-euro payments
// of a pension and investment deduction (1.234,56 would be 1235, 6.000,50
// would be 6001) and a pension's whole percentage (12,5 would be 13); a
// table cell refuses the same entry.
TEST_F(Felder, AValueTheFieldWouldRoundIsRefusedNamingWhatItWouldStore)
{
    struct Fall {
        const char* beispiel;
        const char* pfad;
        const char* eingabe;
        const char* grund;
    };
    const Fall faelle[] = {
        {"beispiel-kg", "Gef_[M]\\Gef0040_[0](400)\\GefGe01_", "gefge1_lfd_gewinn=100,005",
         "„100,005“ hat mehr Nachkommastellen, als das Feld „Laufender Gewinn einschließlich der Sondervergütungen"},
        {"beispiel-kg", "Gef_[M]\\Gef0040_[0](400)\\GefGe01_", "gefge1_lfd_gewinn=100,005",
         "nimmt (höchstens 2); gespeichert würde 100,01."},
        {"sonstige-gbr", "Gef_[M]\\GefSa04_\\GefSa04a_{2}", "gefsa4a_Zahlungen=1.234,56",
         "„Geleistete Zahlungen“ nimmt (es nimmt nur ganze Zahlen); gespeichert würde 1235."},
        {"sonstige-gbr", "Gef_[M]\\GefSa04_\\GefSa04a_{2}", "gefsa4a_Ertragsanteil=12,5", "gespeichert würde 13."},
        {"beispiel-kg", "Gef_[M]\\Gef0001_", "gef13_InvestAbzugP7gA1=6.000,50", "gespeichert würde 6001."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const QString fall = beispiel(f.beispiel);
        const QByteArray vorher = readAll(fall);
        const Lauf r = gefhost({QStringLiteral("set"), fall, QLatin1String(f.pfad), QString::fromUtf8(f.eingabe)});
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.grund))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    // The table cell, typed as in the window.
    const QString kg = beispiel("beispiel-kg");
    const QByteArray vorher = readAll(kg);
    const Lauf zelle = gefhost({QStringLiteral("cell"), kg, QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0122_(4001)"),
                                QStringLiteral("tabellenDaten"), QStringLiteral("0,2=100,005")});
    EXPECT_EQ(zelle.rc, 3);
    EXPECT_TRUE(zelle.err.contains(QStringLiteral("höchstens 2 Nachkommastellen"))) << qPrintable(zelle.err);
    EXPECT_EQ(readAll(kg), vorher);
}

// A value outside the range of its field is refused with the range (in the
// dialog as with --no-dialog), the file unchanged; a value inside it is
// taken: a pension's taxable share 0 to 100 %, its contract's date from
// 01.01.1900 to the end of the tax year, the number of § 2a (1) EStG 1 to
// 7, and the state of a withholding tax one of the host's states.
TEST_F(Felder, AValueOutsideItsRangeIsRefusedWithTheRange)
{
    const char* const rente = "Gef_[M]\\GefSa04_\\GefSa04a_{2}";
    const char* const p2a = "Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}\\Gef0093b_";
    const char* const ziv = "Gef_[M]\\GefKv03_\\GefKv03a_{2}\\GefKv14_\\GefKv07_";
    struct Fall {
        const char* beispiel;
        QStringList args; // after the case
        const char* grund; // empty: taken
    };
    const Fall faelle[] = {
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Ertragsanteil=150")},
         "„150“ liegt nicht im Bereich, den das Feld „Ertragsanteil in %“ nimmt: von 0 bis 100."},
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Ertragsanteil=150"), QStringLiteral("--no-dialog")},
         "von 0 bis 100"},
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Ertragsanteil=18")}, ""},
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Vertragsdatum=31.12.1899")},
         "„31.12.1899“ liegt nicht im Bereich, den das Feld „Datum des Vertrags“ nimmt: von 01.01.1900 bis 31.12.2015."},
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Vertragsdatum=01.01.3000")}, "bis 31.12.2015"},
        {"sonstige-gbr", {QLatin1String(rente), QStringLiteral("gefsa4a_Vertragsdatum=01.01.1900")}, ""},
        {"ausland", {QLatin1String(p2a), QStringLiteral("gef93b_AbsNr1=99")}, "nimmt: eine ganze Zahl von 1 bis 7."},
        {"ausland", {QLatin1String(p2a), QStringLiteral("gef93b_AbsNr1=7")}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(qPrintable(f.args.join(QLatin1Char(' '))));
        const QString fall = beispiel(f.beispiel);
        const QByteArray vorher = readAll(fall);
        const Lauf r = gefhost(QStringList{QStringLiteral("set"), fall} + f.args);
        if (*f.grund == 0) {
            EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
            continue;
        }
        EXPECT_EQ(r.rc, 3);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.grund))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
    // The state column takes the host's states: a row appended with a state
    // of the list is taken, one with another name refused.
    const QString kap = beispiel("beispiel-kap");
    const QByteArray vorher = readAll(kap);
    const Lauf atlantis = gefhost({QStringLiteral("cell"), kap, QLatin1String(ziv), QStringLiteral("gefkv7_TableData"),
                                   QStringLiteral("1,0=Atlantis"), QStringLiteral("1,2=1,00")});
    EXPECT_EQ(atlantis.rc, 3);
    EXPECT_TRUE(atlantis.err.contains(QStringLiteral("„Atlantis“ steht nicht in der Liste dieser Spalte")))
        << qPrintable(atlantis.err);
    EXPECT_EQ(readAll(kap), vorher);
    const Lauf frankreich = gefhost({QStringLiteral("cell"), kap, QLatin1String(ziv), QStringLiteral("gefkv7_TableData"),
                                     QStringLiteral("1,0=Frankreich"), QStringLiteral("1,2=1,00")});
    EXPECT_EQ(frankreich.rc, 0) << qPrintable(frankreich.err);
}

// A case file is refused, naming the file and the place, when an amount is
// written with a comma, a stream part holds a value more than its object
// reads (the next save would drop it) or a text holds a control character
// (it would reach the pages); the file is not changed.
TEST_F(Felder, ADamagedCaseFileIsRefusedNamingThePlace)
{
    const QByteArray gut = readAll(kBeispiele + QStringLiteral("beispiel-kg.json"));
    const QJsonObject wurzel = QJsonDocument::fromJson(gut).object();
    ASSERT_FALSE(wurzel.isEmpty());
    struct Fall {
        const char* name;
        QByteArray von, nach;
        const char* ort;
        const char* grund;
    };
    // The first partner's stream part begins with its number of share
    // periods, 2, followed by its periods; one value more after its last.
    const QByteArray letzte = "[\"b\", true]\n                ],";
    const Fall faelle[] = {
        {"comma", "\"gef122_Verguetung1_GE\", \"e\", \"24000.00\"", "\"gef122_Verguetung1_GE\", \"e\", \"24000,50\"",
         "at modules[0]/links/Gef0004_Ptr/lists/Gef0004a_Arr[0]/merged[",
         "amount \"24000,50\" written with a comma: the file writes an amount with a decimal point"},
        {"stream", letzte, "[\"b\", true], [\"i\", 1]\n                ],",
         "/stream[23]",
         "one stream value more than Gef0004a_ reads"},
        {"control", "\"Holzbau Berger KG\"", "\"Holzbau\\u001b[2J Berger KG\"",
         "at modules[0]/links/Gef0001_Ptr/vars/gef1_Name1",
         "text holds the control character U+001b at character 8; a text takes tab and line break only"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(gut.contains(f.von));
        QByteArray kaputt = gut;
        kaputt.replace(kaputt.indexOf(f.von), f.von.size(), f.nach);
        const QString fall = dir.filePath(QLatin1String(f.name) + QStringLiteral(".json"));
        ASSERT_TRUE(writeAll(fall, kaputt));
        for (const char* befehl : {"show", "calc"}) {
            const Lauf r = gefhost({QLatin1String(befehl), fall});
            EXPECT_EQ(r.rc, 3) << befehl;
            EXPECT_TRUE(r.err.contains(fall + QStringLiteral(": at modules[0]/"))) << qPrintable(r.err);
            EXPECT_TRUE(r.err.contains(QLatin1String(f.ort))) << qPrintable(r.err);
            EXPECT_TRUE(r.err.contains(QLatin1String(f.grund))) << qPrintable(r.err);
            EXPECT_FALSE(r.err.contains(QChar(0x1b)));
        }
        const Lauf set = gefhost({QStringLiteral("set"), fall, QStringLiteral("Gef_[M]\\Gef0001_"),
                                  QStringLiteral("gef1_Name2=x")});
        EXPECT_EQ(set.rc, 3);
        EXPECT_EQ(readAll(fall), kaputt);
    }
}

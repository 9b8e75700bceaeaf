// What a user can enter through gefhost: as many rows as there are tax
// certificates or states, and the variables a class declares in an
// override of its base.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

/// Runs the lines of `skript` with `gefhost run` on the case; the error
/// text when it failed.
QString fuehreAus(const QString& fall, const QString& skript)
{
    const QString datei = fall + QStringLiteral(".skript");
    if (!writeAll(datei, skript.toUtf8()))
        return QStringLiteral("cannot write ") + datei;
    const Lauf r = gefhost({QStringLiteral("run"), fall, datei});
    return r.rc == 0 ? QString() : r.err;
}


/// The fields of a form page that `gefhost forms` wrote into `ordner`.
QJsonObject seite(const QString& ordner, const QString& name)
{
    return QJsonDocument::fromJson(readAll(ordner + QLatin1Char('/') + name)).object().value(QStringLiteral("fields")).toObject();
}

/// A column of the partner columns of a form page ("0" the partnership).
QJsonObject spalte(const QJsonObject& felder, int i)
{
    return felder.value(QStringLiteral("Beteiligtenspalte")).toObject().value(QString::number(i)).toObject();
}

/// Three partners all year by percentages, 50, 30 and 20.
const char* const kDreiBeteiligte =
    "add 'Gef_[M]\\Gef0001_'\n"
    "add 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\n"
    "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Vorname=Eva gef4a_Name=Lindner\n"
    "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Vorname=Jonas gef4a_Name=Lindner\n"
    "set 'Gef_[M]\\Gef0004_\\Gef0004a_{3}' gef4a_Vorname=Petra gef4a_Name=Aust\n"
    "add 'Gef_[M]\\Gef0060_'\n"
    "cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=50 1,0=30 2,0=20 --yes\n";

class Eingaben : public ::testing::Test {
protected:
    void SetUp() override
    {
        fall = dir.filePath(QStringLiteral("fall.json"));
        const Lauf r = gefhost({QStringLiteral("new"), fall});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    }
    QTemporaryDir dir;
    QString fall;
};

} // namespace

// The variables a class adds to its base's table through a virtual
// declaration: the base's constructor used to build the table before the
// class's own part existed, so the addition never ran. One row per class
// that declares in an override, under each parent it is reached by: `vars`
// lists the variable with its control, and a user's entry through the
// dialog is kept where the class keeps it.
TEST_F(Eingaben, EveryClassListsTheVariablesItAddsToItsBasesTable)
{
    struct Zeile {
        const char* eltern;      ///< the parent's path, added before the object
        const char* objekt;      ///< the object's path as the host names it once added
        const char* variable;
        const char* control;
        const char* eingabe;     ///< entered for the second partner (ListBox1=1)
        const char* partnerwert; ///< where the second partner keeps it, as `show` prints it
    };
    // The reason of a subsequent taxation under § 34a is the table's column
    // 10, one array per kind in the partner record: GE trade, FB
    // self-employment, LF agriculture and forestry (the variant is the
    // kind × 10 + 1).
    const Zeile zeilen[] = {
        {"Gef_[M]\\Gef0040_[0](400)\\Gef0048_", "Gef_[M]\\Gef0040_[0](400)\\Gef0048_(400)\\Gef0029_(4001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=3", "gef4a_FEVM4_GE[10] = 3.00"},
        {"Gef_[M]\\Gef0040_[2](500)\\Gef0048_", "Gef_[M]\\Gef0040_[2](500)\\Gef0048_(500)\\Gef0029_(5001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=2", "gef4a_FEVM4_FB[10] = 2.00"},
        {"Gef_[M]\\Gef0040_[1](600)\\Gef0048_", "Gef_[M]\\Gef0040_[1](600)\\Gef0048_(600)\\Gef0029_(6001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=1", "gef4a_FEVM4_LF[10] = 1.00"},
    };
    int n = 0;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.objekt);
        const QString f = dir.filePath(QStringLiteral("fall%1.json").arg(++n));
        ASSERT_EQ(gefhost({QStringLiteral("new"), f}).rc, 0);
        const QString eltern = QString::fromUtf8(z.eltern);
        QString skript = QStringLiteral("add 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\n"
                                        "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Name=Albers\n"
                                        "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Name=Brandt\n");
        skript += QStringLiteral("add '%1'\nadd '%2'\n").arg(eltern.section(QLatin1Char('\\'), 0, 1), eltern);
        ASSERT_EQ(fuehreAus(f, skript), QString());
        const QString klasse = QString::fromUtf8(z.objekt).section(QLatin1Char('\\'), -1).section(QLatin1Char('('), 0, 0);
        const Lauf neu = gefhost({QStringLiteral("add"), f, eltern + QLatin1Char('\\') + klasse});
        ASSERT_EQ(neu.rc, 0) << qPrintable(neu.err);
        const QString pfad = neu.out.trimmed();
        ASSERT_EQ(pfad, QString::fromUtf8(z.objekt));

        const Lauf vars = gefhost({QStringLiteral("vars"), f, pfad});
        ASSERT_EQ(vars.rc, 0) << qPrintable(vars.err);
        const QMap<QString, QString> zeile = varsZeile(vars.out, QLatin1String(z.variable));
        ASSERT_FALSE(zeile.isEmpty()) << z.variable << " is not listed:\n" << qPrintable(vars.out);
        EXPECT_EQ(zeile.value(QStringLiteral("control")), QLatin1String(z.control));

        const Lauf set = gefhost({QStringLiteral("set"), f, pfad, QStringLiteral("ListBox1=1"),
                                  QString::fromUtf8(z.eingabe)});
        ASSERT_EQ(set.rc, 0) << qPrintable(set.err);
        // Kept by the save and read back by the next load; the first partner
        // was not edited.
        const QString wert = QString::fromUtf8(z.partnerwert);
        const Lauf zweiter = gefhost({QStringLiteral("show"), f, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}")});
        EXPECT_TRUE(zweiter.out.contains(wert)) << qPrintable(zweiter.out);
        const Lauf erster = gefhost({QStringLiteral("show"), f, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}")});
        EXPECT_FALSE(erster.out.contains(wert.section(QLatin1Char(' '), 0, 0))) << qPrintable(erster.out);
    }
}

// Two tax certificates in the creditable-tax table and two states in the
// withholding taxes by country of a capital source: `cell` on the row after
// the last appends it, and every row reaches the sums, the partners, the
// pages and the saved case. The partners hold 50, 30 and 20 %.
//   Creditable taxes: certificate A KapESt 400.00, KiSt 36.00, SolZ 22.00;
//   certificate B KapESt 150.00, SolZ 8.25.
//     KapESt 550.00: 275.00 165.00 110.00
//     KiSt    36.00:  18.00  10.80   7.20
//     SolZ    30.25:  15.125 -> 15.13 (carry -0.005), 9.075 -> 9.08 (carry
//       -0.01, the cent goes back: 9.07), 6.05: 15.13 9.07 6.05
//   ZIV by state: Österreich 35.00, Belgien 12.50, 47.50: 23.75 14.25 9.50
TEST_F(Eingaben, ASecondCertificateAndASecondStateReachThePartnersAndThePages)
{
    const QString kv07 = QStringLiteral("Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv14_\\GefKv07_");
    QString skript = QString::fromUtf8(kDreiBeteiligte);
    skript += QStringLiteral(
        "add 'Gef_[M]\\Gef0005_'\n"
        "cell 'Gef_[M]\\Gef0005_' gef5_tabellenDaten 0,0=400,00 0,1=36,00 0,3=22,00 '0,4=Bank A'\n"
        "cell 'Gef_[M]\\Gef0005_' gef5_tabellenDaten 1,0=150,00 1,3=8,25 '1,4=Bank B'\n"
        "add 'Gef_[M]\\GefKv03_'\nadd 'Gef_[M]\\GefKv03_'\n"
        "set 'Gef_[M]\\GefKv03_\\GefKv03a_{1}' 'gefkv3a_Bezeichnung=Depot'\n"
        "add 'Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv14_'\n"
        "add '%1'\n"
        "cell '%1' gefkv7_TableData 0,0=Österreich 0,1=Anleihezinsen 0,2=35,00 1,0=Belgien 1,1=Anleihezinsen 1,2=12,50\n")
                  .arg(kv07);
    ASSERT_EQ(fuehreAus(fall, skript), QString());

    const QString ordner = dir.filePath(QStringLiteral("seiten"));
    const Lauf forms = gefhost({QStringLiteral("forms"), fall, ordner});
    ASSERT_EQ(forms.rc, 0) << qPrintable(forms.err);
    const QJsonObject fekap = seite(ordner, QStringLiteral("FEKAP_01-1-3.json"));
    struct Soll {
        const char* kapESt;
        const char* solZ;
        const char* kiSt;
        const char* ziv;
    };
    const Soll soll[] = {{"550.00", "30.25", "36.00", "47.50"},
                         {"275.00", "15.13", "18.00", "23.75"},
                         {"165.00", "9.07", "10.80", "14.25"},
                         {"110.00", "6.05", "7.20", "9.50"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject s = spalte(fekap, i);
        EXPECT_EQ(s.value(QStringLiteral("zeile25Kapitalertragsteuer")).toString(), QLatin1String(soll[i].kapESt));
        EXPECT_EQ(s.value(QStringLiteral("zeile26Solidaritaetszuschlag")).toString(), QLatin1String(soll[i].solZ));
        EXPECT_EQ(s.value(QStringLiteral("zeile27Kirchensteuer")).toString(), QLatin1String(soll[i].kiSt));
        EXPECT_EQ(s.value(QStringLiteral("zivQuellensteuer")).toString(), QLatin1String(soll[i].ziv));
    }
    const QJsonObject kap02 = seite(ordner, QStringLiteral("KAP_02-1-3.json"));
    EXPECT_EQ(kap02.value(QStringLiteral("kapitalertragsteuer")).toString(), QStringLiteral("550.00"));
    EXPECT_EQ(kap02.value(QStringLiteral("solidaritaetszuschlag")).toString(), QStringLiteral("30.25"));

    // The saved rows, texts included, as the next load reads them.
    const Lauf gef5 = gefhost({QStringLiteral("show"), fall, QStringLiteral("Gef_[M]\\Gef0005_")});
    EXPECT_TRUE(gef5.out.contains(QStringLiteral(
        R"(gef5_tabellenDaten = {"cols":"eeeeS","rows":[["400.00","36.00","0.00","22.00","Bank A"],)"
        R"(["150.00","0.00","0.00","8.25","Bank B"]]})")))
        << qPrintable(gef5.out);
    const Lauf ziv = gefhost({QStringLiteral("show"), fall, kv07.section(QLatin1Char('\\'), 0, -2)});
    EXPECT_TRUE(ziv.out.contains(QStringLiteral("gefkv14_ZIV = 47.50"))) << qPrintable(ziv.out);

    // A row further on is refused, saying where a new row begins, and the
    // case stays as it was.
    const QByteArray vorher = readAll(fall);
    const Lauf weiter = gefhost({QStringLiteral("cell"), fall, QStringLiteral("Gef_[M]\\Gef0005_"),
                                 QStringLiteral("gef5_tabellenDaten"), QStringLiteral("3,0=1,00")});
    EXPECT_EQ(weiter.rc, 3);
    EXPECT_TRUE(weiter.err.contains(QStringLiteral("Die Tabelle hat 2 Zeilen (0 bis 1); eine neue Zeile beginnt mit "
                                                   "Zeile 2.")))
        << qPrintable(weiter.err);
    // So is a text that is no amount in the row after the last.
    const Lauf falsch = gefhost({QStringLiteral("cell"), fall, kv07, QStringLiteral("gefkv7_TableData"),
                                 QStringLiteral("2,2=zwölf")});
    EXPECT_EQ(falsch.rc, 3);
    EXPECT_EQ(readAll(fall), vorher);
}

// Losses in capital income without tax deduction, entered in the tables of
// the category's lines that take a gain or a loss (FE-KAP lines 11, 14 and
// 15); the partners hold 50, 30 and 20 %. Each share is rounded to cents
// (half away from zero), the carry moving a cent once it reaches one, and
// the last partner takes what is left:
//   line 11, -1,000.01 by the shares: -500.005 -> -500.01 (carry +0.005),
//     -300.003 -> -300.00 (carry +0.002), the rest -200.00.
//   line 14, a gain of 2,000.00, 500.00 of it to Petra Aust by hand: the
//     rest 1,500.00 by 0.5 : 0.3, 937.50 and 562.50.
//   line 15, a loss of -300.00, -100.00 of it to Eva Lindner by hand: the
//     rest -200.00 by 0.3 : 0.2, -120.00 and -80.00.
// The lines that take no loss refuse a negative amount, saying why: line 9
// takes income, line 12 a loss entered without minus sign.
TEST_F(Eingaben, ALossInTheLinesThatTakeOneAndARefusalElsewhere)
{
    const QString kv12 = QStringLiteral("Gef_[M]\\GefKv03_\\GefKv03a_{1}\\GefKv12_");
    QString skript = QString::fromUtf8(kDreiBeteiligte);
    skript += QStringLiteral(
        "add 'Gef_[M]\\GefKv03_'\nadd 'Gef_[M]\\GefKv03_'\n"
        "set 'Gef_[M]\\GefKv03_\\GefKv03a_{1}' 'gefkv3a_Bezeichnung=Depot'\n"
        "add '%1'\n"
        "add '%1\\Gef0491_[2]'\nset '%1\\Gef0491_[2](3)' Verteilungsbetrag=-1000,01\n"
        "add '%1\\Gef0491_[5]'\ncell '%1\\Gef0491_[5](6)' tabellenDaten Verteilungsbetrag=2000,00 2,3=1 2,4=500,00\n"
        "add '%1\\Gef0491_[6]'\ncell '%1\\Gef0491_[6](7)' tabellenDaten Verteilungsbetrag=-300,00 0,3=1 0,4=-100,00\n"
        "add '%1\\Gef0491_[0]'\nadd '%1\\Gef0491_[3]'\n")
                  .arg(kv12);
    ASSERT_EQ(fuehreAus(fall, skript), QString());

    const QString ordner = dir.filePath(QStringLiteral("seiten"));
    const Lauf forms = gefhost({QStringLiteral("forms"), fall, ordner});
    ASSERT_EQ(forms.rc, 0) << qPrintable(forms.err);
    const QJsonObject fekap = seite(ordner, QStringLiteral("FEKAP_01-1-3.json"));
    const char* const soll[4][3] = {{"-1000.01", "2000.00", "-300.00"},
                                    {"-500.01", "937.50", "-100.00"},
                                    {"-300.00", "562.50", "-120.00"},
                                    {"-200.00", "500.00", "-80.00"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject s = spalte(fekap, i);
        EXPECT_EQ(s.value(QStringLiteral("zeile11")).toString(), QLatin1String(soll[i][0]));
        EXPECT_EQ(s.value(QStringLiteral("zeile14")).toString(), QLatin1String(soll[i][1]));
        EXPECT_EQ(s.value(QStringLiteral("zeile15")).toString(), QLatin1String(soll[i][2]));
    }

    const QByteArray vorher = readAll(fall);
    struct Abgelehnt {
        QStringList befehl;
        const char* grund;
    };
    const Abgelehnt abgelehnt[] = {
        {{QStringLiteral("set"), fall, kv12 + QStringLiteral("\\Gef0491_[0](1)"),
          QStringLiteral("Verteilungsbetrag=-50,00")},
         "Negative Beträge sind hier nicht erlaubt: Zeile 9 der Anlage FE-KAP nimmt Kapitalerträge auf, keinen "
         "Verlust. Einen Verlust nehmen die Zeilen 11, 14 und 15 (Gewinne und Verluste aus Veräußerungen) mit "
         "Minuszeichen auf."},
        {{QStringLiteral("cell"), fall, kv12 + QStringLiteral("\\Gef0491_[3](4)"), QStringLiteral("tabellenDaten"),
          QStringLiteral("Verteilungsbetrag=80,00"), QStringLiteral("1,3=1"), QStringLiteral("1,4=-10,00")},
         "Negative Beträge sind hier nicht erlaubt: Zeile 12 der Anlage FE-KAP nimmt den Verlust als Betrag ohne "
         "Minuszeichen auf."},
    };
    for (const Abgelehnt& a : abgelehnt) {
        const Lauf r = gefhost(a.befehl);
        EXPECT_EQ(r.rc, 3) << qPrintable(a.befehl.join(' '));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(a.grund))) << qPrintable(r.err);
        EXPECT_EQ(readAll(fall), vorher);
    }
}

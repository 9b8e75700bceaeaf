// Stored cases whose tables do not fit their partners, forms at a place of
// another kind, and sums beyond the range of amounts, through gefhost: the
// load mends what it can without guessing and says so on standard error, or
// refuses the file with exit 3 and the place, and the file stays as it was.
// Each damaged file is the JSON of a case built through gefhost, edited.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "gefhostlauf.h"

namespace {

const QString kGe = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

// Three partners, Berger, Albers and Cramer, 5 : 3 : 2 by fractions; a
// trade profit of 100,000.00; special remunerations of 12,000.00 for Berger
// and 6,000.00 for Albers (Gef0122_); Albers' withdrawals of 5,000.00 in the
// capital accounts (Gef0117_).
const char kFall[] = R"(add 'Gef_[M]\Gef0001_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Klaus' 'gef4a_Name=Berger'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Ines' 'gef4a_Name=Albers'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Eva' 'gef4a_Name=Cramer'
add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=5 1,0=3 2,0=2
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=100000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0122_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0122_(4001)' tabellenDaten 0,2=12000,00 1,2=6000,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0117_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_(400)\Gef0117a_{2}' 'gef117a_EntnahmenGesamthandbilanz=5000,00'
)";

// By hand: 100,000.00 − 18,000.00 of remunerations = 82,000.00 by the key,
// 41,000.00 / 24,600.00 / 16,400.00; with the remunerations
// 53,000.00 / 30,600.00 / 16,400.00.
const char kGewerbe[] = "53000.00 30600.00 16400.00";

/// `wert` with the value at `pfad` (object keys and array indexes, the
/// index past the end appending) replaced by what `f` makes of it; an
/// undefined result removes it.
QJsonValue aendere(const QJsonValue& wert, QStringList pfad, const std::function<QJsonValue(QJsonValue)>& f)
{
    if (pfad.isEmpty())
        return f(wert);
    const QString schritt = pfad.takeFirst();
    if (wert.isArray()) {
        QJsonArray a = wert.toArray();
        const int i = schritt.toInt();
        const QJsonValue neu = aendere(i < a.size() ? a.at(i) : QJsonValue(), pfad, f);
        if (i >= a.size())
            a.append(neu);
        else if (neu.isUndefined())
            a.removeAt(i);
        else
            a.replace(i, neu);
        return a;
    }
    QJsonObject o = wert.toObject();
    const QJsonValue neu = aendere(o.value(schritt), pfad, f);
    if (neu.isUndefined())
        o.remove(schritt);
    else
        o.insert(schritt, neu);
    return o;
}

QStringList pfad(const QString& p) { return p.split(QLatin1Char('/')); }

/// The value at `p` in `wert`.
QJsonValue bei(QJsonValue wert, const QString& p)
{
    for (const QString& s : pfad(p))
        wert = wert.isArray() ? wert.toArray().at(s.toInt()) : wert.toObject().value(s);
    return wert;
}
const QString kForm = QStringLiteral("modules/0/links/Gef0040_Ptr[0]");
const QString kZeilen = kForm + QStringLiteral("/links/Gef0122_Ptr/vars/tabellenDaten/rows");
const QString kSaetze = kForm + QStringLiteral("/links/Gef0117_Ptr/lists/Gef0117a_Arr");
const QString kPartner = QStringLiteral("modules/0/links/Gef0004_Ptr/lists/Gef0004a_Arr");

using Schaden = std::function<QJsonValue(const QJsonValue&)>;

Schaden setze(const QString& p, const QJsonValue& v)
{
    return [p, v](const QJsonValue& fall) { return aendere(fall, pfad(p), [v](QJsonValue) { return v; }); };
}
Schaden entferne(const QString& p)
{
    return [p](const QJsonValue& fall) {
        return aendere(fall, pfad(p), [](QJsonValue) { return QJsonValue(QJsonValue::Undefined); });
    };
}

/// What calc gives: exit code, the partners' trade income, whether the sums
/// hold, standard error.
struct Rechnung {
    int rc = -1;
    QString gewerbe;
    bool summenStimmen = false;
    QString err;
};

Rechnung rechne(const QString& fall, bool speichern = false)
{
    QStringList args{QStringLiteral("calc"), fall, QStringLiteral("--json")};
    if (speichern)
        args << QStringLiteral("--save");
    const Lauf r = gefhost(args);
    Rechnung e{r.rc, QString(), false, r.err};
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QStringList ge;
    for (const QJsonValue& b : o.value(QStringLiteral("beteiligte")).toArray())
        ge << b.toObject().value(QStringLiteral("zuzurechnen")).toObject().value(QStringLiteral("GE")).toString();
    e.gewerbe = ge.join(QLatin1Char(' '));
    const QJsonArray arten = o.value(QStringLiteral("formen")).toArray();
    e.summenStimmen = !arten.isEmpty();
    for (const QJsonValue& a : arten)
        e.summenStimmen = e.summenStimmen && a.toObject().value(QStringLiteral("differenz")).toString() == "0.00";
    return e;
}

class Ladepruefung : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString fall;
    QJsonValue json;

    void SetUp() override
    {
        fall = dir.filePath(QStringLiteral("fall.json"));
        ASSERT_EQ(gefhost({QStringLiteral("new"), fall}).rc, 0);
        const QString skript = dir.filePath(QStringLiteral("fall.txt"));
        ASSERT_TRUE(writeAll(skript, kFall));
        const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
        json = QJsonDocument::fromJson(readAll(fall)).object();
        ASSERT_TRUE(json.isObject());
    }

    /// The case with the damage, as a file of its own.
    QString beschaedigt(const Schaden& schaden, QByteArray* text = nullptr)
    {
        const QString datei = dir.filePath(QStringLiteral("kaputt.json"));
        const QByteArray t = QJsonDocument(schaden(json).toObject()).toJson();
        EXPECT_TRUE(writeAll(datei, t));
        if (text)
            *text = t;
        return datei;
    }
};

const QString kHinweis = QStringLiteral("Hinweis: Die gespeicherten Angaben passten nicht zu den Beteiligten und sind "
                                        "beim Laden angepasst worden:\n- ");

} // namespace

// A file the load refuses: exit 3, the file and the place in it, why (in
// German), and the file as it was. Without the checks each loaded with exit
// 0, and its first save changed the figures or a partner's amounts went.
TEST_F(Ladepruefung, ADamagedTableOrPartnerListIsRefusedWithThePlace)
{
    const struct {
        const char* was;
        Schaden schaden;
        QString platz;
        QString grund;
    } faelle[] = {
        {"Albers' remuneration row carries Berger's number", setze(kZeilen + QStringLiteral("/1/0"), 1),
         QStringLiteral("modules[0]/links/Gef0040_Ptr[0]/links/Gef0122_Ptr/vars/tabellenDaten/rows[1]"),
         QStringLiteral("Die 2. Zeile von Gef_[M]\\Gef0040_[0](400)\\Gef0122_(4001) trägt die laufende Nummer 1, "
                        "wie schon die 1. Zeile, und enthält Beträge")},
        {"Albers' remuneration row carries a number no partner has", setze(kZeilen + QStringLiteral("/1/0"), 99),
         QStringLiteral("modules[0]/links/Gef0040_Ptr[0]/links/Gef0122_Ptr/vars/tabellenDaten/rows[1]"),
         QStringLiteral("trägt die laufende Nummer 99, die kein Beteiligter trägt, während die Zeile des "
                        "Beteiligten 2 fehlt, und enthält Beträge")},
        {"Albers' capital account carries a number no partner has",
         setze(kSaetze + QStringLiteral("/1/vars/gef117a_Nr"), 99),
         QStringLiteral("modules[0]/links/Gef0040_Ptr[0]/links/Gef0117_Ptr/lists/Gef0117a_Arr[1]/vars/gef117a_Nr"),
         QStringLiteral("Der 2. Eintrag von Gef_[M]\\Gef0040_[0](400)\\Gef0117_(400) trägt die laufende Nummer "
                        "99")},
        {"two partners with the running number 1", setze(kPartner + QStringLiteral("/1/vars/gef4a_laufendeNummer"), 1),
         QStringLiteral("modules[0]/links/Gef0004_Ptr/lists/Gef0004a_Arr[1]/vars/gef4a_laufendeNummer"),
         QStringLiteral("Die Beteiligten Klaus Berger und Ines Albers tragen beide die laufende Nummer 1.")},
        {"the trade form in the agriculture place",
         [](const QJsonValue& f) {
             return setze(QStringLiteral("modules/0/links/Gef0040_Ptr[1]"), bei(f, kForm))(entferne(kForm)(f));
         },
         QStringLiteral("modules[0]/links/Gef0040_Ptr[1]/links/GefGe01_Ptr"),
         QStringLiteral("Gef_[M]\\Gef0040_[1](600) ist mit der Variante 400 gespeichert, an seinem Platz "
                        "Gef0040_Ptr[1] unter Gef_[M] steht die Variante 600; ein Formular dieser Variante hat kein "
                        "GefGe01_")},
        // Without its current-profit sub-form the trade form's tables tell
        // its kind: the agriculture form would number them anew.
        {"the trade form's tables in the agriculture place",
         [](const QJsonValue& f) {
             const QJsonValue form = bei(entferne(kForm + QStringLiteral("/links/GefGe01_Ptr"))(f), kForm);
             return setze(QStringLiteral("modules/0/links/Gef0040_Ptr[1]"), form)(entferne(kForm)(f));
         },
         QStringLiteral("modules[0]/links/Gef0040_Ptr[1]/links/Gef0122_Ptr/variante"),
         QStringLiteral("sein Unterformular Gef0122_ trägt die Variante 4001, die zu einem Formular der Variante "
                        "400 gehört")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QByteArray text;
        const QString datei = beschaedigt(f.schaden, &text);
        for (const QStringList& befehl : {QStringList{QStringLiteral("calc"), datei, QStringLiteral("--save")},
                                          QStringList{QStringLiteral("show"), datei}}) {
            const Lauf r = gefhost(befehl);
            EXPECT_EQ(r.rc, 3) << qPrintable(r.err);
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("gefhost: %1: at %2: ").arg(datei, f.platz))) << qPrintable(r.err);
            EXPECT_TRUE(r.err.contains(f.grund)) << qPrintable(r.err);
            EXPECT_TRUE(r.err.trimmed().endsWith(QStringLiteral("Die Datei wird nicht geladen."))) << qPrintable(r.err);
            EXPECT_EQ(readAll(datei), text);
        }
    }
}

// A file the load mends: a notice on standard error names what changed, the
// sums hold on the first load, and a save keeps the figures and leaves
// nothing to mend.
TEST_F(Ladepruefung, WhatCanBeMendedWithoutGuessingIsMendedAndNamed)
{
    const QString tabelle = kGe + QStringLiteral("\\Gef0122_(4001): ");
    const QString liste = kGe + QStringLiteral("\\Gef0117_(400): ");
    const struct {
        const char* was;
        Schaden schaden;
        QStringList hinweise; // empty: the load says nothing
        const char* gewerbe;
        const char* entnahmen; // the withdrawals of the capital accounts
    } faelle[] = {
        // No row, no remuneration: 100,000.00 by the key, 50,000.00 /
        // 30,000.00 / 20,000.00 (before: −18,000.00 on the first load).
        {"the remuneration table without rows", setze(kZeilen, QJsonArray()),
         {tabelle + QStringLiteral("die Zeilen der Beteiligten 1, 2, 3 fehlten; sie sind ohne Beträge angelegt "
                                   "worden.")},
         "50000.00 30000.00 20000.00", "5000.00"},
        {"Cramer's row missing", entferne(kZeilen + QStringLiteral("/2")),
         {tabelle + QStringLiteral("die Zeile des Beteiligten 3 fehlte; sie ist ohne Beträge angelegt worden.")},
         kGewerbe, "5000.00"},
        {"Cramer's empty row under a number no partner has", setze(kZeilen + QStringLiteral("/2/0"), 99),
         {tabelle + QStringLiteral("die 3. Zeile (laufende Nummer 99) gehörte keinem Beteiligten und war leer; sie "
                                   "ist entfernt worden."),
          tabelle + QStringLiteral("die Zeile des Beteiligten 3 fehlte; sie ist ohne Beträge angelegt worden.")},
         kGewerbe, "5000.00"},
        // Albers' record goes with its 5,000.00: the withdrawals are 0.
        {"Albers' capital account missing", entferne(kSaetze + QStringLiteral("/1")),
         {liste + QStringLiteral("der Eintrag des Beteiligten 2 fehlte; er ist ohne Beträge angelegt worden.")},
         kGewerbe, "0.00"},
        {"a second, empty capital account of Berger",
         [](const QJsonValue& f) {
             QJsonObject neu = bei(f, kSaetze + QStringLiteral("/0")).toObject();
             neu.insert(QStringLiteral("uniqueLb"), 1000);
             return aendere(f, pfad(kSaetze), [neu](QJsonValue v) {
                 QJsonArray a = v.toArray();
                 a.append(neu);
                 return QJsonValue(a);
             });
         },
         {liste + QStringLiteral("der 4. Eintrag (laufende Nummer 1) trug die Nummer des 1. Eintrags und war leer; "
                                 "er ist entfernt worden.")},
         kGewerbe, "5000.00"},
        // The trade form stored as self-employment in the trade place: its
        // sub-forms are the trade form's, so the place's variant holds
        // (before: "Differenz 100000.00" less the remunerations).
        {"the trade form stored with the variant 500",
         [](const QJsonValue& f) {
             return setze(kForm + QStringLiteral("/vars/vari"), 500)(setze(kForm + QStringLiteral("/variante"), 500)(f));
         },
         {kGe + QStringLiteral(" war mit der Variante 500 gespeichert; an seinem Platz Gef0040_Ptr[0] unter Gef_[M] "
                               "steht die Variante 400, auf sie ist es gesetzt worden.")},
         kGewerbe, "5000.00"},
        // A row of a partner who is no longer in the list (the removal of a
        // partner leaves it until the tables are next brought in step) goes
        // with him, as it always did.
        {"the row of a partner no longer in the list",
         setze(kZeilen + QStringLiteral("/3"),
               QJsonArray{4, QStringLiteral("Dora Alt"), QStringLiteral("1000.00"), QStringLiteral("0.00"),
                          QStringLiteral("0.00"), QStringLiteral("0.00")}),
         {}, kGewerbe, "5000.00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString datei = beschaedigt(f.schaden);
        const Rechnung erste = rechne(datei);
        ASSERT_EQ(erste.rc, 0) << qPrintable(erste.err);
        if (f.hinweise.isEmpty())
            EXPECT_FALSE(erste.err.contains(QStringLiteral("Hinweis"))) << qPrintable(erste.err);
        else
            EXPECT_TRUE(erste.err.contains(kHinweis + f.hinweise.join(QStringLiteral("\n- ")) +
                                           QStringLiteral("\nBitte überprüfen Sie die Angaben")))
                << qPrintable(erste.err);
        EXPECT_EQ(erste.gewerbe.toStdString(), f.gewerbe);
        EXPECT_TRUE(erste.summenStimmen);
        const Lauf liste4 = gefhost({QStringLiteral("show"), datei, kGe + QStringLiteral("\\Gef0117_(400)"),
                                     QStringLiteral("--all")});
        EXPECT_TRUE(liste4.out.contains(QStringLiteral("gef117_SummeEntnahmenGesamthandbilanz = ") +
                                        QLatin1String(f.entnahmen)))
            << qPrintable(liste4.out);
        // The save keeps the figures; the next load has nothing to mend.
        ASSERT_EQ(rechne(datei, true).rc, 0);
        const QByteArray gespeichert = readAll(datei);
        const Rechnung zweite = rechne(datei, true);
        EXPECT_EQ(zweite.rc, 0);
        EXPECT_FALSE(zweite.err.contains(QStringLiteral("Hinweis"))) << qPrintable(zweite.err);
        EXPECT_EQ(zweite.gewerbe, erste.gewerbe);
        EXPECT_EQ(readAll(datei), gespeichert) << "a second save changes nothing";
    }
}

// Two amounts at the top of the range load; their sum does not fit it and
// is refused with the place, never clamped to the limit (before, the
// capital accounts' total stood at 92,233,720,368.54775807 with exit 0). An
// edit that makes such a sum is refused as well, and the file stays.
TEST_F(Ladepruefung, ASumBeyondTheRangeOfAmountsIsRefusedWithThePlace)
{
    const QString hoechst = QStringLiteral("92233720368.54775807");
    const QString betrag = QStringLiteral("/vars/gef117a_EntnahmenGesamthandbilanz");
    const QString grund = QStringLiteral("Eine Summe verlässt den Bereich der Beträge (von -92.233.720.368,54775807 "
                                         "bis 92.233.720.368,54775807 Euro) bei ");
    QByteArray text;
    QString datei = beschaedigt(
        [&](const QJsonValue& f) {
            return setze(kSaetze + QStringLiteral("/0") + betrag, hoechst)(setze(kSaetze + QStringLiteral("/1") + betrag, hoechst)(f));
        },
        &text);
    Lauf r = gefhost({QStringLiteral("calc"), datei, QStringLiteral("--save")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "gefhost: %1: at modules[0]/links/Gef0040_Ptr[0]/links/Gef0117_Ptr/vars/gef117_SummeEntnahmenGesamthandbilanz: ")
                                   .arg(datei) +
                               grund + kGe + QStringLiteral("\\Gef0117_(400), gef117_SummeEntnahmenGesamthandbilanz;")))
        << qPrintable(r.err);
    EXPECT_EQ(readAll(datei), text);

    // The remunerations feed the profit: their sum is refused in the figures
    // too (before: "Summe der Beteiligten 71326247850.85").
    datei = beschaedigt(
        [&](const QJsonValue& f) {
            return setze(kZeilen + QStringLiteral("/0/2"), hoechst)(setze(kZeilen + QStringLiteral("/1/2"), hoechst)(f));
        },
        &text);
    r = gefhost({QStringLiteral("calc"), datei});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral(": at modules[0]/links/Gef0040_Ptr[0]"))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(grund)) << qPrintable(r.err);
    EXPECT_EQ(readAll(datei), text);

    // A sum of exactly the largest amount fits:
    // 46,116,860,184.27387903 + 46,116,860,184.27387904 = 92,233,720,368.54775807.
    datei = beschaedigt([&](const QJsonValue& f) {
        return setze(kSaetze + QStringLiteral("/0") + betrag, QStringLiteral("46116860184.27387903"))(
            setze(kSaetze + QStringLiteral("/1") + betrag, QStringLiteral("46116860184.27387904"))(f));
    });
    r = gefhost({QStringLiteral("show"), datei, kGe + QStringLiteral("\\Gef0117_(400)")});
    EXPECT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("gef117_SummeEntnahmenGesamthandbilanz = ") + hoechst)) << qPrintable(r.out);

    // Berger's withdrawals at the top of the range beside Albers' 5,000.00:
    // refused by the single command and by a script, the case unchanged.
    const QByteArray vorher = readAll(fall);
    const QString berger = kGe + QStringLiteral("\\Gef0117_(400)\\Gef0117a_{1}");
    r = gefhost({QStringLiteral("set"), fall, berger, QStringLiteral("gef117a_EntnahmenGesamthandbilanz=") + hoechst,
                 QStringLiteral("--no-dialog")});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("gefhost: ") + grund + kGe +
                               QStringLiteral("\\Gef0117_(400), gef117_SummeEntnahmenGesamthandbilanz;")))
        << qPrintable(r.err);
    const QString skript = dir.filePath(QStringLiteral("zu-gross.txt"));
    ASSERT_TRUE(writeAll(skript, QStringLiteral("set '%1' gef117a_EntnahmenGesamthandbilanz=%2 --no-dialog\n")
                                     .arg(berger, hoechst)
                                     .toUtf8()));
    r = gefhost({QStringLiteral("run"), fall, skript});
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains(grund)) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("zu-gross.txt, line 1: the edit is refused"))) << qPrintable(r.err);
    EXPECT_EQ(readAll(fall), vorher);
}

// Without an active partner no supplement has a page: FE 5 wrote one
// without fields and listed it in the index.
TEST_F(Ladepruefung, FormsWriteNoFe5PageWithoutAnActivePartner)
{
    const QString mit = dir.filePath(QStringLiteral("mit"));
    ASSERT_EQ(gefhost({QStringLiteral("forms"), fall, mit}).rc, 0);
    ASSERT_TRUE(QFile::exists(mit + QStringLiteral("/FE5_01-1-3.json"))) << "the case has an FE 5 page";
    const QString skript = dir.filePath(QStringLiteral("inaktiv.txt"));
    QByteArray zeilen;
    for (int i = 1; i <= 3; ++i)
        zeilen += QStringLiteral("set 'Gef_[M]\\Gef0004_\\Gef0004a_{%1}' gef4a_isAktiv=false\n").arg(i).toUtf8();
    ASSERT_TRUE(writeAll(skript, zeilen));
    Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    const QString ohne = dir.filePath(QStringLiteral("ohne"));
    r = gefhost({QStringLiteral("forms"), fall, ohne});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_TRUE(QDir(ohne).entryList({QStringLiteral("FE*")}, QDir::Files).isEmpty())
        << qPrintable(QDir(ohne).entryList(QDir::Files).join(' '));
    EXPECT_FALSE(readAll(ohne + QStringLiteral("/index.json")).contains("FE5")) << readAll(ohne + "/index.json").constData();
}

// A hand amount larger than the part it splits is what the table's dialog
// takes: the partners beside it bear the difference by their quotas. Its
// file loads with nothing to mend and the sums hold on the first load (the
// reviewed file showed "Differenz -55000.00" until it was saved once).
TEST_F(Ladepruefung, AHandAmountLargerThanThePartItSplitsLoadsAsTheDialogTakesIt)
{
    const QString verteilung = kGe + QStringLiteral("\\Gef0190_(401)");
    const QString skript = dir.filePath(QStringLiteral("hand.txt"));
    ASSERT_TRUE(writeAll(skript, QStringLiteral("set '%1' gef40_man_gewinn_nach_schluessel=1 "
                                                "gef40_gewinn_nicht_nach_schluessel=6000,00\n"
                                                "add '%1\\Gef0190_'\n"
                                                "cell '%2' tabellenDaten 0,3=1 0,4=60000,00\n")
                                     .arg(kGe, verteilung)
                                     .toUtf8()));
    const Lauf r = gefhost({QStringLiteral("run"), fall, skript});
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    // 100,000.00 − 18,000.00 of remunerations − 6,000.00 apart from the key
    // = 76,000.00 by the key: 38,000.00 / 22,800.00 / 15,200.00. Of the
    // 6,000.00 Berger takes 60,000.00 by hand, the other −54,000.00 go
    // 3 : 2: −32,400.00 / −21,600.00. With the remunerations: 110,000.00,
    // −3,600.00, −6,400.00 (sum 100,000.00).
    const Rechnung erste = rechne(fall);
    ASSERT_EQ(erste.rc, 0) << qPrintable(erste.err);
    EXPECT_FALSE(erste.err.contains(QStringLiteral("Hinweis"))) << qPrintable(erste.err);
    EXPECT_EQ(erste.gewerbe.toStdString(), "110000.00 -3600.00 -6400.00");
    EXPECT_TRUE(erste.summenStimmen);
    ASSERT_EQ(rechne(fall, true).rc, 0);
    EXPECT_EQ(rechne(fall).gewerbe, erste.gewerbe);
}

// A file of this data version whose partners' copies of the table rows and
// stored results were edited by hand: the load takes the rows and the
// sources, not what the file says they gave. Berger's copy of his
// remuneration says 99,999.00 and Cramer's 5,000.00 where the table holds
// 12,000.00 and nothing; Berger's stored income says 1.00 and 7.00. The
// figures are the hand computation's above, and the first save writes the
// file as the program saved it before the edit.
TEST_F(Ladepruefung, CopiesAndResultsEditedByHandFollowTheirSourcesOnLoad)
{
    const QByteArray gespeichert = readAll(fall);
    const QString kopie = kPartner + QStringLiteral("/%1/merged/2/2");
    QJsonValue j = json;
    for (const Schaden& s : {setze(kopie.arg(0), QStringLiteral("99999.00")),
                             setze(kopie.arg(2), QStringLiteral("5000.00")),
                             setze(kPartner + QStringLiteral("/0/vars/gef4a_ZuzurechnendeEinkuenfte_GE"),
                                   QStringLiteral("1.00")),
                             setze(kPartner + QStringLiteral("/0/vars/LaufendeEinkuenfte"), QStringLiteral("7.00"))})
        j = s(j);
    ASSERT_EQ(bei(j, kopie.arg(0)).toString(), QStringLiteral("99999.00"));
    const QString datei = beschaedigt([&j](const QJsonValue&) { return j; });
    const Rechnung r = rechne(datei);
    ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    EXPECT_EQ(r.gewerbe.toStdString(), kGewerbe);
    EXPECT_TRUE(r.summenStimmen);
    ASSERT_EQ(rechne(datei, true).rc, 0);
    EXPECT_EQ(readAll(datei), gespeichert);
}

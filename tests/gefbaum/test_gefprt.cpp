// The share overview print page: its parts, the presence table, the share
// tables in blocks of four periods with day or month counts, the manual-entry
// layout.

#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "pdftext.h"
#include "print.h"
#include "steuer.h"
#include "widgetapp.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

zDate d(int t, int m) { return DateHelper::fromDMYtoDate(t, m, 2015); }

QString zelle(const zPrintString::Cell& c)
{
    QString s;
    for (const auto& r : c.runs)
        s += r.text;
    return s;
}

class Uebersicht : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorher = Steuer::current();
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        ASSERT_NE(wurzel, nullptr);
        allg = dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true));
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        anteile = dynamic_cast<Gef0060_*>(wurzel->GetDB(QStringLiteral("Gef0060_"), true));
        ASSERT_TRUE(allg && liste && anteile && liste->Gef0004a_Arr);
        wurzel->GewinnermittlungsZeitraum = rsPeriod(d(1, 1), d(31, 12));
    }
    void TearDown() override { Steuer::setCurrent(vorher); }

    /// A partner present in the given periods of `perioden` (by index), with
    /// the key value 1 + index.
    Gef0004a_* partner(const QString& name, const QList<rsPeriod>& perioden, QList<int> anwesend, double quote)
    {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = unsigned(liste->Gef0004a_Arr->Dim());
        b->gef4a_Name = name;
        b->BeteiligterAnteil.clear();
        for (int i = 0; i < perioden.size(); ++i) {
            AnteilDaten a;
            a.Anwesend = anwesend.contains(i);
            a.Schluesselwert = 1 + i;
            b->BeteiligterAnteil.insert(perioden.at(i), a);
        }
        b->Berechneter_Anteil = quote;
        return b;
    }
    /// n share periods of one month each from January.
    static QList<rsPeriod> monate(int n)
    {
        QList<rsPeriod> l;
        static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= n; ++m)
            l << rsPeriod(d(1, m), m == n ? d(31, 12) : d(tage[m - 1], m));
        return l;
    }
    /// The share tables (every table after the presence table).
    QVector<zPrintString::Block> anteilsTabellen(const zPrintString& out) const
    {
        QVector<zPrintString::Block> t;
        for (const auto& b : out.blocks())
            if (b.kind == zPrintString::Block::Table)
                t << b;
        if (!t.isEmpty())
            t.removeFirst();
        return t;
    }

    Steuer* vorher = nullptr;
    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0001_* allg = nullptr;
    Gef0004_* liste = nullptr;
    Gef0060_* anteile = nullptr;
};

} // namespace

TEST_F(Uebersicht, BlocksOfFourPeriods)
{
    struct Fallzeile {
        int perioden;
        QVector<int> totalPosition; // per block
    } const zeilen[] = {
        {3, {150}},
        {4, {175}},
        {5, {175, 100}},
        {8, {175, 175, 75}},
    };
    for (const Fallzeile& z : zeilen) {
        SCOPED_TRACE(z.perioden);
        liste->Gef0004a_Arr->Reset(false);
        while (liste->Gef0004a_Arr->count() > 0)
            liste->Gef0004a_Arr->deleteDB(liste->Gef0004a_Arr->Get(0));
        const QList<rsPeriod> pp = monate(z.perioden);
        partner(QStringLiteral("A"), pp, {0, 1, 2, 3, 4, 5, 6, 7}, 0.5);
        partner(QStringLiteral("B"), pp, {1}, 0.25);
        zPrintString out;
        wurzel->Print(out);
        const auto tabellen = anteilsTabellen(out);
        ASSERT_EQ(tabellen.size(), z.totalPosition.size());
        for (int b = 0; b < tabellen.size(); ++b) {
            const auto& t = tabellen.at(b);
            const int spalten = t.columns.size() - 2;
            EXPECT_EQ(t.columns.last().position, z.totalPosition.at(b)) << b;
            EXPECT_EQ(t.columns.last().align, 1);
            ASSERT_EQ(t.rows.size(), 4); // head, two partners, the closing empty row
            const bool letzter = b == tabellen.size() - 1;
            const QString summe = zelle(t.rows.at(1).cells.last());
            EXPECT_EQ(summe, letzter ? QStringLiteral("50,00 %") : QString()) << b;
            for (int k = 0; k < spalten; ++k) {
                const int i = 4 * b + k;
                EXPECT_EQ(zelle(t.rows.at(0).cells.at(k + 1)),
                          QStringLiteral("ab %1\n Tage:%2")
                              .arg(DateHelper::getString(pp.at(i).getVon(), "dd.mm"))
                              .arg(pp.at(i).getTage(1)));
                EXPECT_EQ(zelle(t.rows.at(2).cells.at(k + 1)), i == 1 ? QStringLiteral("2,00") : QStringLiteral("-"));
            }
        }
        // The total head: the sum of all day counts, in the last block.
        EXPECT_EQ(zelle(tabellen.last().rows.at(0).cells.last()), QStringLiteral("Anzusetzen Tage:365"));
    }
}

TEST_F(Uebersicht, MonthsAndTheManualLayout)
{
    const QList<rsPeriod> pp = {rsPeriod(d(1, 1), d(30, 6)), rsPeriod(d(1, 7), d(31, 12))};
    partner(QStringLiteral("A"), pp, {0, 1}, 1.0 / 3.0);
    wurzel->ZeitanteilBerechnungsArt = 2;
    {
        zPrintString out;
        wurzel->Print(out);
        const auto t = anteilsTabellen(out);
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(zelle(t[0].rows[0].cells[1]), QStringLiteral("ab 01.01\n Monate:6"));
        EXPECT_EQ(zelle(t[0].rows[0].cells[3]), QStringLiteral("Anzusetzen Monate:12"));
        EXPECT_EQ(zelle(t[0].rows[1].cells[3]), QStringLiteral("33,33 %"));
    }
    anteile->gef60_manuelleEingabe = true;
    zPrintString out;
    wurzel->Print(out);
    EXPECT_TRUE(out.toText().contains(QStringLiteral("auf 5 Nachkommastellen gerundet dargestellt.)")));
    const auto t = anteilsTabellen(out);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].columns.size(), 2) << "no period columns";
    EXPECT_EQ(t[0].columns.last().position, 75);
    EXPECT_EQ(zelle(t[0].rows[0].cells[1]), QStringLiteral("Anzusetzen "));
    EXPECT_EQ(zelle(t[0].rows[1].cells[1]), QStringLiteral("33,3333 %"));
}

TEST_F(Uebersicht, PresenceTableAndNames)
{
    Gef0004a_* a = partner(QStringLiteral("Muster"), {}, {}, 0.5);
    a->gef4a_Vorname = QStringLiteral("Max");
    a->gef4a_Titel = QStringLiteral("Dr.");
    auto* e = dynamic_cast<Gef0004b_*>(a->GetDB(QStringLiteral("Gef0004b_"), true));
    ASSERT_NE(e, nullptr);
    e->gef4b_mitEintritt = true;
    e->gef4b_Eintrittsdatum = d(1, 4);
    Gef0004a_* f = partner(QStringLiteral("übergangen"), {}, {}, 0.5);
    f->gef4a_Anrede = QStringLiteral("Firma");
    f->gef4a_Titel = QStringLiteral("Bau GmbH");
    zPrintString out;
    wurzel->Print(out);
    const auto& bloecke = out.blocks();
    const auto it = std::find_if(bloecke.begin(), bloecke.end(),
                                 [](const zPrintString::Block& b) { return b.kind == zPrintString::Block::Table; });
    ASSERT_NE(it, bloecke.end());
    ASSERT_GE(it->rows.size(), 3);
    QStringList r1, r2;
    for (const auto& c : it->rows[1].cells)
        r1 << zelle(c);
    for (const auto& c : it->rows[2].cells)
        r2 << zelle(c);
    EXPECT_EQ(r1, (QStringList{"Dr. Muster, Max", "01.04.2015", "Eintritt", "31.12.2015", "vorhanden"}));
    EXPECT_EQ(r2, (QStringList{"Bau GmbH ", "01.01.2015", "vorhanden", "31.12.2015", "vorhanden"}));
    EXPECT_EQ(it->columns.at(2).position, 75);
}

TEST_F(Uebersicht, NothingWithoutTheSharesFormAndALogWithoutPartners)
{
    AssertCapture capture;
    zPrintString out;
    wurzel->Print(out);
    EXPECT_EQ(AssertLog::count(QStringLiteral("Keine Beteiligten eingetragen aber der Listboxdialog existiert???")), 1);
    EXPECT_TRUE(out.toText().contains(QStringLiteral("Gewinnermittlungszeitraum:")));
    EXPECT_FALSE(out.toText().contains(QStringLiteral("Anwesenheit")));
    // A list whose partner array was never created holds no partner either.
    delete liste->Gef0004a_Arr;
    liste->Gef0004a_Arr = nullptr;
    zPrintString ohneArray;
    wurzel->Print(ohneArray);
    EXPECT_EQ(AssertLog::count(QStringLiteral("Keine Beteiligten eingetragen aber der Listboxdialog existiert???")), 2);
    delete anteile;
    zPrintString leer;
    EXPECT_EQ(wurzel->Print(leer), 1);
    EXPECT_TRUE(leer.blocks().isEmpty());
}

// Forty partners do not fit one A4 page: the page the overview goes on to
// names the partnership and repeats the column heads of the table it
// continues, every page carries "Seite n von m", and a long name is shown
// whole: its column widens to the room the table leaves (70 units beside
// the dates, 63 left of the periods), and on the page, where a character
// takes about two units, the name wraps within it instead of being cut.
TEST_F(Uebersicht, ContinuationPagesNameThePartnershipAndRepeatTheColumnHeads)
{
    ASSERT_TRUE(ensureWidgetApp());
    allg->gef1_Name1 = QStringLiteral("Gärtnerei Grün");
    allg->gef1_Name2 = QStringLiteral("GbR");
    const QList<rsPeriod> jahr = {rsPeriod(d(1, 1), d(31, 12))};
    const QString lang = QStringLiteral("Schröder-Weißenfels-Hohenzollern Gärtnerei und Landschaftsbau");
    partner(lang, jahr, {0}, 0.025);
    for (int i = 2; i <= 40; ++i)
        partner(QStringLiteral("Beteiligte %1").arg(i), jahr, {0}, 0.025);
    zPrintString out;
    wurzel->Print(out);
    const QString text = out.toText();
    // 62 characters: whole in both tables of the text.
    EXPECT_EQ(text.count(QStringLiteral("          ") + lang), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2026)));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("uebersicht.pdf"));
    QString fehler;
    ASSERT_TRUE(out.toPdf(pdf, &fehler)) << fehler.toStdString();
    const QStringList seiten = pdfSeiten(pdf, true);
    if (seiten.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the pages are not checked";
    ASSERT_GE(seiten.size(), 2) << "two tables of forty rows each";
    const QString kopf = QStringLiteral("Gärtnerei Grün GbR – Übersicht der Anteilsaufteilungen (Fortsetzung)");
    for (int i = 0; i < seiten.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString& s = seiten.at(i);
        EXPECT_TRUE(s.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten.size())));
        EXPECT_EQ(s.trimmed().startsWith(kopf), i > 0) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Beteiligter"))) << "the column heads on every page";
    }
    const QString& zweite = seiten.at(1);
    // The second page goes on with a table: its head row comes first under
    // the page head.
    const QStringList zeilen = zweite.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_TRUE(zeilen.at(1).trimmed().startsWith(QStringLiteral("Beteiligter"))) << zweite.toStdString();
    // On the page the name wraps: every word of it is there, nothing cut.
    const QString alle = seiten.join(QString());
    for (const QString& wort : lang.split(QLatin1Char(' ')))
        EXPECT_TRUE(alle.contains(wort)) << qPrintable(wort) << ":\n" << seiten.first().toStdString();
    EXPECT_FALSE(alle.contains(QChar(0x2026))) << seiten.first().toStdString();
}

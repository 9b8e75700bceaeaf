// The captions of the form pages: every field that any page kind declares,
// in every record a page holds, has its caption, so the check print never
// shows a field by its internal name; the titles of the page kinds.

#include "form.h"
#include "form_beschriftung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>


namespace {

bool istSatzreihe(const FormWert& w)
{
    return w.kinder.size() == 1 && w.kinder.front().name == QLatin1String("0") &&
           w.kinder.front().art == FormWert::Objekt;
}

bool istSkalarreihe(const FormWert& w)
{
    for (const FormWert& k : w.kinder)
        if (k.art != FormWert::Skalar || k.name.isEmpty() || !k.name.at(0).isDigit())
            return false;
    return !w.kinder.empty();
}

/// Walks the declared fields of a record (`satz`, from the page kind's
/// declared fields) against its caption table and notes every field without
/// a caption, every record without its table, every caption whose line
/// contradicts the field's name and every share or date printed with a
/// field the record does not have.
void pruefe(const FormWert& satz, const FormFeldTafel& tafel, const QString& pfad, QStringList& fehler)
{
    QSet<QString> namen;
    for (const FormWert& k : satz.kinder)
        namen.insert(k.name);
    const auto eintrag = [&](const QString& name, int index) {
        const FormFeldText* t = tafel.finde(name, index);
        if (!t || !t->text || !*t->text)
            fehler << pfad + name + (index >= 0 ? QStringLiteral("[%1]").arg(index) : QString()) +
                          QStringLiteral(": keine Beschriftung");
        return t;
    };
    const auto skalar = [&](const QString& name, int index) {
        const FormFeldText* t = eintrag(name, index);
        if (!t)
            return;
        static const QRegularExpression zeile(QStringLiteral("^zeile(\\d+)"));
        const QRegularExpressionMatch m = zeile.match(name);
        if (m.hasMatch() && t->zeile != m.captured(1).toInt())
            fehler << pfad + name + QStringLiteral(": Zeile %1 in der Tafel").arg(t->zeile);
        for (const char* beigabe : {t->nenner, t->ab})
            if (beigabe && !namen.contains(QLatin1String(beigabe)))
                fehler << pfad + name + QStringLiteral(": ") + QLatin1String(beigabe) +
                              QStringLiteral(" ist kein Feld des Satzes");
        if (t->satz)
            fehler << pfad + name + QStringLiteral(": ein Wert mit einer Tafel für einen Satz");
    };
    for (const FormWert& k : satz.kinder) {
        if (k.art == FormWert::Skalar) {
            skalar(k.name, -1);
        } else if (istSkalarreihe(k)) {
            for (const FormWert& e : k.kinder)
                skalar(k.name, e.name.toInt());
        } else if (const FormFeldText* t = eintrag(k.name, -1)) {
            if (!t->satz)
                fehler << pfad + k.name + QStringLiteral(": keine Tafel für den Satz");
            else
                pruefe(istSatzreihe(k) ? k.kinder.front() : k, *t->satz, pfad + k.name + QLatin1Char('.'), fehler);
        }
    }
}

} // namespace

TEST(FormBeschriftung, EveryFieldOfEveryPageKindHasItsCaption)
{
    QStringList fehler;
    for (int a = int(FormSeitenArt::GEF1); a <= int(FormSeitenArt::AllgAnlagen); ++a) {
        const FormSeitenArt art = FormSeitenArt(a);
        const FormWert geruest = formSeitenGeruest(art);
        // Every kind but the wine-growing page declares fields.
        EXPECT_EQ(geruest.kinder.empty(), art == FormSeitenArt::WB1) << formSeitenSchluessel(art).toStdString();
        pruefe(geruest, formFeldTafel(art), formSeitenSchluessel(art) + QLatin1Char('.'), fehler);
    }
    // The column records are walked too: FE 1's lines, FB's partner record.
    const FormWert fe1 = formSeitenGeruest(FormSeitenArt::FE11);
    const auto kind = [](const FormWert& w, const char* name) {
        for (const FormWert& k : w.kinder)
            if (k.name == QLatin1String(name))
                return &k;
        return static_cast<const FormWert*>(nullptr);
    };
    const FormWert* spalte = kind(fe1, "Beteiligtenspalte");
    ASSERT_TRUE(spalte && istSatzreihe(*spalte));
    EXPECT_NE(kind(spalte->kinder.front(), "lfdGewinnNachSchluessel"), nullptr);
    const FormWert fb = formSeitenGeruest(FormSeitenArt::FB1);
    const FormWert* beteiligter = kind(fb, "beteiligter");
    ASSERT_NE(beteiligter, nullptr);
    const FormWert* zaehler = kind(*beteiligter, "anteilZaehler");
    ASSERT_TRUE(zaehler && istSkalarreihe(*zaehler));
    EXPECT_EQ(zaehler->kinder.size(), 10u);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// Each kind has its own title, numbered where the kind has numbered pages;
// an element's caption counts from 1, an element of its own keeps its words.
TEST(FormBeschriftung, TitlesAndElementCaptions)
{
    EXPECT_EQ(formSeitenTitel(FormSeitenArt::FE11, 2), QStringLiteral("Anlage FE 1 Nr. 2 – Gewerbebetrieb"));
    EXPECT_EQ(formSeitenTitel(FormSeitenArt::FE1VV1, 1), QStringLiteral("Anlage FE 1 Nr. 1 – Vermietung und Verpachtung"));
    EXPECT_EQ(formSeitenTitel(FormSeitenArt::GEF2, 1),
              QStringLiteral("Erklärung zur gesonderten und einheitlichen Feststellung (ESt 1 B), Seite 2"));
    QSet<QString> titel;
    for (int a = int(FormSeitenArt::GEF1); a <= int(FormSeitenArt::AllgAnlagen); ++a)
        titel.insert(formSeitenTitel(FormSeitenArt(a), 1));
    EXPECT_EQ(titel.size(), int(FormSeitenArt::AllgAnlagen) + 1);

    const FormFeldTafel& fe1 = formFeldTafel(FormSeitenArt::FE11);
    const FormFeldText* spalte = fe1.finde(QStringLiteral("Beteiligtenspalte"));
    ASSERT_TRUE(spalte && spalte->satz);
    const FormFeldText* betrag = spalte->satz->finde(QStringLiteral("weitereFeststellungBetrag"), 2);
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(formFeldBeschriftung(*betrag, 2), QStringLiteral("Weitere Feststellung 3: Betrag"));
    // The profit kinds know line 6 of the deviating distribution; letting does not.
    EXPECT_EQ(spalte->satz->finde(QStringLiteral("lfdGewinnAbweichend"))->zeile, 6);
    const FormFeldText* vv = formFeldTafel(FormSeitenArt::FE1VV1).finde(QStringLiteral("Beteiligtenspalte"));
    ASSERT_TRUE(vv && vv->satz);
    EXPECT_EQ(vv->satz->finde(QStringLiteral("lfdGewinnAbweichend"))->zeile, 0);
    EXPECT_EQ(QString::fromUtf8(vv->satz->finde(QStringLiteral("sonderbetriebSaldo"))->text),
              QStringLiteral("Sondereinnahmen abzüglich Sonderwerbungskosten"));

    const FormFeldText* kap = formFeldTafel(FormSeitenArt::FEKAP1).finde(QStringLiteral("Beteiligtenspalte"));
    ASSERT_TRUE(kap && kap->satz);
    const FormFeldText* stiftung = kap->satz->finde(QStringLiteral("familienstiftungText"), 1);
    ASSERT_NE(stiftung, nullptr);
    EXPECT_EQ(formFeldBeschriftung(*stiftung, 1), QStringLiteral("Familienstiftung: Finanzamt"));
    EXPECT_EQ(kap->satz->finde(QStringLiteral("zeile19"))->zeile, 19);
}

/*
 * Keeps seven amounts in step with seven linked distribution tables and lays the rows of those
 * tables on request. A request reaches zeilenBauer with a code from 180 on; getVerteilungsSpalten
 * turns it into a table index and column names and hands them to updateAnteilstabelle. Normally
 * the amounts flow from the tables into the form through Get_U; ioUpdate goes the other way for
 * older data and enters stored amounts into the tables. The index k ties kArten, betrag and
 * Gef0690_Ptr together, so their orders must agree.
 */
#include "gef0006.h"

#include "anteilsync.h"
#include "geftabelle.h"
#include "gefverteilung.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"
#include "varread.h"

#include <QVariant>

namespace {
// The registry takes a plain function, so the form is found again by a cast. An object of another
// class is passed over, and the answer is 0 either way.
int zeilenBauer(DatenBase* bauer, int const& was, int const& arg)
{
    if (auto* f = dynamic_cast<Gef0006_*>(bauer))
        f->getVerteilungsSpalten(was, arg);
    return 0;
}

// The donations form lays the rows of its seven tables.
const bool g_bauer = (GefZeilenBauerListe::melde(QStringLiteral("Gef0006_"), &zeilenBauer), true);

// The position of an entry is the index k of its amount and table; kv55 and kv55Text are either
// both set or both null.
struct Spendenart {
    const char* variable;
    /// The text of the form's own amount in older data.
    const char* text;
    /// The host's variable of donations from participations, its entry's
    /// text and the assertion when it is missing (null: none).
    const char* kv55;
    const char* kv55Text;
};

// Same order as the pointers in betrag: initVars binds the name at k to betrag(k), so swapping two
// rows here would store amounts under each other's names.
const Spendenart kArten[Gef0006_::ANZAHL] = {
    {"gef6_FoerderungSteuerZweck", "Zuwendungen", "kv55_Spenden_Steuerbeguenstigt", "Zuwendungen aus Beteiligungen"},
    {"gef6_FoerderungSteuerZweckAnteilEU", "Zuwendungen an Empfänger innerhalb der EU",
     "kv55_Spenden_Steuerbeguenstigt_EUAusland", "Zuwendungen an Empfänger innerhalb der EU aus Beteiligungen"},
    {"gef6_politParteien", "Zuwendungen an politische Parteien", "kv55_Spenden_Politisch",
     "Zuwendungen an politische Parteien aus Beteiligungen"},
    {"gef6_unabhWaehlervereine", "Zuwendungen an unabhängige Wählervereinigungen", "kv55_Spenden_Waehlerv",
     "Zuwendungen an unabhängige Wählervereinigungen aus Beteiligungen"},
    {"gef6_Vermoegensstock", "Zuwendungen in den Vermögensstock", nullptr, nullptr},
    {"gef6_VermoegensstockAnteilEU", "Zuwendungen in den Vermögensstock  innerhalb der EU", nullptr, nullptr},
    {"gef6_SummegesUE", "Umsätze, Löhne und Gehälter", nullptr, nullptr},
};

// Gives null for an empty link as well as for an object of another class, so callers need one test
// only.
GefVerteilungstabelle* tabelleVon(DatenBase* link) { return dynamic_cast<GefVerteilungstabelle*>(link); }
} // namespace

Gef0006_U::Gef0006_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d)
{
    // This base constructor ends before the body of Gef0006_'s constructor runs, so init already
    // finds null links.
    for (DatenBase*& p : Gef0690_Ptr)
        p = nullptr;
}

Gef0006_::Gef0006_(int a, int b, int c, int d) : Gef0006_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0006_"));
    init();
    Clear(0);
}

Gef0006_::~Gef0006_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0006_::initVars()
{
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    // All ten slots are declared, but only the first seven get numbers: slot 0 has 809 and 1, slot
    // 6 has 815 and 7, slots 7 to 9 have 0 and 0.
    for (unsigned k = 0; k < 10; ++k) {
        const bool mitDialog = k < unsigned(ANZAHL);
        declare(QStringLiteral("Gef0690_Ptr[%1]").arg(k), DatenTyp(Gef0690_Ptr[k], QStringLiteral("Gef0690_")),
                mitDialog ? quint16(809 + k) : 0, 0, 0, mitDialog ? quint16(k + 1) : 0);
    }
    // The amounts are numbered 100 to 106; the last one, the total of revenues and wages, has a
    // format of its own.
    for (int k = 0; k < ANZAHL; ++k)
        declare(QLatin1String(kArten[k].variable), DatenTyp(betrag(k)), quint16(100 + k),
                k == 6 ? 0x800000 : 0x720000);
    return varCount();
}

EuroType& Gef0006_::betrag(int k)
{
    EuroType* const werte[ANZAHL] = {&gef6_FoerderungSteuerZweck, &gef6_FoerderungSteuerZweckAnteilEU,
                                     &gef6_politParteien,         &gef6_unabhWaehlervereine,
                                     &gef6_Vermoegensstock,       &gef6_VermoegensstockAnteilEU,
                                     &gef6_SummegesUE};
    // A reference cannot be null, so an index outside 0 to 6 yields amount 0. A write with a wrong
    // index would therefore change the first donation amount.
    return *werte[k >= 0 && k < ANZAHL ? k : 0];
}

int Gef0006_::Clear(int)
{
    // Get_U fetches the amounts again from the tables that are linked.
    for (int k = 0; k < ANZAHL; ++k)
        betrag(k) = EuroType();
    return 0;
}

void Gef0006_::Set_U()
{
    // Slot 0 gets variant 1201 and slot 6 gets 1207; slots 7 to 9 would share 1208.
    for (unsigned k = 0; k < 10; ++k)
        if (auto* t = tabelleVon(Gef0690_Ptr[k]))
            t->vari = k < unsigned(ANZAHL) ? BEREICH_SP + 1 + int(k) : BEREICH_SP + 8;
}

void Gef0006_::Get_U(int)
{
    // The table wins: a differing amount in the form is overwritten as soon as its table exists.
    for (int k = 0; k < ANZAHL; ++k)
        if (auto* t = tabelleVon(Gef0690_Ptr[unsigned(k)]))
            betrag(k) = t->Verteilungsbetrag;
}

void Gef0006_::ClearAll(int mode)
{
    for (unsigned k = 0; k < unsigned(ANZAHL); ++k)
        if (auto* t = tabelleVon(Gef0690_Ptr[k]))
            t->resetTabelle();
    DatenBase::ClearAll(mode);
}

bool Gef0006_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0006_*>(other);
    if (!o)
        return false;
    // Only the amounts count; two forms linked to different tables are equal when all seven match.
    for (int k = 0; k < ANZAHL; ++k)
        if (betrag(k) != o->betrag(k))
            return false;
    return true;
}

void Gef0006_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0006_*>(target);
    auto* s = dynamic_cast<Gef0006_*>(source);
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    // Copies the pointers; no new tables are made here.
    t->Gef0690_Ptr = s->Gef0690_Ptr;
    for (int k = 0; k < ANZAHL; ++k)
        t->betrag(k) = s->betrag(k);
}

void Gef0006_::updateEinkuenfte()
{
    // Emptying the list also removes items left from before.
    leereEinkuenfte();
}

QStringList Gef0006_::getSpaltenNamen(int const& n)
{
    QStringList namen;
    for (const char* s : {"gef690_Nr[%1]", "gef690_Name[%1]", "gef690_Berechneter_Anteil[%1]",
                          "gef690_GewinnBerechnet[%1]", "gef690_manuellEingetragen[%1]", "gef690_GewinnAbweichend[%1]"})
        namen << QString::fromLatin1(s).arg(n);
    return namen;
}

void Gef0006_::getVerteilungsSpalten(int const& was, int const& arg)
{
    // Codes 101 to 113 are ignored silently, other foreign codes are logged: 105 just returns, 187
    // leaves an assertion in the log.
    if (was < TABELLE || was >= TABELLE + ANZAHL) {
        if (was < 101 || was > 113)
            rs_logAssert("gefbaum/gef0006", __LINE__, "%s",
                         "was > GEF_VERTEILUNG_START && was < GEF_VERTEILUNG_ENDE");
        return;
    }
    // Links count from 0, column names from 1: code 182 gives k = 2 and n = 3, thus the link
    // Gef0690[2] and columns such as gef690_Nr[3].
    const int k = was - TABELLE;
    const int n = k + 1;
    const QStringList spalten = getSpaltenNamen(n);
    const QStringList schluessel = QStringList{QStringLiteral("gef4a_laufendeNummer"),
                                               QStringLiteral("gef4a_ListBoxName"),
                                               QStringLiteral("Berechneter_Anteil")} +
                                   spalten;
    // The partners keep the values under the bare column names.
    updateAnteilstabelle(this, QStringLiteral("Gef0690[%1]").arg(k), QStringLiteral("Gef_[M]\\Gef0004"), spalten,
                         schluessel, GetSteuerPtr(-1), arg, QString(), QStringLiteral("gef690[%1]").arg(n));
}

void Gef0006_::uebernimmAlt(int k, const QString& text, const EuroType& wert)
{
    // The link is read only after this call, and nothing is entered if it is still null. For k = 0
    // the path is Gef0690_[0](1), whose number in brackets matches the k + 1 declared in initVars.
    GetDB(QStringLiteral("Gef0690_[%1](%2)").arg(k).arg(k + 1), true, true, false, false);
    auto* t = tabelleVon(Gef0690_Ptr[unsigned(k)]);
    if (!t)
        return;
    // The table needs its variant before its rows are requested and computed below.
    Set_U();
    t->setProperty("DialogIsManuell", QVariant(int(1)));
    t->setEditingStatus(5, 0);
    // Adds an entry and keeps those already there. An own amount of 500 and 200 from
    // participations thus stand as two entries in the same table.
    t->Verteilungsbetrag.addEntrySE(text, wert);
    t->setEditingStatus(5, QStringLiteral("Verteilungsbetrag"));
    t->calcIDundIndex(0);
    // Rows first, then Rechnung, so that the amount is split over rows that exist.
    t->requestTableEntrys(0);
    t->Rechnung();
}

void Gef0006_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    // Without this limit, each load of newer data would add the entries once more.
    if (!IstDatenVersionAelter(57083))
        return;
    for (int k = 0; k < ANZAHL; ++k)
        if (!betrag(k).isZero())
            uebernimmAlt(k, QString::fromUtf8(kArten[k].text), betrag(k));

    Steuer* st = GetSteuerPtr(-1);
    DatenBase* kv55 =
        st ? st->GetDB(QStringLiteral("Gef_[M]\\Gef0019_(100)\\Gef0020_\\Kv0055_"), false, true, false, false)
           : nullptr;
    // The form's own amounts are already converted here, so a missing Kv0055_ costs only the
    // donations from participations.
    if (!kv55)
        return;
    for (int k = 0; k < ANZAHL; ++k) {
        // Kinds 4 to 6 have no counterpart in the host and are passed over without an assertion.
        if (!kArten[k].kv55)
            continue;
        Variable* wert = kv55->getVar(QLatin1String(kArten[k].kv55), QString(), false);
        // One missing variable is logged and skipped; the kinds after it are still converted.
        if (!wert) {
            nox_logAssert("gefbaum/gef0006", __LINE__,
                          QStringLiteral("wert != NULL Die Variable %1 existiert nicht (mehr) ?!")
                              .arg(QLatin1String(kArten[k].kv55)));
            continue;
        }
        const EuroType betragKv = wert->value().toEuro();
        if (!betragKv.isZero())
            uebernimmAlt(k, QString::fromUtf8(kArten[k].kv55Text), betragKv);
    }
}

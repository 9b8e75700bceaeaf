/*
 * Keeps the list of partners and works out which share of the whole each of them has over the
 * profit period. Each partner holds a map from share period to share data, and the methods here
 * split, merge, move and fill these maps for all partners together, so that they stay on the same
 * periods. gef4_ZeitPunktNutzungMap counts the uses of a date as the start of a period:
 * teileZeitraum adds a use, and gibStartDatumFrei takes one away and joins the periods when the
 * last is gone. The counts must therefore match the partners' dates before a date is released,
 * which is why ioUpdate rebuilds them after loading and the list dialog reconciles them.
 * berechneGesamtanteile then completes missing entries, weights those present, adds up the periods
 * by their time share and places the rounding remainder.
 */
#include "gef0004.h"

#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"

#include "archive.h"
#include "dlg_dialog.h"
#include "global.h"
#include "logging.h"
#include "mainwin.h"
#include "msg.h"
#include "tabliste.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const char* const QUELLE = "gefbaum/gef0004";

// Periods include both their first and their last day, so the next period starts one day after the
// end: after a period ending on 30 June comes one starting on 1 July. Exits are turned into period
// starts by the same step.
zDate naechsterTag(const zDate& d) { return DateHelper::incDate(d, 1, 0, 0); }
zDate vorherigerTag(const zDate& d) { return DateHelper::incDate(d, -1, 0, 0); }

int steuerjahr() { return GetGlobal()->getSteuerjahr_4(0); }

rsPeriod kalenderjahr(int jahr)
{
    return rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
}

/// Days between two dates, without sign.
int abstand(const zDate& a, const zDate& b) { return std::abs(a.daysTo(b)); }

// Gives null for a missing partner, for a partner without the sub-record and for a sub-record of
// another type. A caller that must tell the last two apart has to look at Gef0004b_Ptr itself, as
// Set_U does.
Gef0004b_* einAustritt(const Gef0004a_* b) { return b ? dynamic_cast<Gef0004b_*>(b->Gef0004b_Ptr) : nullptr; }

/// The entry of the map whose period contains the date, or end().
AnteilDatenMap::const_iterator periodeMitDatum(const AnteilDatenMap& m, const zDate& datum)
{
    // The result for "not found" is this map's own constEnd(), so a caller must compare it with
    // the end of the same map.
    if (m.isEmpty() || !datum.isValid())
        return m.constEnd();
    // Keys are ordered by their first day: the candidate is the last period
    // that starts on or before the date.
    auto it = m.upperBound(rsPeriod(datum, DateHelper::fromDMYtoDate(31, 12, 9999)));
    // The first period already starts after the date, so stepping back would leave the map.
    if (it == m.constBegin())
        return m.constEnd();
    // With periods from 1 January to 30 June and from 1 July to 31 December, 15 August yields the
    // end of the map and the step back reaches the second one. The probe key ends in the year 9999
    // so that a period starting on the date itself also lies before the iterator.
    --it;
    if (it.key().getVon() <= datum && datum <= it.key().getBis())
        return it;
    // Periods that overlap (damaged data): the first in order that holds it.
    for (auto k = m.constBegin(); k != it; ++k)
        if (k.key().getVon() <= datum && datum <= k.key().getBis())
            return k;
    return m.constEnd();
}

/// The text used in the notice of the previous-year takeover.
QString anzeigeName(const Gef0004a_* b)
{
    // The name is typed by the user and is put into a message text, so characters such as < are
    // escaped and are not read as markup.
    return rsHtmlEscape(b->gef4a_Vorname + QLatin1Char(' ') + b->gef4a_Name);
}
} // namespace

// ===== list class and host part ==============================================

Gef0004a_Array::Gef0004a_Array(DatenBase* holder) : ArrayDlist_U(QStringLiteral("Gef0004a_"), holder) {}

void Gef0004_U::Creat()
{
    // An existing array is kept, so a repeated call does not lose the partners.
    if (!Gef0004a_Arr)
        Gef0004a_Arr = new Gef0004a_Array(this);
}

void Gef0004_U::Kill()
{
    // A copy shares the array of the list it copies and never frees it.
    if (!isGenTemp())
        delete Gef0004a_Arr;
    // The pointer is cleared for a copy as well. After that anzahlPositionen() returns 0, a second
    // Kill deletes nothing, and Creat can build a new array.
    Gef0004a_Arr = nullptr;
}

// ===== life cycle =============================================================

Gef0004_::Gef0004_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0004_"));
    init();
    // A list holder: the host keeps and hands out the partners by running
    // number, then by list-box name.
    setFlag(0x400, 0);
    setDefaultSortModus(QStringLiteral("1|2"));
    addOrderVarname(1, QStringLiteral("gef4a_laufendeNummer"), 0);
    addOrderVarname(2, QStringLiteral("gef4a_ListBoxName"), 0);
    Clear(0);
}

Gef0004_::~Gef0004_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Null when the list hangs under something other than a Gef_, or under nothing. The methods here
// therefore test the result and fall back to the list's own period or to a default.
Gef_* Gef0004_::wurzel() const { return dynamic_cast<Gef_*>(parentObject()); }

int Gef0004_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// This table drives both Clear and the assignment, so a new data member needs an entry here or it
// is neither reset nor copied. The default of the profit period is worked out on the object k
// itself: the root's period if there is a root, else the calendar year of the tax year.
const gefmitglieder::Tabelle<Gef0004_>& Gef0004_::mitglieder()
{
    using K = Gef0004_;
    using namespace gefmitglieder;
    // Clear sets the values itself (the host's Clear does not run) and leaves
    // the partner list. IstGleich compares nothing: two partner lists are
    // alike.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0004a_Arr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef4_GewinnermittlungsZeitraum, Kopiert,
                          k.wurzel() ? k.wurzel()->GewinnermittlungsZeitraum : kalenderjahr(steuerjahr())),
        GEF_MITGLIED_LEER(gef4_ZeitPunktNutzungMap, Kopiert, QMap<zDate, int>()),
        GEF_MITGLIED_LEER(anzFehlerhafteAnteile, Kopiert, 0),
        GEF_MITGLIED_LEER(gef4_manuelleAnteile, Kopiert, false),
    };
    return t;
}

void Gef0004_::Set_U()
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        // A sub-record that exists but is not a Gef0004b_ also leaves the partner untouched,
        // because its dates cannot be read and the presence might rest on them.
        const Gef0004b_* ea = einAustritt(b);
        // A partner with a recorded entry or exit keeps its own presence.
        if (b->Gef0004b_Ptr && (!ea || ea->gef4b_hatEintrittsdatum || ea->gef4b_hatAustrittsdatum))
            continue;
        b->AnwesenheitsZeitraum = gef4_GewinnermittlungsZeitraum;
    }
}

void Gef0004_::Get_U(int)
{
    if (DatenBase* p = parentObject())
        p->Get_U();
}

bool Gef0004_::IstGleich(DatenBase* other) { return dynamic_cast<Gef0004_*>(other) != nullptr; }

Gef0004_& Gef0004_::operator=(const Gef0004_& other)
{
    if (this == &other)
        return *this;
    // The base part comes first, then the members marked as copied. Among them is the array
    // pointer, so source and target afterwards refer to the same partners; this is why Kill looks
    // at isGenTemp() before it deletes.
    SteuerDatenBase::operator=(other);
    gefmitglieder::kopiere(mitglieder(), *this, other);
    return *this;
}

void Gef0004_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0004_*>(target);
    auto* s = dynamic_cast<Gef0004_*>(source);
    if (t && s)
        *t = *s;
}

int Gef0004_::afterSubListBoxDlgDB()
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        // A number of 0 means that none has been given yet. Numbers are handed out one after the
        // other, and each search sees those given before: with 1 and 2 present, two new partners
        // get 3 and 4.
        if (b && b->gef4a_laufendeNummer == 0)
            b->gef4a_laufendeNummer = getFreieLaufendeNummer(-1);
    }
    // New partners are present for the profit period unless their own
    // dates say otherwise, and take part in every share period.
    Set_U();
    // The presence set by Set_U must be in place before new share entries are made for the
    // partners. The release of orphaned dates comes last because it reads the share periods of the
    // first partner, who may have received them only in this step.
    ergaenzeAnteilszeitraeume();
    gibVerwaisteAnteilswechselFrei();
    return 1;
}

// Compares the counted uses of each date with the uses that can still be traced to something, and
// gives back the surplus. If the map counts 2 for 1 July but one of the two partners who caused it
// was deleted, one use is released; if nothing claims the date any longer, the period is joined
// with its neighbour.
void Gef0004_::gibVerwaisteAnteilswechselFrei()
{
    // The uses the partners hold: the start of the profit period, the share
    // changes of their own, every registered entry and exit.
    QMap<zDate, int> soll;
    soll[gef4_GewinnermittlungsZeitraum.getVon()] += 1;
    if (const Gef0004a_* erster = ersterBeteiligter())
        for (auto it = erster->BeteiligterAnteil.constBegin(); it != erster->BeteiligterAnteil.constEnd(); ++it)
            if (it->ModifyTyp == ZEITRAUM_EIGENER)
                soll[it.key().getVon()] += 1;
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        if (const Gef0004b_* ea = einAustritt(beteiligter(i))) {
            // The registered dates count here, not those now shown in the dialog, because a use
            // was added to the map for the registered date. An exit registered for 30 June is a
            // use of 1 July.
            if (ea->gef4b_vorherEintrittsdatum.isValid())
                soll[ea->gef4b_vorherEintrittsdatum] += 1;
            if (ea->gef4b_vorherAustrittsdatum.isValid())
                soll[naechsterTag(ea->gef4b_vorherAustrittsdatum)] += 1;
        }
    }
    const zDate lf = wechselDesWirtschaftsjahrsLF();
    if (lf.isValid())
        soll[lf] += 1;
    // The loop runs over a copy because gibStartDatumFrei erases entries from the member, which
    // would invalidate an iterator into it.
    const QMap<zDate, int> ist = gef4_ZeitPunktNutzungMap;
    for (auto it = ist.constBegin(); it != ist.constEnd(); ++it)
        for (int ueber = it.value() - soll.value(it.key(), 0); ueber > 0; --ueber)
            gibStartDatumFrei(it.key());
}

// Returns the day after the end of the agriculture and forestry year when a period starts there,
// and an invalid date otherwise. A period marked as the user's own change also gives an invalid
// date: that mark is already counted as a use by the callers, and the date would be counted twice.
zDate Gef0004_::wechselDesWirtschaftsjahrsLF() const
{
    const Gef_* w = wurzel();
    const Gef0004a_* erster = ersterBeteiligter();
    if (!w || !erster || !w->EndeGewinnermittlungszeitraumLF.isValid())
        return zDate();
    const zDate start = naechsterTag(w->EndeGewinnermittlungszeitraumLF);
    for (auto it = erster->BeteiligterAnteil.constBegin(); it != erster->BeteiligterAnteil.constEnd(); ++it)
        if (it.key().getVon() == start)
            return it->ModifyTyp == ZEITRAUM_EIGENER ? zDate() : start;
    return zDate();
}

void Gef0004_::ergaenzeAnteilszeitraeume()
{
    // The periods are taken from the first partner who has some, and a partner lacking one of them
    // gets it from the template of the others. Running this again changes nothing, since existing
    // entries are skipped.
    const int n = anzahlPositionen();
    QList<rsPeriod> perioden;
    for (int i = 0; i < n && perioden.isEmpty(); ++i)
        if (Gef0004a_* b = beteiligter(i))
            perioden = b->BeteiligterAnteil.keys();
    if (perioden.isEmpty()) {
        // The first partner of the list: one share period, the profit period
        // of the declaration.
        if (const Gef_* w = wurzel())
            gef4_GewinnermittlungsZeitraum = w->GewinnermittlungsZeitraum;
        if (!gef4_GewinnermittlungsZeitraum.isFilled() || n == 0)
            return;
        perioden.append(gef4_GewinnermittlungsZeitraum);
        // The start of the profit period carries one use of its own, so the dates of partners
        // alone cannot bring it to zero.
        if (!gef4_ZeitPunktNutzungMap.contains(gef4_GewinnermittlungsZeitraum.getVon()))
            gef4_ZeitPunktNutzungMap.insert(gef4_GewinnermittlungsZeitraum.getVon(), 1);
    }
    int aktive = 0;
    for (int i = 0; i < n; ++i)
        if (Gef0004a_* b = beteiligter(i))
            aktive += b->gef4a_isAktiv ? 1 : 0;
    for (const rsPeriod& p : qAsConst(perioden)) {
        AnteilDaten vorlage;
        // If no partner has an entry for the period, the shares go by heads: with three active
        // partners each gets 1 over 3. With no active partner the divisor is 1, which keeps it
        // away from zero.
        if (holeAnteilDatenVorlage(p, vorlage) < 0) {
            vorlage.Aufteilungsart = AUFTEILUNG_KOEPFE;
            vorlage.Zaehler = 1;
            vorlage.Nenner = aktive > 0 ? aktive : 1;
            vorlage.ModifyTyp = ZEITRAUM_BETEILIGTE;
        }
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = beteiligter(i);
            if (!b || b->BeteiligterAnteil.contains(p))
                continue;
            // Each partner works on a copy, so a change made to it by the call does not carry over
            // to the next partner.
            AnteilDaten d = vorlage;
            b->pruefeAnteilImZeitraum(p, d);
        }
    }
}

// ===== partners ===============================================================

int Gef0004_::anzahlPositionen() const { return Gef0004a_Arr ? Gef0004a_Arr->Dim() : 0; }

Gef0004a_* Gef0004_::beteiligter(int i) const
{
    // Null for a missing array or an entry of another type. The loops over the positions therefore
    // test the result, and a position is not the same as a count of partners.
    return Gef0004a_Arr ? dynamic_cast<Gef0004a_*>(Gef0004a_Arr->Get(i)) : nullptr;
}

// This partner's periods stand for those of the whole list in many places here, which holds as
// long as changes to the periods are made for all partners.
Gef0004a_* Gef0004_::ersterBeteiligter() const
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i)
        if (Gef0004a_* b = beteiligter(i))
            return b;
    return nullptr;
}

QList<rsPeriod> Gef0004_::anteilszeitraeume() const
{
    const Gef0004a_* b = ersterBeteiligter();
    return b ? b->BeteiligterAnteil.keys() : QList<rsPeriod>();
}

int Gef0004_::zeitanteilArt() const
{
    const Gef_* w = wurzel();
    // Without a root the value is 1. The value 2 makes berechneGesamtanteile measure the periods
    // in months, other values in days.
    return w ? w->ZeitanteilBerechnungsArt : 1;
}

unsigned int Gef0004_::getFreieLaufendeNummer(int ausser) const
{
    // Takes the highest number plus one and leaves gaps open: 1, 2 and 5 give 6. The position in
    // ausser is passed over; -1 matches no position and so passes over none.
    unsigned int hoechste = 0;
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (b && i != ausser && b->gef4a_laufendeNummer > hoechste)
            hoechste = b->gef4a_laufendeNummer;
    }
    return hoechste + 1;
}

bool Gef0004_::istLaufendeNummerFrei(unsigned int nummer, int ausser) const
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (b && i != ausser && b->gef4a_laufendeNummer == nummer)
            return false;
    }
    return true;
}

// Finds the partners whose running number differs from the one last known and hands the changes on
// in one go, so that places elsewhere in the tree that refer to a partner by number can follow.
// The counts are made first, since a change can be judged only when the numbers of all partners
// are known.
Umnummerung Gef0004_::folgeNummernwechseln()
{
    const int n = anzahlPositionen();
    QHash<unsigned int, int> traeger;
    QHash<unsigned int, int> bisherige;
    for (int i = 0; i < n; ++i)
        if (const Gef0004a_* b = beteiligter(i)) {
            ++traeger[b->gef4a_laufendeNummer];
            if (b->bekannteNummer != 0)
                ++bisherige[b->bekannteNummer];
        }
    Umnummerung wechsel;
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        const unsigned int alt = b->bekannteNummer;
        const unsigned int neu = b->gef4a_laufendeNummer;
        // A change is passed on only if it is unambiguous: one partner carries the new number and
        // one was known by the old one. When partners 1 and 2 swap numbers, both changes pass the
        // test and are applied together. If two partners now carry 5, a change to 5 is not passed
        // on.
        if (alt != 0 && neu != 0 && alt != neu && traeger.value(neu) == 1 && bisherige.value(alt) == 1)
            wechsel.setze(alt, neu);
        // The known number moves on even when the change was not passed on, so the next call
        // compares with the present state and does not take up the old difference again.
        b->bekannteNummer = neu;
    }
    if (!wechsel.isEmpty()) {
        DatenBase* baum = wurzel();
        ::folgeNeuenNummern(baum ? baum : this, wechsel);
    }
    return wechsel;
}

// ===== entries and exits ======================================================

bool Gef0004_::hatEinOderAustritt(const zDate& datum) const
{
    const bool gueltig = datum.isValid();
    // With a valid date this asks for a match. With an invalid one the test turns round and asks
    // for a date that differs from it, so the method then answers whether some partner has an
    // entry or exit date at all.
    auto gleich = [&](const zDate& x) { return gueltig ? x == datum : x != datum; };
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        const Gef0004b_* ea = einAustritt(b);
        if (!b || !ea || !b->gef4a_isAktiv)
            continue;
        if (ea->gef4b_hatEintrittsdatum && gleich(ea->gef4b_Eintrittsdatum))
            return true;
        if (ea->gef4b_hatAustrittsdatum && gleich(ea->gef4b_Austrittsdatum))
            return true;
        // These two marks answer yes without a comparison of dates.
        if (ea->gef4b_mitEintritt || ea->gef4b_mitAustritt)
            return true;
    }
    return false;
}

int Gef0004_::getZeitanteilMethode(const int&) const
{
    // The result is 4 as soon as one partner's presence includes an incomplete month, and 1 if the
    // presences consist of whole months. Inactive partners are looked at too, and the parameter is
    // not read.
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (b && !b->AnwesenheitsZeitraum.hasPeriodOnlyCompleteMonths())
            return 4;
    }
    return 1;
}

// Checks whether a share change may be put on the date; 0 means yes, other values name the
// obstacle. The order of the tests decides the code. For a single period from 1 January to 31
// December, 1 January gives 6, 2 January 4, 30 December 7 and 31 December 4, while a date outside
// gives 2.
int Gef0004_::pruefeEinAustrittsdatum(const zDate& datum) const
{
    const Gef0004a_* erster = ersterBeteiligter();
    if (!erster || erster->BeteiligterAnteil.isEmpty() || !datum.isValid())
        return 1;
    const zDate von = gef4_GewinnermittlungsZeitraum.getVon();
    const zDate bis = gef4_GewinnermittlungsZeitraum.getBis();
    if (datum < von || datum > bis)
        return 2;
    if (datum == von)
        return 6;
    if (abstand(datum, von) < 2)
        return 4;
    // When time is counted in months, a change must fall on the first or last day of a month: 15
    // March gives 5, while 31 March passes this step.
    if (zeitanteilArt() == 2 && datum.day() != 1 && datum.day() != DateHelper::daysInMonth(datum))
        return 5;
    // A date next to an existing start is refused because it would leave a period of one day. With
    // a period starting on 1 July, that day gives 3, and 30 June and 2 July give 4.
    for (auto it = erster->BeteiligterAnteil.constBegin(); it != erster->BeteiligterAnteil.constEnd(); ++it) {
        const zDate start = it.key().getVon();
        if (datum == start)
            return 3;
        if (abstand(datum, start) < 2)
            return 4;
    }
    if (datum == bis)
        return 4;
    if (abstand(datum, bis) < 2)
        return 7;
    return 0;
}

// ===== share periods ==========================================================

rsPeriod Gef0004_::findeAnteilszeitraum(const zDate& datum) const
{
    // All partners are searched, not just the first, so a partner whose periods are incomplete
    // does not hide a period that another one holds.
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        auto it = periodeMitDatum(b->BeteiligterAnteil, datum);
        if (it != b->BeteiligterAnteil.constEnd())
            return it.key();
    }
    nox_logAssert(QUELLE, __LINE__, QStringLiteral("Kein Zeitraum gefunden! Das kann nicht sein"));
    // The empty period is the sign for "not found"; teileZeitraum and gibStartDatumFrei test it
    // with isFilled() before they change periods.
    return rsPeriod();
}

void Gef0004_::setzeModifyTyp(const rsPeriod& p, int typ)
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        auto it = b->BeteiligterAnteil.find(p);
        if (it != b->BeteiligterAnteil.end())
            it->ModifyTyp = typ;
    }
}

// Makes the date the start of a share period, either by counting a further use or by splitting the
// period that contains it. The result is the new number of uses if the date already started a
// period, and 0 both after a split and when no period was found. Only a split fills neu.
int Gef0004_::teileZeitraum(const zDate& neuStart, rsPeriod* neu, int)
{
    const rsPeriod p = findeAnteilszeitraum(neuStart);
    // No period holds the date: nothing to split, nothing to count.
    if (!p.isFilled())
        return 0;
    const int n = anzahlPositionen();
    if (neuStart == p.getVon()) {
        // operator[] creates the entry with 0 if the date is not in the map. That case is logged,
        // and counting goes on from there.
        int& anzahl = gef4_ZeitPunktNutzungMap[neuStart];
        if (anzahl == 0)
            nox_logAssert(QUELLE, __LINE__, QStringLiteral("gef4_ZeitPunktNutzungMap[NeuStartDatum]!=0"));
        ++anzahl;
        setzeModifyTyp(p, ZEITRAUM_BETEILIGTE);
        return anzahl;
    }
    // Splitting 1 January to 31 December at 1 July gives 1 January to 30 June and 1 July to 31
    // December. Both halves start out with the same share values, so the split alone does not
    // change what a partner holds.
    gef4_ZeitPunktNutzungMap.insert(neuStart, 1);
    const rsPeriod erster(p.getVon(), vorherigerTag(neuStart));
    const rsPeriod zweiter(neuStart, p.getBis());
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        auto it = b->BeteiligterAnteil.find(p);
        if (it == b->BeteiligterAnteil.end())
            continue;
        // The data are copied before the erase, because the iterator is no longer valid after it.
        // The earlier half keeps its kind, as its start has not changed; the later one is marked
        // as caused by a partner.
        const AnteilDaten alt = it.value();
        b->BeteiligterAnteil.erase(it);
        AnteilDaten spaeter = alt;
        spaeter.ModifyTyp = ZEITRAUM_BETEILIGTE;
        b->BeteiligterAnteil.insert(zweiter, spaeter);
        b->BeteiligterAnteil.insert(erster, alt);
    }
    if (neu)
        *neu = zweiter;
    return 0;
}

// Takes back one use of a date. True is returned only if periods were joined, so false covers an
// unknown date as well as a date that is still in use.
bool Gef0004_::gibStartDatumFrei(const zDate& altStart)
{
    auto eintrag = gef4_ZeitPunktNutzungMap.find(altStart);
    if (eintrag == gef4_ZeitPunktNutzungMap.end() || eintrag.value() <= 0) {
        nox_logAssert(QUELLE, __LINE__, QStringLiteral("vorher>0"));
        return false;
    }
    const int n = anzahlPositionen();
    if (eintrag.value() == 1) {
        gef4_ZeitPunktNutzungMap.erase(eintrag);
        if (gef4_ZeitPunktNutzungMap.contains(altStart))
            nox_logAssert(QUELLE, __LINE__, QStringLiteral("gef4_ZeitPunktNutzungMap.contains(altStartDatum)==0"));
        const rsPeriod p = findeAnteilszeitraum(altStart);
        // Only the period that begins on the date goes with it.
        if (!p.isFilled() || p.getVon() != altStart)
            return false;
        bool verbunden = false;
        // The call stands to the left of the "or", so it runs for every partner. The other way
        // round, the first success would stop the remaining maps from being joined and leave the
        // partners on different periods.
        for (int i = 0; i < n; ++i)
            if (Gef0004a_* b = beteiligter(i))
                verbunden = b->fasseZeitraumZusammen(p) || verbunden;
        return verbunden;
    }
    --eintrag.value();
    // When one use is left and no partner enters or leaves on this date, the remaining use is the
    // user's own change, and the period is marked accordingly. With an agriculture and forestry
    // year set, the mark stays as it is, since the remaining use may belong to that year's end.
    if (eintrag.value() == 1 && !hatEinOderAustritt(altStart)) {
        const Gef_* w = wurzel();
        if (!w || !w->EndeGewinnermittlungszeitraumLF.isValid()) {
            setzeModifyTyp(findeAnteilszeitraum(altStart), ZEITRAUM_EIGENER);
        }
    }
    return false;
}

// Moves a change of shares to another day and keeps the share data on both sides. It refuses when
// the date has more than one use, since the other users of the date would lose their period start.
bool Gef0004_::verschiebeAnteilswechsel(const zDate& alt, const zDate& neu)
{
    if (!alt.isValid() || !neu.isValid() || alt == neu || gef4_ZeitPunktNutzungMap.value(alt, 0) != 1)
        return false;
    const Gef0004a_* erster = ersterBeteiligter();
    if (!erster)
        return false;
    // The period that the date starts and the one before it.
    const AnteilDatenMap& m = erster->BeteiligterAnteil;
    auto spaeter = m.constEnd();
    for (auto it = m.constBegin(); it != m.constEnd(); ++it)
        if (it.key().getVon() == alt)
            spaeter = it;
    if (spaeter == m.constEnd() || spaeter == m.constBegin())
        return false;
    const rsPeriod zweiter = spaeter.key();
    const rsPeriod vorn = std::prev(spaeter).key();
    // The two periods must adjoin, and the new date must lie after the start of the first and not
    // after the end of the second, so neither becomes empty. Moving 1 July to 1 October turns the
    // halves into 1 January to 30 September and 1 October to 31 December.
    if (naechsterTag(vorn.getBis()) != alt || !(vorn.getVon() < neu) || neu > zweiter.getBis())
        return false;
    const rsPeriod frueher(vorn.getVon(), vorherigerTag(neu));
    const rsPeriod danach(neu, zweiter.getBis());
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        AnteilDatenMap& a = b->BeteiligterAnteil;
        // Both values are read and both old keys removed before the new ones go in, so old and new
        // periods do not stand in the map side by side. A partner without one of the entries
        // receives a default one.
        const AnteilDaten vorne = a.value(vorn);
        const AnteilDaten hinten = a.value(zweiter);
        a.remove(vorn);
        a.remove(zweiter);
        a.insert(frueher, vorne);
        a.insert(danach, hinten);
    }
    gef4_ZeitPunktNutzungMap.remove(alt);
    gef4_ZeitPunktNutzungMap.insert(neu, 1);
    return true;
}

// Serves three purposes: with two filled periods it copies, with entfernen set it also removes the
// source and thus moves, and with an empty von and entfernen set it empties the partners' maps.
// The result is the number of partners handled.
int Gef0004_::kopiereAnteilsZeitraum(const rsPeriod& von, const rsPeriod& nach, int entfernen, int status)
{
    const int n = anzahlPositionen();
    int behandelt = 0;
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        AnteilDatenMap& m = b->BeteiligterAnteil;
        if (von.isFilled() && nach.isFilled()) {
            // For a partner without an entry for the source period operator[] creates a default
            // one, so the target is filled for him too. A status of 0 leaves the copied kind
            // unchanged.
            const AnteilDaten quelle = m[von];
            AnteilDaten& ziel = m[nach];
            ziel = quelle;
            if (status != 0)
                ziel.ModifyTyp = status;
        }
        if (entfernen != 0) {
            if (von.isFilled())
                m.remove(von);
            else
                m.clear();
        }
        ++behandelt;
    }
    if (behandelt != n)
        nox_logAssert(QUELLE, __LINE__, QStringLiteral("ret==max"));
    return behandelt;
}

// Starts afresh for a new profit period: share periods, entries and exits are dropped, and the
// active partners share equally over one period unless the template's defaults say otherwise.
// Entered shares do not survive this call, so it is not meant for a small correction of the dates.
int Gef0004_::setGewinnermittlungszeitraum(const rsPeriod& zeitraum, int)
{
    gef4_GewinnermittlungsZeitraum = zeitraum;
    // With one share period and no partner's date left, the start of the
    // profit period is the one change date in use: dates of the old period
    // would be given back later against periods that no longer hold them.
    gef4_ZeitPunktNutzungMap.clear();
    gef4_ZeitPunktNutzungMap.insert(zeitraum.getVon(), 1);
    const int n = kopiereAnteilsZeitraum(rsPeriod(), rsPeriod(), 1, 0);
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        b->AnwesenheitsZeitraum = zeitraum;
        if (Gef0004b_* ea = einAustritt(b)) {
            ea->gef4b_mitEintritt = false;
            ea->gef4b_hatEintrittsdatum = false;
            ea->gef4b_mitAustritt = false;
            ea->gef4b_hatAustrittsdatum = false;
            ea->gef4b_Eintrittsdatum = zeitraum.getVon();
            ea->gef4b_Austrittsdatum = zeitraum.getBis();
            // The registered dates are cleared together with the counts above. If they stayed,
            // they would stand for uses that the map no longer contains.
            ea->gef4b_vorherEintrittsdatum = zDate();
            ea->gef4b_vorherAustrittsdatum = zDate();
        }
    }
    AnteilDaten vorlage;
    vorlage.Nenner = n;
    return setzeAnteilFuerZeitraum(zeitraum, vorlage, 0);
}

// Checks that the periods run from the first to the last day without a gap. Periods from 1 January
// to 30 June and from 1 August to 31 December fail, because 1 July is expected after the first.
// Without periods there is nothing to contradict, and the answer is true.
bool Gef0004_::deckenAnteilszeitraeume(const rsPeriod& zeitraum) const
{
    const QList<rsPeriod> perioden = anteilszeitraeume();
    if (perioden.isEmpty())
        return true;
    if (perioden.first().getVon() != zeitraum.getVon() || perioden.last().getBis() != zeitraum.getBis())
        return false;
    for (int j = 1; j < perioden.size(); ++j)
        if (perioden.at(j).getVon() != naechsterTag(perioden.at(j - 1).getBis()))
            return false;
    return true;
}

int Gef0004_::setzeAnteilFuerZeitraum(const rsPeriod& zeitraum, const AnteilDaten& vorlage, int anzahl)
{
    const int n = anzahlPositionen();
    // A count of 0 means "count the active partners", with 1 as the lowest value so that the
    // divisor does not become zero.
    int k = anzahl;
    if (k == 0) {
        for (int i = 0; i < n; ++i)
            if (const Gef0004a_* b = beteiligter(i))
                k += b->gef4a_isAktiv ? 1 : 0;
        if (k == 0)
            k = 1;
    }
    AnteilDaten kopie = vorlage;
    // The divisor of the template is replaced in every case, so a caller sets it through anzahl
    // and not through vorlage.
    kopie.Nenner = k;
    int behandelt = 0;
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        AnteilDaten d = kopie;
        b->pruefeAnteilImZeitraum(zeitraum, d);
        ++behandelt;
    }
    return behandelt;
}

// Rebuilds the share periods of the profit period with equal shares by heads. It first gathers the
// starts of the periods, then turns them into periods, and finally replaces the partners' entries.
// The sorted map beginn merges dates that several sources supply.
int Gef0004_::setzeGleicheAnteile()
{
    const int n = anzahlPositionen();
    int aktive = 0;
    for (int i = 0; i < n; ++i)
        if (const Gef0004a_* b = beteiligter(i))
            aktive += b->gef4a_isAktiv ? 1 : 0;
    AnteilDaten gleich;
    gleich.Aufteilungsart = AUFTEILUNG_KOEPFE;
    gleich.Zaehler = 1;
    gleich.Nenner = aktive > 0 ? aktive : 1;
    gleich.ModifyTyp = ZEITRAUM_BETEILIGTE;

    // The share periods: those of the first partner whose share data could
    // be read (a partner whose data were faulty holds none), and a period
    // of its own from every entry and from the day after every exit. A
    // partner who joins or leaves during the year thus has a period in
    // which he is present and one in which he is not, so that the equal
    // shares go to those present in each period only.
    const rsPeriod& jahr = gef4_GewinnermittlungsZeitraum;
    // The first day is left out because it is entered separately as the start. The last day is
    // allowed.
    auto imJahr = [&jahr](const zDate& d) { return d.isValid() && jahr.getVon() < d && !(jahr.getBis() < d); };
    QMap<zDate, int> beginn; // the start of each period and its kind
    beginn.insert(jahr.getVon(), ZEITRAUM_BETEILIGTE);
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (!b || b->BeteiligterAnteil.isEmpty())
            continue;
        for (auto it = b->BeteiligterAnteil.constBegin(); it != b->BeteiligterAnteil.constEnd(); ++it)
            if (imJahr(it.key().getVon()))
                beginn.insert(it.key().getVon(),
                              it->ModifyTyp == ZEITRAUM_EIGENER ? ZEITRAUM_EIGENER : ZEITRAUM_BETEILIGTE);
        break;
    }
    QMap<zDate, int> wechsel; // the uses of each partner's date
    for (int i = 0; i < n; ++i) {
        const Gef0004b_* ea = einAustritt(beteiligter(i));
        if (!ea)
            continue;
        // An entry starts a period on its own day, an exit on the day after. Two partners leaving
        // on 30 June give 1 July two uses, while an exit on the last day of the period falls
        // outside and starts nothing.
        if (ea->gef4b_hatEintrittsdatum && imJahr(ea->gef4b_Eintrittsdatum))
            ++wechsel[ea->gef4b_Eintrittsdatum];
        if (ea->gef4b_hatAustrittsdatum && ea->gef4b_Austrittsdatum.isValid() &&
            imJahr(naechsterTag(ea->gef4b_Austrittsdatum)))
            ++wechsel[naechsterTag(ea->gef4b_Austrittsdatum)];
    }
    for (auto it = wechsel.constBegin(); it != wechsel.constEnd(); ++it) {
        // This overwrites the kind taken from the first partner's periods: where a user's own
        // change falls on the same day as an entry or exit, the period counts as caused by a
        // partner.
        beginn.insert(it.key(), ZEITRAUM_BETEILIGTE);
        // A date that starts a period is counted by its uses, as the date
        // map is built after loading.
        if (!gef4_ZeitPunktNutzungMap.contains(it.key()))
            gef4_ZeitPunktNutzungMap.insert(it.key(), it.value());
    }
    if (!gef4_ZeitPunktNutzungMap.contains(jahr.getVon()))
        gef4_ZeitPunktNutzungMap.insert(jahr.getVon(), 1);
    // Starts still without a count get 1 if they are the user's own change and 0 otherwise. Counts
    // that are already there remain untouched.
    for (auto it = beginn.constBegin(); it != beginn.constEnd(); ++it)
        if (!gef4_ZeitPunktNutzungMap.contains(it.key()))
            gef4_ZeitPunktNutzungMap.insert(it.key(), it.value() == ZEITRAUM_EIGENER ? 1 : 0);
    QVector<rsPeriod> perioden;
    QVector<int> arten;
    for (auto it = beginn.constBegin(); it != beginn.constEnd(); ++it) {
        // A period ends the day before the next start, and the last one ends with the profit
        // period. Starts on 1 January, 1 April and 1 October give 1 January to 31 March, 1 April
        // to 30 September and 1 October to 31 December, without gaps or overlaps.
        auto naechster = std::next(it);
        perioden.append(rsPeriod(it.key(), naechster == beginn.constEnd() ? jahr.getBis()
                                                                           : vorherigerTag(naechster.key())));
        arten.append(it.value());
    }

    int behandelt = 0;
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        // The partner's entries within the profit period give way to the
        // new ones: none of them may overlap another.
        for (auto it = b->BeteiligterAnteil.begin(); it != b->BeteiligterAnteil.end();) {
            // Two periods overlap unless one ends before the other begins. erase returns the
            // following entry, so the loop must not advance a second time.
            if (!(it.key().getBis() < jahr.getVon()) && !(jahr.getBis() < it.key().getVon()))
                it = b->BeteiligterAnteil.erase(it);
            else
                ++it;
        }
        for (int j = 0; j < perioden.size(); ++j) {
            AnteilDaten d = gleich;
            d.ModifyTyp = arten.at(j);
            b->pruefeAnteilImZeitraum(perioden.at(j), d);
        }
        ++behandelt;
    }
    return behandelt;
}

int Gef0004_::anzahlAnwesende(const rsPeriod& p) const
{
    int anzahl = 0;
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (!b || !b->gef4a_isAktiv)
            continue;
        auto it = b->BeteiligterAnteil.constFind(p);
        if (it != b->BeteiligterAnteil.constEnd() && it->Anwesend)
            ++anzahl;
    }
    // The result is meant as a divisor, so an empty period counts as 1. It cannot be used to find
    // out whether anybody is present; gibtZeitraumOhneAnwesende answers that.
    return anzahl > 0 ? anzahl : 1;
}

// Takes the entry of the first partner who has one for the period and strips it of his own values.
// The result is his position, where 0 is a valid hit, so a failure has to be tested with "less
// than 0"; ziel is then unchanged.
int Gef0004_::holeAnteilDatenVorlage(const rsPeriod& p, AnteilDaten& ziel) const
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        auto it = b->BeteiligterAnteil.constFind(p);
        if (it == b->BeteiligterAnteil.constEnd())
            continue;
        ziel = it.value();
        ziel.reset();
        if (ziel.Aufteilungsart == AUFTEILUNG_KOEPFE)
            ziel.Zaehler = 1;
        return i;
    }
    return -1;
}

void Gef0004_::aktualisiereAnwesenheiten()
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        if (Gef0004a_* b = beteiligter(i)) {
            b->Get_U();
            b->aktualisiereAnwesenheit();
        }
    }
}

namespace {
/// A partner's entry of every reference period, in the order of the
/// periods; null where the partner has none. The map and the periods are
/// both ascending: one walk.
template <class Map>
auto eintraegeNachPerioden(Map& m, const QVector<rsPeriod>& perioden) -> QVector<decltype(&m.begin().value())>
{
    // The pointers lead into the map's own entries and let callers change them in place. They are
    // good only while the map is not altered, so inserts and erases have to be finished before
    // this is called. Callers that just read pass the map as const, which avoids a detach.
    QVector<decltype(&m.begin().value())> eintraege(perioden.size(), nullptr);
    auto it = m.begin();
    for (int j = 0; j < perioden.size(); ++j) {
        while (it != m.end() && it.key() < perioden.at(j))
            ++it;
        if (it != m.end() && it.key() == perioden.at(j))
            eintraege[j] = &it.value();
    }
    return eintraege;
}
} // namespace

// Works in two passes, because a divisor is known only after all partners have been seen. The
// first adds up heads, numerators and capital per period over the active partners present; the
// second writes divisor and share into the entries. Percentages need no divisor and pass through
// unchanged.
void Gef0004_::gewichteAnwesende()
{
    const QList<rsPeriod> liste = anteilszeitraeume();
    const QVector<rsPeriod> perioden(liste.begin(), liste.end());
    const int m = perioden.size();
    const int n = anzahlPositionen();
    QVector<QVector<AnteilDaten*>> eintraege(n);
    QVector<int> koepfe(m, 0);
    QVector<double> zaehler(m, 0.0);
    QVector<EuroType> gezeichnet(m, EuroType(0, 8));
    QVector<EuroType> eingezahlt(m, EuroType(0, 8));
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        // The entries are stored before the test for active partners, so that the second pass
        // reaches inactive partners too and gives them the divisor of the period.
        eintraege[i] = eintraegeNachPerioden(b->BeteiligterAnteil, perioden);
        if (!b->gef4a_isAktiv)
            continue;
        for (int j = 0; j < m; ++j) {
            const AnteilDaten* d = eintraege.at(i).at(j);
            if (!d || !d->Anwesend)
                continue;
            ++koepfe[j];
            switch (d->Aufteilungsart) {
            case AUFTEILUNG_BRUCH: zaehler[j] += d->Zaehler; break;
            case AUFTEILUNG_GEZEICHNET: gezeichnet[j] += d->Gezeichnet; break;
            case AUFTEILUNG_EINGEZAHLT: eingezahlt[j] += d->Eingezahlt; break;
            default: break;
            }
        }
    }
    // Every partner's entry takes the divisor of its period, the absent
    // partners' too, as the form writes them back: a sum of 0 divides as 1.
    // An absent partner keeps his value (it counts again when he is back)
    // and has no share.
    for (int i = 0; i < n; ++i) {
        // A position without a partner has an empty list of entries, so the inner loop does not
        // run and the null pointer is not followed.
        const Gef0004a_* b = beteiligter(i);
        for (int j = 0; j < eintraege.at(i).size(); ++j) {
            AnteilDaten* d = eintraege.at(i).at(j);
            if (!d)
                continue;
            const bool anwesend = d->Anwesend && b->gef4a_isAktiv;
            switch (d->Aufteilungsart) {
            case AUFTEILUNG_KOEPFE: d->Nenner = koepfe.at(j) > 0 ? koepfe.at(j) : 1; break;
            case AUFTEILUNG_BRUCH:
                d->Nenner = zaehler.at(j) != 0.0 ? zaehler.at(j) : 1.0;
                // Numerators of 1 and 3 give a divisor of 4 and shares of 0.25 and 0.75. If the
                // partner with 3 is absent, the divisor is 1 and the other one holds the whole.
                d->Anteil = anwesend ? d->Zaehler / d->Nenner : 0.0;
                break;
            case AUFTEILUNG_GEZEICHNET:
            case AUFTEILUNG_EINGEZAHLT: {
                const bool gez = d->Aufteilungsart == AUFTEILUNG_GEZEICHNET;
                d->Gesamtkapital = gez ? gezeichnet.at(j) : eingezahlt.at(j);
                const EuroType& wert = gez ? d->Gezeichnet : d->Eingezahlt;
                // Capital of 25,000 out of 100,000 gives 0.25. A total of zero or less gives a
                // share of 0 instead of a division.
                d->Anteil = anwesend && d->Gesamtkapital > EuroType() ? wert / d->Gesamtkapital : 0.0;
                break;
            }
            default: break;
            }
        }
    }
}

// Tells a rounding remainder from shares that really do not add up. Three times 0.33333333 makes
// 0.99999999, which is off by 1e-8 and within the 1.5e-8 allowed for three partners; three shares
// of 0.33 are not. The small extra term absorbs the inexactness of double.
bool Gef0004_::ergibtGanzes(double summe, int anzahl)
{
    // Each share cut to 8 places is off by at most half a unit of 10^-8.
    return std::fabs(1.0 - summe) <= 0.5e-8 * std::max(anzahl, 1) + 1e-12;
}

// Computes each partner's share of the whole profit period: the share in each period times that
// period's part of the time, added up. The result is the highest position holding an active
// partner, or -1 if there is no list or nobody is active.
int Gef0004_::berechneGesamtanteile()
{
    if (!Gef0004a_Arr)
        return -1;
    const int n = Gef0004a_Arr->Dim();
    QVector<Gef0004a_*> beteiligte(n, nullptr);
    for (int i = 0; i < n; ++i)
        beteiligte[i] = beteiligter(i);

    const int tage = gef4_GewinnermittlungsZeitraum.getTage(1);
    const int monate = gef4_GewinnermittlungsZeitraum.getMonate();
    const QList<rsPeriod> liste = anteilszeitraeume();
    const QVector<rsPeriod> perioden(liste.begin(), liste.end());
    const int anzahlPerioden = perioden.size();
    const bool nachMonaten = zeitanteilArt() == 2;

    // The time share of each period is the same for every partner.
    QVector<double> zeitanteil(anzahlPerioden, 0.0);
    for (int j = 0; j < anzahlPerioden; ++j) {
        const rsPeriod& p = perioden.at(j);
        if (nachMonaten) {
            rsPeriod q = p;
            // In month counting, a period starting on the last day of a month is measured from the
            // next day. One that starts on 31 March is treated as starting on 1 April, so the
            // single day of March does not enter the month count. The stored period itself is not
            // changed.
            if (p.getVon().isValid() && p.getVon().day() == DateHelper::daysInMonth(p.getVon()))
                q.setVon(naechsterTag(p.getVon()));
            // Six months out of twelve give 0.5. The day count below works alike: 73 days out of
            // 365 give 0.2.
            zeitanteil[j] = rsQZahl(q.getMonate(), monate).toDouble();
        } else {
            zeitanteil[j] = rsQZahl(p.getTage(1), tage).toDouble();
        }
    }

    // Per period the lowest position holding an entry: the template of an
    // entry not yet filled in.
    QVector<int> tiefste(anzahlPerioden, -1);
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        const auto e = eintraegeNachPerioden(qAsConst(b->BeteiligterAnteil), perioden);
        for (int j = 0; j < anzahlPerioden; ++j)
            if (e.at(j) && tiefste[j] < 0)
                tiefste[j] = i;
    }
    // Every partner gets an entry for every period; one that is created or
    // filled in from the template is present as the partner is.
    for (int i = n - 1; i >= 0; --i) {
        Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        AnteilDatenMap& m = b->BeteiligterAnteil;
        auto it = m.begin();
        for (int j = 0; j < anzahlPerioden; ++j) {
            const rsPeriod& p = perioden.at(j);
            while (it != m.end() && it.key() < p)
                ++it;
            const bool neu = it == m.end() || it.key() != p;
            // The hint keeps the insert cheap, and the returned iterator stands on the new entry,
            // so the single walk through map and periods can go on from there.
            if (neu)
                it = m.insert(it, p, AnteilDaten());
            AnteilDaten& d = it.value();
            // An entry that existed and has a definite kind is the user's or was settled earlier,
            // so neither its values nor its presence are touched.
            if (d.ModifyTyp != ZEITRAUM_UNBESTIMMT && !neu)
                continue;
            if (d.ModifyTyp == ZEITRAUM_UNBESTIMMT) {
                // The template is the entry of the lowest position that holds
                // one now: an untouched one below, or this partner's own.
                const int t = (tiefste[j] >= 0 && tiefste[j] < i) ? tiefste[j] : i;
                AnteilDaten vorlage = t == i ? d : beteiligte.at(t)->BeteiligterAnteil.value(p);
                vorlage.reset();
                if (vorlage.Aufteilungsart == AUFTEILUNG_KOEPFE)
                    vorlage.Zaehler = 1;
                d = vorlage;
            }
            // Present means present for the whole period. A partner who joined on 1 April does not
            // count in a period from 1 January to 31 December; he does once the period has been
            // split at 1 April.
            d.Anwesend = p.isCompleteInPeriod(b->AnwesenheitsZeitraum) && b->gef4a_isAktiv;
        }
    }

    // Must run after the entries and their presence are complete, because the divisors are sums
    // over those present, and before the fractions below are read.
    gewichteAnwesende();

    QVector<double> gesamt(n, 0.0);
    int letzter = -1;
    int empfaenger = -1;
    int anzahl = 0;
    for (int i = n - 1; i >= 0; --i) {
        Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        ++anzahl;
        if (b->gef4a_isAktiv && letzter < 0)
            letzter = i;
        double summe = 0.0;
        const QVector<AnteilDaten*> e = eintraegeNachPerioden(b->BeteiligterAnteil, perioden);
        for (int j = 0; j < anzahlPerioden; ++j) {
            // The pointer can be followed without a test, since the loop above gave each partner
            // an entry for each of these periods.
            AnteilDaten& d = *e.at(j);
            double q = 0.0;
            if (d.Anwesend) {
                // Schluesselwert receives the value in the unit of the key, and q the fraction
                // that enters the sum. A percentage stored as 0.25 gives a key value of 25 and a
                // fraction of 0.25.
                switch (d.Aufteilungsart) {
                case AUFTEILUNG_KOEPFE:
                    d.Schluesselwert = 1.0;
                    q = d.Nenner > 0 ? 1.0 / d.Nenner : 0.0;
                    break;
                case AUFTEILUNG_BRUCH:
                    d.Schluesselwert = d.Zaehler;
                    q = d.Nenner > 0 ? rsQZahl(d.Zaehler, d.Nenner).toDouble() : 0.0;
                    break;
                case AUFTEILUNG_PROZENT:
                    d.Schluesselwert = d.Anteil * 100.0;
                    q = d.Anteil;
                    break;
                case AUFTEILUNG_GEZEICHNET:
                    d.Schluesselwert = d.Gezeichnet.Get(8);
                    q = d.Gesamtkapital > EuroType() ? d.Gezeichnet / d.Gesamtkapital : 0.0;
                    break;
                case AUFTEILUNG_EINGEZAHLT:
                    d.Schluesselwert = d.Eingezahlt.Get(8);
                    q = d.Gesamtkapital > EuroType() ? d.Eingezahlt / d.Gesamtkapital : 0.0;
                    break;
                default: break;
                }
            } else {
                d.Schluesselwert = 0.0;
            }
            // With half the year at a share of one half and the other half at one quarter, the sum
            // is 0.5 * 0.5 + 0.5 * 0.25 = 0.375. An absent partner adds 0 for the period.
            summe += zeitanteil.at(j) * q;
        }
        gesamt[i] = RundenKfm(summe, 8, 1);
        // Shares entered by hand are left as they are; the computed sums are then kept only in
        // gesamt.
        if (!gef4_manuelleAnteile)
            b->Berechneter_Anteil = gesamt.at(i);
        // The rounding remainder goes to a partner present at the end of
        // the profit period.
        if (empfaenger < 0 && b->gef4a_isAktiv && anzahlPerioden > 0 && e.at(anzahlPerioden - 1)->Anwesend)
            empfaenger = i;
    }
    // If nobody active is present in the last period, the remainder goes to the active partner at
    // the highest position with a share above zero.
    if (empfaenger < 0)
        for (int i = n - 1; i >= 0 && empfaenger < 0; --i)
            if (beteiligte.at(i) && beteiligte.at(i)->gef4a_isAktiv && gesamt.at(i) > 0.0)
                empfaenger = i;
    if (empfaenger >= 0 && !gef4_manuelleAnteile) {
        // The receiver gets 1 minus the others, not his own sum plus a difference. With three
        // equal partners the others hold 0.33333333 each, and the receiver gets 0.33333334, so the
        // total is exactly the whole.
        double summeAndere = 0.0;
        for (int i = n - 1; i >= 0; --i)
            if (beteiligte.at(i) && i != empfaenger)
                summeAndere += gesamt.at(i);
        // Only a rounding remainder moves; shares that do not make up the
        // whole stay as they are (the share-period check reports them).
        if (ergibtGanzes(summeAndere + gesamt.at(empfaenger), anzahl))
            // held to eight places like every other share, so that the
            // stored share reads as its eight-place value
            beteiligte.at(empfaenger)->Berechneter_Anteil = RundenKfm(1.0 - summeAndere, 8, 1);
    }
    return letzter;
}

// Returns one record per period whose shares do not make up the whole or in which nobody is
// present; an empty list means no finding. Shares entered by hand are not checked, because they do
// not come from the periods.
QList<Gef0004_::Anteilsfehler> Gef0004_::pruefeAnteilszeitraeume() const
{
    QList<Anteilsfehler> fehler;
    const Gef0004a_* erster = ersterBeteiligter();
    if (!erster || gef4_manuelleAnteile)
        return fehler;
    const QList<rsPeriod> liste = anteilszeitraeume();
    const QVector<rsPeriod> perioden(liste.begin(), liste.end());
    const int m = perioden.size();
    // The period's key is the first partner's, as the share-period form
    // shows it; the column sums are those of the form's table.
    QVector<int> art(m, AUFTEILUNG_KOEPFE);
    for (int j = 0; j < m; ++j)
        art[j] = erster->BeteiligterAnteil.value(perioden.at(j)).Aufteilungsart;
    QVector<int> anwesend(m, 0);
    QVector<double> summe(m, 0.0);
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004a_* b = beteiligter(i);
        if (!b || !b->gef4a_isAktiv)
            continue;
        const auto e = eintraegeNachPerioden(qAsConst(b->BeteiligterAnteil), perioden);
        for (int j = 0; j < m; ++j) {
            if (!e.at(j) || !e.at(j)->Anwesend)
                continue;
            ++anwesend[j];
            // Each entry is read by the period's key, not by its own. A partner whose entry uses
            // another key than the first partner thus shows up in a sum that does not fit.
            summe[j] += Gef0060_::tabellenwert(art.at(j), *e.at(j));
        }
    }
    for (int j = 0; j < m; ++j) {
        // A period without a present partner hands its part of every amount
        // to nobody.
        const int code = anwesend.at(j) == 0 ? 5 : Gef0060_::pruefeSumme(art.at(j), summe.at(j));
        if (code != 0)
            fehler.append({j, perioden.at(j), code});
    }
    return fehler;
}

namespace {
/// Whether an entry or exit date of the record is being entered in its
/// dialog and not yet registered: the share periods follow it when the
/// dialog is confirmed.
bool wirdEingegeben(const Gef0004b_* ea)
{
    if (!ea || !ea->GetDialog())
        return false;
    auto offen = [](bool hat, const zDate& datum, const zDate& vorher) {
        // With the date switched on and valid, it is pending if it differs from the registered
        // one. Switched off or invalid, it is pending as long as a registered date remains to be
        // released.
        return hat && datum.isValid() ? datum != vorher : vorher.isValid();
    };
    return offen(ea->gef4b_hatEintrittsdatum, ea->gef4b_Eintrittsdatum, ea->gef4b_vorherEintrittsdatum) ||
           offen(ea->gef4b_hatAustrittsdatum, ea->gef4b_Austrittsdatum, ea->gef4b_vorherAustrittsdatum);
}
} // namespace

void Gef0004_::meldeAnteilszeitraeume()
{
    const Gef_* w = wurzel();
    if (w && w->isGenTemp())
        return;
    // One date still being entered holds back the messages for the whole list: the periods do not
    // yet follow that date, and a notice about them could be out of date once the dialog is
    // confirmed.
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i)
        if (wirdEingegeben(einAustritt(beteiligter(i))))
            return;
    for (const Anteilsfehler& f : pruefeAnteilszeitraeume())
        Hinweis(rsCommonApplication::commonMainWidget(), Gef0060_::zeitraumHinweis(f.index, f.zeitraum, f.code),
                QStringLiteral("Hinweis"));
}

bool Gef0004_::gibtZeitraumOhneAnwesende(int) const
{
    const Gef0004a_* erster = ersterBeteiligter();
    // A single period is not examined, so the answer is false even if nobody is present in it. The
    // parameter is not read, and inactive partners are not filtered out here.
    if (!erster || erster->BeteiligterAnteil.size() < 2)
        return false;
    const int n = anzahlPositionen();
    for (auto p = erster->BeteiligterAnteil.constBegin(); p != erster->BeteiligterAnteil.constEnd(); ++p) {
        bool jemand = false;
        for (int i = 0; i < n && !jemand; ++i) {
            const Gef0004a_* b = beteiligter(i);
            if (!b)
                continue;
            auto it = b->BeteiligterAnteil.constFind(p.key());
            jemand = it != b->BeteiligterAnteil.constEnd() && it->Anwesend;
        }
        if (!jemand)
            return true;
    }
    return false;
}

// True if neither a displayed entry nor a displayed exit explains the start of the period. The
// first period gives false because it begins with the profit period, and an exit is compared by
// the day after it.
bool Gef0004_::istZeitraumOhneBeteiligtenwechsel(const rsPeriod& p) const
{
    if (!Gef0004a_Arr || p.getVon() == gef4_GewinnermittlungsZeitraum.getVon())
        return false;
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        const Gef0004b_* ea = einAustritt(beteiligter(i));
        if (!ea || !ea->gef4b_zeigeEinAustritt)
            continue;
        if (ea->gef4b_Eintrittsdatum.isValid() && ea->gef4b_Eintrittsdatum == p.getVon())
            return false;
        if (ea->gef4b_Austrittsdatum.isValid() && naechsterTag(ea->gef4b_Austrittsdatum) == p.getVon())
            return false;
    }
    return true;
}

// Euclid's method: for 12 and 18 the pairs run through (18, 12) and (12, 6) to (6, 0), and the
// result is 6. The order of the arguments does not matter as long as b is not 0; that case is
// logged and returns a.
unsigned int Gef0004_::ggT(unsigned int a, unsigned int b)
{
    if (b == 0) {
        rs_logAssert(QUELLE, __LINE__, "%s", "b");
        return a;
    }
    while (b != 0) {
        const unsigned int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Returns 0 when the multiple does not fit into 32 bits, so a caller must test for 0 before
// dividing by it. For 4 and 6 the divisor is 2 and the result 4 / 2 * 6 = 12.
unsigned int Gef0004_::kgV(unsigned int a, unsigned int b)
{
    if (a == b)
        return a;
    const unsigned int g = ggT(a, b);
    if (g == 0)
        return 0;
    // a / g * b is exact in 64 bits.
    const quint64 v = quint64(a / g) * quint64(b);
    if (v > quint64(std::numeric_limits<unsigned int>::max()))
        return 0;
    return unsigned(v);
}

// ===== conversion after loading ===============================================

void Gef0004_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i)
        if (Gef0004a_* b = beteiligter(i))
            b->konvertierungsMarke = 0;
    // The order counts: the takeover changes entry and exit dates, so it must come before the uses
    // are counted from them, and the removal of hidden exits gives uses back, so it needs the
    // finished counts.
    if (ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2)
        uebernehmeVorjahr();
    baueZeitpunktNutzungAuf();
    if (IstDatenVersionAelter(57083))
        entferneVerdeckteAustritte();
    // The overall shares follow the loaded share data, also where the stored
    // ones were computed otherwise. A takeover of the previous year, a
    // changed number of partners or shares that could not be read make the
    // root's recalculation ask for itself (and seed equal shares where that
    // is due).
    Gef_* w = wurzel();
    const bool vorjahr = ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2;
    // Only a request of 0 is raised to 1, so a stronger one set by entferneVerdeckteAustritte
    // stays.
    if (w && !vorjahr && w->AnteilsNeuberechnung == 0 && anzFehlerhafteAnteile == 0 && n == w->anzBetOld)
        w->AnteilsNeuberechnung = 1;
}

// Carries the partners of the previous year into the new one. Those who left are marked and keep
// no part in the sums, entries of the previous year lapse, and the shares of those remaining are
// gathered by key. Afterwards the gap left by the others is closed in the way that suits the key.
void Gef0004_::uebernehmeVorjahr()
{
    const Gef_* w = wurzel();
    const rsPeriod g = w ? w->GewinnermittlungsZeitraum : gef4_GewinnermittlungsZeitraum;
    const int jahr = steuerjahr();
    const zDate vorjahrEnde = DateHelper::fromDMYtoDate(31, 12, jahr - 1);
    const zDate vorjahrAnfang = DateHelper::fromDMYtoDate(1, 1, jahr - 1);
    const zDate jahresEnde = DateHelper::fromDMYtoDate(31, 12, jahr);

    EuroType kapital;
    double prozent = 0.0;
    unsigned int kgv = 1;
    bool kgvUeberlauf = false;
    int zaehler = 0;
    int anzahl = 0;
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        ++anzahl;
        b->ausgeschiedenImVorjahr = 0;
        if (Gef0004b_* ea = einAustritt(b)) {
            const bool austrittImVorjahr = (ea->gef4b_hatAustrittsdatum && ea->gef4b_Austrittsdatum.isValid() &&
                                            ea->gef4b_Austrittsdatum <= vorjahrEnde) ||
                                           ea->gef4b_mitAustritt;
            if (austrittImVorjahr) {
                // The exit moves on by one year with its registered counterpart, so that the two
                // still agree: 30 June of the previous year becomes 30 June of the tax year.
                ea->gef4b_Austrittsdatum = DateHelper::incDate(ea->gef4b_Austrittsdatum, 0, 0, 1);
                ea->gef4b_vorherAustrittsdatum = DateHelper::incDate(ea->gef4b_vorherAustrittsdatum, 0, 0, 1);
                b->ausgeschiedenImVorjahr = 1;
                b->konvertierungsMarke = 1;
                if (ea->gef4b_Austrittsdatum == jahresEnde)
                    ++zaehler;
            } else if ((ea->gef4b_hatEintrittsdatum && ea->gef4b_Eintrittsdatum.isValid() &&
                        ea->gef4b_Eintrittsdatum >= vorjahrAnfang) ||
                       ea->gef4b_mitEintritt) {
                // Whoever joined during the previous year is there from the start of the new one,
                // so the entry and its registered date are removed together.
                ea->gef4b_hatEintrittsdatum = false;
                ea->gef4b_mitEintritt = false;
                ea->gef4b_Eintrittsdatum = zDate();
                ea->gef4b_vorherEintrittsdatum = zDate();
                b->konvertierungsMarke = 1;
            }
        }
        b->AnwesenheitsZeitraum = g;
        if (b->ausgeschiedenImVorjahr != 0)
            continue;
        AnteilDaten& d = b->BeteiligterAnteil[g];
        switch (d.Aufteilungsart) {
        case AUFTEILUNG_GEZEICHNET: kapital += d.Gezeichnet; break;
        case AUFTEILUNG_EINGEZAHLT: kapital += d.Eingezahlt; break;
        case AUFTEILUNG_PROZENT:
            // A value above 1 is read as a whole percentage and converted, 25 to 0.25. The value 1
            // stays as it is and means the whole.
            if (d.Anteil > 1)
                d.Anteil /= 100.0;
            prozent += d.Anteil;
            break;
        case AUFTEILUNG_BRUCH: {
            ++zaehler;
            // A fraction without a denominator takes no part in the common
            // denominator.
            const unsigned int nenner = d.Nenner >= 1 && d.Nenner < 4294967296.0 ? unsigned(d.Nenner) : 0u;
            // The common denominator grows with each fraction: from 1 over 2 to 6 when halves and
            // thirds meet. After an overflow the flag stops further steps, because kgv is then 0,
            // and the fractions are left as they are.
            if (nenner != 0 && !kgvUeberlauf) {
                kgv = kgV(nenner, kgv);
                kgvUeberlauf = kgv == 0;
            }
            break;
        }
        default: break;
        }
        d.ModifyTyp = ZEITRAUM_BETEILIGTE;
    }
    // The shares are reworked only if a fraction is in use or an exit now falls on the last day of
    // the tax year.
    if (zaehler <= 0)
        return;
    if (!kapital.isZero()) {
        for (int i = 0; i < n; ++i)
            if (Gef0004a_* b = beteiligter(i))
                b->BeteiligterAnteil[g].Gesamtkapital = kapital;
    } else if (prozent != 0.0 && prozent < 1.0) {
        // The search runs from the end, so the last remaining partner receives what is missing: if
        // 50 % and 25 % are left, he gets another 25 %. As this shifts values between persons, the
        // user is told.
        for (int i = n - 1; i >= 0; --i) {
            Gef0004a_* b = beteiligter(i);
            if (!b || b->ausgeschiedenImVorjahr != 0)
                continue;
            b->BeteiligterAnteil[g].Anteil += 1.0 - prozent;
            const QString text =
                QStringLiteral("Der Austritt eines Beteiligten hat - in Verbindung mit einer Verteilung nach Prozenten "
                               "- dazu geführt, dass die Anteile neu festgelegt werden müssen.") +
                QStringLiteral(" Um in Summe 100 % zu verteilen, sind dem Beteiligten %1 die weggefallenen Anteile "
                               "zugerechnet worden.")
                    .arg(anzeigeName(b)) +
                QStringLiteral("\nBitte überprüfen Sie deshalb die Verteilung.");
            RS_Message(rsCommonApplication::commonMainWidget(), text, QStringLiteral("Hinweis"), BoxStil::Information);
            break;
        }
    } else if (!kgvUeberlauf && kgv != unsigned(anzahl)) {
        // Every fraction over the common denominator; a fraction without a
        // denominator stays as it is.
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = beteiligter(i);
            if (!b)
                continue;
            AnteilDaten& d = b->BeteiligterAnteil[g];
            if (!(d.Nenner >= 1))
                continue;
            // One half and one third become 3/6 and 2/6 with a common denominator of 6. The
            // numerator is computed first because it needs the old denominator.
            d.Zaehler = double(kgv) / d.Nenner * d.Zaehler;
            d.Nenner = kgv;
        }
    }
}

// Rebuilds the use counts from the share periods of the first partner and the dates of all
// partners. It starts from an empty map, so nothing counted earlier is added in again.
void Gef0004_::baueZeitpunktNutzungAuf()
{
    gef4_ZeitPunktNutzungMap.clear();
    if (const Gef0004a_* erster = ersterBeteiligter()) {
        for (auto it = erster->BeteiligterAnteil.constBegin(); it != erster->BeteiligterAnteil.constEnd(); ++it) {
            // A change made by the user is a use in itself and starts at 1. A period caused by
            // partners starts at 0, because their entries and exits add the uses further down;
            // starting at 1 would leave one use too many, and the periods would not be joined
            // after the last date is gone.
            if (it->ModifyTyp == ZEITRAUM_EIGENER)
                gef4_ZeitPunktNutzungMap[it.key().getVon()] = 1;
            else if (it->ModifyTyp == ZEITRAUM_BETEILIGTE)
                gef4_ZeitPunktNutzungMap[it.key().getVon()] = 0;
        }
    }
    if (const Gef_* w = wurzel()) {
        gef4_GewinnermittlungsZeitraum = w->GewinnermittlungsZeitraum;
        gef4_ZeitPunktNutzungMap[gef4_GewinnermittlungsZeitraum.getVon()] = 1;
    }
    // The split at the end of a deviating agriculture and forestry year
    // holds its date as a partner's date does.
    const zDate lf = wechselDesWirtschaftsjahrsLF();
    if (lf.isValid())
        ++gef4_ZeitPunktNutzungMap[lf];
    const int n = anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligter(i);
        if (!b)
            continue;
        if (const Gef0004b_* ea = einAustritt(b)) {
            // An exit on 30 June raises the count of 1 July, the same day that is released again
            // when the exit is removed.
            if (ea->gef4b_hatAustrittsdatum && ea->gef4b_Austrittsdatum.isValid())
                ++gef4_ZeitPunktNutzungMap[naechsterTag(ea->gef4b_Austrittsdatum)];
            if (ea->gef4b_hatEintrittsdatum && ea->gef4b_Eintrittsdatum.isValid())
                ++gef4_ZeitPunktNutzungMap[ea->gef4b_Eintrittsdatum];
        }
        // The partner's number of unreadable shares is moved into the total and then set to 0, so
        // another run does not add it twice.
        anzFehlerhafteAnteile += b->fehlerhafteAnteile;
        b->fehlerhafteAnteile = 0;
    }
}

// Removes exits that are set but not displayed, together with the period start they hold. The
// search begins again after each removal, and it ends because the removed exit has both its marks
// cleared and no longer matches.
void Gef0004_::entferneVerdeckteAustritte()
{
    for (;;) {
        Gef0004a_* gefunden = nullptr;
        Gef0004b_* ea = nullptr;
        const int n = anzahlPositionen();
        for (int i = 0; i < n && !gefunden; ++i) {
            Gef0004a_* b = beteiligter(i);
            Gef0004b_* e = einAustritt(b);
            if (e && !e->gef4b_zeigeEinAustritt && (e->gef4b_mitAustritt || e->gef4b_hatAustrittsdatum) &&
                e->gef4b_vorherAustrittsdatum != zDate::badDate()) {
                gefunden = b;
                ea = e;
            }
        }
        if (!gefunden)
            return;
        ea->gef4b_mitAustritt = false;
        ea->gef4b_hatAustrittsdatum = false;
        // The registered date must still be there for the release and is therefore cleared only
        // afterwards.
        gibStartDatumFrei(naechsterTag(ea->gef4b_vorherAustrittsdatum));
        ea->gef4b_vorherAustrittsdatum = zDate::badDate();
        gefunden->konvertierungsMarke = 1;
        if (Gef_* w = wurzel())
            w->AnteilsNeuberechnung = 2;
    }
}

// ===== deviating agriculture and forestry period ==============================

void Gef0004_::UpdateDependants(int)
{
    // The split at the end of the agriculture and forestry year comes first, so the check reports
    // on the periods that result from it.
    richteWirtschaftsjahrLFEin();
    meldeAnteilszeitraeume();
}

// Splits a single share period at the end of a deviating agriculture and forestry year by driving
// the share-period form Gef0060_ through its steps. If the list has no partners, that form is
// deleted instead, as it would have nothing to show.
void Gef0004_::richteWirtschaftsjahrLFEin()
{
    Gef_* w = wurzel();
    if (Gef0004a_Arr && Gef0004a_Arr->count() > 0) {
        if (!w || !w->EndeGewinnermittlungszeitraumLF.isValid())
            return;
        auto* g = dynamic_cast<Gef0060_*>(w->GetDB(QStringLiteral("Gef0060_"), true, true, false, false));
        if (!g)
            return;
        g->gef60_anzBeteiligter = Gef0004a_Arr->Dim();
        if (const Gef0004a_* erster = ersterBeteiligter()) {
            g->gef60_anzZeitraum = erster->BeteiligterAnteil.size();
            g->gef60_anzZeitraumOld = g->gef60_anzZeitraum;
        }
        // With more than one period nothing is split here, which also keeps a repeated call from
        // splitting a second time.
        if (g->gef60_anzZeitraum != 1)
            return;
        g->Rechnung();
        g->berechneAnteilsSummen(1);
        g->erzeugeAnteilsTabelle(1);
        g->berechneSummeAusTabelle(-1, -1);
        g->gef60_exist = 1;
        g->AnteileAktuell.clear();
        g->AnteileVorher.clear();
        for (int r = 0; r < g->gef60_anzBeteiligter; ++r)
            g->AnteileAktuell.append(g->gef60_tabellenDaten.get(r, Gef0060_::ERGEBNISSPALTE));
        // The previous values are set equal to the current ones, so the form starts without a
        // difference between the two, and its request for recalculation is reset.
        g->AnteileVorher = g->AnteileAktuell;
        g->gef60_BeteiligterAnteilNeedRecalc = 0;
        g->gef60_istAbweichenderGewinnermittlungszeitraumLF = true;
        g->teileEinzigenZeitraum(zDate(w->EndeGewinnermittlungszeitraumLF));
        g->Rechnung();
        // The split carries every partner's value into the new period; the
        // sums are taken from the table as it stands.
        g->berechneSummeAusTabelle(-1, -1);
        g->erzeugeAnteilsTabelle(4);
        g->setEditingStatus(5, 0);
        if (rsDialogObserver* o = rsDialogObserver::getDialogObserver())
            o->updateNaviTree();
        return;
    }
    if (w && w->Gef0060_Ptr) {
        // The pointer is cleared after the delete because the root would otherwise keep pointing
        // at the deleted form.
        delete w->Gef0060_Ptr;
        w->Gef0060_Ptr = nullptr;
    }
}

// ===== transfers of older per-partner values ==================================

QString Gef0004_::artSuffix(int variante)
{
    // An unknown variant gives an empty suffix. The transfer methods below take that as a failed
    // check and stop before copying.
    switch (variante) {
    case 400: return QStringLiteral("_GE");
    case 100: return QStringLiteral("_VV");
    case 500: return QStringLiteral("_FB");
    case 600: return QStringLiteral("_LF");
    default: return QString();
    }
}

// Copies values of the partners into the rows of another form, matching them by position: partner
// r goes to row r. The result is the number of rows passed through, 0 without a list, source or
// rows, and a negative number if the arguments do not fit.
int Gef0004_::uebertrageFEWerte(DatenBase* quelle, const QStringList& spalten, const QString& name, int variante,
                                int von, int bis)
{
    if (!Gef0004a_Arr || !quelle)
        return 0;
    ArrayDlist_U* zeilen = quelle->GetListBoxArray();
    if (!zeilen || zeilen->count() == 0)
        return 0;
    const QString suffix = artSuffix(variante);
    // The limit is the number of indexed fields of that name. Numbers below it are appended in
    // brackets; from the limit on, or for an unknown name, the plain name is used.
    int grenze = 0;
    if (name == QLatin1String("gef4a_FEVM4"))
        grenze = 12;
    else if (name == QLatin1String("gef4a_FEVM1") || name == QLatin1String("gef4a_FEVM2") ||
             name == QLatin1String("gef4a_FEVM3") || name == QLatin1String("gef4a_FE51") ||
             name == QLatin1String("gef4a_FE52") || name == QLatin1String("gef4a_FE53"))
        grenze = 10;
    const int anzahlNamen = bis + 1 > 0 ? bis + 1 : 0;
    QStringList namen;
    // Places below von are filled with a placeholder so that k means the same field in namen and
    // in spalten.
    for (int k = 0; k < anzahlNamen; ++k)
        namen.append(QStringLiteral("hier_nicht_Verwendet"));
    const int erstes = von > 0 ? von : 0;
    for (int k = erstes; k <= bis; ++k) {
        QString n = name + suffix;
        if (k < grenze)
            n += QStringLiteral("[%1]").arg(k);
        namen[k] = n;
    }
    // The checks add up to 7 if the column list has bis + 1 entries and the variant has a suffix.
    // An unknown variant alone returns -1, a wrong number of columns alone -6.
    const int c = (spalten.size() == bis + 1 ? 1 : 0) + (!suffix.isEmpty() ? 6 : 0);
    if (c != 7)
        return -c;
    int r = 0;
    for (; r < Gef0004a_Arr->Dim() && r < zeilen->Dim(); ++r) {
        Gef0004a_* b = beteiligter(r);
        DatenBase* zeile = zeilen->Get(r);
        if (!b || !zeile)
            continue;
        for (int k = erstes; k <= bis; ++k) {
            Variable* ziel = zeile->getVar(spalten.at(k));
            Variable* wert = b->getVar(namen.at(k));
            if (!ziel || !wert)
                continue;
            const char zt = ziel->value().typeCode();
            const char wt = wert->value().typeCode();
            // Equal types are copied as they are. An amount going into a whole number loses its
            // cents, 12.99 becoming 12, and is held to the range of int; into a double it goes
            // with eight places. Other pairs of types leave the target unchanged.
            if (zt == wt) {
                ziel->value().SetValue(wert->value());
            } else if (wt == DatenTyp::Euro && zt == DatenTyp::Int) {
                const qint64 euro = wert->value().toEuro().units() / EuroType::kUnitsPerEuro;
                const qint64 begrenzt = qBound<qint64>(std::numeric_limits<int>::min(), euro,
                                                       std::numeric_limits<int>::max());
                ziel->value().setInt(int(begrenzt));
            } else if (wt == DatenTyp::Euro && zt == DatenTyp::Double) {
                ziel->value().setDouble(wert->value().toEuro().Get(8));
            }
        }
        zeile->setEditingStatus(5);
    }
    return r;
}

int Gef0004_::uebertrageBeteiligteInSpalten(TabListe* tabelle, const QString& name, int variante,
                                            const QList<int>& indizes, const QList<int>& spalten, int anzahl)
{
    if (!Gef0004a_Arr)
        return 0;
    const QString suffix = artSuffix(variante);
    int grenze = 0;
    if (name == QLatin1String("gef4a_Werbungskosten") || name == QLatin1String("gef4a_ZeitpunktVerkaufAnteil"))
        grenze = 10;
    else if (name == QLatin1String("gef4a_AnteilHEVP8b"))
        grenze = 20;
    const bool mitIndex = grenze > 0 && anzahl < grenze;
    // Each condition has its own value, so the negative result shows which ones were met: a
    // missing suffix alone gives -5, a count that does not lie below the limit alone gives -3.
    const int c = (!name.isEmpty() ? 1 : 0) + (!suffix.isEmpty() ? 2 : 0) + (mitIndex ? 4 : 0);
    if (c != 7)
        return -c;
    // Only the pairs that name both an index and a column are copied.
    const int paare = qMin(anzahl, qMin(indizes.size(), spalten.size()));
    QStringList namen;
    for (int k = 0; k < paare; ++k)
        namen.append(name + suffix + QStringLiteral("[%1]").arg(indizes.at(k)));
    // Without a table there are no rows, so the loop does not run and the pointer is not followed.
    const int zeilen = tabelle ? tabelle->getNumRows() : 0;
    int r = 0;
    for (; r < Gef0004a_Arr->Dim() && r < zeilen; ++r) {
        Gef0004a_* b = beteiligter(r);
        if (!b)
            continue;
        for (int k = 0; k < paare; ++k) {
            Variable* wert = b->getVar(namen.at(k));
            const int spalte = spalten.at(k);
            // A column number outside the table is passed over, and the other pairs of the row are
            // still copied.
            if (wert && spalte >= 0 && spalte < tabelle->getNumCols())
                tabelle->data(r, spalte).SetValue(wert->value());
        }
    }
    return r;
}

int Gef0004_::uebertrageWerbungskosten(TabListe* tabelle, const QString& name, int variante, int index)
{
    if (!Gef0004a_Arr)
        return 0;
    const QString suffix = artSuffix(variante);
    // The index must lie between 0 and 9 and the name must be the one given here; otherwise the
    // method returns the negative sum of the checks, as uebertrageBeteiligteInSpalten does. The
    // value goes into column 2.
    const bool mitIndex = name == QLatin1String("gef4a_Werbungskosten") && index >= 0 && index < 10;
    const int c = (!name.isEmpty() ? 1 : 0) + (!suffix.isEmpty() ? 2 : 0) + (mitIndex ? 4 : 0);
    if (c != 7)
        return -c;
    const QString varName = name + suffix + QStringLiteral("[%1]").arg(index);
    const int zeilen = tabelle ? tabelle->getNumRows() : 0;
    int r = 0;
    for (; r < Gef0004a_Arr->Dim() && r < zeilen; ++r) {
        Gef0004a_* b = beteiligter(r);
        Variable* wert = b ? b->getVar(varName) : nullptr;
        if (wert && tabelle->getNumCols() > 2)
            tabelle->data(r, 2).SetValue(wert->value());
    }
    return r;
}

int Gef0004_::setzeFesteBetraege(TabListe* tabelle, int a, int b)
{
    if (!Gef0004a_Arr)
        return 0;
    // Both numbers must be positive and a greater than b, since their difference is looked up as a
    // key below. With 3 and 5 the result is -1, with 5 and 0 it is -2.
    const int c = (a > 0 && b > 0 ? 1 : 0) + (a - b > 0 ? 2 : 0);
    if (c != 3)
        return -c;
    const unsigned int code = unsigned(Gef_::getEinkunftsKennziffer(a - b));
    const int zeilen = tabelle ? tabelle->getNumRows() : 0;
    int r = 0;
    for (; r < Gef0004a_Arr->Dim() && r < zeilen; ++r) {
        const Gef0004a_* g = beteiligter(r);
        if (!g)
            continue;
        EuroType betrag;
        // Column 3 is set to 1 and column 4 receives the amount. A partner without an amount for
        // the key leaves both cells as they were, so old contents are not cleared here.
        if (g->getBetragZuSchluessel(code, betrag) == 1 && tabelle->getNumCols() > 4) {
            tabelle->data(r, 3).SetValue(DatenTyp::ofInt(1));
            tabelle->data(r, 4).SetValue(DatenTyp::ofEuro(betrag));
        }
    }
    return r;
}

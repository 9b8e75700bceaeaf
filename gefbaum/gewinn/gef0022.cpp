/*
 * Holds one small table of amounts per partner and totals it. The amounts live in the partner
 * records: ladeBetraege copies them into maps keyed by running number, Rechnung sums those maps,
 * and schreibeBetraege puts them back. The places that belong to the table follow from vari,
 * decoded into m_ID and m_Index, so the decoding has to be current before partners are read or
 * written. Resetting writes emptied maps back, and for table 2 of a profit kind it also removes
 * the breakdown record and recalculates its owner.
 */
#include "gef0022.h"

#include "arraydlist.h"
#include "gef0004a.h"
#include "gef0024.h"
#include "gefbeteiligte.h"
#include "geflf01.h"
#include "gefunterform.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

namespace {
constexpr const char* kQuelle = "gefbaum/gef0022";
constexpr const char* kPruefung = "_id==m_ID&&_index==m_Index";

} // namespace

Gef0022_::Gef0022_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0022_"));
    init();
    Clear(0);
}

Gef0022_::~Gef0022_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0022_::initVars()
{
    // A second call only returns the count, so nothing is declared twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    constexpr quint32 f = 0x80820000;
    declare(QStringLiteral("gef22_Betrag"), DatenTyp(gef22_Betrag), 100, f);
    declare(QStringLiteral("gef22_BetragAnteil"), DatenTyp(gef22_BetragAnteil), 106, f);
    declare(QStringLiteral("gef22_Betrag2"), DatenTyp(gef22_Betrag2), 101, f);
    declare(QStringLiteral("gef22_Betrag2Anteil"), DatenTyp(gef22_Betrag2Anteil), 107, f);
    declare(QStringLiteral("gef22_ZVA"), DatenTyp(gef22_ZVA), 104, 0x70000);
    declare(QStringLiteral("gef22_ZVA2"), DatenTyp(gef22_ZVA2), 105, 0x70000);
    declare(QStringLiteral("gef22_Insgesamt"), DatenTyp(gef22_Insgesamt), 102, f);
    declare(QStringLiteral("gef22_Insgesamt2"), DatenTyp(gef22_Insgesamt2), 103, f);
    declare(QStringLiteral("gef22_Anteil"), DatenTyp(gef22_Anteil));
    declare(QStringLiteral("gef22_InsgesamtVorjahr"), DatenTyp(gef22_InsgesamtVorjahr));
    declare(QStringLiteral("gef22_InsgesamtSteuerjahr"), DatenTyp(gef22_InsgesamtSteuerjahr));
    declare(QStringLiteral("gef22_absolutSumme"), DatenTyp(gef22_absolutSumme));
    declare(QStringLiteral("gef22_ZVA_absolutSumme"), DatenTyp(gef22_ZVA_absolutSumme));
    declare(QStringLiteral("gef22_ZVA2_absolutSumme"), DatenTyp(gef22_ZVA2_absolutSumme));
    declare(QStringLiteral("gef22_Zeitanteil"), DatenTyp(gef22_Zeitanteil));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    const struct {
        const char* name;
        QString Gef0022_::*text;
    } texte[] = {{"static0Text", &Gef0022_::static0Text},   {"static1Text", &Gef0022_::static1Text},
                 {"static1aText", &Gef0022_::static1aText}, {"static2Text", &Gef0022_::static2Text},
                 {"static2aText", &Gef0022_::static2aText}, {"static3Text", &Gef0022_::static3Text},
                 {"static4Text", &Gef0022_::static4Text},   {"static5Text", &Gef0022_::static5Text},
                 {"static6Text", &Gef0022_::static6Text}};
    for (const auto& t : texte)
        declare(QLatin1String(t.name), DatenTyp(this->*t.text));
    // The decoded numbers are declared, but the maps of the working copy are not:
    // UpdateAfterLoading fills them again from the partners.
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    return varCount();
}

int Gef0022_::Clear(int)
{
    // This takes vari, m_ID and m_Index back to 0 as well, so a cleared table reaches no partner
    // amounts until it has a Variante again.
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0022_>& Gef0022_::mitglieder()
{
    using K = Gef0022_;
    using namespace gefmitglieder;
    // Clear sets every member itself (the host's Clear does not run).
    // IstGleich compares only the three sums over the partners' working copy
    // (the amounts and the dates), which tell whether the table holds values.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef22_Betrag, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_BetragAnteil, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_Betrag2, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_Betrag2Anteil, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_ZVA, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef22_ZVA2, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef22_Insgesamt, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_Insgesamt2, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_Anteil, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_InsgesamtVorjahr, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_InsgesamtSteuerjahr, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef22_absolutSumme, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef22_ZVA_absolutSumme, Alle, 0u),
        GEF_MITGLIED_LEER(gef22_ZVA2_absolutSumme, Alle, 0u),
        GEF_MITGLIED_LEER(gef22_Zeitanteil, Kopiert, 0.0),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(titeltyp, Kopiert, 0),
        GEF_MITGLIED_LEER(static0Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static1Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static1aText, Kopiert, QString()),
        GEF_MITGLIED_LEER(static2Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static2aText, Kopiert, QString()),
        GEF_MITGLIED_LEER(static3Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static4Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static5Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static6Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(m_ID, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Index, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Beteiligtenbetraege, Kopiert, decltype(K::m_Beteiligtenbetraege){}),
        GEF_MITGLIED_LEER(m_Beteiligtendaten, Kopiert, decltype(K::m_Beteiligtendaten){}),
    };
    return t;
}

int Gef0022_::calcIDundIndex(int v)
{
    if (v <= 0)
        v = vari;
    if (v < 1)
        return 0;
    // The last digit is the table number and the rest the kind: 4002 gives m_ID 400 and m_Index 1.
    // A last digit of 0 wraps m_Index to the largest unsigned value, which fuehrtBeteiligtenwerte
    // rejects because it is above 4.
    m_ID = unsigned(v / 10);
    m_Index = unsigned(v % 10 - 1);
    return 1;
}

bool Gef0022_::pruefeDekodierung(const char* quelle, const char* text) const
{
    // A missing Variante counts as a mismatch. The check only reports, and the callers in this
    // class go on whatever it returns.
    const bool gleich = vari > 0 && unsigned(vari / 10) == m_ID && unsigned(vari % 10 - 1) == m_Index;
    if (!gleich)
        rs_logAssert(quelle, __LINE__, "%s", text);
    return gleich;
}

int Gef0022_::getTitelTyp()
{
    if (vari == 0)
        return 0;
    calcIDundIndex(0);
    if (unsigned(vari / 10) != m_ID)
        rs_logAssert(kQuelle, __LINE__, "%s", "id==m_ID");
    int t = vari % 10;
    // For the letting tables the titles of 2 and 4 are swapped: 1002 gives 4 and 1004 gives 2,
    // while 1001 and 1003 keep 1 and 3.
    if (m_ID == 100 && t >= 1 && t <= 4) {
        static const int mietTitel[5] = {0, 1, 4, 3, 2};
        t = mietTitel[t];
    }
    return t >= 1 && t <= 5 ? t : 0;
}

bool Gef0022_::datumstabelle() const
{
    // As Variante numbers these are 1004, 3004, 4005, 5005 and 6005. schreibeBetraege asks this
    // before storing dates, because tables of one kind share the same two date places and the
    // others must not overwrite them.
    return ((m_ID == 100 || m_ID == 300) && m_Index == 3) ||
           ((m_ID == 400 || m_ID == 500 || m_ID == 600) && m_Index == 4);
}

bool Gef0022_::fuehrtBeteiligtenwerte() const
{
    if (vari < 1 || Gef0004a_::blockDerArt(m_ID) < 0 || m_Index > 4)
        return false;
    // Agriculture's tables 3 and 4 would share the second amounts of its
    // tables 1 and 2: they keep no partner slot.
    return !(m_ID == 600 && (m_Index == 2 || m_Index == 3));
}

// The result points into the partner's arrays, so an assignment through it changes the partner at
// once. Where the table has no places the pointers stay null, and callers have to test them.
Gef0022_::Slots Gef0022_::slotsVon(Gef0004a_& b) const
{
    Slots s;
    if (!fuehrtBeteiligtenwerte())
        return s;
    const int k = Gef0004a_::blockDerArt(m_ID);
    sarray<EuroType, 10>& w = b.werbungskosten(k);
    sarray<zDate, 10>& d = b.zeitpunktVerkaufAnteil(k);
    // Agriculture keeps the two financial years two places apart: table 1 uses places 0 and 2,
    // table 2 uses 1 and 3.
    if (landwirtschaft()) {
        s.erster = &w[m_Index];
        s.zweiter = &w[m_Index + 2];
        return s;
    }
    s.erster = &w[m_Index];
    // A second amount exists only for table 5 of the kinds from 400 on: 4005 uses places 4 and 5,
    // 1005 only place 4.
    if (m_Index == 4 && m_ID >= 400)
        s.zweiter = &w[5];
    s.datum[0] = &d[0];
    s.datum[1] = &d[1];
    return s;
}

void Gef0022_::ladeBetraege()
{
    // Emptied before the partner array is looked for, so without one no old entries remain.
    for (int i = 0; i < 2; ++i) {
        m_Beteiligtenbetraege[i].clear();
        m_Beteiligtendaten[i].clear();
    }
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    if (!arr)
        return;
    pruefeDekodierung(kQuelle, kPruefung);
    gefFuerBeteiligte(this, [this](Gef0004a_& b) {
        const Slots s = slotsVon(b);
        if (!s.erster)
            return;
        const unsigned nr = b.gef4a_laufendeNummer;
        m_Beteiligtenbetraege[0].insert(nr, *s.erster);
        // Each loaded partner gets an entry in both amount maps; without a second place it is an
        // empty amount.
        m_Beteiligtenbetraege[1].insert(nr, s.zweiter ? *s.zweiter : EuroType());
        if (!landwirtschaft()) {
            m_Beteiligtendaten[0].insert(nr, *s.datum[0]);
            m_Beteiligtendaten[1].insert(nr, *s.datum[1]);
        }
    });
}

// A partner whose number the working copy lacks receives an empty value, since QMap::value falls
// back to the default. The copy therefore has to be loaded first, unless the places are meant to
// be emptied, as in setzeTabelleZurueck.
void Gef0022_::schreibeBetraege()
{
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    if (!arr)
        return;
    pruefeDekodierung(kQuelle, kPruefung);
    const bool daten = datumstabelle();
    gefFuerBeteiligte(this, [&](Gef0004a_& b) {
        const Slots s = slotsVon(b);
        const unsigned nr = b.gef4a_laufendeNummer;
        if (s.erster)
            *s.erster = m_Beteiligtenbetraege[0].value(nr);
        if (s.zweiter)
            *s.zweiter = m_Beteiligtenbetraege[1].value(nr);
        if (daten && s.datum[0]) {
            *s.datum[0] = m_Beteiligtendaten[0].value(nr);
            *s.datum[1] = m_Beteiligtendaten[1].value(nr);
        }
    });
}

int Gef0022_::getWJAnteilProzent(double& out)
{
    Steuer* st = GetSteuerPtr(-1);
    auto* lf = st ? dynamic_cast<GefLf01_*>(st->GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1]\\GefLf01_"), false,
                                                      true, false, false))
                  : nullptr;
    // Without the sub-form the stored share is handed out and the member stays as it is. Rechnung
    // sets that member to 0 beforehand, so it then calculates with 0.
    if (!lf) {
        out = gef22_Zeitanteil;
        return -1;
    }
    // The share of the tax year that belongs to the financial year ending
    // in it, as the agriculture sub-form counts it.
    double p = 0.0;
    const bool gefuellt = lf->getWJAnteilProzent(p);
    gef22_Zeitanteil = out = gefuellt ? p : 0.0;
    return gefuellt ? 1 : 0;
}

int Gef0022_::Rechnung(int)
{
    gef22_Zeitanteil = 0.0;
    gef22_InsgesamtVorjahr = gef22_InsgesamtSteuerjahr = EuroType();
    // Has to come before landwirtschaft(), which judges by m_ID and m_Index.
    calcIDundIndex(0);
    if (!rs_isAnyTest())
        pruefeDekodierung(kQuelle, kPruefung);
    if (landwirtschaft()) {
        double p = 0.0;
        getWJAnteilProzent(p);
        // The first year's amounts go in as first argument and yield t1, the second year's as
        // third argument and yield t2. The part is taken for each partner and then added, not once
        // from the sum.
        EuroType a, b, t1, t2;
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[0])) {
            gefProzentAnteil(v, t1, EuroType(), t2, p, 2);
            a += t1;
        }
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[1])) {
            gefProzentAnteil(EuroType(), t1, v, t2, p, 2);
            b += t2;
        }
        gef22_InsgesamtVorjahr = a;
        gef22_InsgesamtSteuerjahr = b;
        gef22_Insgesamt = gef22_Insgesamt2 = a + b;
        // The absolute value is taken of each year's total, so totals of 300 and -300 give 0 in
        // gef22_Insgesamt but 600 here.
        gef22_absolutSumme = a.abs() + b.abs();
    } else {
        EuroType s1, s2;
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[0]))
            s1 += v;
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[1]))
            s2 += v;
        // Valid dates are added up as day counts, one sum per date column; invalid ones are left
        // out.
        unsigned d[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            for (const zDate& z : qAsConst(m_Beteiligtendaten[i]))
                if (z.isValid())
                    d[i] += unsigned(DateHelper::toDaysSinceMinDate(z));
        gef22_Insgesamt = s1;
        gef22_Insgesamt2 = s2;
        gef22_absolutSumme = s1.abs() + s2.abs();
        gef22_ZVA_absolutSumme = d[0];
        gef22_ZVA2_absolutSumme = d[1];
    }
    titeltyp = getTitelTyp();
    return 0;
}

void Gef0022_::setzeTabelleZurueck(int)
{
    // vari, m_ID and m_Index must survive the reset, because the write-back below finds the
    // partners' places through them.
    for (EuroType* e : {&gef22_Betrag, &gef22_Betrag2, &gef22_BetragAnteil, &gef22_Betrag2Anteil, &gef22_Insgesamt,
                        &gef22_Insgesamt2, &gef22_InsgesamtVorjahr, &gef22_InsgesamtSteuerjahr, &gef22_absolutSumme})
        *e = EuroType();
    gef22_ZVA = gef22_ZVA2 = zDate();
    gef22_ZVA_absolutSumme = gef22_ZVA2_absolutSumme = 0;
    for (int i = 0; i < 2; ++i) {
        m_Beteiligtenbetraege[i].clear();
        m_Beteiligtendaten[i].clear();
    }
    pruefeDekodierung(kQuelle, kPruefung);
    // The emptied working copy written back: every partner's slots are 0.
    schreibeBetraege();
    // Table 2 of a profit kind takes its profits breakdown along; the
    // letting tables have none.
    if (m_Index != 1 || m_ID == 100)
        return;
    // The node numbers do not follow the order of the kinds: 400 is node 0, 600 node 1 and 500
    // node 2. Table 2 of another kind ends here with a log entry.
    const int n = m_ID == 400 ? 0 : m_ID == 600 ? 1 : m_ID == 500 ? 2 : -1;
    if (n < 0) {
        rs_logAssert(kQuelle, __LINE__, "%s", "arr!=-1");
        return;
    }
    Steuer* st = GetSteuerPtr(-1);
    const QString form = QStringLiteral("Gef_[M]\\Gef0040_[%1]\\Gef0046_").arg(n);
    auto* t = st ? dynamic_cast<Gef0024_*>(st->GetDB(form + QStringLiteral("\\Gef0024_[0]"), false, true, false,
                                                     false))
                 : nullptr;
    if (!t)
        return;
    // The values have to be emptied before the record is deleted, as they lie in the partners and
    // would outlive it. The argument 1 keeps the call from going on to delete a dependent
    // breakdown itself.
    t->loescheWerte(1);
    delete t; // the deletion clears the owner's link
    if (DatenBase* e46 = st->GetDB(form, false, true, false, false)) {
        e46->Get_U();
        e46->Rechnung();
    }
}

bool Gef0022_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0022_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0022_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0022_*>(target);
    auto* s = dynamic_cast<Gef0022_*>(source);
    // beforeCopy has already run when a wrong type or identical source and target end the copy
    // here.
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    // The member table lists the maps too, so the target receives the working copy along with the
    // totals.
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

int Gef0022_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    titeltyp = getTitelTyp();
    return titeltyp;
}

int Gef0022_::UpdateAfterLoading(unsigned long)
{
    if (vari == 0)
        return 0;
    // The order matters: the decoding picks the partners' places, loading fills the maps from
    // them, and Rechnung sums the maps alone.
    calcIDundIndex(vari);
    ladeBetraege();
    Rechnung();
    return 0;
}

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
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    return varCount();
}

int Gef0022_::Clear(int)
{
    for (EuroType* e : {&gef22_Betrag, &gef22_BetragAnteil, &gef22_Betrag2, &gef22_Betrag2Anteil, &gef22_Insgesamt,
                        &gef22_Insgesamt2, &gef22_Anteil, &gef22_InsgesamtVorjahr, &gef22_InsgesamtSteuerjahr,
                        &gef22_absolutSumme})
        *e = EuroType();
    gef22_ZVA = gef22_ZVA2 = zDate();
    gef22_ZVA_absolutSumme = gef22_ZVA2_absolutSumme = 0;
    gef22_Zeitanteil = 0.0;
    for (QString* t : {&static0Text, &static1Text, &static1aText, &static2Text, &static2aText, &static3Text,
                       &static4Text, &static5Text, &static6Text})
        t->clear();
    vari = titeltyp = 0;
    m_ID = m_Index = 0;
    for (int i = 0; i < 2; ++i) {
        m_Beteiligtenbetraege[i].clear();
        m_Beteiligtendaten[i].clear();
    }
    return 0;
}

int Gef0022_::calcIDundIndex(int v)
{
    if (v <= 0)
        v = vari;
    if (v < 1)
        return 0;
    m_ID = unsigned(v / 10);
    m_Index = unsigned(v % 10 - 1);
    return 1;
}

bool Gef0022_::pruefeDekodierung(const char* quelle, const char* text) const
{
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
    if (m_ID == 100 && t >= 1 && t <= 4) {
        static const int mietTitel[5] = {0, 1, 4, 3, 2};
        t = mietTitel[t];
    }
    return t >= 1 && t <= 5 ? t : 0;
}

bool Gef0022_::datumstabelle() const
{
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

Gef0022_::Slots Gef0022_::slotsVon(Gef0004a_& b) const
{
    Slots s;
    if (!fuehrtBeteiligtenwerte())
        return s;
    const int k = Gef0004a_::blockDerArt(m_ID);
    sarray<EuroType, 10>& w = b.werbungskosten(k);
    sarray<zDate, 10>& d = b.zeitpunktVerkaufAnteil(k);
    if (landwirtschaft()) {
        s.erster = &w[m_Index];
        s.zweiter = &w[m_Index + 2];
        return s;
    }
    s.erster = &w[m_Index];
    if (m_Index == 4 && m_ID >= 400)
        s.zweiter = &w[5];
    s.datum[0] = &d[0];
    s.datum[1] = &d[1];
    return s;
}

void Gef0022_::ladeBetraege()
{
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
        m_Beteiligtenbetraege[1].insert(nr, s.zweiter ? *s.zweiter : EuroType());
        if (!landwirtschaft()) {
            m_Beteiligtendaten[0].insert(nr, *s.datum[0]);
            m_Beteiligtendaten[1].insert(nr, *s.datum[1]);
        }
    });
}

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
    calcIDundIndex(0);
    if (!rs_isAnyTest())
        pruefeDekodierung(kQuelle, kPruefung);
    if (landwirtschaft()) {
        double p = 0.0;
        getWJAnteilProzent(p);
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
        gef22_absolutSumme = a.abs() + b.abs();
    } else {
        EuroType s1, s2;
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[0]))
            s1 += v;
        for (const EuroType& v : qAsConst(m_Beteiligtenbetraege[1]))
            s2 += v;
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
    return o && gef22_absolutSumme == o->gef22_absolutSumme &&
           gef22_ZVA_absolutSumme == o->gef22_ZVA_absolutSumme &&
           gef22_ZVA2_absolutSumme == o->gef22_ZVA2_absolutSumme;
}

void Gef0022_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0022_*>(target);
    auto* s = dynamic_cast<Gef0022_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    t->gef22_Betrag = s->gef22_Betrag;
    t->gef22_BetragAnteil = s->gef22_BetragAnteil;
    t->gef22_Betrag2 = s->gef22_Betrag2;
    t->gef22_Betrag2Anteil = s->gef22_Betrag2Anteil;
    t->gef22_ZVA = s->gef22_ZVA;
    t->gef22_ZVA2 = s->gef22_ZVA2;
    t->gef22_Insgesamt = s->gef22_Insgesamt;
    t->gef22_Insgesamt2 = s->gef22_Insgesamt2;
    t->gef22_Anteil = s->gef22_Anteil;
    t->gef22_InsgesamtVorjahr = s->gef22_InsgesamtVorjahr;
    t->gef22_InsgesamtSteuerjahr = s->gef22_InsgesamtSteuerjahr;
    t->gef22_absolutSumme = s->gef22_absolutSumme;
    t->gef22_ZVA_absolutSumme = s->gef22_ZVA_absolutSumme;
    t->gef22_ZVA2_absolutSumme = s->gef22_ZVA2_absolutSumme;
    t->gef22_Zeitanteil = s->gef22_Zeitanteil;
    t->vari = s->vari;
    t->titeltyp = s->titeltyp;
    t->static0Text = s->static0Text;
    t->static1Text = s->static1Text;
    t->static1aText = s->static1aText;
    t->static2Text = s->static2Text;
    t->static2aText = s->static2aText;
    t->static3Text = s->static3Text;
    t->static4Text = s->static4Text;
    t->static5Text = s->static5Text;
    t->static6Text = s->static6Text;
    t->m_ID = s->m_ID;
    t->m_Index = s->m_Index;
    for (int i = 0; i < 2; ++i) {
        t->m_Beteiligtenbetraege[i] = s->m_Beteiligtenbetraege[i];
        t->m_Beteiligtendaten[i] = s->m_Beteiligtendaten[i];
    }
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
    calcIDundIndex(vari);
    ladeBetraege();
    Rechnung();
    return 0;
}

#include "gefzeitanteil.h"

#include "gef0040.h"
#include "geflf01.h"
#include "logging.h"

const GefZeitanteilArt Gef0122_::ART = {
    15061, "Gef0122_",
    {"gef122_Nr", "gef122_Name", "gef122_Verguetung1", "gef122_Verguetung_Anteil1", "gef122_Verguetung2",
     "gef122_Verguetung_Anteil2"},
    0x80820000, 1, false, false, "td31"};
const GefZeitanteilArt Gef0123_::ART = {
    15062, "Gef0123_",
    {"gef123_Nr", "gef123_Name", "gef123_EinkuenfteErgaenzungsbilanz1", "gef123_EinkuenfteErgaenzungsbilanz_Anteil1",
     "gef123_EinkuenfteErgaenzungsbilanz2", "gef123_EinkuenfteErgaenzungsbilanz_Anteil2"},
    0x80820000, 2, false, true, "td32"};
const GefZeitanteilArt Gef0124_::ART = {
    15063, "Gef0124_",
    {"gef124_Nr", "gef124_Name", "gef124_Sondereinnahmen1", "gef124_Sondereinnahmen_Anteil1",
     "gef124_Sondereinnahmen2", "gef124_Sondereinnahmen_Anteil2"},
    0x820000, 3, true, false, "td33"};
const GefZeitanteilArt Gef0125_::ART = {
    15064, "Gef0125_",
    {"gef125_Nr", "gef125_Name", "gef125_Sonderausgaben1", "gef125_Sonderausgaben_Anteil1", "gef125_Sonderausgaben2",
     "gef125_Sonderausgaben_Anteil2"},
    0x820000, 4, true, false, "td34"};

// ---- the table ---------------------------------------------------------------

GefZeitanteilTabListe::GefZeitanteilTabListe() : TabListeSum(QStringLiteral("uSeeee"), 0) {}

GefZeitanteilTabListe::~GefZeitanteilTabListe() = default;

int GefZeitanteilTabListe::calcRow(Zeile& row, int)
{
    const EuroType a = row.data(BETRAG1).toEuro();
    const EuroType b = row.data(BETRAG2).toEuro();
    const double p = m_prozent;
    EuroType teil1, teil2;
    if (p < 0.01) {
        teil2 = b;
    } else if (p > 99.99) {
        teil1 = a;
    } else {
        // The shares are cut to 8 places; the second one from the uncut
        // percentage.
        const double pa = RundenAb(p, 8, 1);
        const double pb = RundenAb(100.0 - p, 8, 1);
        teil1 = a * pa / 100.0;
        teil2 = b * pb / 100.0;
        auto runde = [this](const EuroType& e) {
            switch (m_rundung) {
            case 0:
                return e.RundenAb(2, 0);
            case 1:
                return e.RundenAuf(2, 0);
            default:
                return e.Runden(2, 0);
            }
        };
        teil1 = runde(teil1);
        teil2 = runde(teil2);
    }
    row.data(ANTEIL1).setEuro(teil1);
    row.data(ANTEIL2).setEuro(teil2);
    return 1;
}

// ---- the data object ---------------------------------------------------------

GefZeitanteilBasis::GefZeitanteilBasis(const GefZeitanteilArt& art) : m_art(art)
{
    setClassName(QString::fromLatin1(art.klassenname));
    init();
    Clear(0);
}

GefZeitanteilBasis::~GefZeitanteilBasis()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefZeitanteilBasis::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    auto spalte = [this](int i) { return QString::fromLatin1(m_art.spalten[i]); };
    declare(QStringLiteral("tabellenDaten"), DatenTyp(tabellenDaten), 200, 0, 0x488E080);
    declare(QStringLiteral("Insgesamt"), DatenTyp(Insgesamt));
    declare(QStringLiteral("InsgesamtVorjahr"), DatenTyp(InsgesamtVorjahr));
    declare(QStringLiteral("InsgesamtAktJahr"), DatenTyp(InsgesamtAktJahr));
    declare(QStringLiteral("Zeitanteil"), DatenTyp(Zeitanteil));
    // The column templates: number, name, amount 1, amount 2, part 1, part 2.
    declare(spalte(GefZeitanteilTabListe::NR), DatenTyp(spalteNr));
    declare(spalte(GefZeitanteilTabListe::NAME), DatenTyp(spalteName));
    declare(spalte(GefZeitanteilTabListe::BETRAG1), DatenTyp(spalteBetrag1));
    declare(spalte(GefZeitanteilTabListe::BETRAG2), DatenTyp(spalteBetrag2));
    declare(spalte(GefZeitanteilTabListe::ANTEIL1), DatenTyp(spalteAnteil1));
    declare(spalte(GefZeitanteilTabListe::ANTEIL2), DatenTyp(spalteAnteil2));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    Variable* tabelle = getVar(QStringLiteral("tabellenDaten"));
    if (!tabelle || !tabelle->value().table()) {
        rs_logAssert(__FILE__, __LINE__, "%s", m_art.fehlendeTabelle);
    } else {
        TabListeSum* t = tabelle->value().table();
        t->setFormatFlags(GefZeitanteilTabListe::NR, 0x500000);
        for (int c = GefZeitanteilTabListe::BETRAG1; c <= GefZeitanteilTabListe::ANTEIL2; ++c)
            t->setFormatFlags(c, m_art.betragsFormat);
    }
    return varCount();
}

int GefZeitanteilBasis::Clear(int)
{
    DatenBase::Clear(0);
    tabellenDaten.Clear(true);
    return 0;
}

void GefZeitanteilBasis::initAfterSet(int mode)
{
    if (m_art.hostInitAfterSet)
        DatenBase::initAfterSet(mode);
}

int GefZeitanteilBasis::calcIDundIndex(int v)
{
    int w = v;
    if (w <= 0) {
        if (vari < 1)
            return 0;
        w = vari;
    }
    if (m_art.hunderter) {
        m_ID = unsigned(w / 100);
        m_Index = unsigned((w / 10) % 10 - 1);
    } else {
        m_ID = unsigned(w / 10);
        m_Index = unsigned(w % 10 - 1);
    }
    return 1;
}

int GefZeitanteilBasis::getTitelTyp()
{
    if (vari == 0)
        return 0;
    if (calcIDundIndex(0) != 1)
        rs_logAssert(__FILE__, __LINE__, "%s", "calcIDundIndex()==1 && \"getTitelTyp\"");
    int t = vari % 10;
    if (m_ID == 100 && t >= 1 && t <= 4) {
        static const int rental[5] = {0, 1, 4, 3, 2};
        t = rental[t];
    }
    return (t >= 1 && t <= 5) ? t : 0;
}

int GefZeitanteilBasis::requestTableEntrys(int const& sign)
{
    // The row builder is chosen by the owner's class: only a profit income
    // kind node builds the rows here; an owner of any other class (or none)
    // leaves the rows as they are.
    auto* knoten = dynamic_cast<Gef0040_*>(GetParentPtr(0));
    if (!knoten)
        return 0;
    knoten->Set_U();
    return knoten->createTableEntrys(m_art.anfrageCode, sign);
}

void GefZeitanteilBasis::resetTabelle(int)
{
    const int behalten = vari;
    Clear(0);
    vari = behalten;
    calcIDundIndex(0);
    requestTableEntrys(-1);
}

QStringList GefZeitanteilBasis::getSpaltenNamen() const
{
    QStringList namen;
    for (const char* s : m_art.spalten)
        namen.append(QString::fromLatin1(s));
    return namen;
}

int GefZeitanteilBasis::initAfterOpen()
{
    if (calcIDundIndex(0) != 1)
        nox_logAssert(__FILE__, __LINE__, QStringLiteral("calcIDundIndex()==1 initAfterOpen"));
    return requestTableEntrys(0);
}

int GefZeitanteilBasis::UpdateAfterLoading(unsigned long)
{
    if (calcIDundIndex(0) != 1)
        nox_logAssert(__FILE__, __LINE__, QStringLiteral("calcIDundIndex()==1 UpdateAfterLoading"));
    requestTableEntrys(1);
    return 1;
}

int GefZeitanteilBasis::initForNaviTree()
{
    if (vari == 0) {
        if (DatenBase* eltern = GetParentPtr(0)) {
            eltern->initForNaviTree();
            eltern->Set_U();
        }
    }
    titeltyp = getTitelTyp();
    return titeltyp;
}

int GefZeitanteilBasis::Rechnung(int)
{
    if (calcIDundIndex(0) != 1)
        rs_logAssert(__FILE__, __LINE__, "%s", "calcIDundIndex()==1 && \"Rechnung\"");
    titeltyp = getTitelTyp();
    Zeitanteil = 0.0;
    if (m_ID == 600) {
        if (auto* lf = dynamic_cast<GefLf01_*>(
                GetDB(QStringLiteral("Gef_[M]\\Gef0040_[%1]\\GefLf01_").arg(1), false, true, false, false)))
            lf->getWJAnteilProzent(Zeitanteil);
    }
    tabellenDaten.setProzent(Zeitanteil);
    tabellenDaten.setRundung(2);
    tabellenDaten.Rechnung();
    if (Zeitanteil == 0.0) {
        Insgesamt = tabellenDaten.getSum(GefZeitanteilTabListe::BETRAG1);
        InsgesamtVorjahr = EuroType();
        InsgesamtAktJahr = EuroType();
    } else {
        InsgesamtVorjahr = tabellenDaten.getSum(GefZeitanteilTabListe::ANTEIL1);
        InsgesamtAktJahr = tabellenDaten.getSum(GefZeitanteilTabListe::ANTEIL2);
        Insgesamt = InsgesamtVorjahr + InsgesamtAktJahr;
    }
    return 0;
}

bool GefZeitanteilBasis::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefZeitanteilBasis*>(other);
    return o && o->Insgesamt == Insgesamt;
}

GefZeitanteilBasis& GefZeitanteilBasis::operator=(const GefZeitanteilBasis& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    tabellenDaten = o.tabellenDaten;
    Insgesamt = o.Insgesamt;
    InsgesamtVorjahr = o.InsgesamtVorjahr;
    InsgesamtAktJahr = o.InsgesamtAktJahr;
    Zeitanteil = o.Zeitanteil;
    spalteNr = o.spalteNr;
    spalteName = o.spalteName;
    spalteBetrag1 = o.spalteBetrag1;
    spalteBetrag2 = o.spalteBetrag2;
    spalteAnteil1 = o.spalteAnteil1;
    spalteAnteil2 = o.spalteAnteil2;
    vari = o.vari;
    titeltyp = o.titeltyp;
    m_ID = o.m_ID;
    m_Index = o.m_Index;
    return *this;
}

void GefZeitanteilBasis::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefZeitanteilBasis*>(target);
    auto* s = dynamic_cast<GefZeitanteilBasis*>(source);
    if (t && s && &t->m_art == &s->m_art)
        *t = *s;
}

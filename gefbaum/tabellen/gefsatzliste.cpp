#include "gefsatzliste.h"

#include "gef0004a.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

#include <QSet>

#include <QVector>

#include <algorithm>

// ---- the three families ------------------------------------------------------

namespace {

using T = SatzSpaltenTyp;

const SatzSpalte kSpalten117[] = {
    {"gef117a_EntnahmenGesamthandbilanz", T::Betrag, 100},
    {"gef117a_EinlagenGesamthandbilanz", T::Betrag, 101},
    {"gef117a_ZugangNegativErgaenzungsbilanz", T::Betrag, 102},
    {"gef117a_ZugangPositivErgaenzungsbilanz", T::Betrag, 103},
    {"gef117a_EntnahmenSonderbilanz", T::Betrag, 104},
    {"gef117a_EinlagenSonderbilanz", T::Betrag, 105},
    // The tax-free receipts stand before the total deduction, with the
    // later id; 107 is not used.
    {"gef117a_SteuerfreieEinnahmen", T::Betrag, 108},
    {"gef117a_SummeAbzugGesamthandbilanz", T::Betrag, 106},
    {"gef117a_NABetriebsausgaben", T::Betrag, 109},
    {"gef117a_VerrechenbarerVerlustZumEndeVorjahr", T::Betrag, 110},
    {"gef117a_VerrechenbarerVerlustZumEndeAktjahr", T::Betrag, 111},
    {"gef117a_GewinnNachSchluessel", T::Betrag, 112},
    {"gef117a_GewinnAbweichendVomSchluessel", T::Betrag, 113},
};

const SatzSpalte kSpalten127[] = {
    {"gef127a_EntnahmenHaftungswirksam", T::Betrag, 100},
    {"gef127a_EntnahmenNichtHaftungswirksam", T::Betrag, 101},
    {"gef127a_EinlagenHaftungswirksam", T::Betrag, 102},
    {"gef127a_EinlagenNichtHaftungswirksam", T::Betrag, 103},
    {"gef127a_EinlageAusgleichVerlustvortragskonto", T::Betrag, 104},
    {"gef127a_NachtraeglicheEinlage", T::Betrag, 105},
    {"gef127a_WegfallProzent", T::Prozent, 106},
    {"gef127a_WegfallBetrag", T::Betrag, 107},
    {"gef127a_AnzahlTageLfdWJ", T::Tage, 108},
    {"gef127a_VerlustP15a", T::Betrag, 109},
    {"gef127a_WegfallProzentP15b", T::Prozent, 110},
    {"gef127a_WegfallBetragP15b", T::Betrag, 111},
    {"gef127a_AnzahlTageLfdWJ_P15b", T::Tage, 112},
    {"gef127a_VerlustP15b", T::Betrag, 113},
};

const SatzSpalte kSpalten137[] = {
    {"gef137a_GewinneP4", T::Betrag, 100},
    {"gef137a_GewinneVeraeusserung", T::Betrag, 101},
    // 102 is not used.
    {"gef137a_EntnahmenAusGesamthandbilanz", T::Betrag, 103},
    {"gef137a_EinlagenInGesamthandbilanz", T::Betrag, 104},
    {"gef137a_EntnahmenErbschaftssteuer", T::Betrag, 105},
    {"gef137a_NachversteurungsArt", T::Schluessel, 106},
    {"gef137a_SchuldzinsenAlsBetriebsausgaben", T::Betrag, 107},
    {"gef137a_SchuldzinsenMitunternehmer", T::Betrag, 108},
    {"gef137a_SchuldzinsenFinanzierung", T::Betrag, 109},
    {"gef137a_SchuldzinsenSonderbetriebsausgaben", T::Betrag, 110},
    {"gef137a_SchuldzinsenGewaehrteDarlehen", T::Betrag, 111},
    {"gef137a_SchuldzinsenFinanzierungAnschaffungskosten", T::Betrag, 112},
    {"gef137a_UeberEntnahmenAmEndeVorjahr", T::Betrag, 113},
    {"gef137a_UnterEntnahmenAmEndeVorjahr", T::Betrag, 114},
    {"gef137a_VerbleibendeVerlusteBeteiligter", T::Betrag, 115},
    {"gef137a_GewinnanteileGesamthandvermoegen", T::Betrag, 116},
    {"gef137a_GewinnanteileSonderbetriebsvermoegen", T::Betrag, 117},
    {"gef137a_KorrekturbetragEntnahmenEinlagen", T::Betrag, 118},
    {"gef137a_UeberEntnahmenDesUebertragenden", T::Betrag, 119},
    {"gef137a_UnterEntnahmenDesUebertragenden", T::Betrag, 120},
    {"gef137a_ZuVerrechnendeVerluste", T::Betrag, 121},
    {"gef137a_NAVerlusteGewinnermittlung", T::Betrag, 122},
    {"gef137a_NAVerlusteSondergewinnermittlung", T::Betrag, 123},
};

template <size_t N>
constexpr int anzahl(const SatzSpalte (&)[N])
{
    static_assert(N <= SatzWerte::kMax, "a record keeps at most SatzWerte::kMax columns");
    return int(N);
}

/// The display format of a column in the record dialog.
quint32 format(SatzSpaltenTyp t)
{
    switch (t) {
    case T::Betrag: return 0x80820000;
    case T::Prozent: return 0x00320000;
    case T::Tage: return 0x00300000;
    case T::Schluessel: return 0;
    }
    return 0;
}

/// The variable of one value of the column's kind.
DatenTyp bindung(SatzWert& w, SatzSpaltenTyp t)
{
    switch (t) {
    case T::Betrag: return DatenTyp(w.betrag);
    case T::Prozent: return DatenTyp(w.prozent);
    case T::Tage:
    case T::Schluessel: break;
    }
    return DatenTyp(w.ganz);
}

} // namespace

const SatzlistenArt Gef0117a_::ART = {15263, 15264, "Gef0117", "gef117", "gef117a",
                                      53,    true,  true,      kSpalten117, anzahl(kSpalten117)};
const SatzlistenArt Gef0127a_::ART = {15261, 15262, "Gef0127", "gef127", "gef127a",
                                      51,    true,  false,     kSpalten127, anzahl(kSpalten127)};
const SatzlistenArt Gef0137a_::ART = {15270, 15271, "Gef0137", "gef137", "gef137a",
                                      52,    false, true,      kSpalten137, anzahl(kSpalten137)};
const SatzlistenArt& Gef0117_::ART = Gef0117a_::ART;
const SatzlistenArt& Gef0127_::ART = Gef0127a_::ART;
const SatzlistenArt& Gef0137_::ART = Gef0137a_::ART;

void aendereWert(SatzWerte& w) { gefmitglieder::aendereWert(w[0].betrag); }

QString SatzlistenArt::summenName(int i) const
{
    const QString spalte = spaltenName(i);
    const int praefix = int(qstrlen(satzPraefix)) + 1;
    return QLatin1String(listenPraefix) + QStringLiteral("_Summe") + spalte.mid(praefix);
}

// ---- where a list or a record asks for its records -----------------------------

namespace {

/// The owner's row builder for the list's kind `vari`: the letting-income
/// form for the kind 100 where the family may hang there, else the profit
/// form. `eltern` is the object to ask; null or an object of the other class
/// asks nobody.
void frageBauer(const SatzlistenArt& art, int vari, DatenBase* eltern, bool mitSetU, int const& sign)
{
    if (!eltern)
        return;
    if (vari == 100) {
        if (!art.vermietung || eltern->ID() != GefVermietungsZeilen::FORMULARNUMMER)
            return;
        auto* vv = dynamic_cast<GefVermietungsZeilen*>(eltern);
        if (!vv)
            return;
        if (mitSetU)
            eltern->Set_U();
        vv->getAnteilsSpalten(art.anfrageCode, sign);
        return;
    }
    auto* knoten = dynamic_cast<Gef0040_*>(eltern);
    if (!knoten)
        return;
    if (mitSetU)
        knoten->Set_U();
    knoten->createTableEntrys(art.anfrageCode, sign);
}

} // namespace

// ---- the record ----------------------------------------------------------------

GefSatzBasis::GefSatzBasis(const SatzlistenArt& art) : werte(size_t(art.anzahlSpalten)), m_art(art)
{
    setClassName(art.satzKlasse());
    init();
    Clear(0);
}

GefSatzBasis::~GefSatzBasis()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefSatzBasis::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    for (int i = 0; i < m_art.anzahlSpalten; ++i) {
        const SatzSpalte& s = m_art.spalten[i];
        declare(m_art.spaltenName(i), bindung(werte[size_t(i)], s.typ), s.controlId, format(s.typ));
    }
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(m_art.nrName(), DatenTyp(nr));
    declare(m_art.nameName(), DatenTyp(name));
    return varCount();
}

int GefSatzBasis::Clear(int)
{
    DatenBase::Clear(0);
    return 0;
}

void GefSatzBasis::ClearPartly(int) { resetEintrag(0); }

int GefSatzBasis::initAfterOpen()
{
    ArrayDlist_U* l = ownerList();
    auto* liste = l ? dynamic_cast<GefSatzlisteBasis*>(l->holder()) : nullptr;
    // Only a new record: one of a stored case that has no partner keeps its
    // values to no partner, and the row builder drops it.
    const bool leer = std::all_of(werte.begin(), werte.end(), [](const SatzWert& w) { return w == SatzWert(); });
    if (nr != 0 || !liste || !leer)
        return 1;
    if (const Gef0004a_* b = liste->beteiligterOhneEintrag(this)) {
        nr = b->gef4a_laufendeNummer;
        name = b->gef4a_ListBoxName;
        vari = liste->vari;
    }
    return 1;
}

const gefmitglieder::Tabelle<GefSatzBasis>& GefSatzBasis::mitglieder()
{
    using K = GefSatzBasis;
    using namespace gefmitglieder;
    // Clear is the host's: every member is a declared variable. Two records
    // are equal when their columns are; the kind, the partner's number and
    // his name do not count. The family (m_art) is not in the table: the
    // class fixes it, and a comparison or a copy across families stops
    // before the table. The column values are bound to the variable table:
    // SatzWerte assigns them element by element, never reallocated.
    static const Tabelle<K> t = {
        GEF_MITGLIED(vari, Kopiert),
        GEF_MITGLIED(nr, Kopiert),
        GEF_MITGLIED(name, Kopiert),
        GEF_MITGLIED(werte, Alle),
    };
    return t;
}

bool GefSatzBasis::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefSatzBasis*>(other);
    return o && &o->m_art == &m_art && gefmitglieder::gleich(mitglieder(), *this, *o);
}

GefSatzBasis& GefSatzBasis::operator=(const GefSatzBasis& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void GefSatzBasis::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefSatzBasis*>(target);
    auto* s = dynamic_cast<GefSatzBasis*>(source);
    if (t && s && &t->m_art == &s->m_art)
        *t = *s;
}

QStringList GefSatzBasis::getVariablenNamen()
{
    const QString nrName = m_art.nrName();
    const QString nameName = m_art.nameName();
    QStringList namen{nrName, nameName};
    for (Variable* v : getVars()) {
        const QString& n = v->name();
        if (n != QLatin1String("vari") && n != nrName && n != nameName)
            namen.append(n);
    }
    return namen;
}

void GefSatzBasis::resetEintrag(int)
{
    const int v = vari;
    const unsigned int n = nr;
    const QString nm = name;
    Clear(0);
    vari = v;
    nr = n;
    name = nm;
    requestTableEntrys(-1);
}

void GefSatzBasis::requestTableEntrys(int const& sign)
{
    const unsigned short ahne =
        vari == 100 ? GefVermietungsZeilen::FORMULARNUMMER : Gef0040_::FORMULARNUMMER;
    frageBauer(m_art, vari, GetParentPtr(ahne), true, sign);
}

// ---- the list ------------------------------------------------------------------

GefSatzlisteBasis::GefSatzlisteBasis(const SatzlistenArt& art) : summen(size_t(art.anzahlSpalten)), m_art(art)
{
    setClassName(art.listenKlasse());
    init();
    // A list holder: the host keeps and hands out the records by partner
    // number, then by name.
    setFlag(0x400, 0);
    addOrderVarname(1, m_art.nrName(), 0);
    addOrderVarname(2, m_art.nameName(), 0);
    setDefaultSortModus(QStringLiteral("1|2"));
    DatenBase::Clear(0);
}

GefSatzlisteBasis::~GefSatzlisteBasis()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

void GefSatzlisteBasis::Creat()
{
    if (!eintraege)
        eintraege = new ArrayDlist_U(m_art.satzKlasse(), this);
}

void GefSatzlisteBasis::Kill()
{
    // A copy shares the record list of the list it copies and never frees it.
    if (!isGenTemp())
        delete eintraege;
    eintraege = nullptr;
}

int GefSatzlisteBasis::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(m_art.satzKlasse() + QStringLiteral("Arr"), DatenTyp(eintraege, m_art.satzKlasse() + QStringLiteral("Array")));
    declare(QLatin1String(m_art.listenPraefix) + QStringLiteral("_gefuellt"), DatenTyp(gefuellt));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    for (int i = 0; i < m_art.anzahlSpalten; ++i)
        declare(m_art.summenName(i), bindung(summen[size_t(i)], m_art.spalten[i].typ));
    if (m_art.mitSumText)
        declare(QStringLiteral("sum_text"), DatenTyp(sum_text));
    return varCount();
}

GefSatzBasis* GefSatzlisteBasis::eintrag(int i) const
{
    return eintraege ? dynamic_cast<GefSatzBasis*>(eintraege->Get(i)) : nullptr;
}

QString GefSatzlisteBasis::suffix() const
{
    switch (vari) {
    case 400: return QStringLiteral("_GE");
    case 500: return QStringLiteral("_FB");
    case 600: return QStringLiteral("_LF");
    case 100: return QStringLiteral("_VV");
    default: return QString();
    }
}

void GefSatzlisteBasis::pruefeVariante(const char* operation) const
{
    if (vari == 0)
        nox_logAssert("gefbaum/gefsatzliste", __LINE__, QStringLiteral("vari!=0 ") + QLatin1String(operation));
}

void GefSatzlisteBasis::Set_U()
{
    pruefeVariante("Set_U");
    const int n = eintraege ? eintraege->Dim() : 0;
    for (int i = 0; i < n; ++i)
        if (GefSatzBasis* e = eintrag(i))
            e->vari = vari;
}

void GefSatzlisteBasis::Get_U(int)
{
    // A list without records (or before its record list exists) sums to 0.
    for (SatzWert& s : summen)
        s = SatzWert();
    const int n = eintraege ? eintraege->Dim() : 0;
    for (int i = 0; i < n; ++i) {
        const GefSatzBasis* e = eintrag(i);
        if (!e)
            continue;
        for (int k = 0; k < m_art.anzahlSpalten; ++k) {
            const SatzWert& w = e->werte[size_t(k)];
            SatzWert& s = summen[size_t(k)];
            switch (m_art.spalten[k].typ) {
            case T::Betrag: s.betrag += w.betrag; break;
            case T::Prozent: s.prozent += w.prozent; break;
            case T::Tage: s.ganz += w.ganz; break;
            case T::Schluessel: break; // a kind is not summed
            }
        }
    }
}

void GefSatzlisteBasis::frageEintraege(int const& sign)
{
    frageBauer(m_art, vari, GetParentPtr(0), false, sign);
    // Records laid just now carry the list's kind at once, so that their
    // own requests reach the right owner before the next update.
    const int n = eintraege ? eintraege->Dim() : 0;
    for (int i = 0; i < n; ++i)
        if (GefSatzBasis* e = eintrag(i))
            e->vari = vari;
}

void GefSatzlisteBasis::folgeNeuenNummern(const Umnummerung& wechsel)
{
    QList<GefSatzBasis*> saetze;
    QVector<unsigned int> nummern;
    const int n = eintraege ? eintraege->Dim() : 0;
    for (int i = 0; i < n; ++i)
        if (GefSatzBasis* e = eintrag(i)) {
            saetze.append(e);
            nummern.append(e->nr);
        }
    const QSet<unsigned int> ankommend = wechsel.ankommend(nummern);
    QList<GefSatzBasis*> weichen;
    for (GefSatzBasis* e : qAsConst(saetze)) {
        if (wechsel.zieht(e->nr))
            e->nr = wechsel.nach(e->nr);
        else if (ankommend.contains(e->nr))
            weichen.append(e);
    }
    for (GefSatzBasis* e : qAsConst(weichen))
        eintraege->deleteDB(e);
}

int GefSatzlisteBasis::initAfterOpen()
{
    pruefeVariante("initAfterOpen");
    frageEintraege(0);
    return 1;
}

int GefSatzlisteBasis::UpdateAfterLoading(unsigned long)
{
    pruefeVariante("UpdateAfterLoading");
    frageEintraege(1);
    return 1;
}

int GefSatzlisteBasis::afterSubListBoxDlgDB()
{
    pruefeVariante("afterSubListBoxDlgDB");
    frageEintraege(1);
    return 0;
}

void GefSatzlisteBasis::ClearAll(int) { Clear2(0); }

void GefSatzlisteBasis::Clear2(int)
{
    if (vari == 0)
        nox_logAssert("gefbaum/gefsatzliste", __LINE__, QStringLiteral("vari != 0 Clear2"));
    if (!eintraege)
        return;
    for (int i = 0; i < eintraege->Dim(); ++i)
        if (GefSatzBasis* e = eintrag(i))
            e->resetEintrag(0);
    setEditingStatusAllChilds(2);
}

const gefmitglieder::Tabelle<GefSatzlisteBasis>& GefSatzlisteBasis::mitglieder()
{
    using K = GefSatzlisteBasis;
    using namespace gefmitglieder;
    // Clear is the host's: it keeps the record list and resets the declared
    // variables (the summary text only where the family declares it; the
    // § 15a list never sets one). Two lists are equal when their totals and
    // texts are; the kind and the records do not count. A copy shares the
    // source's record list. The family (m_art) is not in the table, as for
    // the records.
    static const Tabelle<K> t = {
        GEF_MITGLIED(eintraege, Kopiert | Bleibt),
        GEF_MITGLIED(gefuellt, Alle),
        GEF_MITGLIED(vari, Kopiert),
        GEF_MITGLIED(summen, Alle),
        GEF_MITGLIED(sum_text, Alle),
    };
    return t;
}

bool GefSatzlisteBasis::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefSatzlisteBasis*>(other);
    return o && &o->m_art == &m_art && gefmitglieder::gleich(mitglieder(), *this, *o);
}

GefSatzlisteBasis& GefSatzlisteBasis::operator=(const GefSatzlisteBasis& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void GefSatzlisteBasis::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefSatzlisteBasis*>(target);
    auto* s = dynamic_cast<GefSatzlisteBasis*>(source);
    if (t && s && &t->m_art == &s->m_art)
        *t = *s;
}

int GefSatzlisteBasis::initForNaviTree()
{
    if (vari == 0) {
        if (DatenBase* eltern = GetParentPtr(0)) {
            eltern->initForNaviTree();
            eltern->Set_U();
        }
    }
    return 0;
}

Gef0004a_* GefSatzlisteBasis::beteiligterOhneEintrag(const GefSatzBasis* ausser) const
{
    QSet<unsigned int> belegt;
    for (int i = 0; eintraege && i < eintraege->Dim(); ++i)
        if (const GefSatzBasis* e = eintrag(i))
            if (e != ausser)
                belegt.insert(e->nr);
    ArrayDlist_U* partner = gefPartnerArrayVon(this);
    for (int i = 0; partner && i < partner->Dim(); ++i)
        if (auto* b = dynamic_cast<Gef0004a_*>(partner->Get(i)))
            if (!belegt.contains(b->gef4a_laufendeNummer))
                return b;
    return nullptr;
}

bool GefSatzlisteBasis::maxListboxNumberReached()
{
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    return !wurzel || !wurzel->Gef0004_Ptr || !beteiligterOhneEintrag();
}

QString GefSatzlisteBasis::getMaxNumberMessage()
{
    ArrayDlist_U* partner = gefPartnerArrayVon(this);
    if (!partner || partner->count() == 0)
        return QStringLiteral("Bitte machen Sie zuerst Angaben zu den Beteiligten.");
    return QStringLiteral("Jeder Beteiligte hat in dieser Liste bereits einen Eintrag. Ein neuer Eintrag kann erst "
                          "für einen weiteren Beteiligten angelegt werden.");
}

QString GefSatzlisteBasis::eintragNichtLoeschbar(const DatenBase*) const
{
    return QStringLiteral("Die möglichen Einträge der Beteiligten können an dieser Stelle nicht gelöscht werden.\n"
                          "Wenn Sie die Daten für den Beteiligten löschen möchten, betreten Sie bitte die "
                          "Eingabemaske und löschen dort die Daten.");
}

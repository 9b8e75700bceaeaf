#include "einkbase.h"

#include <algorithm>

#include "gefbaum.h"
#include "logging.h"
#include "steuer.h"

namespace {
void loesche(QVector<Einkunft*>& liste)
{
    qDeleteAll(liste);
    liste.clear();
}

/// Replaces the items of `ziel` by copies of those of `quelle`, in order,
/// up to the first empty entry.
void kopiere(QVector<Einkunft*>& ziel, const QVector<Einkunft*>& quelle)
{
    loesche(ziel);
    for (const Einkunft* e : quelle) {
        if (!e)
            break;
        ziel.append(new Einkunft(*e));
    }
}

/// The root's income caches go stale: the items or the forms they point to
/// change or go away.
void wurzelVeraltet()
{
    Steuer* st = GetSteuerPtr(-1);
    if (Gef_* wurzel = st ? st->Gef() : nullptr)
        wurzel->setUpdateAlleEinkuenfte();
}
} // namespace

// ---- Einkunft --------------------------------------------------------------

Einkunft::Einkunft(unsigned id_, const EuroType& betrag_, QString text_, int flag_)
{
    setze(id_, betrag_, text_, flag_);
}

Einkunft::Einkunft(const Einkunft& o) { setze(o.id, o.betrag, o.text, o.flag); }

Einkunft& Einkunft::operator=(const Einkunft& o)
{
    if (this != &o)
        setze(o.id, o.betrag, o.text, o.flag);
    return *this;
}

void Einkunft::setze(unsigned id_, const EuroType& betrag_, QString text_, int flag_)
{
    id = id_;
    betrag = betrag_;
    text = text_.isEmpty() ? QString::number(id_) : text_;
    flag = flag_;
}

void Einkunft::hole(unsigned& id_, EuroType& betrag_, QString& text_) const
{
    id_ = id;
    betrag_ = betrag;
    text_ = text;
}

bool Einkunft::operator==(const Einkunft& o) const
{
    return id == o.id && betrag == o.betrag && flag == o.flag;
}

// ---- CEinkunftDynList ------------------------------------------------------

CEinkunftDynList::CEinkunftDynList() : m_liste(new QVector<Einkunft*>) {}

CEinkunftDynList::CEinkunftDynList(const CEinkunftDynList& o) : GenericData(o), m_liste(new QVector<Einkunft*>)
{
    kopiere(*m_liste, *o.m_liste);
}

CEinkunftDynList& CEinkunftDynList::operator=(const CEinkunftDynList& o)
{
    if (this != &o)
        kopiere(*m_liste, *o.m_liste);
    return *this;
}

CEinkunftDynList::~CEinkunftDynList()
{
    loesche(*m_liste);
    delete m_liste;
}

int CEinkunftDynList::entferne(const Einkunft& e)
{
    // `e` may be one of this list's own items: its code is taken first.
    const unsigned id = e.id;
    const QVector<Einkunft*>& liste = *m_liste;
    const auto it = std::find_if(liste.cbegin(), liste.cend(), [id](const Einkunft* x) { return x && x->id == id; });
    if (it == liste.cend())
        return 2; // a look-up leaves the list's storage shared
    const int k = int(it - liste.cbegin());
    // The items after the removed one come first, those before it last: one
    // rotation puts the removed item at the end.
    std::rotate(m_liste->begin(), m_liste->begin() + k + 1, m_liste->end());
    delete m_liste->takeLast();
    return 1;
}

int CEinkunftDynList::fuegeHinzu(const Einkunft& e)
{
    if (e.id == 0)
        return 0;
    // The copy is made before the replacement, which may free `e` itself.
    Einkunft* neu = new Einkunft(e);
    const int ergebnis = m_liste->isEmpty() ? 2 : entferne(*neu);
    m_liste->append(neu);
    return ergebnis;
}

int CEinkunftDynList::entferneEinkuenfte(const unsigned& id)
{
    if (m_liste->isEmpty())
        return 0;
    if (id != 0) {
        Einkunft e;
        e.id = id;
        return entferne(e);
    }
    int anzahl = 0;
    QVector<Einkunft*> bleibt;
    for (Einkunft* x : *m_liste) {
        if (x && x->id < 100000000u) {
            delete x;
            ++anzahl;
        } else {
            bleibt.append(x);
        }
    }
    *m_liste = bleibt;
    return anzahl;
}

void CEinkunftDynList::io(RS_Archive& ar)
{
    if (!ar.good())
        return;
    if (ar.isOutput()) {
        // The count is the number of items actually written, so that the
        // stored count always matches the items that follow it.
        int n = 0;
        while (n < m_liste->size() && m_liste->at(n))
            ++n;
        ar << static_cast<unsigned int>(n);
        for (int i = 0; i < n; ++i) {
            const Einkunft* e = m_liste->at(i);
            ar << e->id << e->text << e->betrag << e->flag;
        }
        return;
    }
    unsigned int len = 0;
    ar >> len;
    if (!ar.good())
        return; // a damaged count: nothing is read
    if (len > 1000)
        rs_logAssert("gefbaum/einkbase", 439, "%s", "len <= 1000");
    for (unsigned int i = 0; i < len; ++i) {
        unsigned int id = 0;
        QString text;
        EuroType betrag;
        int flag = 0;
        ar >> id >> text >> betrag >> flag;
        // A damaged or truncated stream ends the list: no item is made of
        // values that were not read.
        if (!ar.good())
            break;
        m_liste->append(new Einkunft(id, betrag, text, flag));
    }
}

// ---- CEinkunftBasis --------------------------------------------------------

CEinkunftBasis::CEinkunftBasis(int, int, int, int) : einkuenfte(new QVector<Einkunft*>)
{
    setClassName(QStringLiteral("CEinkunftBasis"));
}

CEinkunftBasis::~CEinkunftBasis()
{
    // A form normally frees its items in Kill; one that a dialog still held
    // when it went away frees them here.
    freeItems();
    wurzelVeraltet();
}

void CEinkunftBasis::freeItems()
{
    if (!einkuenfte)
        return;
    loesche(*einkuenfte);
    delete einkuenfte;
    einkuenfte = nullptr;
}

void CEinkunftBasis::leereEinkuenfte()
{
    if (!einkuenfte)
        return;
    for (Einkunft* e : *einkuenfte)
        delete e;
    einkuenfte->clear();
}

void CEinkunftBasis::Kill()
{
    if (!einkuenfte)
        return;
    freeItems();
    wurzelVeraltet();
}

bool CEinkunftBasis::IstGleich(DatenBase* other)
{
    const CEinkunftBasis* o = dynamic_cast<CEinkunftBasis*>(other);
    return o && istGleichEinkuenfte(*o);
}

void CEinkunftBasis::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    CEinkunftBasis* t = dynamic_cast<CEinkunftBasis*>(target);
    const CEinkunftBasis* s = dynamic_cast<CEinkunftBasis*>(source);
    if (t && s)
        *t = *s;
}

int CEinkunftBasis::Set(int mode)
{
    updateEinkuenfte();
    wurzelVeraltet();
    return DatenBase::Set(mode);
}

void CEinkunftBasis::addEinkunft(unsigned id, const EuroType& betrag, QString text, int flag)
{
    if (id == 0)
        return;
    if (!einkuenfte)
        einkuenfte = new QVector<Einkunft*>;
    einkuenfte->append(new Einkunft(id, betrag, text, flag));
}

bool CEinkunftBasis::istGleichEinkuenfte(const CEinkunftBasis& o) const
{
    const int n = einkuenfte ? einkuenfte->size() : 0;
    const int m = o.einkuenfte ? o.einkuenfte->size() : 0;
    if (n != m)
        return false;
    for (int i = 0; i < n; ++i) {
        const Einkunft* a = einkuenfte->at(i);
        const Einkunft* b = o.einkuenfte->at(i);
        if (!a || !b)
            break;
        if (*a != *b)
            return false;
    }
    return true;
}

CEinkunftBasis& CEinkunftBasis::operator=(const CEinkunftBasis& o)
{
    if (this == &o)
        return *this;
    DatenBase::operator=(o);
    if (!einkuenfte)
        einkuenfte = new QVector<Einkunft*>;
    if (o.einkuenfte)
        kopiere(*einkuenfte, *o.einkuenfte);
    else
        loesche(*einkuenfte);
    return *this;
}

#include "geflfdgewinn.h"

const GefLfdGewinnArt GefGe01_::ART = {15225, "GefGe01_", "gefge1_GewerbeArt", "gefge1_lfd_gewinn", 0};
// The host's attribute of the self-employment profit: 16226 in the low and
// 51 in the high 32 bits.
const GefLfdGewinnArt GefFb01_::ART = {15230, "GefFb01_", "geffb1_GewerbeArt", "geffb1_lfd_gewinn",
                                       (qint64(51) << 32) | 16226};

GefLfdGewinnBasis::GefLfdGewinnBasis(const GefLfdGewinnArt& art) : m_art(art)
{
    setClassName(QString::fromLatin1(art.klassenname));
    init();
    Clear(0);
}

GefLfdGewinnBasis::~GefLfdGewinnBasis()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

GefGe01_::GefGe01_(int, int, int, int) : GefLfdGewinnBasis(ART) {}

GefFb01_::GefFb01_(int, int, int, int) : GefLfdGewinnBasis(ART) {}

int GefLfdGewinnBasis::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QString::fromLatin1(m_art.textVariable), DatenTyp(gewerbeArt), 100);
    declare(QString::fromLatin1(m_art.gewinnVariable), DatenTyp(lfdGewinn), 101, 0x80720000, m_art.gewinnZusatz);
    return varCount();
}

const gefmitglieder::Tabelle<GefLfdGewinnBasis>& GefLfdGewinnBasis::mitglieder()
{
    using K = GefLfdGewinnBasis;
    using namespace gefmitglieder;
    // Clear empties both itself (the host's Clear does not run). The kind
    // (m_art) is not in the table: the class fixes it, and a comparison or
    // a copy across the two kinds stops before the table.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gewerbeArt, Alle, QString()),
        GEF_MITGLIED_LEER(lfdGewinn, Alle, EuroType()),
    };
    return t;
}

int GefLfdGewinnBasis::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

bool GefLfdGewinnBasis::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefLfdGewinnBasis*>(other);
    return o && &o->m_art == &m_art && gefmitglieder::gleich(mitglieder(), *this, *o);
}

GefLfdGewinnBasis& GefLfdGewinnBasis::operator=(const GefLfdGewinnBasis& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void GefLfdGewinnBasis::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefLfdGewinnBasis*>(target);
    auto* s = dynamic_cast<GefLfdGewinnBasis*>(source);
    if (t && s && &t->m_art == &s->m_art)
        *t = *s;
}

// The member tables of the data classes: for every class whose Clear,
// IstGleich and copy walk its table, each member in turn is given another
// value and the three are checked against the member's roles; every declared
// value variable of the class must be in the table, and every member that
// the host's Clear is left to reset must be a declared one. Links to
// children are only checked to be declared.

#include "gef0001.h"
#include "gef0002.h"
#include "gef0004.h"
#include "gef0006eu.h"
#include "gef0022.h"
#include "gef0024.h"
#include "gef0035.h"
#include "gef0086.h"
#include "gef0004b.h"
#include "gef0008.h"
#include "gef0009.h"
#include "gef0015.h"
#include "gef0019.h"
#include "gef0020.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0046.h"
#include "gef0047.h"
#include "gef0048.h"
#include "gef0071.h"
#include "gef0090.h"
#include "geflf01.h"
#include "gefsa04.h"
#include "gefsa04a.h"
#include "gefsatzliste.h"
#include "gefbeteiligtenwerte.h"
#include "geflfdgewinn.h"
#include "gefmitglieder.h"
#include "varlist.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

template <class K>
std::unique_ptr<K> neu()
{
    return std::make_unique<K>(4, 7, 1, 1);
}

// K is the class built, T the class whose table it walks: K, or the base of
// a family whose classes have no members of their own.
template <class K, class T = K>
void pruefeMitglieder()
{
    using namespace gefmitglieder;
    const Tabelle<T>& t = T::mitglieder();
    ASSERT_FALSE(t.empty());
    const std::unique_ptr<K> frisch = neu<K>();

    QSet<const void*> inTabelle;
    for (const Mitglied<T>& m : t) {
        EXPECT_FALSE(inTabelle.contains(m.adresse(*frisch))) << m.name << " twice in the table";
        inTabelle.insert(m.adresse(*frisch));
    }
    // A declared variable is a member or one element of an array member.
    const auto mitgliedVon = [&](const void* p) -> const Mitglied<T>* {
        const char* q = static_cast<const char*>(p);
        for (const Mitglied<T>& m : t) {
            const char* anfang = static_cast<const char*>(m.adresse(*frisch));
            if (q >= anfang && q < anfang + m.groesse)
                return &m;
        }
        return nullptr;
    };
    QSet<const void*> deklariert;
    for (Variable* v : frisch->getVars()) {
        if (const Mitglied<T>* m = mitgliedVon(v->value().rawPtr()))
            deklariert.insert(m->adresse(*frisch));
        if (!v->value().isValueKind())
            continue;
        EXPECT_TRUE(mitgliedVon(v->value().rawPtr()) != nullptr)
            << qPrintable(v->name()) << " is declared but not in the member table";
    }

    for (const Mitglied<T>& m : t) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.hat(Geleert) && m.hat(Bleibt));
        if (!m.hat(Geleert) && !m.hat(Bleibt)) {
            EXPECT_TRUE(deklariert.contains(m.adresse(*frisch))) << "left to the host's Clear but not declared";
        }

        if (!m.aendere)
            continue; // a link to a child: declared, not pointed elsewhere here

        const std::unique_ptr<K> geleert = neu<K>();
        m.aendere(*geleert);
        ASSERT_FALSE(m.gleich(*frisch, *geleert)) << "the test's other value equals the start value";
        geleert->Clear(0);
        EXPECT_EQ(m.gleich(*frisch, *geleert), !m.hat(Bleibt)) << "Clear";

        const std::unique_ptr<K> anders = neu<K>();
        m.aendere(*anders);
        EXPECT_EQ(frisch->IstGleich(anders.get()), !m.hat(Verglichen)) << "IstGleich";

        const std::unique_ptr<K> ziel = neu<K>();
        ziel->copy(ziel.get(), anders.get());
        EXPECT_EQ(m.gleich(*ziel, *anders), m.hat(Kopiert)) << "copy";
    }
}

struct Klasse {
    const char* name;
    std::function<void()> pruefe;
};

const Klasse kKlassen[] = {
    {"Gef0001_", pruefeMitglieder<Gef0001_>},
    {"Gef0002_", pruefeMitglieder<Gef0002_>},
    {"Gef0004_", pruefeMitglieder<Gef0004_>},
    {"Gef0004b_", pruefeMitglieder<Gef0004b_>},
    {"Gef0006EU_", pruefeMitglieder<Gef0006EU_>},
    {"Gef0008_", pruefeMitglieder<Gef0008_>},
    {"Gef0009_", pruefeMitglieder<Gef0009_>},
    {"Gef0009b_", pruefeMitglieder<Gef0009b_>},
    {"Gef0015_", pruefeMitglieder<Gef0015_>},
    {"Gef0017_", pruefeMitglieder<Gef0017_, GefWerteHalter>},
    {"Gef0018_", pruefeMitglieder<Gef0018_, GefBeteiligtenwerte>},
    {"Gef0019_", pruefeMitglieder<Gef0019_>},
    {"Gef0020_", pruefeMitglieder<Gef0020_>},
    {"Gef0022_", pruefeMitglieder<Gef0022_>},
    {"Gef0024_", pruefeMitglieder<Gef0024_>},
    {"Gef0027_", pruefeMitglieder<Gef0027_, GefWerteHalter>},
    {"Gef0028_", pruefeMitglieder<Gef0028_, GefBeteiligtenwerte>},
    {"Gef0029_", pruefeMitglieder<Gef0029_>},
    {"Gef0035_", pruefeMitglieder<Gef0035_>},
    {"Gef0037_", pruefeMitglieder<Gef0037_>},
    {"Gef0040_", pruefeMitglieder<Gef0040_>},
    {"Gef0043_", pruefeMitglieder<Gef0043_>},
    {"Gef0044_", pruefeMitglieder<Gef0044_>},
    {"Gef0045_", pruefeMitglieder<Gef0045_>},
    {"Gef0046_", pruefeMitglieder<Gef0046_>},
    {"Gef0047_", pruefeMitglieder<Gef0047_>},
    {"Gef0048_", pruefeMitglieder<Gef0048_>},
    {"Gef0071_", pruefeMitglieder<Gef0071_>},
    {"Gef0090_", pruefeMitglieder<Gef0090_>},
    {"Gef0117_", pruefeMitglieder<Gef0117_, GefSatzlisteBasis>},
    {"Gef0117a_", pruefeMitglieder<Gef0117a_, GefSatzBasis>},
    // Gef0127_ shares the lists' table but declares no summary text, so the
    // host's Clear leaves the text it never sets: the roles of one table
    // cannot say that.
    {"Gef0127a_", pruefeMitglieder<Gef0127a_, GefSatzBasis>},
    {"Gef0137_", pruefeMitglieder<Gef0137_, GefSatzlisteBasis>},
    {"Gef0137a_", pruefeMitglieder<Gef0137a_, GefSatzBasis>},
    {"GefFb01_", pruefeMitglieder<GefFb01_, GefLfdGewinnBasis>},
    {"GefGe01_", pruefeMitglieder<GefGe01_, GefLfdGewinnBasis>},
    {"GefLf01_", pruefeMitglieder<GefLf01_>},
    {"GefSa04_", pruefeMitglieder<GefSa04_>},
    {"GefSa04a_", pruefeMitglieder<GefSa04a_>},
};

} // namespace

TEST(Mitgliedertabellen, ClearIstGleichAndCopyFollowEachMembersRoles)
{
    for (const Klasse& k : kKlassen) {
        SCOPED_TRACE(k.name);
        k.pruefe();
    }
}

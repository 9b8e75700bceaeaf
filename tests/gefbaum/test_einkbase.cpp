// Income items, the stored item lists, the income base class, the root's
// income caches and the table of deviating-distribution keys.

#include "testhilfe.h"
#include "archive.h"
#include "einkbase.h"
#include "einkfkt.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <vector>

namespace {
// Reduces a list to its codes in list order, so one vector comparison checks content and order
// together. A null entry shows up as 0. The items stay owned by the list.
QVector<unsigned> codes(const QVector<Einkunft*>& l)
{
    QVector<unsigned> out;
    for (const Einkunft* e : l)
        out.append(e ? e->id : 0u);
    return out;
}

/// A list holding items with the given codes (captions "c<code>").
void fuelle(CEinkunftDynList& l, const QVector<unsigned>& ids)
{
    // The items are heap objects handed over to the list. Amount and flag are zero, so two items
    // filled with one code are equal under ==.
    for (unsigned id : ids)
        l.liste()->append(new Einkunft(id, EuroType(), QStringLiteral("c%1").arg(id), 0));
}

// Reads back a stream taken from a writing archive. The number matches the one the writers in
// these tests are built with.
RS_Archive leser(const QJsonArray& stream)
{
    return RS_Archive(60200, 0, QJsonObject(), stream, QStringLiteral("test"));
}

/// An income form whose items are the given codes, each with 100.00.
class Testform : public CEinkunftBasis {
public:
    // protokoll is borrowed and optional. Several forms may share one vector, which then shows the
    // order in which they were updated.
    Testform(QVector<unsigned> c, std::vector<Testform*>* protokoll = nullptr)
        : CEinkunftBasis(4, 7, 1, 1), m_codes(c), m_protokoll(protokoll)
    {
        setClassName(QStringLiteral("TestEinkunftsform_"));
    }
    ~Testform() override
    {
        // Virtual calls made here still resolve as for a Testform, because the base destructors
        // have not run yet. Children are taken down before the form's own content.
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
    // Rebuilds the items from m_codes and records the call. It needs a live list: after Kill()
    // einkuenfte is null and must not be dereferenced.
    void updateEinkuenfte() override
    {
        if (m_protokoll)
            m_protokoll->push_back(this);
        // The vector holds raw pointers, so clear() alone would leak the items. Without the
        // emptying, a second update would double them, as addEinkunft() does not look for an
        // existing code.
        qDeleteAll(*einkuenfte);
        einkuenfte->clear();
        for (unsigned c : m_codes)
            addEinkunft(c, eur("100.00"), QString(), 0);
    }
    // Tests change this directly. The change reaches the items only with the next
    // updateEinkuenfte().
    QVector<unsigned> m_codes;
    std::vector<Testform*>* m_protokoll;
};

class Einkuenfte : public ::testing::Test {
protected:
    AssertCapture capture;
    // The global object outlives the test, so a mode 8 switched off in one test would carry over
    // into the next. TearDown() also runs when an ASSERT has left the test body early.
    void TearDown() override { GetGlobal()->setModiActive(8, true); }
    /// A form linked into one of the root's slots, its items built.
    Testform* haenge(Gef_* root, DatenBase** slot, QVector<unsigned> c, std::vector<Testform*>* p = nullptr)
    {
        auto* f = new Testform(c, p);
        f->SetConnectionWithClear(root, slot, 0, 3);
        f->updateEinkuenfte();
        // The update made for setup must not appear in the log. This empties the whole shared
        // vector, including entries of forms linked earlier.
        if (p)
            p->clear();
        return f;
    }
};
} // namespace

// ---- items and codes --------------------------------------------------------

TEST_F(Einkuenfte, ItemCaptionEqualityAndFlags)
{
    const Einkunft leer;
    EXPECT_EQ(leer.id, 0u);
    EXPECT_TRUE(leer.betrag.isZero());
    EXPECT_TRUE(leer.text.isEmpty()) << "the caption rule applies only to items set from values";
    EXPECT_EQ(leer.flag, 0);

    // An empty caption is replaced by the code in decimal. The comparison with an item flagged
    // 0x3000 further down also fixes the combined value of these two flags.
    Einkunft e(406000000, eur("12.34"), QString(), EinkunftGanzeEuro | EinkunftAuchBeiNull);
    EXPECT_EQ(e.text, QStringLiteral("406000000"));
    unsigned id = 0;
    EuroType b;
    QString t;
    e.hole(id, b, t);
    EXPECT_EQ(id, 406000000u);
    EXPECT_EQ(b, eur("12.34"));
    EXPECT_EQ(t, QStringLiteral("406000000"));

    Einkunft andererText(406000000, eur("12.34"), QStringLiteral("Laufender Gewinn"), 0x3000);
    EXPECT_TRUE(e == andererText) << "the caption is not compared";
    // Each of these three items differs from e in a single field (amount, flag, code), so each
    // field is shown to break equality by itself.
    EXPECT_TRUE(e != Einkunft(406000000, eur("12.35"), QString(), 0x3000));
    EXPECT_TRUE(e != Einkunft(406000000, eur("12.34"), QString(), 0x3001));
    EXPECT_TRUE(e != Einkunft(406000001, eur("12.34"), QString(), 0x3000));

    Einkunft kopie(andererText);
    EXPECT_EQ(kopie.text, QStringLiteral("Laufender Gewinn"));
    // kopie and e are already equal under ==, so only the caption can show that the assignment
    // copied everything.
    kopie = e;
    EXPECT_EQ(kopie.text, QStringLiteral("406000000"));
    kopie.setze(5, EuroType(), QString(), EinkunftAbzugVonSummen);
    EXPECT_EQ(kopie.text, QStringLiteral("5"));
    // 1025 is 1024 + 1, and 2049 below is 2048 + 1: both flags are combinations of bits, not
    // single bits.
    EXPECT_EQ(kopie.flag, 1025);
    EXPECT_EQ(int(EinkunftTeileinkuenfte), 2049);
    // All bits of EinkunftNichtInSumme are contained in EinkunftAbzugVonSummen, so a test for the
    // former also matches items carrying the latter.
    EXPECT_EQ(EinkunftAbzugVonSummen & EinkunftNichtInSumme, EinkunftNichtInSumme);
}

TEST_F(Einkuenfte, CodeKindAndDepth)
{
    struct Fall {
        unsigned id;
        unsigned art;
        int ebene;
    };
    // The kind is the code divided by 100000000 without remainder: 1155150000 gives 11, 17 gives
    // 0. The depth follows from the trailing zeros: eight or more give 1, six give 2, four give 3,
    // two give 4, fewer give 5. So 406001200 is at depth 4 and 406000010 at 5.
    const Fall faelle[] = {
        {500000000, 5, 1},  {505000000, 5, 2},  {270050000, 2, 3},  {480150000, 4, 3},
        {406000010, 4, 5},  {406001200, 4, 4},  {100000000, 1, 1},  {800000000, 8, 1},
        {1100000000, 11, 1}, {1155000000, 11, 2}, {1155150000, 11, 3}, {17, 0, 5},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(einkunftsartziffer(f.id), f.art) << f.id;
        EXPECT_EQ(ermittleEbene(f.id), f.ebene) << f.id;
    }
}

// ---- stored item lists -------------------------------------------------------

TEST_F(Einkuenfte, EntferneReordersTheRest)
{
    CEinkunftDynList l;
    EXPECT_EQ(l.entferne(Einkunft(7, EuroType(), QString(), 0)), 2) << "empty list";
    fuelle(l, {1, 2, 99, 3, 4});
    // The result is 1 for a removed item and 2 when none was found. The items behind the gap move
    // to the front: 1 2 [99] 3 4 becomes 3 4 1 2. Callers must not rely on the old order after a
    // removal.
    EXPECT_EQ(l.entferne(Einkunft(99, EuroType(), QString(), 0)), 1);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{3, 4, 1, 2}));
    EXPECT_EQ(l.entferne(Einkunft(42, EuroType(), QString(), 0)), 2);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{3, 4, 1, 2})) << "nothing removed: order unchanged";
}

TEST_F(Einkuenfte, FuegeHinzuReplacesTheFirstOfTheCode)
{
    CEinkunftDynList l;
    // Code 0 is refused with result 0 and leaves the list untouched.
    EXPECT_EQ(l.fuegeHinzu(Einkunft(0, eur("1"), QString(), 0)), 0);
    EXPECT_TRUE(l.liste()->isEmpty());
    EXPECT_EQ(l.fuegeHinzu(Einkunft(406000000, eur("1"), QString(), 0)), 2);
    EXPECT_EQ(l.fuegeHinzu(Einkunft(306000000, eur("2"), QString(), 0)), 2);
    // Result 2 means newly added, 1 means an item of that code was replaced. The replacement goes
    // to the end: 406000000, 306000000 turns into 306000000, 406000000, with the new amount of 3.
    EXPECT_EQ(l.fuegeHinzu(Einkunft(406000000, eur("3"), QString(), 0)), 1);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{306000000, 406000000}));
    EXPECT_EQ(l.liste()->last()->betrag, eur("3"));

    // Two items of one code (as a form may publish them): only the first goes.
    CEinkunftDynList d;
    fuelle(d, {5, 8, 5, 9});
    EXPECT_EQ(d.fuegeHinzu(Einkunft(5, eur("7"), QString(), 0)), 1);
    EXPECT_EQ(codes(*d.liste()), (QVector<unsigned>{8, 5, 9, 5}));

    // Adding one of the list's own items replaces it by a copy of itself.
    EXPECT_EQ(d.fuegeHinzu(*d.liste()->at(0)), 1);
    EXPECT_EQ(codes(*d.liste()), (QVector<unsigned>{5, 9, 5, 8}));
    EXPECT_EQ(d.liste()->last()->text, QStringLiteral("c8"));
}

TEST_F(Einkuenfte, EntferneEinkuenfteByCodeOrWithoutKind)
{
    CEinkunftDynList l;
    // On an empty list the result is 0, whereas a list with items but without the wanted code
    // gives 2 further down.
    EXPECT_EQ(l.entferneEinkuenfte(0), 0);
    EXPECT_EQ(l.entferneEinkuenfte(5), 0);
    fuelle(l, {5, 270050000, 17, 300000000});
    // Code 0 stands for every item of kind 0, that is with a code below 100000000: here 5 and 17.
    // Unlike entferne(), the remaining items keep their order.
    EXPECT_EQ(l.entferneEinkuenfte(0), 2);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{270050000, 300000000}));
    EXPECT_EQ(l.entferneEinkuenfte(300000000), 1);
    EXPECT_EQ(l.entferneEinkuenfte(300000000), 2);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{270050000}));
}

TEST_F(Einkuenfte, CopiesAreDeep)
{
    CEinkunftDynList a;
    fuelle(a, {1, 2, 3});
    CEinkunftDynList b(a);
    CEinkunftDynList c;
    fuelle(c, {9});
    // c already holds an item, so the assignment has to replace the old content and not append to
    // it.
    c = a;
    // The source is changed only after both copies exist. A shared item would show the amount of 5
    // in b and c.
    a.liste()->first()->betrag = eur("5");
    a.entferneEinkuenfte(2);
    for (const CEinkunftDynList* k : {&b, &c}) {
        EXPECT_EQ(codes(*k->liste()), (QVector<unsigned>{1, 2, 3}));
        EXPECT_TRUE(k->liste()->first()->betrag.isZero());
        EXPECT_NE(k->liste()->first(), a.liste()->first());
    }
    // Self-assignment must not delete the items before they have been copied, or the list would
    // end up empty.
    c = c;
    EXPECT_EQ(codes(*c.liste()), (QVector<unsigned>{1, 2, 3}));
    EXPECT_EQ(c.getTyp(), 'G');
}

TEST_F(Einkuenfte, StoredFormRoundTrip)
{
    CEinkunftDynList l;
    // The three items cover a plain amount, a negative one, a zero amount, captions outside ASCII
    // and different flags.
    l.liste()->append(new Einkunft(406000000, eur("1234.56"), QStringLiteral("Gewinn"), 0x0010));
    l.liste()->append(new Einkunft(411000000, eur("-0.01"), QStringLiteral("Teileinkünfte"), 2049));
    l.liste()->append(new Einkunft(106000000, EuroType(), QStringLiteral("Überschuss"), 0x2200));
    RS_Archive aus(60200);
    // io() serves both directions: this archive writes, while one built over an existing stream
    // reads.
    l.io(aus);
    ASSERT_TRUE(aus.good());

    CEinkunftDynList neu;
    RS_Archive ein = leser(aus.stream());
    neu.io(ein);
    EXPECT_TRUE(ein.good());
    // The reader has to consume exactly what was written, otherwise whatever follows the list in
    // an archive would be read out of step.
    EXPECT_EQ(ein.streamRemaining(), 0);
    ASSERT_EQ(neu.liste()->size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Einkunft* a = l.liste()->at(i);
        const Einkunft* b = neu.liste()->at(i);
        EXPECT_TRUE(*a == *b) << i;
        // Captions need their own check because == ignores them.
        EXPECT_EQ(a->text, b->text) << i;
    }

    // Reading into a list that holds items appends after them.
    CEinkunftDynList voll;
    fuelle(voll, {7});
    RS_Archive ein2 = leser(aus.stream());
    voll.io(ein2);
    EXPECT_EQ(codes(*voll.liste()), (QVector<unsigned>{7, 406000000, 411000000, 106000000}));
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

TEST_F(Einkuenfte, StoredCountAboveTheLimitIsLoggedAndRead)
{
    RS_Archive aus(60200);
    // The stored form is the count followed by four values per item: code, caption, amount, flag.
    // 1001 is the first count above the limit.
    aus << 1001u;
    for (unsigned i = 1; i <= 1001; ++i)
        aus << (100000000u + i) << QString() << eur("1") << 0;
    CEinkunftDynList l;
    RS_Archive ein = leser(aus.stream());
    l.io(ein);
    EXPECT_TRUE(ein.good());
    EXPECT_EQ(l.liste()->size(), 1001);
    // The limit is checked once for the count, not once per item, and exceeding it does not stop
    // the reading.
    ASSERT_EQ(AssertLog::count(QStringLiteral("len <= 1000")), 1);
    EXPECT_EQ(AssertLog::entries().first().source, QStringLiteral("gefbaum/einkbase"));
}

TEST_F(Einkuenfte, DamagedStoredListReadsOnlyWholeItems)
{
    CEinkunftDynList drei;
    fuelle(drei, {1, 2, 3});
    RS_Archive aus(60200);
    drei.io(aus);

    // Truncated after the first item and a half.
    {
        QJsonArray s = aus.stream();
        // Three items take 1 + 3 * 4 = 13 entries, of which 7 are kept. The second item still has
        // its code and caption but no amount, so it must not enter the list.
        while (s.size() > 1 + 4 + 2)
            s.removeLast();
        CEinkunftDynList l;
        RS_Archive ein = leser(s);
        l.io(ein);
        EXPECT_FALSE(ein.good());
        EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{1}));
    }
    // A value of the wrong type in the second item.
    {
        RS_Archive w(60200);
        w << 3u << 1u << QStringLiteral("a") << eur("1") << 0;
        w << 2u << 17 << eur("1") << 0; // an int where the caption belongs
        // This item is intact, yet it is not read: after the first failure the reader stops and
        // does not look for the next item.
        w << 3u << QStringLiteral("c") << eur("1") << 0;
        CEinkunftDynList l;
        RS_Archive ein = leser(w.stream());
        l.io(ein);
        EXPECT_FALSE(ein.good());
        EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{1}));
    }
    // A damaged count: nothing is read.
    {
        RS_Archive w(60200);
        w << QStringLiteral("drei") << 1u << QStringLiteral("a") << eur("1") << 0;
        CEinkunftDynList l;
        RS_Archive ein = leser(w.stream());
        l.io(ein);
        EXPECT_FALSE(ein.good());
        EXPECT_TRUE(l.liste()->isEmpty());
    }
    // A huge count over two items: the two are read and the walk ends.
    {
        RS_Archive w(60200);
        // The count is the largest 32-bit unsigned value. The loop therefore has to end when the
        // archive fails on the absent third item, not when the count is reached.
        w << 4294967295u << 1u << QStringLiteral("a") << eur("1") << 0 << 2u << QStringLiteral("b") << eur("2") << 0;
        CEinkunftDynList l;
        RS_Archive ein = leser(w.stream());
        l.io(ein);
        EXPECT_FALSE(ein.good());
        EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{1, 2}));
        EXPECT_EQ(AssertLog::count(QStringLiteral("len <= 1000")), 1);
    }
}

TEST_F(Einkuenfte, ArchiveNotGoodLeavesTheListAlone)
{
    CEinkunftDynList l;
    fuelle(l, {1, 2});
    RS_Archive aus(60200);
    aus.setError(QStringLiteral("x"), QStringLiteral("kaputt"));
    l.io(aus);
    // Not even the count may be written once the archive has failed.
    EXPECT_EQ(aus.stream().size(), 0);

    RS_Archive gut(60200);
    // A valid stream is used for the read, so only the error state can keep items out. Were it
    // ignored, the list would become 1, 2, 1, 2, since reading appends.
    l.io(gut);
    RS_Archive ein = leser(gut.stream());
    ein.setError(QStringLiteral("x"), QStringLiteral("kaputt"));
    l.io(ein);
    EXPECT_EQ(codes(*l.liste()), (QVector<unsigned>{1, 2}));
}

TEST_F(Einkuenfte, StoredCountMatchesTheItemsWritten)
{
    // An empty entry ends the list: the count says how many items follow.
    CEinkunftDynList l;
    fuelle(l, {1, 2});
    // The list has four entries, but the count written must be 2. A larger one would make the
    // reader run past the end and fail.
    l.liste()->append(nullptr);
    fuelle(l, {3});
    RS_Archive aus(60200);
    l.io(aus);
    CEinkunftDynList neu;
    RS_Archive ein = leser(aus.stream());
    neu.io(ein);
    EXPECT_TRUE(ein.good());
    EXPECT_EQ(ein.streamRemaining(), 0);
    EXPECT_EQ(codes(*neu.liste()), (QVector<unsigned>{1, 2}));
    // Deleting the null entry does nothing. The list is emptied afterwards so that no deleted
    // pointers remain in it when l is destroyed.
    qDeleteAll(*l.liste());
    l.liste()->clear();
}

TEST_F(Einkuenfte, HaengeAnMovesEveryItem)
{
    QVector<Einkunft*> ziel{new Einkunft(1, EuroType(), QString(), 0)};
    QVector<Einkunft*> quelle{new Einkunft(2, EuroType(), QString(), 0), new Einkunft(3, EuroType(), QString(), 0)};
    // The pointers themselves move and the number moved is returned. The source is emptied, so
    // each item has one owner and deleting ziel at the end frees them all.
    EXPECT_EQ(haengeAn(&ziel, &quelle), 2);
    EXPECT_TRUE(quelle.isEmpty());
    EXPECT_EQ(codes(ziel), (QVector<unsigned>{1, 2, 3}));
    EXPECT_EQ(haengeAn(&ziel, &quelle), 0);
    EXPECT_EQ(haengeAn(&ziel, nullptr), 0);
    qDeleteAll(ziel);
}

// ---- the income base class ---------------------------------------------------

TEST_F(Einkuenfte, AddEinkunftAndComparison)
{
    CEinkunftBasis a(0, 0, 0, 0);
    EXPECT_EQ(a.className(), QStringLiteral("CEinkunftBasis"));
    EXPECT_EQ(a.initVars(), 0);
    // An item with code 0 is silently dropped. This differs from an existing code, which
    // addEinkunft() appends again, where fuegeHinzu() would replace it.
    a.addEinkunft(0, eur("1"), QStringLiteral("x"), 0);
    EXPECT_TRUE(a.einkuenfte->isEmpty());
    a.addEinkunft(406000000, eur("10"), QString(), 1);
    a.addEinkunft(406000000, eur("20"), QStringLiteral("zweiter"), 1);
    ASSERT_EQ(a.einkuenfte->size(), 2) << "no check for an existing code";
    EXPECT_EQ(a.einkuenfte->at(0)->text, QStringLiteral("406000000"));

    CEinkunftBasis b(0, 0, 0, 0);
    b.addEinkunft(406000000, eur("10"), QStringLiteral("anders"), 1);
    EXPECT_FALSE(a.IstGleich(&b)) << "lengths differ";
    b.addEinkunft(406000000, eur("20"), QStringLiteral("auch anders"), 1);
    EXPECT_TRUE(a.IstGleich(&b)) << "captions are not compared";
    b.einkuenfte->at(1)->flag = 0;
    EXPECT_FALSE(a.IstGleich(&b));
    // An object of another class never compares equal, whatever it holds.
    Gef_ fremd(4, 7, 1, 1);
    EXPECT_FALSE(a.IstGleich(&fremd));
}

TEST_F(Einkuenfte, AssignmentCopyAndKill)
{
    CEinkunftBasis a(0, 0, 0, 0);
    a.addEinkunft(306000000, eur("1"), QString(), 0);
    a.addEinkunft(311000000, eur("2"), QString(), 2049);
    CEinkunftBasis b(0, 0, 0, 0);
    b.addEinkunft(5, eur("9"), QString(), 0);
    // The target comes first, the source second. The old item 5 is replaced, and the new items are
    // copies, so killing b leaves a intact.
    b.copy(&b, &a);
    EXPECT_EQ(codes(*b.einkuenfte), (QVector<unsigned>{306000000, 311000000}));
    EXPECT_NE(b.einkuenfte->at(0), a.einkuenfte->at(0));
    EXPECT_TRUE(b.IstGleich(&a));

    b.Kill();
    EXPECT_EQ(b.einkuenfte, nullptr);
    // Kill() sets the list pointer to null, so a repeated call has to cope with that.
    b.Kill();
    EXPECT_FALSE(b.IstGleich(&a));
    CEinkunftBasis leer(0, 0, 0, 0);
    // A killed form counts as equal to one with an empty list. The assignment after it must create
    // a new list, as there is none to fill.
    EXPECT_TRUE(b.IstGleich(&leer));
    b = a;
    EXPECT_EQ(codes(*b.einkuenfte), (QVector<unsigned>{306000000, 311000000}));
}

TEST_F(Einkuenfte, RegisteredBuildFunction)
{
    DatenBase* slot = nullptr;
    // Without the address of a slot nothing is built. With one, the new object is also entered in
    // the slot.
    EXPECT_EQ(rs_callDatenBaseBuildProc(QStringLiteral("CEinkunftBasis"), nullptr, nullptr), nullptr);
    DatenBase* d = rs_callDatenBaseBuildProc(QStringLiteral("CEinkunftBasis"), nullptr, &slot);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(slot, d);
    auto* b = dynamic_cast<CEinkunftBasis*>(d);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->className(), QStringLiteral("CEinkunftBasis"));
    ASSERT_NE(b->einkuenfte, nullptr);
    EXPECT_TRUE(b->einkuenfte->isEmpty());
    DatenBase* neu = b->build();
    EXPECT_NE(dynamic_cast<CEinkunftBasis*>(neu), nullptr);
    delete neu;
    delete d;
}

// ---- the root's income caches ------------------------------------------------

TEST_F(Einkuenfte, FormListFollowsTheFixedOrder)
{
    Gef_ root(4, 7, 1, 1);
    // Both flags start as 1, meaning stale, so the first read builds the caches.
    EXPECT_EQ(root.UpdateEinkuenfte, 1);
    EXPECT_EQ(root.UpdateEinkuenfteListe, 1);
    EXPECT_TRUE(root.getEinkuenfteListe()->isEmpty());
    EXPECT_TRUE(root.getEinkuenfte()->isEmpty());

    Testform* lf = haenge(&root, &root.Gef0040_Ptr[1], {500000000, 506000000});
    Testform* anr = haenge(&root, &root.Gef0005_Ptr, {800000000});
    // An income link holding an object that is no income form is skipped.
    auto* kein = new Gef_(4, 7, 1, 1);
    kein->SetConnectionWithClear(&root, &root.Gef0019_Ptr, 0, 3);
    // The reads above left both caches fresh, and linking a form does not mark them stale. Without
    // this call the lists would still be empty.
    root.setUpdateAlleEinkuenfte();
    EXPECT_EQ(*root.getEinkuenfteListe(), (QList<CEinkunftBasis*>{lf, anr}));
    EXPECT_EQ(root.UpdateEinkuenfteListe, 0);
    // The items are strung together form by form, keeping each form's own order.
    EXPECT_EQ(codes(*root.getEinkuenfte()), (QVector<unsigned>{500000000, 506000000, 800000000}));
    EXPECT_EQ(root.UpdateEinkuenfte, 0);
}

TEST_F(Einkuenfte, FormListOfEveryIncomeForm)
{
    Gef_ root(4, 7, 1, 1);
    // Linked in reverse order; the list has the root's own order.
    Testform* sa = haenge(&root, &root.GefSa04_Ptr, {});
    Testform* eu = haenge(&root, &root.Gef0006EU_Ptr, {});
    Testform* sp = haenge(&root, &root.Gef0006_Ptr, {});
    Testform* anr = haenge(&root, &root.Gef0005_Ptr, {});
    Testform* aus = haenge(&root, &root.Gef0080_Ptr, {});
    Testform* se = haenge(&root, &root.Gef0040_Ptr[2], {});
    Testform* lf = haenge(&root, &root.Gef0040_Ptr[1], {});
    Testform* ge = haenge(&root, &root.Gef0040_Ptr[0], {});
    Testform* kv = haenge(&root, &root.GefKv03_Ptr, {});
    Testform* so = haenge(&root, &root.Gef0071_Ptr, {});
    Testform* vv = haenge(&root, &root.Gef0019_Ptr, {});
    // A link outside the income forms is not listed.
    haenge(&root, &root.Gef0060_Ptr, {});
    // The position depends only on the slot, not on when a form was linked or whether it has
    // items. No stale marking is needed here, as the caches have not been read before.
    EXPECT_EQ(*root.getEinkuenfteListe(), (QList<CEinkunftBasis*>{vv, so, kv, ge, lf, se, aus, anr, sp, eu, sa}));
}

TEST_F(Einkuenfte, CachesAreRebuiltOnlyWhenStale)
{
    Gef_ root(4, 7, 1, 1);
    Testform* ge = haenge(&root, &root.Gef0040_Ptr[0], {406000000});
    EXPECT_EQ(codes(*root.getEinkuenfte()), (QVector<unsigned>{406000000}));

    ge->m_codes = {406000000, 411000000};
    // This deletes the form's old items, so the root's item cache must not be read again before it
    // is marked stale. The next check reads only the form list.
    ge->updateEinkuenfte();
    Testform* vv = haenge(&root, &root.Gef0019_Ptr, {106000000});
    EXPECT_EQ(root.getEinkuenfteListe()->size(), 1) << "fresh caches are not rebuilt";

    // Marks the item cache alone. The item list is then rebuilt from the old form list, so the
    // newly linked vv is still left out.
    root.setUpdateEinkuenfte();
    EXPECT_EQ(root.UpdateEinkuenfteListe, 0);
    EXPECT_EQ(codes(*root.getEinkuenfte()), (QVector<unsigned>{406000000, 411000000}))
        << "only the item cache was stale: the form list is the old one";

    root.setUpdateAlleEinkuenfte();
    EXPECT_EQ(codes(*root.getEinkuenfte()), (QVector<unsigned>{106000000, 406000000, 411000000}));
    EXPECT_EQ(*root.getEinkuenfteListe(), (QList<CEinkunftBasis*>{vv, ge}));

    // After Kill the caches are made afresh on the next read.
    root.Kill();
    EXPECT_EQ(root.getEinkuenfteListe()->size(), 2);
    EXPECT_EQ(root.getEinkuenfte()->size(), 3);
}

TEST_F(Einkuenfte, UpdateAlleEinkuenfteRefreshesEveryFormInOrder)
{
    // Declared before the root and thus destroyed after it, so the pointer borrowed by the forms
    // stays valid while the root is taken down.
    std::vector<Testform*> protokoll;
    Gef_ root(4, 7, 1, 1);
    Testform* anr = haenge(&root, &root.Gef0005_Ptr, {800000000}, &protokoll);
    Testform* se = haenge(&root, &root.Gef0040_Ptr[2], {306000000}, &protokoll);
    root.getEinkuenfte();
    se->m_codes = {300000000, 306000000};

    // Calls updateEinkuenfte() on each form in list order, so se comes before anr although anr was
    // linked first. The item cache is left stale, and the next read picks up the added code
    // 300000000.
    root.updateAlleEinkuenfte();
    EXPECT_EQ(protokoll, (std::vector<Testform*>{se, anr}));
    EXPECT_EQ(root.UpdateEinkuenfte, 1);
    EXPECT_EQ(codes(*root.getEinkuenfte()), (QVector<unsigned>{300000000, 306000000, 800000000}));

    // The overall update refreshes the items after the children.
    protokoll.clear();
    root.UpdateAll(0);
    EXPECT_EQ(protokoll, (std::vector<Testform*>{se, anr}));

    protokoll.clear();
    // With mode 8 off, UpdateAll() skips the income refresh. TearDown() switches the mode on
    // again.
    GetGlobal()->setModiActive(8, false);
    root.UpdateAll(0);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(Einkuenfte, SetOfAFormMarksTheRootStale)
{
    Steuer st;
    auto* root = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    ASSERT_NE(root, nullptr);
    Testform* vv = haenge(root, &root->Gef0019_Ptr, {106000000});
    // The items were built by haenge() with one code, so the second can only appear once Set() has
    // rebuilt them.
    vv->m_codes = {100000000, 106000000};
    root->getEinkuenfte();
    ASSERT_EQ(root->UpdateEinkuenfte, 0);
    ASSERT_EQ(root->UpdateEinkuenfteListe, 0);

    // Set() rebuilds the form's own items and marks both of the root's caches stale, so a caller
    // need not do so.
    vv->Set(0);
    EXPECT_EQ(codes(*vv->einkuenfte), (QVector<unsigned>{100000000, 106000000}));
    EXPECT_EQ(root->UpdateEinkuenfte, 1);
    EXPECT_EQ(root->UpdateEinkuenfteListe, 1);
    EXPECT_EQ(root->getEinkuenfte()->size(), 2);

    // A form that goes away leaves no stale pointers in the caches.
    delete vv;
    EXPECT_EQ(root->Gef0019_Ptr, nullptr);
    EXPECT_TRUE(root->getEinkuenfteListe()->isEmpty());
    EXPECT_TRUE(root->getEinkuenfte()->isEmpty());
}

// ---- deviating-distribution keys -----------------------------------------------

TEST_F(Einkuenfte, KeysGiveTheIncomeCode)
{
    const std::pair<int, int> faelle[] = {
        {1, 406000000},  {2, 411000000},  {3, 413000000},  {4, 480310000},  {5, 480410000},  {6, 415000000},
        {7, 450110000},  {11, 306000000}, {12, 311000000}, {13, 313000000}, {14, 380350000}, {15, 380450000},
        {16, 315000000}, {17, 350110000}, {21, 506000000}, {22, 511000000}, {23, 513000000}, {24, 580350000},
        {25, 580450000}, {26, 515000000}, {27, 550110000}, {31, 106000000},
    };
    // The second round shows that a lookup leaves nothing behind that changes later ones.
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& f : faelle)
            EXPECT_EQ(Gef_::getEinkunftsKennziffer(f.first), f.second) << f.first;
    EXPECT_EQ(AssertLog::entries().size(), 0);

    // These keys lie outside the table: 8, 18 and 28 directly follow a block of seven, 30 and 32
    // enclose the single key 31. Each gives 0 and logs one assertion.
    for (int k : {0, 8, 18, 28, 30, 32, 65536}) {
        // Cleared for each key, so that the count of 1 and the first entry belong to the current
        // key alone.
        AssertLog::clear();
        EXPECT_EQ(Gef_::getEinkunftsKennziffer(k), 0) << k;
        ASSERT_EQ(AssertLog::count(QStringLiteral("schluessel!=0 && ret!=0")), 1) << k;
        EXPECT_EQ(AssertLog::entries().first().source, QStringLiteral("gefbaum/gefbaum"));
    }
}

// The current-profit sub-forms of trade and self-employment: one design,
// the differences as data; a new sub-form is empty, the text counts in the
// comparison, copies carry text and profit, and the host builds both by
// class name.

#include "testhilfe.h"
#include "gef0040.h"
#include "geflfdgewinn.h"
#include "registry.h"

#include <memory>
#include <gtest/gtest.h>

namespace {
struct Zwilling {
    const char* klasse;
    unsigned short id;
    const char* text;
    const char* gewinn;
    qint64 zusatz;
};
const Zwilling kZwillinge[] = {
    {"GefGe01_", 15225, "gefge1_GewerbeArt", "gefge1_lfd_gewinn", 0},
    {"GefFb01_", 15230, "geffb1_GewerbeArt", "geffb1_lfd_gewinn", (qint64(51) << 32) | 16226},
};

std::unique_ptr<GefLfdGewinnBasis> baue(const char* klasse)
{
    DatenBase* slot = nullptr;
    rs_callDatenBaseBuildProc(QString::fromLatin1(klasse), nullptr, &slot, 0, 3, false);
    return std::unique_ptr<GefLfdGewinnBasis>(dynamic_cast<GefLfdGewinnBasis*>(slot));
}
} // namespace

TEST(LfdGewinn, TwinsDifferOnlyInTheirData)
{
    for (const Zwilling& z : kZwillinge) {
        SCOPED_TRACE(z.klasse);
        auto f = baue(z.klasse);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->className(), QString::fromLatin1(z.klasse));
        EXPECT_EQ(f->ID(), z.id);
        ASSERT_EQ(f->getVars().size(), 2);
        Variable* text = f->getVars().at(0);
        Variable* gewinn = f->getVars().at(1);
        EXPECT_EQ(text->name(), QString::fromLatin1(z.text));
        EXPECT_EQ(text->ControlId(), 100);
        EXPECT_EQ(gewinn->name(), QString::fromLatin1(z.gewinn));
        EXPECT_EQ(gewinn->ControlId(), 101);
        EXPECT_EQ(gewinn->FormatFlags(), 0x80720000u);
        EXPECT_EQ(gewinn->Zusatzattribute(), z.zusatz);
        // A new sub-form: empty text and a profit of 0.
        EXPECT_TRUE(f->gewerbeArt.isEmpty());
        EXPECT_TRUE(f->lfdGewinn.isZero());
        // The variables are the members.
        gewinn->value().setEuro(eur("-1234.56"));
        EXPECT_EQ(f->lfdGewinn, eur("-1234.56"));
        std::unique_ptr<DatenBase> neu(f->build());
        EXPECT_EQ(neu->className(), QString::fromLatin1(z.klasse));
    }
}

TEST(LfdGewinn, ComparisonCopyAndClear)
{
    GefGe01_ a(4, 7, 1, 1), b(4, 7, 1, 1);
    a.gewerbeArt = QStringLiteral("Handel");
    a.lfdGewinn = eur("5000.00");
    b.lfdGewinn = eur("5000.00");
    EXPECT_FALSE(a.IstGleich(&b)); // same profit, other text
    b.gewerbeArt = QStringLiteral("Handel");
    EXPECT_TRUE(a.IstGleich(&b));
    // The twins never compare equal to each other.
    GefFb01_ c(4, 7, 1, 1);
    c.gewerbeArt = a.gewerbeArt;
    c.lfdGewinn = a.lfdGewinn;
    EXPECT_FALSE(a.IstGleich(&c));

    GefGe01_ kopie(4, 7, 1, 1);
    kopie.copy(&kopie, &a);
    EXPECT_EQ(kopie.gewerbeArt, QStringLiteral("Handel"));
    EXPECT_EQ(kopie.lfdGewinn, eur("5000.00"));
    kopie.Clear(0);
    EXPECT_TRUE(kopie.gewerbeArt.isEmpty());
    EXPECT_TRUE(kopie.lfdGewinn.isZero());
}

TEST(LfdGewinn, TheKindNodeTakesTheProfitOver)
{
    // Trade and self-employment, each under its node: a loss arrives
    // unchanged, and a new sub-form gives 0.
    struct Fall {
        const char* klasse;
        DatenBase* Gef0040_::*link;
    };
    const Fall faelle[] = {{"GefGe01_", &Gef0040_::GefGe01_Ptr}, {"GefFb01_", &Gef0040_::GefFb01_Ptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        Gef0040_ knoten(4, 7, 1, 1);
        rs_callDatenBaseBuildProc(QString::fromLatin1(f.klasse), &knoten, &(knoten.*f.link), 0, 3, true);
        auto* unter = dynamic_cast<GefLfdGewinnBasis*>(knoten.*f.link);
        ASSERT_NE(unter, nullptr);
        knoten.gef40_lfd_gewinn = eur("1.00");
        knoten.Get_U();
        EXPECT_TRUE(knoten.gef40_lfd_gewinn.isZero());
        unter->lfdGewinn = eur("-2500.50");
        knoten.Get_U();
        EXPECT_EQ(knoten.gef40_lfd_gewinn, eur("-2500.50"));
    }
}

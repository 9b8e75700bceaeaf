// Index-guarded arrays and the typed reads of variables by name.

#include "logging.h"
#include "sarray.h"
#include "varread.h"

#include <gtest/gtest.h>

namespace {
const QString kGrenze = QStringLiteral("false && \"Arraygrenze überschritten!\"");

class Protokoll : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssertLog::setCapturing(true);
        AssertLog::clear();
    }
    void TearDown() override { AssertLog::setCapturing(false); }
};

class Leser : public DatenBase {
public:
    Leser()
    {
        setClassName(QStringLiteral("Leser_"));
        init();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("x_Zahl"), DatenTyp(zahl));
        declare(QStringLiteral("x_Betrag"), DatenTyp(betrag));
        declare(QStringLiteral("x_Datum"), DatenTyp(datum));
        declare(QStringLiteral("gef493_manuellEingetragen[1]_LB(3)"), DatenTyp(merk));
        for (int i = 0; i < 12; ++i)
            declare(QStringLiteral("x_Feld[%1]").arg(i, 0, 10, QChar(' ')), DatenTyp(feld.at(i)));
        return varCount();
    }
    int zahl = 7;
    EuroType betrag = EuroType(2.5, 8);
    zDate datum = zDate(1, 7, 2015);
    int merk = 1;
    sarray<double, 12> feld;
};
} // namespace

TEST_F(Protokoll, OutOfRangeLogsOnceAndYieldsElementZero)
{
    sarray<int, 6> a;
    for (unsigned int i = 0; i < 6; ++i)
        a.at(i) = int(i) + 10;
    EXPECT_EQ(a.at(5), 15);
    EXPECT_TRUE(AssertLog::entries().isEmpty());
    EXPECT_EQ(a.at(6), 10);
    ASSERT_EQ(AssertLog::entries().size(), 1);
    EXPECT_EQ(AssertLog::entries().first().source, QStringLiteral("ztools/inc/base/sarray"));
    EXPECT_EQ(AssertLog::entries().first().text, kGrenze);
    EXPECT_EQ(a.at(unsigned(-1)), 10) << "a negative index is out of range too";

    sarray<QString, 1> one;
    one.at(0) = QStringLiteral("einzig");
    EXPECT_EQ(one.at(0), QStringLiteral("einzig"));
    EXPECT_EQ(one.at(3), QStringLiteral("einzig"));
    EXPECT_EQ(AssertLog::count(kGrenze), 3);
}

TEST_F(Protokoll, TypedReadsGiveTheEmptyValueForMissingNames)
{
    Leser l;
    EXPECT_EQ(getVarInt(&l, QStringLiteral("x_Zahl")), 7);
    EXPECT_EQ(getVarEuro(&l, QStringLiteral("x_Betrag")), EuroType(2.5, 8));
    EXPECT_EQ(getVarDate(&l, QStringLiteral("x_Datum")), zDate(1, 7, 2015));
    EXPECT_EQ(getVarInt(&l, QStringLiteral("gibtEsNicht")), 0);
    EXPECT_EQ(getVarDouble(&l, QStringLiteral("gibtEsNicht")), 0.0);
    EXPECT_EQ(getVarEuro(&l, QStringLiteral("gibtEsNicht")), EuroType());
    EXPECT_FALSE(getVarDate(&l, QStringLiteral("gibtEsNicht")).isValid());
    EXPECT_EQ(getVarIntIndexed(&l, QStringLiteral("gef493_manuellEingetragen[1]"), QStringLiteral("LB(3)")), 1);
    EXPECT_EQ(getVarIntIndexed(&l, QStringLiteral("gef493_manuellEingetragen[1]_"), QStringLiteral("LB(3)")), 1);
    EXPECT_TRUE(AssertLog::entries().isEmpty()) << "missing variables are not logged";
}

TEST_F(Protokoll, TablesAreBuiltOnceWithArraysByIndex)
{
    Leser l;
    const int n = l.initVars();
    EXPECT_EQ(n, 16);
    EXPECT_EQ(l.initVars(), n);
    l.feld.at(11) = 3.5;
    EXPECT_EQ(getVarDouble(&l, QStringLiteral("x_Feld[11]")), 3.5);
    EXPECT_EQ(l.getVar(QStringLiteral("x_Feld[12]")), nullptr);
}

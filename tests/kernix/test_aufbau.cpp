// The variable table of an object whose base class declares part of it
// through a virtual call: it holds the declarations of the object's own
// class, also when the base's constructor already used its variables.

#include "datenbase.h"
#include "registry.h"
#include "varlist.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A base whose table ends with what its class adds, and whose constructor
/// sets a value the table keeps itself when `frueh` (as a base does that
/// sets its variables up in its constructor).
class AufbauBasis : public SteuerDatenBase {
public:
    explicit AufbauBasis(bool frueh)
    {
        setClassName(QStringLiteral("AufbauTest_"));
        init();
        if (frueh)
            getVar(QStringLiteral("ab_Merker"))->value().SetValue(DatenTyp::ofInt(7));
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("ab_Betrag"), DatenTyp(betrag), 100);
        declare(QStringLiteral("ab_Merker"), DatenTyp::owned(DatenTyp::Int));
        deklariereZusatz();
        return varCount();
    }
    EuroType betrag;

protected:
    virtual void deklariereZusatz() {}
};

class AufbauTest_ : public AufbauBasis {
public:
    explicit AufbauTest_(bool frueh = true) : AufbauBasis(frueh) {}
    AufbauTest_(int, int, int, int) : AufbauBasis(true) {}
    DatenBase* build() override { return new AufbauTest_(4, 7, 1, 1); }
    int grund = 0;

protected:
    void deklariereZusatz() override { declare(QStringLiteral("at_Grund"), DatenTyp(grund), 112); }
};

const rsAddDatenBaseBuildList registrierung(QStringLiteral("AufbauTest_"), &rsDatenBaseBuild<AufbauTest_>);

} // namespace

TEST(Aufbau, AClassGetsItsOwnDeclarationsThoughItsBaseUsedTheTableFirst)
{
    // Built by the host, as every object of a case is: the base's
    // constructor had the table built for the base alone.
    DatenBase* slot = nullptr;
    std::unique_ptr<DatenBase> o(rs_callDatenBaseBuildProc(QStringLiteral("AufbauTest_"), nullptr, &slot));
    ASSERT_NE(o, nullptr);
    Variable* grund = o->getVar(QStringLiteral("at_Grund"));
    ASSERT_NE(grund, nullptr);
    EXPECT_EQ(grund->ControlId(), 112);
    EXPECT_EQ(o->getVarByControlId(112), grund);
    // The value the constructor gave the table itself went over.
    EXPECT_EQ(o->getVar(QStringLiteral("ab_Merker"))->value().toInt(), 7);
    // The members are bound to this object's own fields.
    static_cast<AufbauTest_*>(o.get())->grund = 4;
    EXPECT_EQ(grund->value().toInt(), 4);

    // A second object shares the class's table.
    std::unique_ptr<DatenBase> zweites(rs_callDatenBaseBuildProc(QStringLiteral("AufbauTest_"), nullptr, &slot));
    ASSERT_NE(zweites->getVar(QStringLiteral("at_Grund")), nullptr);
    EXPECT_EQ(zweites->getVars().size(), 3);
}

TEST(Aufbau, AConstructorThatLeavesTheVariablesAloneBuildsNoTable)
{
    // Made without the host: the table is built at its first use, once
    // the object is whole.
    AufbauTest_ o(false);
    EXPECT_FALSE(o.hasVarTable());
    ASSERT_NE(o.getVar(QStringLiteral("at_Grund")), nullptr);
    EXPECT_EQ(o.getVars().size(), 3);
}

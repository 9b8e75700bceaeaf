#pragma once
// A tax case for the form output: the root with its general data and its
// partner list, current while the test runs, the global form information
// reset and the assertion log captured; plus the profit income nodes at
// their root links and the hanging of a sub-form under a holder.

#include "arraydlist.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "steuer.h"
#include "steuerfall.h"

#include <gtest/gtest.h>

/// The profit income node of kind 400, 600 or 500 at its root link.
inline Gef0040_* gewinnKnoten(Steuer& st, int art)
{
    const int i = art == 400 ? 0 : art == 600 ? 1 : 2;
    return dynamic_cast<Gef0040_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[%1](%2)").arg(i).arg(art), true));
}

/// Hangs `kind` under `halter` at the link `link`.
template <class T>
T* haengeAn(DatenBase* halter, DatenBase*& link, T* kind)
{
    link = kind;
    kind->SetDBPtr(&link);
    kind->SetParent(halter, false);
    return kind;
}

class FormFall : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetGlobal()->reset();
        ASSERT_NE(wurzel, nullptr);
        allg = fall.allgemeineDaten();
        liste = fall.partnerliste();
        ASSERT_NE(allg, nullptr);
        ASSERT_NE(liste, nullptr);
    }
    void TearDown() override { GetGlobal()->reset(); }

    /// A new partner with its running number; its name and list-box name "P<n>".
    Gef0004a_* neu(unsigned nummer, bool aktiv = true)
    {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nummer;
        b->gef4a_isAktiv = aktiv;
        b->gef4a_Name = QStringLiteral("P%1").arg(nummer);
        b->gef4a_ListBoxName = b->gef4a_Name;
        return b;
    }

    AssertCapture capture;
    Steuerfall fall;
    Steuer& st = fall.st;
    Gef_*& wurzel = fall.wurzel;
    Gef0001_* allg = nullptr;
    Gef0004_* liste = nullptr;
};

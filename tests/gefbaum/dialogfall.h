#pragma once
// What the dialog tests share: the widget application the dialogs need and
// a tax case with its root and general data, to which a test adds the
// partner list, partners, the shares per share period or a tax office.

#include "arraydlist.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "steuer.h"
#include "steuerfall.h"
#include "widgetapp.h"

/// One tax case with its root and general data; it is the current case
/// while it lives.
struct DialogFall : Steuerfall {
    DialogFall() : allg(allgemeineDaten()) {}

    Gef0060_* anteile() { return dynamic_cast<Gef0060_*>(wurzel->GetDB(QStringLiteral("Gef0060_"), true)); }
    DatenBase* finanzamt(int land)
    {
        DatenBase* fa = st.GetDB(QStringLiteral("Gef_[M]\\Ad0031_"), true);
        if (Variable* v = fa ? fa->getVar(QStringLiteral("ad31_Bundesland")) : nullptr)
            v->value().SetValue(DatenTyp::ofInt(land));
        return fa;
    }

    Gef0001_* allg = nullptr;
};

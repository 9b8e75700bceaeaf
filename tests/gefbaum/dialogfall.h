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
#include "widgetapp.h"

/// One tax case with its root and general data; it is the current case
/// while it lives.
struct DialogFall {
    DialogFall() : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        allg = wurzel ? dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true)) : nullptr;
    }
    ~DialogFall() { Steuer::setCurrent(vorher); }

    Gef0004_* partnerliste()
    {
        auto* l = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        if (l && !l->Gef0004a_Arr)
            l->Creat();
        return l;
    }
    Gef0004a_* neuerBeteiligter(const rsPeriod& anwesend)
    {
        auto* b = dynamic_cast<Gef0004a_*>(partnerliste()->Gef0004a_Arr->appendNew());
        b->gef4a_isAktiv = true;
        b->AnwesenheitsZeitraum = anwesend;
        return b;
    }
    Gef0060_* anteile() { return dynamic_cast<Gef0060_*>(wurzel->GetDB(QStringLiteral("Gef0060_"), true)); }
    DatenBase* finanzamt(int land)
    {
        DatenBase* fa = st.GetDB(QStringLiteral("Gef_[M]\\Ad0031_"), true);
        if (Variable* v = fa ? fa->getVar(QStringLiteral("ad31_Bundesland")) : nullptr)
            v->value().SetValue(DatenTyp::ofInt(land));
        return fa;
    }

    Steuer* vorher;
    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0001_* allg = nullptr;
};

#pragma once
// The tax case every test of the declaration starts from: a case with the
// declaration's root, the current case while it lives (the one before is
// current again afterwards). The general data and the partner list are made
// when a test first asks for them.

#include "arraydlist.h"
#include "datum.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "steuer.h"

class Steuerfall {
public:
    Steuerfall() : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    }
    ~Steuerfall() { Steuer::setCurrent(vorher); }
    Steuerfall(const Steuerfall&) = delete;
    Steuerfall& operator=(const Steuerfall&) = delete;

    Gef0001_* allgemeineDaten()
    {
        return wurzel ? dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true)) : nullptr;
    }
    /// The partner list with its partner array.
    Gef0004_* partnerliste()
    {
        auto* l = wurzel ? dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true)) : nullptr;
        if (l && !l->Gef0004a_Arr)
            l->Creat();
        return l;
    }
    /// A new active partner present for `anwesend`.
    Gef0004a_* neuerBeteiligter(const rsPeriod& anwesend)
    {
        auto* b = dynamic_cast<Gef0004a_*>(partnerliste()->Gef0004a_Arr->appendNew());
        b->gef4a_isAktiv = true;
        b->AnwesenheitsZeitraum = anwesend;
        return b;
    }

    Steuer* vorher;
    Steuer st;
    Gef_* wurzel = nullptr;
};

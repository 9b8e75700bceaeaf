#pragma once
// Gef0048_: the figures of a profit income kind for the taxation of retained
// profits (§ 34a EStG). A plain record of entered amounts; it owns the
// per-partner subsequent-taxation table Gef0029_, gives it its Variante and
// notes whether that table holds any value.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"

class Gef0048_U : public SteuerDatenBase {
public:
    ~Gef0048_U() override = default;
    DatenBase* Gef0029_Ptr = nullptr;
};

class Gef0048_ : public Gef0048_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15094;

    Gef0048_(int, int, int, int);
    ~Gef0048_() override;
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    /// The table's Variante: the kind × 10 + 1.
    void Set_U() override;
    /// 1 in gef48_BeguenstigungMitunternehmer when the table holds a value.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0048_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0048_>& mitglieder();

    EuroType gef48_Gewinn;
    EuroType gef48_GewinnVeraeusserung;
    EuroType gef48_Leistungsverguetung;
    int gef48_GrundNachversteuerung = 0;
    EuroType gef48_Entnahme;
    int gef48_BeguenstigungMitunternehmer = 0;
    int vari = 0;
};

#pragma once
// Gef0080_: the node of the declaration's foreign part. It holds the
// foreign income sources, the additions under the foreign-tax law, the
// foreign states with their further findings and the family foundation,
// and publishes their amounts as income items of the foreign-income codes
// for the root to distribute. Gef0089_: the family foundation.

#include "einkbase.h"
#include "euro.h"
#include "gefausland.h"

#include <QVector>

class Gef0037_;

class Gef0080_U : public CEinkunftBasis {
public:
    using CEinkunftBasis::CEinkunftBasis;

    DatenBase* Gef0035_Ptr = nullptr;
    DatenBase* Gef0036_Ptr = nullptr;
    DatenBase* Gef0086_Ptr = nullptr;
    DatenBase* Gef0089_Ptr = nullptr;
};

class Gef0080_ : public Gef0080_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15115;

    Gef0080_(int, int, int, int);
    ~Gef0080_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int) override { return 0; }
    bool IstGleich(DatenBase*) override { return true; }
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0080_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// Moves the further findings of older data to the state list. Always 0.
    int UpdateAfterLoading(unsigned long version) override;
    /// The items of the four children, groups A to E and the total.
    void updateEinkuenfte() override;
    /// Each amount of a source with the table that splits it.
    void tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen) override;
    int initVars() override;
    /// The pages of the sources (FEAUS 1) and of the additions (FEAUS 2),
    /// or their FGAUS pages in the EST1D mode, then the pages of the states
    /// and of the family foundation. Always 0.
    int Formular(FormularType& form) override;

    /// The code of each further-finding row 0 to 6 (0 for a row that is not
    /// counted): Einkunftscode::Ausland_FeststellungBasis + 10000 × the number of counted rows before it.
    /// The node publishes a row under it and the pages print it under it.
    static QVector<unsigned> feststellungsKennziffern(const Gef0037_& f);

    /// The items as last published, kept with the node so that they are
    /// stored and readable by name ("gef80_Einkuenfte").
    CEinkunftDynList gef80_Einkuenfte;
};

/// The family foundation under section 15 of the foreign-tax law.
class Gef0089_ : public GefAuslandEintrag {
public:
    static constexpr unsigned short FORMULARNUMMER = 15126;

    Gef0089_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0089_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The tax offices for the tax office, nothing for any other field.
    rsWhisperList getWhisperList(const QString& varName) override;
    int initVars() override;
    /// The foundation's section of the FEAUS 2 pages, or its FGAUS page in
    /// the EST1D mode. Always 0.
    int Formular(FormularType& form) override;

    QString gef89_Bezeichnung;
    QString gef89_Staat;
    QString gef89_Finanzamt;
    QString gef89_Steuernummer;
    EuroType gef89_Einkuenfte;
    EuroType gef89_anzSteuern;
    EuroType gef89_anzSteuernAbs3;
};

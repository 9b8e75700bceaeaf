#pragma once
// GefGe01_ and GefFb01_: the current-profit sub-forms of trade (400) and
// self-employment (500). Each holds the type of business as text and the
// current profit (negative for a loss) of the partnership; the kind node
// takes the profit over in its Get_U. The two classes differ only in data
// (form number, class name, variable names, one attribute), kept in one
// record per class.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"

/// What tells the two current-profit sub-forms apart.
struct GefLfdGewinnArt {
    unsigned short formularnummer;
    const char* klassenname;
    /// Variable of the type of business (control 100).
    const char* textVariable;
    /// Variable of the current profit (control 101).
    const char* gewinnVariable;
    /// Zusatzattribute of the profit variable.
    qint64 gewinnZusatz;
};

/// The shared part of the two current-profit sub-forms.
class GefLfdGewinnBasis : public SteuerDatenBase {
public:
    ~GefLfdGewinnBasis() override;

    unsigned short ID() const override { return m_art.formularnummer; }
    int Clear(int mode) override;
    /// Equal when the texts and the profits are equal.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    GefLfdGewinnBasis& operator=(const GefLfdGewinnBasis& other);

    /// The members with their roles in Clear, IstGleich and copy (both
    /// kinds share it).
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefLfdGewinnBasis>& mitglieder();

    const GefLfdGewinnArt& art() const { return m_art; }

    /// Type of business (free text).
    QString gewerbeArt;
    /// Current profit; negative for a loss.
    EuroType lfdGewinn;

protected:
    explicit GefLfdGewinnBasis(const GefLfdGewinnArt& art);

private:
    const GefLfdGewinnArt& m_art;
};

/// Current profit of the trade kind (form 15225).
class GefGe01_ : public GefLfdGewinnBasis {
public:
    static const GefLfdGewinnArt ART;
    GefGe01_(int, int, int, int);
    DatenBase* build() override { return new GefGe01_(4, 7, 1, 1); }
};

/// Current profit of the self-employment kind (form 15230).
class GefFb01_ : public GefLfdGewinnBasis {
public:
    static const GefLfdGewinnArt ART;
    GefFb01_(int, int, int, int);
    DatenBase* build() override { return new GefFb01_(4, 7, 1, 1); }
};

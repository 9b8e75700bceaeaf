#pragma once
// GefKv07_: the foreign withholding taxes by country of a capital-income
// source's creditable-taxes category: one row per state with the state, a
// text and the amount; the sum of the amounts is the category's ZIV amount.
// After every load the states take the names the host's list of states
// knows them by today.

#include "datenbase.h"
#include "tabliste.h"

class GefKv07_ : public SteuerDatenBase {
public:
    static constexpr unsigned short FORMULARNUMMER = 15310;

    GefKv07_(int, int, int, int);
    ~GefKv07_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The host's Clear(0), then a table of one empty row.
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new GefKv07_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// Renames outdated states, whatever the data version; recomputes the
    /// sums.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// Column 0 the state, 1 a text, 2 the amount.
    TabListeSum gefkv7_TableData;
};

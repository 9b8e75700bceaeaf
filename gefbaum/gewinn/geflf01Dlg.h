#pragma once
// The dialog of the agriculture and forestry details: the host's layout
// shows and edits the object; the dialog has no checks of its own.

#include "gefdlgzeiger.h"
#include "geflf01.h"

class GefLf01 : public GefDatenZeigerDialog<GefLf01_> {
public:
    GefLf01(QWidget* parent, const zResId& res) : GefDatenZeigerDialog(parent, res)
    {
        // The kind of the application: one button each for 119 and 120 (the
        // default alone would offer only the first).
        addRadioGroup(119, {119, 120});
    }
    int postEdit(int id) override
    {
        zWinDialog::postEdit(id);
        return 1;
    }
};

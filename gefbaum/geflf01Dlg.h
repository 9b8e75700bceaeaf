#pragma once
// The dialog of the agriculture and forestry details: the host's layout
// shows and edits the object; the dialog has no checks of its own.

#include "gefdlgzeiger.h"
#include "geflf01.h"

class GefLf01 : public GefDatenZeigerDialog<GefLf01_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
    int postEdit(int id) override
    {
        zWinDialog::postEdit(id);
        return 1;
    }
};

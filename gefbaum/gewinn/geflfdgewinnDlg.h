#pragma once
// The dialogs of the current-profit sub-forms of trade and self-employment:
// the host's layout shows the two controls; the dialogs keep the typed
// pointer only.

#include "gefdlgzeiger.h"
#include "geflfdgewinn.h"

class GefGe01 : public GefDatenZeigerDialog<GefGe01_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class GefFb01 : public GefDatenZeigerDialog<GefFb01_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

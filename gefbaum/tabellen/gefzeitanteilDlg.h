#pragma once
// The dialogs of the time-share tables are table dialogs (geftabelleDlg.h).
#include "geftabelleDlg.h"

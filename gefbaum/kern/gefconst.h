#pragma once
// Constant texts of the declaration: the messages of the date and period
// checks, indexed by the check's result code (0 is the empty text, no
// error), and the separator used to join texts.

#include "sarray.h"

#include <QString>

/// Entry and exit date checks, as the entry and exit dialog shows them;
/// code 8 is the dialog's own limit of 12 share changes.
extern const sarray<QString, 9>& DatumsFehlertexte();
/// The same checks as the shares-per-period dialog words them.
extern const sarray<QString, 8>& DatumsFehlertexteAnteile();
/// Checks of a share period and of its percentages.
extern const sarray<QString, 6>& ZeitraumFehlertexte();
/// Separator for joining texts.
extern const QString& GefTrenner();

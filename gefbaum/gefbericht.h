#pragma once
// The figures of the last recalculation for the host program.

#include "registry.h"

#include <QByteArray>

class Gef_;

/// The partners and income items of the declaration as one JSON document.
QByteArray gefErgebnisbericht(Gef_& w);
/// The published function: fills an ErgebnisberichtParameter; 0 without a
/// root or a target.
quintptr rs_gef_Ergebnisbericht(quintptr record);

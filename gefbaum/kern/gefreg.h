#pragma once
// The published function "rs_gef4a_Get_Einkunft3" and its parameter record:
// another module asks for a partner's amount of an income code.

#include "euro.h"

#include <QtGlobal>

class Gef0004a_;

struct GetEinkunft3Parameter {
    Gef0004a_* partner;
    quint32 code;
    EuroType* amount;
};

/// 1 when the partner holds an amount for the code (copied to the record's
/// amount), else 0 (the amount is set to zero); 0 for a null partner, record
/// or amount pointer.
quintptr rs_gef4a_Get_Einkunft3(quintptr record);

/// The partner record's look-up of an amount by income code; installed by
/// the partner record's unit.
using GefEinkunft3Suche = int (*)(Gef0004a_* partner, quint32 code, EuroType& amount);
void setGefEinkunft3Suche(GefEinkunft3Suche fn);

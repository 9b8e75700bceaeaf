#pragma once
// The time-share tables are share-sum tables (gefsummen.h).
#include "gefsummen.h"

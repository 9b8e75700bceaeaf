#pragma once
// The host's plain list of texts, as handed to choice lists and filled by the
// lookups (tax offices of a state, names of the foreign states).

#include "facetta_export.h"

#include <QStringList>

class FACETTA_EXPORT rsStringList : public QStringList {
public:
    rsStringList() = default;
    rsStringList(const QStringList& l) : QStringList(l) {}
};

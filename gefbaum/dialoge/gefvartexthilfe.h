#pragma once
// What the files of the declaration's texts share.

#include "vartexte.h"

/// The label of a field whose value is worked out, with what it is worked
/// out from (told when an entry into it is refused or put back).
inline VariablenText gefBerechnet(const char* variable, const char* label, const char* ausWas)
{
    VariablenText t{QString::fromLatin1(variable), QString::fromUtf8(label), {}};
    t.ablehnungsHinweis = QString::fromUtf8(ausWas);
    return t;
}

/// The texts of one group of fields: each gets the group's title.
inline QList<VariablenText> gefGruppe(const char* titel, QList<VariablenText> texte)
{
    for (VariablenText& t : texte)
        t.gruppe = QString::fromUtf8(titel);
    return texte;
}

/// The values a field takes (see Wertebereich), registered beside its
/// label: "0" to "100" for a percentage, "01.01.1900" to "31.12.2015" for a
/// date of the past.
inline VariablenText gefBereich(const char* variable, const char* von, const char* bis)
{
    VariablenText t{QString::fromLatin1(variable), QString(), {}};
    t.bereich = {QString::fromLatin1(von), QString::fromLatin1(bis)};
    return t;
}

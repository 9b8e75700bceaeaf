// The values the declaration's fields take where their kind alone allows
// more: percentages, dates of the past, the numbers of a provision, and the
// table columns that take the entries of their list only. They stand beside
// the labels (the registration adds them to the texts of each class), and
// the dialogs and the command line refuse a value outside them, naming
// them.

#include "gefvartexthilfe.h"
#include "vartexte.h"

namespace {

/// The first day a date of birth or of a contract may be, and the last: the
/// end of the tax year.
constexpr const char* kFruehestens = "01.01.1900";
constexpr const char* kSteuerjahresende = "31.12.2015";

struct Bereich {
    const char* klasse;
    const char* variable;
    const char* von;
    const char* bis;
};

const Bereich kBereiche[] = {
    // Persons: born before the end of the tax year.
    {"Gef0001_", "gef1_PrivatGeburtsdatum", kFruehestens, kSteuerjahresende},
    {"Gef0004a_", "gef4a_Geburtsdatum", kFruehestens, kSteuerjahresende},
    // A pension: its taxable share in percent, its contract concluded by
    // the end of the tax year.
    {"GefSa04a_", "gefsa4a_Ertragsanteil", "0", "100"},
    {"GefSa04a_", "gefsa4a_Vertragsdatum", kFruehestens, kSteuerjahresende},
    // The lapse of a loss under § 15a and § 15b in percent.
    {"Gef0127a_", "gef127a_WegfallProzent", "0", "100"},
    {"Gef0127a_", "gef127a_WegfallProzentP15b", "0", "100"},
    // § 2a (1) sentence 1 EStG has the numbers 1 to 7.
    {"Gef0093b_", "gef93b_AbsNr1", "1", "7"},
    {"Gef0093b_", "gef93b_AbsNr2", "1", "7"},
    {"Gef0093b_", "gef93b_AbsNr3", "1", "7"},
};

bool registriere()
{
    for (const Bereich& b : kBereiche)
        VariablenTexte(QString::fromLatin1(b.klasse), {gefBereich(b.variable, b.von, b.bis)});
    // The withholding taxes by state: the state column takes the host's
    // states only.
    VariablenText staaten{QStringLiteral("gefkv7_TableData"), QString(), {}};
    staaten.nurAuswahl = true;
    VariablenTexte(QStringLiteral("GefKv07_"), {staaten});
    return true;
}

const bool g_registriert = registriere();

} // namespace

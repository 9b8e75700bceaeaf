// The texts of the dialog of the distribution by hand of one income item.

#include "vartexte.h"

namespace {

VariablenText text(const char* variable, const char* label)
{
    // Labels are decoded as UTF-8 because they may hold umlauts, as in "Schlüssel"; the names are
    // plain ASCII, which Latin-1 covers.
    return {QString::fromLatin1(variable), QString::fromUtf8(label), {}};
}

// Each name must match its variable or control exactly, since labels are looked up by class and
// name; "ListBox1" is the name the dialog gives its partner list.
const VariablenTexte g_texte(QStringLiteral("Gef0090_"),
                             {
                                 text("gef90_Einkunfts_ID", "Einkunft"),
                                 text("gef90_einkunft", "Betrag der Einkunft"),
                                 text("gef90_anteil", "Anteil des Beteiligten nach dem Schlüssel"),
                                 text("_gef90_anteil_geaendert", "Anteil manuell festlegen"),
                                 text("gef90_abweichend", "Manueller Anteil"),
                                 text("gef90_noch_zu_verteilen", "Noch zu verteilen"),
                                 text("ListBox1", "Beteiligte"),
                             });

} // namespace

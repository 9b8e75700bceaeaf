// The texts of the dialogs of the rental income: the rental form, its parts
// and the owner-occupied home.

#include "vartexte.h"

namespace {

// The label is read as UTF-8 because it holds umlauts and the § sign: "ü" is two bytes there and
// would turn into two wrong characters if read as Latin-1. The variable names are plain ASCII, for
// which Latin-1 is enough. The third field of the result stays empty.
VariablenText text(const char* variable, const char* label)
{
    return {QString::fromLatin1(variable), QString::fromUtf8(label), {}};
}

// The entries are tied to the members of `Gef0019_` by their spelling alone. The compiler does not
// check them, so renaming a member means changing its string here too. An array link needs one
// entry per slot with the index in the name, as `Gef0022_Ptr[0]` to `[3]` show for its four slots.
// Not every member has a text; `gef19_zwisum_einkuenfte`, for one, has none. The labels beginning
// with "davon" name portions of the surplus, so they make sense only together with its label.
const VariablenTexte g_gef0019(
    QStringLiteral("Gef0019_"),
    {
        text("Gef0020_Ptr", "Einkünfte aus Vermietung und Verpachtung (Einzelaufstellung)"),
        text("Gef0190_Ptr", "Abweichend vom Schlüssel zu verteilender Überschuss je Beteiligten"),
        text("Gef0123_Ptr", "Ergebnisse aus Ergänzungsbilanzen je Beteiligten"),
        text("Gef0124_Ptr", "Sondereinnahmen je Beteiligten"),
        text("Gef0125_Ptr", "Sonderwerbungskosten je Beteiligten"),
        text("Gef0047_Ptr", "Weitere Feststellungen"),
        text("Gef0117_Ptr", "Angaben zum Kapitalkonto je Beteiligten"),
        text("Gef0127_Ptr", "Angaben zu § 15a und § 15b EStG je Beteiligten"),
        text("gef19_einkuenfte", "Einkünfte aus vermieteten Grundstücken und Häusern"),
        text("gef19_ueberschuss", "Zu verteilender Überschuss"),
        text("gef19_schluesselwert", "davon nach dem Schlüssel zu verteilen"),
        text("gef19_man_verteilen", "Ein Teil des Überschusses ist abweichend vom Schlüssel zu verteilen"),
        text("gef19_einkuenfte_abweichend", "davon abweichend vom Schlüssel zu verteilen"),
        text("gef19_gewinn_ergaenzungsbilanz", "Ergebnisse aus Ergänzungsbilanzen"),
        text("gef19_sondereinnahmen", "Sondereinnahmen"),
        text("gef19_sonderwerbungskosten", "Sonderwerbungskosten"),
        text("gef19_lfd_einkuenfte", "Laufende Einkünfte"),
        text("gef19_hat_P15a", "Angaben zu § 15a EStG"),
        // The tables the form lays itself, shown in the navigation.
        text("Gef0022_Ptr[0]", "Vergütungen je Beteiligten (Tabelle 1)"),
        text("Gef0022_Ptr[1]", "Gewinne und Verluste je Beteiligten (Tabelle 2)"),
        text("Gef0022_Ptr[2]", "Beträge je Beteiligten (Tabelle 3)"),
        text("Gef0022_Ptr[3]", "Gewinne und Verluste je Beteiligten (Tabelle 4)"),
        text("Gef0027_Ptr", "Verluste nach § 15a EStG"),
        text("Gef0090_Ptr", "Abweichende Verteilung einer Einkunft"),
    });

// These eleven names, four links and seven amounts, are the strings that `Gef0020_::initVars`
// declares, and the two lists have to be changed together. A link and an amount may carry the same
// label, as `Kv0055_Ptr` and `gef20_einkuenfte_anteil` do, while the single link `Vv0070_Ptr`
// stands for two amounts with a label each.
const VariablenTexte g_gef0020(
    QStringLiteral("Gef0020_"),
    {
        text("Vv0001_Ptr", "Bebaute Grundstücke"),
        text("Gef0015_Ptr", "Selbst genutzte Wohnung"),
        text("Kv0055_Ptr", "Anteile an Einkünften aus Beteiligungen"),
        text("Vv0070_Ptr", "Unbebaute Grundstücke und Untervermietung"),
        text("gef20_einkuenfte_bebaut", "Einkünfte aus bebauten Grundstücken"),
        text("gef20_einkuenfte_selbst", "Einkünfte aus der selbst genutzten Wohnung"),
        text("gef20_einkuenfte_anteil", "Anteile an Einkünften aus Beteiligungen"),
        text("gef20_einkuenfte_unbebaut", "Einkünfte aus unbebauten Grundstücken"),
        text("gef20_einkuenfte_untervermietung", "Einkünfte aus Untervermietung"),
        text("gef20_Insgesamt", "Summe"),
        text("gef20_einkuenfte_p34", "Einkünfte nach § 34 Abs. 2 EStG (z.B. Entschädigungen)"),
    });

// Both amounts are read by `Gef0020_`, but by different ways: `gef15_einkuenfte_VVSW` is fetched
// in `Get_U` and enters the total, whereas `gef15_P10f` is handed out by `abzugP10f` and stays
// outside it. The link's label repeats the one `Gef0015_Ptr` has in the list above.
const VariablenTexte g_gef0015(QStringLiteral("Gef0015_"),
                               {
                                   text("Fw0001_Ptr", "Selbst genutzte Wohnung"),
                                   text("gef15_einkuenfte_VVSW", "Einkünfte aus Vermietung und Verpachtung"),
                                   text("gef15_P10f", "Abzugsbetrag nach § 10f EStG"),
                               });

// The host's owner-occupied home and the object that holds its figures.
const VariablenTexte g_fw0001(QStringLiteral("Fw0001_"),
                              {text("SelbstgenutztesHausPtr", "Angaben zum selbst genutzten Haus")});

} // namespace

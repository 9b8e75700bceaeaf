#pragma once
// What the sub-forms of a profit income kind share: handing a child its
// Variante, asking the parent for one's own, the split of two amounts by a
// time share, and the holder of per-partner distribution tables that lays
// the rows of its tables itself (the trade-tax, sale-gains and findings
// forms).

#include "datenbase.h"
#include "euro.h"
#include "sarray.h"

#include <QStringList>

/// Writes a child's Variante into its variable "vari" (when it has one) and
/// into the host Variante. Nothing without a child.
void gefSetzeVariante(DatenBase* kind, int variante);
/// Writes only the child's variable "vari": for children whose link carries
/// an Instanznummer, which stays their host Variante.
void gefSetzeVari(DatenBase* kind, int variante);
/// While `vari` is 0, the parent is set up and hands the Varianten out.
void gefLassNummerieren(DatenBase* objekt, int vari);

/// Splits `betrag1` by `prozent` percent into `teil1` and `betrag2` by the
/// rest into `teil2`. Below 0.01 % the first part is 0 and the second
/// amount counts whole, above 99.99 % the reverse, unrounded; in between
/// each percentage is cut to 8 places and each part rounded to cents:
/// `rundung` 0 down, 1 up, any other value commercially. Always 1.
int gefProzentAnteil(const EuroType& betrag1, EuroType& teil1, const EuroType& betrag2, EuroType& teil2,
                     double prozent, int rundung);

/// What tells the three table holders apart.
struct GefHalterArt {
    /// The table class and its link stem ("Gef0290_", "Gef0290").
    const char* tabellenKlasse;
    const char* tabellenName;
    /// The stem of the partners' copies ("gef290").
    const char* praefix;
    /// Source of the assertions ("gefbaum/gef0043") and the text after
    /// "tvari!=0" ("Gef0043_::createEntrys").
    const char* quelle;
    const char* bauerText;
    /// The request code of slot 0 and the number of slots with an amount.
    int ersterCode;
    int anzahl;
    /// Codes from here on are outside the holder's range.
    int grenze;
};

/// A form that holds ten links to distribution tables of one class, the
/// first of them each distributing one of its amounts, and lays their rows.
class GefTabellenHalter : public SteuerDatenBase {
public:
    ~GefTabellenHalter() override;

    /// The rows of the table asked for by `was`, kept in step with the
    /// partners through the table sync (`arg` its sign). Always 0.
    int createEntrys(int const& was, int const& arg);
    /// The six column names of table index `n`.
    QStringList getSpaltenNamen(int const& n) const;
    const GefHalterArt& halterArt() const { return m_art; }
    /// The kind (400, 500, 600) of the Variante, 0 without one.
    int art() const { return vari > 1000 ? vari / 100 * 10 : 0; }

    sarray<DatenBase*, 10> tabellen;
    int vari = 0;

protected:
    explicit GefTabellenHalter(const GefHalterArt& art);
    /// Each table its Variante: slot k of the amounts kind + k + 1, a spare
    /// slot kind + number of amounts + 1.
    void nummeriereTabellen();
    /// The amounts carried by a table follow the table's amount.
    void holeTabellenbetraege();
    /// The tables of the amounts emptied and their rows laid anew.
    void setzeTabellenZurueck();
    /// Declares the table link of slot k with its control (the slots with
    /// an amount carry their number as Instanznummer).
    void deklariereTabelle(int k, quint16 controlId);
    /// The amount that slot k's table carries.
    virtual EuroType& tabellenbetrag(int k) = 0;

private:
    const GefHalterArt& m_art;
};

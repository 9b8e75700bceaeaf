#pragma once
// Gef0090_: the distribution by hand of one income item among the partners.
// The user picks the item, gives chosen partners an amount of their own,
// and the rest of the item goes to the other partners by their computed
// shares. The amounts live in the partners' income lists: amounts by hand
// in the first, shares of the rest in the second, shares of the whole item
// in the third.
//
// Free distribution (vari 0): the item is chosen in the dialog's income
// tree. Fixed distribution: vari is an area (100, 400, 500, 600) plus a
// distribution key, and the item is the key's income code.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"

#include <QString>

class Einkunft;
class Gef_;
class Gef0004a_;

class Gef0090_ : public SteuerDatenBase {
public:
    /// Form number, also the resource id of the dialog.
    static constexpr unsigned short FORMULARNUMMER = 15130;
    /// The bit of the free distribution in the root's istAbweichendeAufteilung.
    static constexpr int BIT_FREI = 1;

    Gef0090_(int, int, int, int);
    ~Gef0090_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// Distributes the item among the partners; always 0.
    int Rechnung(int = 0) override;
    /// Whether the first partner holds nothing of this distribution (the
    /// other object is not looked at).
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0090_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    Gef0090_& operator=(const Gef0090_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0090_>& mitglieder();

    /// False when every partner has an amount by hand and they do not add
    /// up to the item (something is left to distribute).
    bool pruefeManuelleVerteilung() const;
    /// The partners drop this distribution's amounts by hand and their
    /// shares of the rest: a fixed distribution those of its key's code,
    /// the free one those of the item chosen.
    void entferneHandbetraege();
    /// Before the distribution goes by an edit: its amounts leave the
    /// partners' lists, and the item goes by the key again.
    void nimmWerteZurueck() override { entferneHandbetraege(); }

    /// The bit of the root's istAbweichendeAufteilung that a distribution
    /// with this vari marks: 2 rental, 16 trade, 32 self-employment, 64
    /// agriculture and forestry, 1 any other area (the free distribution).
    static int abweichungsBit(int vari);
    int abweichungsBit() const { return abweichungsBit(vari); }
    /// The income code the fixed distribution's key stands for; 0 for the
    /// free distribution.
    unsigned festerCode() const;
    /// An item of the distribution in a partner's list: the code and the
    /// amount, without text or flag.
    static Einkunft posten(unsigned code, const EuroType& betrag = EuroType());
    /// The partner in a slot of the root's partner array, or null.
    Gef0004a_* beteiligterAn(int slot) const;
    /// The number of slots of the root's partner array (0 without one).
    int anzahlSlots() const;

    // ===== values, in the order of the members ============================
    int gef90_Einkunfts_ID = 0;
    double gef90_berechneter_anteil = 0.0;
    bool _gef90_anteil_geaendert = false;
    EuroType gef90_einkunft;
    EuroType gef90_anteil;
    EuroType gef90_abweichend;
    EuroType gef90_noch_zu_verteilen;
    EuroType gef90_Summe;
    QString gef90_einkunftTCB;
    QString gef90_Beteiligter;
    QString static1Text;
    int vari = 0;
    int gef90_nichtAenderbarerAnteil = 0;
    int allesManuell = 0;
};

/// The bits that the distributions by hand of the declaration mark, ORed:
/// of the root's own, of the rental form's, of each profit form's and of
/// the partial-income forms under a profit form and under its sale gains.
/// A bit stays set while a distribution that marks it exists, so that the
/// amounts entered by hand survive the next recalculation.
int abweichungsBitsDerEinzelverteilungen(Gef_* wurzel);

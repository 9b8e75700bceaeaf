#pragma once
// The frame of the per-partner tables. A per-partner table hangs under an
// income form, holds one row per partner and splits one or more amounts of
// its owner among the partners. It never lays its rows itself: it asks the
// form that owns its kind of table (its row builder) with its request code
// and a sign, and the builder brings the rows in step with the partner list
// and hands the row values to the partner records. Every table class is a
// record of data (GefTabellenArt and its family's record); the frame holds
// the variant and its decoding, the request for rows, the reset, the
// behaviour after opening and loading and the navigation-tree hook.

#include "datenbase.h"
#include "euro.h"
#include "umnummerung.h"

#include <QStringList>

class TabListeSum;

/// How a table reads its variant into kind (m_ID) and slot (m_Index).
enum class GefDekodierung {
    Hundert,     ///< kind (v / 100) × 100, slot v mod 100
    Zehn,        ///< kind v / 10, slot v mod 10 − 1
    HundertZehn, ///< kind v / 100, slot (v / 10) mod 10 − 1
};

/// How a table's title type follows from its variant.
enum class GefTitelRegel {
    Einer,   ///< the last digit when 1 to 5; the rental tables exchange 2 and 4
    Bereich, ///< the index 0 to 10 while the variant lies in the table's area
};

/// Whom a table asks for its rows, and with which code.
struct GefZeilenAnfrage {
    /// The class the direct parent must be.
    const char* eltern;
    /// 0: the parent lays the rows; else the ancestor with this form number.
    unsigned short bauerFormular;
    /// The builder's own Set_U runs before it is asked.
    bool bauerSetU;
    /// The request code; with `maxIndex` the code of index 1, index k asking
    /// with code + k − 1.
    int code;
    /// 0: one code whatever the index; else the highest index with rows.
    int maxIndex;
    /// The parent of the same table under the rental form (kind 100), which
    /// it asks with the same code; null where the table has no rental place.
    const char* mietEltern;
};

/// What every table class states of itself.
struct GefTabellenArt {
    unsigned short formularnummer;
    const char* klassenname;
    GefDekodierung dekodierung;
    GefTitelRegel titel;
    /// The area of the area rule (200, 1000, 1100, 1200).
    int bereich;
    GefZeilenAnfrage anfrage;
    /// Logged when the variable table finds no table variable.
    const char* fehlendeTabelle;
    /// The table's except-columns mask set after clearing; 0 sets none.
    int exceptCols;
    /// The values IstGleich compares, by variable name (null ends the list).
    const char* vergleich[5];
    /// IstGleich compares the rows as well.
    bool zeilenVergleichen;
    // ---- the table dialog
    /// Delete-all recomputes the table after the reset.
    bool nachResetRechnen;
    /// Accept with nothing to distribute resets the table first.
    bool leerZuruecksetzen;
    /// The dialog enables a partner's amount cells by his share periods.
    bool zeitanteilZellen;
};

/// A row builder: the form (or ancestor) that lays a table's rows for the
/// request code `was`, handing `arg` to the table sync as its sign.
using GefZeilenBauer = int (*)(DatenBase* bauer, int const& was, int const& arg);

/// The row builders by the class name of the form that lays the rows.
namespace GefZeilenBauerListe {
void melde(const QString& klasse, GefZeilenBauer bauer);
/// The builder of the class, or null.
GefZeilenBauer finde(const QString& klasse);
} // namespace GefZeilenBauerListe

/// The shared part of every per-partner table.
class GefTabellenRahmen : public SteuerDatenBase, public NachLaufenderNummer {
public:
    ~GefTabellenRahmen() override;

    unsigned short ID() const override { return m_rahmen.formularnummer; }
    /// The variables reset, every row removed; the variant goes too.
    int Clear(int mode) override;
    /// The variant tested, the title type, then the family's computation.
    /// Always 0.
    int Rechnung(int = 0) override;
    /// The rows brought in step (the partners keep their values).
    int initAfterOpen() override;
    /// Equal when the values the record names are equal.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    /// A table without a variant has its parent hand it out first.
    int initForNaviTree() override;
    /// The rows brought in step and handed to the partners. Always 1.
    int UpdateAfterLoading(unsigned long version) override;
    /// A renumbered partner's row carries his new number; a row left under
    /// it by a partner removed goes.
    void folgeNeuenNummern(const Umnummerung& wechsel) override;
    /// The rows handed to the partners again.
    void nachNeuenNummern() override { requestTableEntrys(1); }
    /// The parent forms' output reads the partners' values: nothing here.
    int Formular(FormularType&) override { return 1; }
    /// A table is labelled in the words of its owner's kind.
    QString textArt() const override { return parentObject() ? parentObject()->textArt() : QString(); }
    /// Before the table goes by an edit: it empties itself, and the
    /// partners drop the values of its rows.
    void nimmWerteZurueck() override { resetTabelle(); }

    const GefTabellenArt& rahmenArt() const { return m_rahmen; }

    /// Decodes `v` (when > 0) or the stored variant into kind and slot. 0
    /// without a variant (kind and slot stay), else 1.
    int calcIDundIndex(int v);
    /// The title type, 0 when there is none.
    int getTitelTyp();
    /// Asks the row builder for the rows; `arg` > 0 hands the partners the
    /// row values, < 0 takes them away from the partners met anew, 0 only
    /// brings the rows in step. A parent of another class, or no builder,
    /// leaves everything as it is. Always 0.
    int requestTableEntrys(int const& arg);
    /// Empties the table (the variant stays) and has the rows laid anew, the
    /// partners dropping the values.
    void resetTabelle(int unused = 0);
    /// Every per-partner table under `wurzel`: its rows brought in step with
    /// the partners and their current shares, computed with them, and
    /// handed to the partners, so that each partner's copy is what its
    /// table computes now, whatever edit changed the shares or the partners.
    static void gleicheAlleAb(DatenBase* wurzel);
    /// The names of the column variables in the order the builder takes
    /// them.
    virtual QStringList getSpaltenNamen() const = 0;
    /// The partner rows.
    virtual TabListeSum& tabelle() = 0;
    /// The column variable of column `c` (without a table index).
    virtual QString spaltenVariable(int c) const = 0;
    /// Whether the user enters column `c`; the others are the row
    /// builder's and the computation's.
    virtual bool spalteEingegeben(int c) const = 0;
    /// Whether the table has an amount of its own to distribute and it is 0;
    /// the dialog's accept of some tables resets the table then.
    virtual bool nichtsZuVerteilen() const { return false; }

    int vari = 0;
    int titeltyp = 0;
    unsigned int m_ID = 0;
    unsigned int m_Index = 0;

protected:
    explicit GefTabellenRahmen(const GefTabellenArt& art);

    /// The family's computation after the prelude.
    virtual void rechne() = 0;
    /// Before the prelude: the tables that have their parent number them.
    virtual void vorRechnung() {}
    /// Has the parent hand out the variant while there is none.
    void lassNummerieren();
    /// The four variables of the frame, last in every variable table.
    void deklariereRahmen();
    /// The column variables: `namen` in column order, declared in the
    /// order `reihenfolge` of the column letters `typen`; with `elemente`
    /// each as "name[i]" for i = 0 to elemente − 1.
    void deklariereSpalten(const char* const (&namen)[6], const int (&reihenfolge)[6], const char* typen,
                           int elemente);
    /// The rows with the family's settings taken from `quelle`.
    virtual void kopiereTabelle(GefTabellenRahmen& quelle) = 0;
    /// The formats of the table's columns, `formate[c]` 0 keeping the
    /// host's; when the variable table holds no table the record's
    /// assertion is logged instead.
    void setzeSpaltenformate(const quint32 (&formate)[6]);
    /// The undefined-variant assertion of the class.
    void meldeUndefinierteVariante();

private:
    const GefTabellenArt& m_rahmen;
    /// The update after loading found the rows in step or brought them in
    /// step; the opening that follows it clears the mark.
    bool m_zeilenInSchritt = false;
    /// The source named by the table's assertions ("gefbaum/gef0190").
    QByteArray m_quelle;
};

/// The frame's build step shared by the table classes: a class is its
/// record and its family.
#define GEF_TABELLEN_KLASSE(Name, Familie, Art)                                                                   \
    class Name : public Familie {                                                                               \
    public:                                                                                                     \
        static const Art ART;                                                                                   \
        Name(int, int, int, int) : Familie(ART) {}                                                              \
        DatenBase* build() override { return new Name(4, 7, 1, 1); }                                            \
    };

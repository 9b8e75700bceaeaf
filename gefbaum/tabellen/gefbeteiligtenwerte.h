#pragma once
// Per-partner value tables: every partner has a row of amounts of its own
// (nothing is split). The rows live in the partner records, in one array of
// the table's income kind and index; while a table is edited it keeps a
// working copy, one map per column keyed by the partner's running number,
// which its dialog writes back into the partners on accept.
//
// Three tables of this design exist, each a record of its differences:
// - Gef0018_, the amount groups under a profit income kind (ten columns,
//   partner arrays gef4a_FE51 .. FE53);
// - Gef0028_, the loss-limitation tables under a § 15a node (ten columns,
//   gef4a_FEVM1 .. FEVM3);
// - Gef0029_, the subsequent-taxation table under a § 34a form (twelve
//   columns, gef4a_FEVM4, column 10 the reason of the subsequent taxation).
//
// Their holders (Gef0017_, Gef0027_) own three tables each and hand them
// their Varianten: kind × 10 + index + 1.

#include "datenbase.h"
#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "sarray.h"
#include "umnummerung.h"

#include <QMap>
#include <QString>

class Gef0004a_;

/// What tells the tables apart.
struct GefWerteArt {
    const char* klasse;
    const char* praefix; ///< "gef28": the variables gef28_Betrag[j], gef28_gefuellt
    unsigned short formular;
    int spalten;           ///< 10 or 12
    const char* quelle;    ///< source of the assertions ("gefbaum/gef0028")
    const char* dlgQuelle; ///< the dialog's ("gefbaum/gef0028Dlg")
    /// The partner array families (Gef0004a_::zehnerFamilie) of index 0..2;
    /// -1: the kind's twelve-column array gef4a_FEVM4 (one per kind).
    int familie[3];
    /// Kinds with partner arrays; 0 ends the list.
    unsigned arten[7];
    /// The amounts declared with their dialog controls (100 + column).
    bool feldSteuerung;
    /// A missing Variante after loading is logged.
    bool variPruefen;
    /// The dialog takes the working copy from the partners each time it
    /// opens (else only loading fills it).
    bool ladenBeimOeffnen;
    /// Loss limitation: the fields that exclude each other and the fields
    /// with a unit, by index.
    bool verlustfelder;
};

class GefBeteiligtenwerte : public SteuerDatenBase, public NachLaufenderNummer {
public:
    static constexpr int MAX_SPALTEN = 12;

    ~GefBeteiligtenwerte() override;
    unsigned short ID() const override { return m_art.formular; }
    int Clear(int mode) override;
    /// The fill mark: the absolute column totals of the working copy
    /// summed. Amounts of different partners in one column cancel. 0.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    const GefWerteArt& art() const { return m_art; }
    int spalten() const { return m_art.spalten; }

    /// Decodes `v` (the stored Variante when `v` ≤ 0) into m_ID, m_Index:
    /// 1, or 0 without a Variante (nothing changed).
    int calcIDundIndex(int v);
    /// m_Index when the Variante decodes, else 0.
    int getTitelTyp();
    /// True when m_ID and m_Index follow the Variante; else logs `text`.
    bool pruefeVariante(const char* quelle, const char* text) const;
    /// The working copy from the partner records.
    void ladeWerte();
    /// The working copy into the partner records (a partner without an
    /// entry gets zeros).
    void schreibeWerte();
    /// The table's values and every partner's array of this table emptied
    /// (nothing for a kind below 1).
    virtual void loescheWerte(int art);
    /// Before the table goes by an edit: the partners' rows of it are
    /// emptied, so that no later table of the same kind and index finds
    /// them again.
    void nimmWerteZurueck() override;

    /// The partner's array of kind `art` and index `index`, null where none.
    EuroType* partnerzeile(Gef0004a_& b, unsigned art, unsigned index) const;
    /// The working copy's value of column j for a running number (0 when
    /// absent).
    EuroType wert(int j, unsigned nr) const { return m_werte[j].value(nr); }
    /// Stores the shown amounts as the row of the running number.
    virtual void merkeZeile(unsigned nr);
    /// Shows the partner's row of the working copy in the amount fields.
    virtual void zeigeZeile(unsigned nr);
    /// The working copy's rows move with their partners' numbers.
    void folgeNeuenNummern(const Umnummerung& wechsel) override
    {
        for (auto& spalte : m_werte)
            ::folgeNeuenNummern(spalte, wechsel);
    }

    /// The members with their roles in Clear, IstGleich and copy (the
    /// tables without members of their own share it).
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefBeteiligtenwerte>& mitglieder();
    /// The members every table has, for the table of class K of the family.
    template <class K>
    Q_DECL_HIDDEN static gefmitglieder::Tabelle<K> mitgliederVon();

    sarray<EuroType, MAX_SPALTEN> betrag;
    EuroType gefuellt;
    QString staticBText;
    sarray<QString, MAX_SPALTEN> staticText;
    int vari = 0;
    int titeltyp = 0;
    unsigned int m_ID = 0;
    unsigned int m_Index = 0;

protected:
    explicit GefBeteiligtenwerte(const GefWerteArt& art);
    /// The amounts, the fill mark and the working copy emptied.
    void leereTabelle();
    /// Every partner's array of kind `art` and index `index` emptied.
    void leerePartner(unsigned art, unsigned index);
    /// The emptied values beyond the amounts (the reason of § 34a).
    virtual void leereZusatz() {}
    /// Declares the variables after the amounts (the reason of § 34a).
    virtual void deklariereZusatz() {}
    /// After a partner's row was loaded.
    virtual void nachLaden(const EuroType*) {}
    /// The kind and index a load and a write-back use.
    virtual unsigned ladeArt() const { return m_ID; }

    sarray<QMap<unsigned int, EuroType>, MAX_SPALTEN> m_werte;

private:
    const GefWerteArt& m_art;
};

/// Amount group of a profit income kind (ten lines per partner).
class Gef0018_ : public GefBeteiligtenwerte {
public:
    static constexpr unsigned short FORMULARNUMMER = 15325;
    Gef0018_(int, int, int, int);
    DatenBase* build() override { return new Gef0018_(4, 7, 1, 1); }
    /// As the table's, with the check of the kind against `dlg_id`.
    void loescheWerte(int dlg_id) override;
    void loescheBetraege(int dlg_id) { loescheWerte(dlg_id); }
    void ladeBetraege() { ladeWerte(); }
};

/// Loss-limitation table (§ 15a) of one kind and index.
class Gef0028_ : public GefBeteiligtenwerte {
public:
    static constexpr unsigned short FORMULARNUMMER = 15265;
    Gef0028_(int, int, int, int);
    DatenBase* build() override { return new Gef0028_(4, 7, 1, 1); }
    /// The index from the Variante less the kind given.
    void loescheWerte(int art) override;
};

/// Subsequent-taxation table (§ 34a) of one profit income kind.
class Gef0029_ : public GefBeteiligtenwerte {
public:
    static constexpr unsigned short FORMULARNUMMER = 15266;
    Gef0029_(int, int, int, int);
    DatenBase* build() override { return new Gef0029_(4, 7, 1, 1); }
    int Clear(int mode) override;
    void copy(DatenBase* target, DatenBase* source) override;
    /// The members of every table, then the reason.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0029_>& mitglieder();
    /// Column 10 takes the reason before the row is stored.
    void merkeZeile(unsigned nr) override;
    /// The reason follows column 10 of the shown row.
    void zeigeZeile(unsigned nr) override;

    /// Reason of the subsequent taxation of the partner shown: column 10.
    int gef29_GrundNachversteuerung = 0;

protected:
    void leereZusatz() override { gef29_GrundNachversteuerung = 0; }
    void deklariereZusatz() override;
    void nachLaden(const EuroType* zeile) override;
    unsigned ladeArt() const override { return unsigned(vari / 10); }
};

/// A holder of three per-partner value tables of one kind (the § 15a node,
/// the amount groups' holder).
struct GefWerteHalterArt {
    const char* klasse;
    const char* praefix;      ///< "gef27"
    const char* tabelle;      ///< "Gef0028_"
    unsigned short formular;
};

class GefWerteHalter : public CEinkunftBasis {
public:
    ~GefWerteHalter() override;
    unsigned short ID() const override { return m_art.formular; }
    int Clear(int mode) override;
    /// Each table its Variante: vari × 10 + slot + 1.
    void Set_U() override;
    /// The fill mark: the tables' marks summed.
    void Get_U(int = 0) override;
    /// The tables and the partners' arrays of them emptied, then the
    /// host's ClearAll.
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    bool ParentUpdateAllowed() override { return false; }
    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefWerteHalter>& mitglieder();
    void copy(DatenBase* target, DatenBase* source) override;
    void updateEinkuenfte() override {}
    int initVars() override;
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override {}
    int Formular(FormularType&) override { return 0; }

    /// Empties every table with the holder's own kind (the argument is
    /// the caller's kind and has no further effect).
    void loescheTabellen(int art);
    GefBeteiligtenwerte* tabelle(int i) const;

    sarray<DatenBase*, 3> tabellen;
    EuroType gefuellt;
    int vari = 0;

protected:
    explicit GefWerteHalter(const GefWerteHalterArt& art);

private:
    const GefWerteHalterArt& m_art;
};

/// Loss-limitation node (§ 15a) of an income kind.
class Gef0027_ : public GefWerteHalter {
public:
    static constexpr unsigned short FORMULARNUMMER = 15260;
    Gef0027_(int, int, int, int);
    DatenBase* build() override { return new Gef0027_(4, 7, 1, 1); }
    void updateGef0028(int art) { loescheTabellen(art); }
};

/// Holder of the three amount groups of a profit income kind.
class Gef0017_ : public GefWerteHalter {
public:
    static constexpr unsigned short FORMULARNUMMER = 15320;
    Gef0017_(int, int, int, int);
    DatenBase* build() override { return new Gef0017_(4, 7, 1, 1); }
    void loescheGruppenbetraege(int art) { loescheTabellen(art); }
};

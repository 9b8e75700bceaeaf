#pragma once
// The per-partner record lists under the income forms: the capital accounts
// (Gef0117_, supplement FE 5), the loss-limitation data of § 15a and § 15b
// (Gef0127_, FEVM) and the data of § 4 (4a) and of the subsequent taxation
// (Gef0137_, FE 4). Each list holds one record per partner; the records are
// not made by the user but by the owning form's row builder, which keeps them
// in step with the partner list and lets each partner carry its record's
// values under the kind's suffix ("gef117a_EinlagenSonderbilanz_GE"). The
// list sums every column over its records. The three lists are one design;
// what tells them apart (names, form numbers, columns, the request code and
// which owners they may have) is kept in one record per family.

#include "arraydlist.h"
#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "sarray.h"
#include "umnummerung.h"

#include <QString>
#include <QStringList>

#include <vector>

class Gef0004a_;

/// What a record column holds.
enum class SatzSpaltenTyp {
    Betrag,     ///< an amount (EuroType), summed by the list
    Prozent,    ///< a percentage (double), summed by the list
    Tage,       ///< a day count (int), summed by the list
    Schluessel, ///< a kind (int); its total stays 0
};

/// One column of a record: its variable and its control in the record dialog.
struct SatzSpalte {
    const char* name;
    SatzSpaltenTyp typ;
    quint16 controlId;
};

/// What tells the record-list families apart.
struct SatzlistenArt {
    unsigned short listenFormular;
    unsigned short satzFormular;
    /// "Gef0117": the list class is this name with "_", the record class
    /// with "a_", the record list variable with "a_Arr".
    const char* tabellenName;
    /// Prefix of the list's own variables ("gef117": "gef117_gefuellt",
    /// "gef117_Summe…").
    const char* listenPraefix;
    /// Prefix of the record variables ("gef117a": "gef117a_Nr").
    const char* satzPraefix;
    /// The code the owner's row builder answers for this list.
    int anfrageCode;
    /// The list may hang under the letting-income form (kind 100).
    bool vermietung;
    /// The list keeps the summary text "sum_text".
    bool mitSumText;
    const SatzSpalte* spalten;
    int anzahlSpalten;

    QString listenKlasse() const { return QLatin1String(tabellenName) + QLatin1Char('_'); }
    QString satzKlasse() const { return QLatin1String(tabellenName) + QStringLiteral("a_"); }
    QString nrName() const { return QLatin1String(satzPraefix) + QStringLiteral("_Nr"); }
    QString nameName() const { return QLatin1String(satzPraefix) + QStringLiteral("_Name"); }
    QString spaltenName(int i) const { return QLatin1String(spalten[i].name); }
    /// The list's total of column i: "gef117_Summe" + the column's name
    /// without its record prefix.
    QString summenName(int i) const;
};

/// The value of one column of a record or of a list total.
struct SatzWert {
    EuroType betrag;
    double prozent = 0.0;
    int ganz = 0;

    bool operator==(const SatzWert& o) const { return betrag == o.betrag && prozent == o.prozent && ganz == o.ganz; }
};

/// The column values of a record or of a list's totals, kept in the object
/// itself: the class's variable table refers to them by their place in it.
class SatzWerte {
public:
    /// The most columns a family has.
    static constexpr size_t kMax = 32;
    explicit SatzWerte(size_t n) : m_n(n < kMax ? n : kMax) {}
    SatzWerte(const SatzWerte&) = default;
    /// The values of the columns both have, element by element: they stay
    /// where the variable table binds them.
    SatzWerte& operator=(const SatzWerte& o)
    {
        for (size_t i = 0; i < m_n && i < o.m_n; ++i)
            at(i) = o.at(i);
        return *this;
    }
    /// Equal when every column of this one equals the other's.
    bool operator==(const SatzWerte& o) const
    {
        for (size_t i = 0; i < m_n; ++i)
            if (!(at(i) == o.at(i)))
                return false;
        return true;
    }
    size_t size() const { return m_n; }
    SatzWert& at(size_t i) { return m_w.at(unsigned(i)); }
    const SatzWert& at(size_t i) const { return m_w.at(unsigned(i)); }
    SatzWert& operator[](size_t i) { return at(i); }
    const SatzWert& operator[](size_t i) const { return at(i); }
    SatzWert* begin() { return m_w.begin(); }
    SatzWert* end() { return m_w.begin() + m_n; }
    const SatzWert* begin() const { return m_w.begin(); }
    const SatzWert* end() const { return m_w.begin() + m_n; }

private:
    sarray<SatzWert, kMax> m_w;
    size_t m_n;
};

/// Another value for the member tests: the first column's amount (the first
/// column of every family is an amount).
void aendereWert(SatzWerte& w);

/// The row builder of the letting-income form (form number 15170): a record
/// list beneath it asks it for its records.
class GefVermietungsZeilen {
public:
    static constexpr unsigned short FORMULARNUMMER = 15170;
    virtual ~GefVermietungsZeilen() = default;
    /// Brings the rows of the table with the request code `was` in step;
    /// `arg` is the direction as for the profit form's builder.
    virtual int getAnteilsSpalten(int const& was, int const& arg) = 0;
};

/// One partner's record.
class GefSatzBasis : public SteuerDatenBase {
public:
    ~GefSatzBasis() override;

    unsigned short ID() const override { return m_art.satzFormular; }
    /// Every variable back to its default, number and name included.
    int Clear(int mode) override;
    /// The values emptied, the partner kept (resetEintrag).
    void ClearPartly(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    /// A new record (number 0, no values) in a list belongs to the first
    /// partner who has none yet: it takes his number, his name and the
    /// list's kind, so that the row builder keeps it. 1.
    int initAfterOpen() override;
    /// Equal when every column is equal; the list's kind, the number and
    /// the name do not count.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    /// Every entry is accepted as it is.
    int postEditDB(const QString&, const int&) override { return 1; }
    int initVars() override;

    /// The number and name variables first, then every other variable of
    /// the record but `vari`: the columns the row builder carries over.
    virtual QStringList getVariablenNamen();

    /// Empties the values but keeps the kind, the number and the name; the
    /// partners drop their copies.
    void resetEintrag(int unused = 0);
    /// Has the owning form bring the records in step (`sign` as for the
    /// row builder): the profit form above it, or the letting-income form
    /// for the kind 100 where the family may hang there.
    void requestTableEntrys(int const& sign);

    GefSatzBasis& operator=(const GefSatzBasis& other);

    /// The members with their roles in Clear, IstGleich and copy (the
    /// three families share it).
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefSatzBasis>& mitglieder();

    const SatzlistenArt& art() const { return m_art; }
    EuroType betrag(int spalte) const { return werte.at(size_t(spalte)).betrag; }

    // ===== values ============================================================
    int vari = 0;
    unsigned int nr = 0;
    QString name;
    /// One value per column, in column order.
    SatzWerte werte;

protected:
    explicit GefSatzBasis(const SatzlistenArt& art);

private:
    const SatzlistenArt& m_art;
};

/// The list of the records of one income kind.
class GefSatzlisteBasis : public SteuerDatenBase, public NachLaufenderNummer {
public:
    ~GefSatzlisteBasis() override;

    unsigned short ID() const override { return m_art.listenFormular; }
    /// Creates the record list when there is none.
    void Creat() override;
    /// Deletes the record list (a copy shares its source's and leaves it).
    void Kill() override;
    ArrayDlist_U* GetListBoxArray() override { return eintraege; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &eintraege; }

    /// Hands the list's kind to every record.
    void Set_U() override;
    /// The column totals over the records (all 0 without records).
    void Get_U(int = 0) override;
    /// The records brought in step with the partners.
    int initAfterOpen() override;
    /// Resets every record (Clear2).
    void ClearAll(int mode) override;
    /// Equal when the totals are equal; the kind does not count.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    /// A list without its kind has its owner hand the kinds down.
    int initForNaviTree() override;
    /// The records brought in step and carried by the partners. 1.
    int UpdateAfterLoading(unsigned long version) override;
    /// No record can be added while the root has no partner list, nor
    /// once every partner has his record.
    bool maxListboxNumberReached() override;
    QString getMaxNumberMessage() override;
    /// A record follows its partner: it is emptied in its own dialog, never
    /// deleted on its own (the row builder would lay it again, empty).
    QString eintragNichtLoeschbar(const DatenBase* eintrag) const override;
    /// After a record dialog: the partners take the records over. 0.
    int afterSubListBoxDlgDB() override;
    /// A renumbered partner's record carries his new number; a record left
    /// under it by a partner removed goes.
    void folgeNeuenNummern(const Umnummerung& wechsel) override;
    /// The partners take the records over again.
    void nachNeuenNummern() override { frageEintraege(1); }
    /// The list's supplement pages (form/formsatzliste.cpp). 0.
    int Formular(FormularType& form) override;
    int initVars() override;

    /// Resets every record, keeping the records and their partners; the
    /// argument is not used.
    void Clear2(int unused = 0);
    /// The list's own request to its direct owner (not running the owner's
    /// Set_U): the profit form, or the letting-income form for the kind 100
    /// where the family may hang there; any other owner builds nothing.
    void frageEintraege(int const& sign);

    GefSatzlisteBasis& operator=(const GefSatzlisteBasis& other);

    /// The members with their roles in Clear, IstGleich and copy (the
    /// three families share it).
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefSatzlisteBasis>& mitglieder();

    const SatzlistenArt& art() const { return m_art; }
    /// The record at position i, or null.
    GefSatzBasis* eintrag(int i) const;
    /// The first partner, in the partner list's order, whom no record of
    /// the list but `ausser` belongs to; null when every partner has one.
    Gef0004a_* beteiligterOhneEintrag(const GefSatzBasis* ausser = nullptr) const;
    /// The kind suffix of the partners' copies: "_GE", "_FB", "_LF", "_VV";
    /// empty for any other kind.
    QString suffix() const;
    const EuroType& summeBetrag(int spalte) const { return summen.at(size_t(spalte)).betrag; }

    // ===== values, in the order of the variable table ======================
    ArrayDlist_U* eintraege = nullptr;
    EuroType gefuellt;
    int vari = 0;
    /// One total per column, in column order.
    SatzWerte summen;
    QString sum_text;

protected:
    explicit GefSatzlisteBasis(const SatzlistenArt& art);

private:
    void pruefeVariante(const char* operation) const;

    const SatzlistenArt& m_art;
};

#define GEF_SATZLISTE_KLASSEN(Liste, Satz)                                                       \
    class Satz##_ : public GefSatzBasis {                                                        \
    public:                                                                                      \
        static const SatzlistenArt ART;                                                          \
        Satz##_(int, int, int, int) : GefSatzBasis(ART) {}                                       \
        DatenBase* build() override { return new Satz##_(4, 7, 1, 1); }                          \
    };                                                                                           \
    class Liste##_ : public GefSatzlisteBasis {                                                  \
    public:                                                                                      \
        static const SatzlistenArt& ART;                                                         \
        Liste##_(int, int, int, int) : GefSatzlisteBasis(ART) {}                                 \
        DatenBase* build() override { return new Liste##_(4, 7, 1, 1); }                         \
    };

// Capital accounts (FE 5); § 15a and § 15b (FEVM); § 4 (4a) and the
// subsequent taxation (FE 4).
GEF_SATZLISTE_KLASSEN(Gef0117, Gef0117a)
GEF_SATZLISTE_KLASSEN(Gef0127, Gef0127a)
GEF_SATZLISTE_KLASSEN(Gef0137, Gef0137a)

#undef GEF_SATZLISTE_KLASSEN

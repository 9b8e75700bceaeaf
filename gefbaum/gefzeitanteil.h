#pragma once
// The four per-partner tables of special items under an income form:
// special remunerations (Gef0122_), supplementary balance sheets (Gef0123_),
// special business receipts (Gef0124_) and expenses (Gef0125_). Each holds
// one row per partner with the amount of the first and, for agriculture and
// forestry with a deviating financial year, of the second financial year,
// splits them by the time share of each financial year that falls into the
// tax year and totals them for the owner. The rows come from the owner's
// row builder. The four tables differ only in data, kept in one record per
// class.

#include "datenbase.h"
#include "euro.h"
#include "tabliste.h"

#include <QStringList>

/// The table of a time-share form: number, name, first amount, its time
/// share, second amount, its time share ("uSeeee").
class GefZeitanteilTabListe : public TabListeSum {
public:
    /// Columns of the table.
    enum Spalte { NR = 0, NAME = 1, BETRAG1 = 2, ANTEIL1 = 3, BETRAG2 = 4, ANTEIL2 = 5 };

    GefZeitanteilTabListe();
    ~GefZeitanteilTabListe() override;
    GefZeitanteilTabListe(const GefZeitanteilTabListe&) = default;
    GefZeitanteilTabListe& operator=(const GefZeitanteilTabListe&) = default;

    /// The time share of the first financial year in percent.
    void setProzent(double const& p) { m_prozent = p; }
    double prozent() const { return m_prozent; }
    /// 0 rounds the parts down, 1 up, any other value commercially.
    void setRundung(int const& modus) { m_rundung = modus; }
    int rundung() const { return m_rundung; }

    /// The two time-share parts of one row. Always 1.
    int calcRow(Zeile& row, int mode) override;

private:
    double m_prozent = 0.0;
    int m_rundung = 0;
};

using gef122_TabListeSum = GefZeitanteilTabListe;
using gef123_TabListeSum = GefZeitanteilTabListe;
using gef124_TabListeSum = GefZeitanteilTabListe;
using gef125_TabListeSum = GefZeitanteilTabListe;

/// What tells the four time-share tables apart.
struct GefZeitanteilArt {
    unsigned short formularnummer;
    const char* klassenname;
    /// The column names 0 to 5, in column order.
    const char* spalten[6];
    /// Format of the amount columns 2 to 5.
    quint32 betragsFormat;
    /// The request code the owner's row builder answers for this table.
    int anfrageCode;
    /// Decoding of the variant: kind = v / 100, slot = (v / 10) % 10 − 1;
    /// else kind = v / 10, slot = v % 10 − 1.
    bool hunderter;
    /// The table keeps the host's own step after its values were set.
    bool hostInitAfterSet;
    /// Logged when the table variable is missing.
    const char* fehlendeTabelle;
};

/// The shared part of the four time-share tables.
class GefZeitanteilBasis : public SteuerDatenBase {
public:
    ~GefZeitanteilBasis() override;

    unsigned short ID() const override { return m_art.formularnummer; }
    /// The values reset and every row removed.
    int Clear(int mode) override;
    /// The time share, the rows' parts and the totals. Always 0.
    int Rechnung(int = 0) override;
    void Get_U(int = 0) override {}
    void initAfterSet(int mode = 0) override;
    /// The rows brought in step with the partners (the partners keep their
    /// values).
    int initAfterOpen() override;
    /// Equal when the totals are equal; the rows do not count.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    /// The rows brought in step and handed to the partners. Always 1.
    int UpdateAfterLoading(unsigned long version) override;
    QString FName() override { return DatenBase::FName(); }
    int Formular(FormularType&) override { return 1; }
    int initVars() override;

    GefZeitanteilBasis& operator=(const GefZeitanteilBasis& other);

    const GefZeitanteilArt& art() const { return m_art; }

    /// Decodes the variant `v` (when > 0) or the stored one into the kind
    /// and slot. 0 without a variant, else 1.
    int calcIDundIndex(int v);
    /// The caption variant of the table, 0 to 5.
    int getTitelTyp();
    /// Asks the owner to bring the rows in step; `sign` > 0 hands the
    /// partners the row values, < 0 takes them away, 0 only the rows. The
    /// owner's result, or 0 when no owner answers.
    int requestTableEntrys(int const& sign);
    /// Empties the table (the variant stays) and has the owner rebuild the
    /// rows, the partners dropping the values.
    void resetTabelle(int unused = 0);
    /// The column names in column order.
    QStringList getSpaltenNamen() const;

    // ===== values, in the order of the variable table ======================
    GefZeitanteilTabListe tabellenDaten;
    EuroType Insgesamt;
    EuroType InsgesamtVorjahr;
    EuroType InsgesamtAktJahr;
    double Zeitanteil = 0.0;
    /// Column templates.
    unsigned int spalteNr = 0;
    QString spalteName;
    EuroType spalteBetrag1;
    EuroType spalteBetrag2;
    EuroType spalteAnteil1;
    EuroType spalteAnteil2;
    int vari = 0;
    int titeltyp = 0;
    unsigned int m_ID = 0;
    unsigned int m_Index = 0;

protected:
    explicit GefZeitanteilBasis(const GefZeitanteilArt& art);

private:
    const GefZeitanteilArt& m_art;
};

#define GEF_ZEITANTEIL_KLASSE(Name)                                           \
    class Name : public GefZeitanteilBasis {                                \
    public:                                                                 \
        static const GefZeitanteilArt ART;                                  \
        Name(int, int, int, int) : GefZeitanteilBasis(ART) {}               \
        DatenBase* build() override { return new Name(4, 7, 1, 1); }        \
    };

// Special remunerations; supplementary balance sheets; special business
// receipts; special business expenses.
GEF_ZEITANTEIL_KLASSE(Gef0122_)
GEF_ZEITANTEIL_KLASSE(Gef0123_)
GEF_ZEITANTEIL_KLASSE(Gef0124_)
GEF_ZEITANTEIL_KLASSE(Gef0125_)

#undef GEF_ZEITANTEIL_KLASSE

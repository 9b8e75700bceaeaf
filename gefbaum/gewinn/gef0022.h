#pragma once
// Gef0022_: a small per-partner table of one income kind and table number
// (Variante kind × 10 + number): every partner's own remuneration, profit or
// sale amounts, in the sale tables with two dates. The values live in the
// partners' per-kind arrays; while the table is edited it keeps a working
// copy keyed by the partner's running number, which its dialog writes back
// on accept. Agriculture's tables 1 and 2 hold two amounts per partner, one
// per financial year, and count their parts for the tax year by the
// financial year's time share.

#include "datenbase.h"
#include "datum.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "umnummerung.h"

#include <QMap>

class Gef0004a_;

class Gef0022_ : public SteuerDatenBase, public NachLaufenderNummer {
public:
    static constexpr unsigned short FORMULARNUMMER = 15056;

    Gef0022_(int, int, int, int);
    ~Gef0022_() override;
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// Totals, fill indicators and (agriculture) the tax year's parts. 0.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0022_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int UpdateAfterLoading(unsigned long version) override;
    int initVars() override;
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override {}

    /// Decodes `v` (or the stored Variante when `v` ≤ 0): 1, or 0 without
    /// a Variante (nothing changed).
    int calcIDundIndex(int v);
    int getTitelTyp();
    /// The time share of the agricultural financial year into `out`: −1
    /// without the agriculture sub-form, 0 without its year, else 1.
    int getWJAnteilProzent(double& out);
    /// The working copy from the partner records.
    void ladeBetraege();
    /// The table and every partner's slots of it emptied.
    void setzeTabelleZurueck(int unused = 0);
    /// Before the table goes by an edit: the partners' slots of it are
    /// emptied, so that no later table of the same kind and number finds
    /// them again.
    void nimmWerteZurueck() override { setzeTabelleZurueck(); }
    /// Writes the working copy into every partner's slots.
    void schreibeBetraege();
    /// The working copy's entries move with their partners' numbers.
    void folgeNeuenNummern(const Umnummerung& wechsel) override
    {
        for (auto& m : m_Beteiligtenbetraege)
            ::folgeNeuenNummern(m, wechsel);
        for (auto& m : m_Beteiligtendaten)
            ::folgeNeuenNummern(m, wechsel);
    }

    /// Agriculture's tables 1 and 2 (two financial years).
    bool landwirtschaft() const { return m_ID == 600 && m_Index <= 1; }
    /// The sale tables that keep the two dates.
    bool datumstabelle() const;
    /// Whether the partners keep slots for this table: its Variante names a
    /// kind and a table number that hold per-partner amounts.
    bool fuehrtBeteiligtenwerte() const;
    /// Logs when the stored members differ from the Variante.
    bool pruefeDekodierung(const char* quelle, const char* text) const;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0022_>& mitglieder();

    EuroType gef22_Betrag;
    EuroType gef22_BetragAnteil;
    EuroType gef22_Betrag2;
    EuroType gef22_Betrag2Anteil;
    zDate gef22_ZVA;
    zDate gef22_ZVA2;
    EuroType gef22_Insgesamt;
    EuroType gef22_Insgesamt2;
    EuroType gef22_Anteil;
    EuroType gef22_InsgesamtVorjahr;
    EuroType gef22_InsgesamtSteuerjahr;
    EuroType gef22_absolutSumme;
    unsigned int gef22_ZVA_absolutSumme = 0;
    unsigned int gef22_ZVA2_absolutSumme = 0;
    double gef22_Zeitanteil = 0.0;
    int vari = 0;
    int titeltyp = 0;
    QString static0Text, static1Text, static1aText, static2Text, static2aText, static3Text, static4Text,
        static5Text, static6Text;
    unsigned int m_ID = 0;
    unsigned int m_Index = 0;

    QMap<unsigned int, EuroType> m_Beteiligtenbetraege[2];
    QMap<unsigned int, zDate> m_Beteiligtendaten[2];

private:
    /// The partner's slots of this table; null where the table keeps none.
    struct Slots {
        EuroType* erster = nullptr;
        EuroType* zweiter = nullptr;
        zDate* datum[2] = {nullptr, nullptr};
    };
    Slots slotsVon(Gef0004a_& b) const;
};

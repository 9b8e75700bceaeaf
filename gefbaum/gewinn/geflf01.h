#pragma once
// GefLf01_: the details of agricultural and forestry profit. It keeps the
// agricultural financial year, the profits of the two financial years that
// reach into the tax year (each also at the average rate), the part of each
// that falls into the tax year, their sum as the current profit of the kind,
// the forestry amounts and a few flags for the official pages, and owns five
// objects of the host's agriculture module.

#include "datenbase.h"
#include "datum.h"
#include "euro.h"
#include "gefmitglieder.h"

/// The owner of the agriculture module's children.
class GefLf01_U : public SteuerDatenBase {
public:
    GefLf01_U() = default;
    ~GefLf01_U() override = default;

    DatenBase* Lf0030_Ptr = nullptr;
    DatenBase* Lf0002_Ptr = nullptr;
    DatenBase* Lf0011_Ptr = nullptr;
    DatenBase* Lf0009_Ptr = nullptr;
    DatenBase* Lf0020_Ptr = nullptr;
};

/// Two date differences of the financial year against the tax year, as the
/// host's getDateDiff gives them, and their month counts.
struct GefWirtschaftsjahrLage {
    enum Situation { Keine, Innerhalb, Endend, Beginnend };
    Situation situation = Keine;
    int tage1 = 0, monate1 = 0, jahre1 = 0;
    int tage2 = 0, monate2 = 0, jahre2 = 0;
    /// Months of the tax year in the financial year beginning in it.
    double m1 = 0.0;
    /// Months of the tax year in the financial year ending in it.
    double m2 = 0.0;
};

class GefLf01_ : public GefLf01_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15235;

    GefLf01_(int, int, int, int);
    ~GefLf01_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The time shares of the four profits and their sum. Always 0.
    int Rechnung(int = 0) override;
    /// The average-rate profit and the forestry amounts from the children.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    /// The year roll: the later financial year becomes the earlier one.
    void UpdateDate() override;
    DatenBase* build() override { return new GefLf01_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int UpdateAfterLoading(unsigned long version) override;
    /// The agriculture pages L 1, L 3 (and WB 1 for wine-growing) and the
    /// supplement's mark on GEF_02; 1 when written.
    int Formular(FormularType& form) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    GefLf01_& operator=(const GefLf01_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefLf01_>& mitglieder();

    /// The percentage of the tax year that belongs to the financial year
    /// ending in it; 0 for a calendar-year financial year. False (and 0)
    /// when the financial year is not filled.
    bool getWJAnteilProzent(double& prozent);

    /// Where the financial year lies against the tax year `sj`.
    static GefWirtschaftsjahrLage lage(const rsPeriod& wirtschaftsjahr, int sj);
    /// The financial year after one that ends on `ende`: from the next day
    /// to the day before the same date a year later (after 28.02.2015 it
    /// runs from 01.03.2015 to 29.02.2016).
    static rsPeriod wirtschaftsjahrNach(const zDate& ende);
    /// The financial year whose time shares count for the tax year `sj`,
    /// taken from a profit period: one that lies wholly inside the tax year
    /// or starts on 01.01. or 31.12. of it stays; any other moves on by one
    /// year, its end to the day before the day after it a year later.
    static rsPeriod wirtschaftsjahrFuerSteuerjahr(const rsPeriod& zeitraum, int sj);
    /// years × 12 + months + min(days, 30) × 12 / 360.
    static double monatsanzahl(double tage, int monate, int jahre);

    // ===== values, in the order of the variable table ======================
    rsPeriod geflf1_Wirtschaftsjahrperiod;
    unsigned int gefeue1_ArtGewinnermittlung = 0;
    bool gefeue1_LuF_ArtGewinnermittlung_Bilanz = false;
    bool gefeue1_LuF_ArtGewinnermittlung_Eur = false;
    bool geflf1_AntragGewinn = false;
    int geflf1_AntragNachArt = 119;
    EuroType geflf1_GewinnVorjahr;
    bool geflf1_GewinnVorjahrAnzusetzenCheck = false;
    EuroType geflf1_GewinnVorjahrAnzusetzen;
    EuroType geflf1_GewinnSteuerjahr;
    bool geflf1_GewinnSteuerjahrAnzusetzenCheck = false;
    EuroType geflf1_GewinnSteuerjahrAnzusetzen;
    EuroType geflf1_Durchschnitt_GewinnVorjahr;
    bool geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck = false;
    EuroType geflf1_Durchschnitt_GewinnVorjahrAnzusetzen;
    EuroType geflf1_Durchschnitt_GewinnSteuerjahr;
    bool geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck = false;
    EuroType geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen;
    EuroType geflf1_LaufenderGewinnSumme;
    bool geflf1_AnlageL2und3 = false;
    bool geflf1_Tierzucht = false;
    bool geflf1_Forstwirtschaft = false;
    EuroType geflf1_forst34bEStG_bisNutzungssatz;
    EuroType geflf1_forst34bEStG_ueberNutzungssatz;
    EuroType geflf1_forst34bEStG_besondererSchaden;
    bool geflf1_istWeinbau = false;
    rsPeriod gef1_abweichendWirtschaftsjahr;
    rsPeriod gef1_rumpfWirtschaftsjahr;
    rsPeriod gef1_GewinnermittlungsZeitraum;
    QString gefeue1_ArtGewinnermittlungString;
    int gefeue1_LuF_ArtGewinnermittlung = 0;

    /// Names of the host module's values that the details read.
    static const char* const DURCHSCHNITTSGEWINN;  // of Lf0030_
    static const char* const FORST_BIS_NUTZUNGSSATZ;   // of Lf0009_
    static const char* const FORST_UEBER_NUTZUNGSSATZ; // of Lf0009_
    static const char* const FORST_BESONDERER_SCHADEN; // of Lf0009_
};

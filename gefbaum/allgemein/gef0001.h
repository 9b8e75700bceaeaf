#pragma once
// Gef0001_: the general data of the declaration: the kind of income, name and
// address of the partnership, its legal form, the property-community block,
// the proprietor's personal data (declaration of a single proprietor), the
// profit-determination period with divergent or short financial year, the
// time-share and distribution modes, the contract documents, the sale or
// cessation data and a few amounts for the form pages.
//
// The root reads the profit period, the end of the agricultural period, the
// time-share mode, the loss-limitation flags and the distribution mode from
// here. This is the one data class the module exports.

#include "datenbase.h"
#include "gefexport.h"
#include "gefmitglieder.h"

#include <QString>

class Gef_;

class GEF_EXPORT Gef0001_ : public SteuerDatenBase {
public:
    /// Kinds of declaration (gef1_Gesellschaftsform).
    static constexpr int GESELLSCHAFT = 120;
    static constexpr int EINZELUNTERNEHMEN = 121;
    /// Time-share modes (gef1_ZeitanteilBerechnungsArt).
    static constexpr int ZEITANTEIL_TAGE = 140;
    static constexpr int ZEITANTEIL_MONATE = 141;
    /// Distribution modes (gef1_VerteilungsArt).
    static constexpr int VERTEILUNG_SCHLUESSEL = 142;
    static constexpr int VERTEILUNG_ABWEICHEND = 143;
    /// Longest file name built from the partnership's names.
    static constexpr int MAX_DATEINAME = 75;

    Gef0001_(int, int, int, int);
    ~Gef0001_() override;

    unsigned short ID() const override { return 15000; }
    int Clear(int mode) override;
    /// Head values, then GEF_01/GEF_02 or EST1D_01/EST1D_02 by the mode; 1.
    int Formular(FormularType& form) override;
    int Rechnung(int = 0) override;
    void initAfterSet(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0001_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    QString getFormatString(const QString& varName, bool* handled = nullptr,
                            unsigned long* flags = nullptr) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    Gef0001_& operator=(const Gef0001_& other);
    bool operator==(const Gef0001_& other) const;
    bool operator!=(const Gef0001_& other) const { return !(*this == other); }
    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0001_>& mitglieder();

    static Gef0001_* New() { return new Gef0001_(4, 7, 1, 1); }

    /// A file name from the partnership's names: the non-empty ones of
    /// gef1_Name1, gef1_Name2, gef1_Name3 and gef1_Name5 joined by blanks,
    /// every character that has no place in a file name replaced by "_",
    /// at most 75 characters.
    QString getFilename();

    /// 1 when the profit period consists of complete months only, else 2
    /// (the reason bit for the root's switch code). The argument is not read.
    int istZeitanteilBerechnungsArtUmschaltungErlaubt(const int&);

    // ---- modes
    int gef1_Gesellschaftsform = GESELLSCHAFT;
    int gef1_ZeitanteilBerechnungsArt = ZEITANTEIL_TAGE;
    int gef1_VerteilungsArt = VERTEILUNG_SCHLUESSEL;

    // ---- partnership
    QString gef1_Einkunftsart;
    QString gef1_Name1;
    QString gef1_Name2;
    QString gef1_Name3;
    QString gef1_Name5;
    bool gef1_WohntImAusland = false;
    QString gef1_NurStrasse;
    QString gef1_HausnummerUndZusatz;
    QString gef1_Hausnummer;
    QString gef1_Hausnummerzusatz;
    QString gef1_Adressergaenzung;
    QString gef1_Strasse_Zusammengesetzt;
    QString gef1_Plz;
    QString gef1_PlzAlt;
    QString gef1_Ort;
    QString gef1_AuslandStrasse;
    QString gef1_AuslandPostleitzahl;
    QString gef1_AuslandWohnort;
    QString gef1_AusLand;
    int gef1_Bundesland = 0;
    int gef1_BundeslandAlt = 0;
    QString gef1_Telefon;
    QString gef1_Name4;

    // ---- private person
    QString gef1_PrivatTitel;
    QString gef1_PrivatName1;
    QString gef1_PrivatName2;
    QString gef1_PrivatName3;
    zDate gef1_PrivatGeburtsdatum;
    QString gef1_PrivatNurStrasse;
    QString gef1_PrivatHausnummerUndZusatz;
    QString gef1_PrivatHausnummer;
    QString gef1_PrivatHausnummerzusatz;
    QString gef1_PrivatAdressergaenzung;
    QString gef1_PrivatStrasse_Zusammengesetzt;
    QString gef1_PrivatPlz;
    QString gef1_PrivatPlzAlt;
    QString gef1_PrivatOrt;
    int gef1_PrivatBundesland = 0;
    int gef1_PrivatBundeslandAlt = 0;
    QString gef1_PrivatFinanzamt;
    QString gef1_PrivatElsterSteuernummer;
    QString gef1_PrivatSteuernummer;
    QString gef1_IDNummer;
    int gef1_PrivatBuFaNrFromPostleitzahl = 0;
    int gef1_PrivatBuFaNrFromPostleitzahlAlt = 0;
    QString gef1_PrivatFinanzamtFromPostleitzahl;
    int gef1_SteuernummerOk = 0;
    int gef1_FANrOk = 0;

    // ---- flags
    bool gef1_Par15a = false;
    bool gef1_Par15b = false;
    bool gef1_Par15Abs4_nurFormular = false;
    bool gef1_hatGrundstuecksgemeinschaft = false;

    // ---- property community
    QString gef1_NurStrasseGrdStk;
    QString gef1_HausnummerUndZusatzGrdStk;
    QString gef1_HausnummerGrdStk;
    QString gef1_HausnummerzusatzGrdStk;
    QString gef1_AdressergaenzungGrdStk;
    QString gef1_StrasseGrdStk_Zusammengesetzt;
    QString gef1_PostfachGrdStk;
    QString gef1_PLZGrdStk;
    QString gef1_WohnortGrdStk;
    QString gef1_PLZAuslandGrdStk;
    QString gef1_StaatGrdStk;

    // ---- legal form and activity
    int gef1_RechtsformGfNr = -1;
    QString gef1_RechtsformGf;
    int gef1_RechtsformNr = -1;
    QString gef1_Rechtsform;
    QString gef1_ArtderTaetigkeit;

    // ---- contract documents
    int gef1_Vertragsunterlagen = 113;
    bool gef1_VertragsunterlagenSchonVorgelegt = false;
    bool gef1_VertragsunterlagenJetztBeigefuegt = false;

    // ---- periods
    rsPeriod gef14_abweichendWirtschaftsjahr;
    rsPeriod gef14_rumpfWirtschaftsjahr;
    bool gef14_NUR_Landwirtschaft = false;
    zDate gef1_endeGewinnermittlungszeitraumLF;
    zDate gef1_vorherEndeGewinnermittlungszeitraumLF;
    bool gef1_istAbweichenderGewinnermittlungszeitraum = false;
    rsPeriod gef1_GewinnermittlungsZeitraum;
    rsPeriod gef1_vorherGewinnermittlungsZeitraum;

    // ---- cessation and amounts
    bool gef1_VeraeusserungAufgabe = false;
    int gef1_Aufgabeform = 115;
    zDate gef1_AufgabeDatum;
    bool gef1_Grundbesitz = false;
    bool gef1_Ehegatte = false;
    EuroType gef13_VerguetungEhegatte;
    QString gef13_EmpfaengerVerguetung;
    QString gef13_ArtVerguetung;
    QString gef13_BeteiligtenFBNr;
    EuroType gef13_SaldoNachP4Abs4a;
    EuroType gef13_SchuldzinsenFinanzierungWirtschaftsgueter;
    bool gef1_IAB = false;
    EuroType gef13_InvestAbzugP7gA1;
    EuroType gef13_InvestAbzugP7gA2;

private:
    // The helpers below are the class's own and not exported with it.
    /// The root of the declaration this object belongs to, or null.
    Q_DECL_HIDDEN Gef_* wurzel() const;
    /// The private tax number in the filing form and its check; the host's
    /// tax-number services are called only here.
    Q_DECL_HIDDEN void pruefePrivateSteuernummer();
};

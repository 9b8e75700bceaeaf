#pragma once
// Gef0002_: the recipient of the tax notices and the adviser who helped to
// prepare the declaration, with the postal address of that person. The
// adviser's address can be taken from the program options.

#include "datenbase.h"
#include "gefmitglieder.h"

class Gef0002_ : public SteuerDatenBase {
public:
    Gef0002_(int, int, int, int);
    ~Gef0002_() override;

    unsigned short ID() const override { return 15005; }
    int Clear(int mode) override;
    /// The recipient and adviser block of GEF_01 or EST1D_01; 1.
    int Formular(FormularType& form) override;
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0002_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    rsWhisperList getWhisperList(const QString& varName) override;
    int postEditDB(const QString& name, const int& id) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    Gef0002_& operator=(const Gef0002_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0002_>& mitglieder();
    bool operator==(const Gef0002_& other) const;

    /// The address as the program options hold the adviser's own data.
    void uebernehmeOptionen(bool splitNumber);
    /// True when an entered address differs from the options (the user is
    /// asked before it is overwritten).
    bool adresseWeichtVonOptionenAb() const;

    int gef2_BescheidZusendungsZiel = 2;
    int gef2_overwrite = 0;
    bool gef2_Mitwirkung = false;
    QString gef2_Name;
    QString gef2_Vorname;
    QString gef2_NurStrasse;
    QString gef2_HausnummerUndZusatz;
    QString gef2_Hausnummer;
    QString gef2_Hausnummerzusatz;
    QString gef2_Strasse_Zusammengesetzt;
    QString gef2_Adressergaenzung;
    QString gef2_Postfach;
    QString gef2_Plz;
    QString gef2_Wohnort;
    bool gef2_ZustimmungEmpfangsvollmacht = false;
};

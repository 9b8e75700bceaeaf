#pragma once
// Gef0008_: the partnership's general distribution key. It holds by which
// rule the partnership's amounts are split among the partners (equal shares,
// fractions, percentages, subscribed or paid-in capital), the two capital
// totals of the partnership, the equal-share fraction and the edit fields of
// its dialog. The partners' own values under the key live in the partner
// records, one set per variant of the key object: variant 1 (the root's key
// object) uses the "_SN" variables, every other variant the plain ones.

#include "datenbase.h"
#include "gefmitglieder.h"
#include "euro.h"

class Gef0004a_;
class Gef_;

/// One partner's values under the key, from the set of the key object's
/// variant (variant 1: the "_SN" variables, any other: the plain ones).
struct Gef0008Beteiligtenwerte {
    unsigned int& zaehler;
    unsigned int& nenner;
    double& anteil;
    EuroType& gezeichnet;
    EuroType& eingezahlt;
    /// The key under which the values were last written.
    int& aufteilungsart;
};

class Gef0008_ : public SteuerDatenBase {
public:
    /// Form number, also the resource id of the dialog.
    static constexpr unsigned short FORMULARNUMMER = 15035;
    /// Status flag of the host that the conversion after loading clears.
    static constexpr quint32 STATUS_NACH_LADEN = 0x4000000;

    Gef0008_(int, int, int, int);
    ~Gef0008_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override;
    /// Equal when both objects use the same key; nothing else counts.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0008_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// Runs after every load, whatever the data version: the key under which
    /// the partners' values were set up becomes the loaded key, so the dialog
    /// prepares fresh values only when the user switches the key.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    Gef0008_& operator=(const Gef0008_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0008_>& mitglieder();

    static Gef0008_* New() { return new Gef0008_(4, 7, 1, 1); }

    /// Number of partners: the length of the partner array of the root's
    /// partner list, 0 without list or array.
    int anzahlBeteiligte() const;
    /// The partner's values of this key object's variant.
    Gef0008Beteiligtenwerte werteVon(Gef0004a_& beteiligter) const;

    // ===== members, in declaration order =====================================
    /// The key, a code 100 to 104 (equal shares, fractions, percentages,
    /// subscribed capital, paid-in capital).
    int gef8_Aufteilungsart = 100;
    /// Subscribed capital of the partnership (key 103).
    EuroType gef8_InsgesamtGezeichnet;
    /// Paid-in capital of the partnership (key 104).
    EuroType gef8_InsgesamtEingezahlt;
    /// Edit fields of the dialog for the selected partner.
    unsigned int gef8_BetZaehler = 0;
    unsigned int gef8_BetNenner = 0;
    double gef8_BetAnteil = 0.0;
    EuroType gef8_BetKapital;
    /// The key under which the partners' values were last set up.
    int gef8_lastAufteilungsart = 100;
    int gef8_maxBeteiligte = 0;
    /// The equal share: 1 / number of partners.
    unsigned int gef8_Zaehler = 1;
    unsigned int gef8_Nenner = 1;

private:
    /// The root: the parent when it is one, else the root of the current case.
    Gef_* wurzel() const;
    /// gef8_Zaehler / gef8_Nenner := 1 / number of partners (at least 1).
    void setzeGleicheAnteile();
};

#pragma once
// Gef0004b_: a partner's entry and exit record, the child of one partner
// record. It says whether and when the partner entered or left the
// partnership during the profit period, whether the partner died, and how
// the share was passed on or acquired. An accepted entry date and the day
// after an accepted exit date are share changes of the whole partnership;
// the record keeps the date the user edits and the date registered with
// the partner list, and brings the registration into line with the edit.

#include "datenbase.h"
#include "gefmitglieder.h"
#include "umnummerung.h"

#include <QString>

#include <functional>

class QWidget;
class Gef0004_;
class Gef0004a_;

class Gef0004b_ : public SteuerDatenBase, public NachLaufenderNummer {
public:
    static constexpr unsigned short FORMULARNUMMER = 15020;
    /// Kinds of a date (aktualisiereAnteilswechsel).
    enum DatumsArt { EINTRITT = 1, AUSTRITT = 2 };
    /// Control ids of the input.
    enum ControlId {
        ID_EINTRITTSDATUM = 101,
        ID_AUSTRITTSDATUM = 102,
        ID_VERERBT = 130,
        ID_VERSCHENKT = 131,
        ID_MIT_EINTRITT = 121,
        ID_MIT_AUSTRITT = 122,
        ID_ZEIGE_EIN_AUSTRITT = 123,
        ID_EINTRITT_LF = 142,
        ID_AUSTRITT_LF = 143,
    };

    Gef0004b_(int, int, int, int);
    ~Gef0004b_() override;

    // ---- data-object interface
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// Period count from the partner; without an entry or exit the dates
    /// carry the bounds of the profit period.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0004b_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// Previous-year takeover: an empty date takes its box from its flag.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// An edit made without the entry and exit dialog goes through the
    /// input's checks (pruefeEingabe).
    int postEditDB(const QString& name, const int& id) override;
    /// Values set without the dialog are confirmed at once
    /// (uebernehmeAnteilswechsel).
    void initAfterSet(int = 0) override;
    /// The partners a share was acquired from are named by their numbers.
    void folgeNeuenNummern(const Umnummerung& wechsel) override
    {
        gef4b_UnentgeldlicherErwerbVon = wechsel.nach(gef4b_UnentgeldlicherErwerbVon);
        gef4b_EntgeldlicherErwerbVon = wechsel.nach(gef4b_EntgeldlicherErwerbVon);
    }

    Gef0004b_& operator=(const Gef0004b_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0004b_>& mitglieder();

    // ---- the entry and exit input, data side
    /// The control of a variable by name, the parent of the messages about
    /// it; null (or no function) puts them over the main window.
    using Meldungsfeld = std::function<QWidget*(const QString& varName)>;
    /// Reaction to an edited value of the input (control id): the date
    /// checks with their messages, the accepted flags, the agriculture and
    /// forestry variants and the inherited / given-away pair; ends with
    /// Rechnung. 0 when a removal was refused: the values before the edit
    /// are back and nothing is recalculated. Else 1.
    int pruefeEingabe(int id, const Meldungsfeld& feld = Meldungsfeld());
    /// The end of the deviating agriculture and forestry profit period is
    /// taken from the root when the root has one.
    void uebernehmeEndeLF();
    /// Confirmation of the input: dates at the bounds of the profit period
    /// are not share changes; the entry, then the exit registration is
    /// brought into line. False when one was refused.
    bool uebernehmeAnteilswechsel();
    /// Removal of both registrations (delete all); false when refused.
    bool entferneAnteilswechsel(bool automatisch = false);

    /// Brings the registration of one date into line with the edit (`art`
    /// EINTRITT or AUSTRITT; `automatisch`: code asks, no question). 1 when
    /// the registration matches, 0 when the change was refused or undone.
    int aktualisiereAnteilswechsel(bool& hat, zDate& datum, zDate& vorher, int art, bool automatisch);

    /// The partner record (parent), or null.
    Gef0004a_* beteiligter() const;
    /// The partner list of the case's root, or null.
    Gef0004_* partnerListe() const;

    // ===== members, in declaration order =====================================
    bool gef4b_zeigeEinAustritt = false;
    bool gef4b_mitEintritt = false;
    zDate gef4b_Eintrittsdatum;
    bool gef4b_mitAustritt = false;
    zDate gef4b_Austrittsdatum;
    bool gef4b_hatEintrittsdatumLF = false;
    bool gef4b_hatAustrittsdatumLF = false;
    bool gef4b_BeteiligterIstVerstorben = false;
    bool gef4b_BeteiligterAnteilVererbt = false;
    bool gef4b_BeteiligterAnteilVerschenkt = false;
    bool gef4b_hatUnentgeldlicherErwerbVon = false;
    unsigned int gef4b_UnentgeldlicherErwerbVon = 0;
    unsigned int gef4b_AnteilUnentgeldlicherErwerbZaehler = 0;
    unsigned int gef4b_AnteilUnentgeldlicherErwerbNenner = 0;
    bool gef4b_hatEntgeldlicherErwerbVon = false;
    unsigned int gef4b_EntgeldlicherErwerbVon = 0;
    unsigned int gef4b_AnteilEntgeldlicherErwerbZaehler = 0;
    unsigned int gef4b_AnteilEntgeldlicherErwerbNenner = 0;
    bool gef4b_AbweichendeBeteiligungsQuoteZumVorjahr = false;
    /// Number of the partner's share periods.
    int gef4b_anzZeitraum = 1;
    /// The entry / exit date is to count as a share change.
    bool gef4b_hatEintrittsdatum = false;
    bool gef4b_hatAustrittsdatum = false;
    /// The dates registered with the partner list (empty: none).
    zDate gef4b_vorherEintrittsdatum;
    zDate gef4b_vorherAustrittsdatum;
    bool gef4b_istAbweichenderGewinnermittlungszeitraumLF = false;
    zDate gef4b_EndeGewinnermittlungszeitraumLF;

private:
    /// The date error box: the registered date goes back into the field,
    /// then the text of the code is shown.
    void zeigeDatumsfehler(QWidget* parent, int code, zDate& datum, const zDate& vorher);
    /// Whether an exit date (art AUSTRITT) lies before the partner's entry,
    /// or an entry date after the partner's exit: the presence would run
    /// backwards.
    bool verkehrtZumAnderenDatum(const zDate& datum, int art) const;
    /// The profit period of the root (the calendar tax year without one).
    rsPeriod gewinnermittlungsZeitraum() const;
    /// Manual shares are dropped: the list's flag cleared, the general
    /// distribution key chosen.
    void verwirfManuelleAnteile(Gef0004_* liste);
};

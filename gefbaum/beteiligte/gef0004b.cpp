/*
 * Keeps one partner's entry and exit dates in step with the share changes registered in the
 * partner list. Each edit goes to pruefeEingabe, which judges a date and sets its hat flag, or
 * removes a registration at once when a box is turned off. On confirmation
 * uebernehmeAnteilswechsel hands entry and exit to aktualisiereAnteilswechsel, which compares the
 * edited date with the vorher date and adds, moves or removes the list's share change. The vorher
 * dates say what the list holds, so that method changes them only after its list calls. Rechnung
 * then fills dates whose box is off with the bounds of the profit period.
 */
#include "gef0004b.h"

#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefconst.h"

#include "archive.h"
#include "global.h"
#include "logging.h"
#include "mainwin.h"
#include "msg.h"
#include "steuer.h"

namespace {
const char* const QUELLE = "gefbaum/gef0004b";

// Turns the last day of a membership into the first day of the next share period: an exit on 30
// June gives 1 July.
zDate naechsterTag(const zDate& d) { return DateHelper::incDate(d, 1, 0, 0); }

/// The share change that a date of the kind stands for: an entry on the
/// day itself, an exit on the day after it.
zDate anteilswechsel(const zDate& d, int art) { return art == Gef0004b_::AUSTRITT ? naechsterTag(d) : d; }

Gef_* wurzelDesFalls()
{
    // Without a Steuer object the root is null, so each caller tests the result before using it.
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

QWidget* hauptfenster() { return rsCommonApplication::commonMainWidget(); }

/// Whether registering the share change `wechsel` (date-check result
/// `code`) would give the partner more share periods than the form holds.
/// A date that already starts a period adds none; releasing the date
/// registered before (its last use) takes one away.
bool ueberGrenze(Gef0004_* liste, int code, int anzahl, const zDate& alterWechsel)
{
    // These codes end the test at once, even when the partner already holds the maximum number of
    // periods.
    if (code == 3 || code == 6)
        return false;
    // A count of 1 means that the old date alone holds this boundary, so the period disappears
    // with it. At 2 or more another date still needs the boundary and nothing is deducted.
    if (alterWechsel.isValid() && liste->gef4_ZeitPunktNutzungMap.value(alterWechsel, 0) == 1)
        --anzahl;
    // At the maximum one more period does not fit. If the old date was deducted above, the count
    // is one below the maximum and the change is allowed.
    return anzahl >= Gef0004_::MAX_ANTEILSZEITRAEUME;
}
} // namespace

Gef0004b_::Gef0004b_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0004b_"));
    init();
    Clear(0);
}

Gef0004b_::~Gef0004b_()
{
    // With a dialog attached both calls are skipped; postEditDB and initAfterSet use the same test
    // to leave the work to the dialog.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0004b_::Clear(int)
{
    // The mode is ignored. The vorher dates are emptied without telling the partner list, so
    // registered dates must be removed before this call, or the list keeps share changes this
    // record no longer knows.
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// One table drives Clear, IstGleich and assignment, so a new member needs a row here to take part
// in them. Alle rows are compared, Kopiert rows are copied but left out of the comparison.
const gefmitglieder::Tabelle<Gef0004b_>& Gef0004b_::mitglieder()
{
    using K = Gef0004b_;
    using namespace gefmitglieder;
    // Clear sets every member itself (the host's Clear does not run).
    // IstGleich compares the entry and exit switches and the acquisition, not
    // the dates, the remembered dates, the number of share periods nor the
    // profit period of agriculture.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef4b_zeigeEinAustritt, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_mitEintritt, Alle, false),
        GEF_MITGLIED_LEER(gef4b_Eintrittsdatum, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef4b_mitAustritt, Alle, false),
        GEF_MITGLIED_LEER(gef4b_Austrittsdatum, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef4b_hatEintrittsdatumLF, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_hatAustrittsdatumLF, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_BeteiligterIstVerstorben, Alle, false),
        GEF_MITGLIED_LEER(gef4b_BeteiligterAnteilVererbt, Alle, false),
        GEF_MITGLIED_LEER(gef4b_BeteiligterAnteilVerschenkt, Alle, false),
        GEF_MITGLIED_LEER(gef4b_hatUnentgeldlicherErwerbVon, Alle, false),
        GEF_MITGLIED_LEER(gef4b_UnentgeldlicherErwerbVon, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_AnteilUnentgeldlicherErwerbZaehler, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_AnteilUnentgeldlicherErwerbNenner, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_hatEntgeldlicherErwerbVon, Alle, false),
        GEF_MITGLIED_LEER(gef4b_EntgeldlicherErwerbVon, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_AnteilEntgeldlicherErwerbZaehler, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_AnteilEntgeldlicherErwerbNenner, Alle, 0),
        GEF_MITGLIED_LEER(gef4b_AbweichendeBeteiligungsQuoteZumVorjahr, Alle, false),
        GEF_MITGLIED_LEER(gef4b_anzZeitraum, Kopiert, 1),
        GEF_MITGLIED_LEER(gef4b_hatEintrittsdatum, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_hatAustrittsdatum, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_vorherEintrittsdatum, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef4b_vorherAustrittsdatum, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef4b_istAbweichenderGewinnermittlungszeitraumLF, Kopiert, false),
        GEF_MITGLIED_LEER(gef4b_EndeGewinnermittlungszeitraumLF, Kopiert, zDate()),
    };
    return t;
}

// Null when there is no parent or the parent is of another type; callers have to allow for both.
Gef0004a_* Gef0004b_::beteiligter() const { return dynamic_cast<Gef0004a_*>(parentObject()); }

Gef0004_* Gef0004b_::partnerListe() const
{
    // The list is reached through the root of the case, whereas Rechnung climbs from the parent
    // partner to its list.
    Gef_* w = wurzelDesFalls();
    return w ? dynamic_cast<Gef0004_*>(w->Gef0004_Ptr) : nullptr;
}

rsPeriod Gef0004b_::gewinnermittlungsZeitraum() const
{
    if (const Gef_* w = wurzelDesFalls())
        return w->GewinnermittlungsZeitraum;
    // Without a root a tax year of 2023 gives 1 January 2023 to 31 December 2023.
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    return rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
}

int Gef0004b_::Rechnung(int)
{
    const Gef0004a_* b = beteiligter();
    // Without a partner the count keeps its last value.
    if (b)
        gef4b_anzZeitraum = b->BeteiligterAnteil.size();
    zDate start;
    zDate ende;
    if (b) {
        if (const auto* liste = dynamic_cast<const Gef0004_*>(b->parentObject())) {
            start = liste->gef4_GewinnermittlungsZeitraum.getVon();
            ende = liste->gef4_GewinnermittlungsZeitraum.getBis();
        }
    }
    // Whatever was typed while the box is off is overwritten with the period's bound.
    // uebernehmeAnteilswechsel does not treat a date at a bound as a share change, so these
    // filled-in values register nothing.
    if (!gef4b_mitEintritt)
        gef4b_Eintrittsdatum = start;
    if (!gef4b_mitAustritt)
        gef4b_Austrittsdatum = ende;
    return 0;
}

bool Gef0004b_::IstGleich(DatenBase* other)
{
    const auto* o = dynamic_cast<const Gef0004b_*>(other);
    // A null or differently typed object counts as unequal.
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

// The vorher dates are copied as plain values and the partner list is not called, so source and
// target afterwards name the same registrations.
Gef0004b_& Gef0004b_::operator=(const Gef0004b_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void Gef0004b_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0004b_*>(target);
    auto* s = dynamic_cast<Gef0004b_*>(source);
    // beforeCopy has run by now even if one of the types does not match; in that case nothing is
    // assigned.
    if (t && s)
        *t = *s;
}

void Gef0004b_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    if (ar.GetDatenVorjahr() != 1 && ar.GetDatenVorjahr() != 2)
        return;
    // A date that is present leaves its box as it was loaded.
    if (gef4b_Eintrittsdatum == zDate::badDate())
        gef4b_mitEintritt = gef4b_hatEintrittsdatum;
    if (gef4b_Austrittsdatum == zDate::badDate())
        gef4b_mitAustritt = gef4b_hatAustrittsdatum;
}

int Gef0004b_::postEditDB(const QString&, const int& id)
{
    // Within the entry and exit dialog the dialog runs the checks itself.
    if (GetDialog())
        return 1;
    // No field lookup is passed, so messages appear over the main window.
    return pruefeEingabe(id);
}

void Gef0004b_::initAfterSet(int)
{
    // The registration runs with automatisch false, so error boxes and the question about manual
    // shares can also appear here.
    if (!GetDialog())
        uebernehmeAnteilswechsel();
}

// ===== registration of the share changes =====================================

void Gef0004b_::verwirfManuelleAnteile(Gef0004_* liste)
{
    // The two parts are independent: without a list the distribution key is still reset, and
    // without a root only the flag is cleared.
    if (liste)
        liste->gef4_manuelleAnteile = false;
    if (Gef_* w = wurzelDesFalls())
        if (auto* allg = dynamic_cast<Gef0001_*>(w->Gef0001_Ptr))
            allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_SCHLUESSEL;
}

// The outcome depends on hat, datum and vorher. A wanted valid date that differs from vorher is
// checked and then moved or added; an unwanted or empty date with a valid vorher is removed;
// otherwise nothing changes and the result is 1. The first three parameters are references to the
// caller's values, so a refusal by the user can restore them in place.
int Gef0004b_::aktualisiereAnteilswechsel(bool& hat, zDate& datum, zDate& vorher, int art, bool automatisch)
{
    static const QString frage =
        QStringLiteral("Durch das Ändern der Datumseinträge eines Beteiligten werden die bisher manuellen "
                       "eingetragenen Anteile der Beteiligten gelöscht.\nMöchten Sie fortfahren?");
    Gef0004_* liste = partnerListe();
    Gef_* w = wurzelDesFalls();

    if (hat && datum.isValid()) {
        // A repeated confirmation stops here and does not count a second use of the same date in
        // the list.
        if (datum == vorher)
            return 1;
        // Automatic callers may only remove. A new or changed date is logged and refused before
        // the list or the fields are touched.
        if (automatisch) {
            rs_logAssert(QUELLE, 107, "%s", "_auto==false");
            return 0;
        }
        // The date is checked before anything is asked: a date that cannot
        // be taken changes nothing.
        if (liste) {
            const int code = liste->pruefeEinAustrittsdatum(anteilswechsel(datum, art));
            // Codes 1, 2, 4 and 5 are rejections. The others pass, including 6 and 7, which
            // pruefeEingabe reads as an entry or an exit that is no share change.
            int fehler = (code == 1 || code == 2 || code == 4 || code == 5) ? code : 0;
            // Dates in the wrong order share the message of code 1.
            if (fehler == 0 && verkehrtZumAnderenDatum(datum, art))
                fehler = 1;
            if (fehler == 0) {
                const Gef0004a_* b = beteiligter();
                // The partner's own periods count against the limit; without a partner record the
                // list's periods stand in.
                const int anzahl = b ? b->BeteiligterAnteil.size() : liste->anteilszeitraeume().size();
                // The list's use counts are keyed by the day of the change, so a registered exit
                // on 30 June has to be looked up as 1 July.
                const zDate alt = vorher.isValid() ? anteilswechsel(vorher, art) : zDate();
                if (ueberGrenze(liste, code, anzahl, alt))
                    fehler = 8;
            }
            if (fehler != 0) {
                rsError(hauptfenster(),
                        DatumsFehlertexte().at(unsigned(fehler)) + QStringLiteral(".\nBitte wiederholen Sie die Eingabe."),
                        false, QStringLiteral("Fehler"), BoxStil::Fehler);
                // If nothing was registered before, vorher is empty and the rejected date leaves
                // an empty field.
                datum = vorher;
                return 0;
            }
        }
        // The question concerns a change to a registered date. A first registration asks nothing
        // and leaves the manual flag as it is.
        if (vorher.isValid() && liste && liste->gef4_manuelleAnteile) {
            RS_Message m(hauptfenster(), frage, QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
            // The list has not been changed yet, so on a no it is enough to restore the field.
            if (!m.isYes()) {
                datum = vorher;
                return 0;
            }
            verwirfManuelleAnteile(liste);
        }
        // A moved date moves the boundary of its periods; only a date that
        // leaves its periods gives them back and divides others.
        const bool verschoben =
            vorher.isValid() && liste &&
            liste->verschiebeAnteilswechsel(anteilswechsel(vorher, art), anteilswechsel(datum, art));
        // The old change is released before the new one is added, because ueberGrenze has already
        // deducted the period it frees.
        if (vorher.isValid() && liste && !verschoben)
            liste->entferneAnteilswechsel(anteilswechsel(vorher, art));
        if (liste && !verschoben) {
            // The call needs both variables, but nothing here reads them afterwards.
            rsPeriod neu;
            int flag = 0;
            liste->fuegeAnteilswechselHinzu(anteilswechsel(datum, art), neu, flag);
        }
        // Updated last, because the move and the removal above still need the old date.
        vorher = datum;
        // 1 stands for a date added or moved, 2 for the removal further down.
        if (w)
            w->AnteilsNeuberechnung = 1;
        return 1;
    }

    // From here on the date is not wanted: its flag is off or the field is empty. With nothing
    // registered there is nothing to remove.
    if (!vorher.isValid())
        return 1;
    if (automatisch) {
        // The automatic removal asks nothing and resets the distribution key even if the manual
        // flag was not set.
        verwirfManuelleAnteile(liste);
    } else if (liste && liste->gef4_manuelleAnteile) {
        RS_Message m(hauptfenster(), frage, QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
        if (!m.isYes()) {
            // With the flag on and the date restored, the next call finds datum equal to vorher
            // and changes nothing.
            hat = true;
            datum = vorher;
            return 0;
        }
        verwirfManuelleAnteile(liste);
    }
    // The removal goes by vorher, not datum, because the field may by now be empty or hold another
    // date.
    if (liste)
        liste->entferneAnteilswechsel(anteilswechsel(vorher, art));
    vorher = zDate();
    if (w)
        w->AnteilsNeuberechnung = 2;
    return 1;
}

bool Gef0004b_::uebernehmeAnteilswechsel()
{
    const rsPeriod gz = gewinnermittlungsZeitraum();
    // A date on the first day of the period divides nothing. With its flag off, the call below
    // removes an older registration instead of adding one.
    if (gef4b_hatEintrittsdatum && gef4b_Eintrittsdatum == gz.getVon())
        gef4b_hatEintrittsdatum = false;
    // The change would fall on the day after the period: an exit on 31 December would count from 1
    // January.
    if (gef4b_hatAustrittsdatum && gef4b_Austrittsdatum == gz.getBis())
        gef4b_hatAustrittsdatum = false;
    // A refused entry ends the confirmation, and the exit registration stays as it was.
    if (aktualisiereAnteilswechsel(gef4b_hatEintrittsdatum, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum,
                                   EINTRITT, false) == 0)
        return false;
    return aktualisiereAnteilswechsel(gef4b_hatAustrittsdatum, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum,
                                      AUSTRITT, false) != 0;
}

bool Gef0004b_::entferneAnteilswechsel(bool automatisch)
{
    // Nothing registered counts as success, without a question.
    if (!gef4b_vorherEintrittsdatum.isValid() && !gef4b_vorherAustrittsdatum.isValid())
        return true;
    // One flag stands in for both: both registrations go.
    bool hat = false;
    // The false flag leads straight to the removal branch. A refusal sets it to true but also
    // returns here, so the exit below still starts with false.
    if (aktualisiereAnteilswechsel(hat, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum, EINTRITT, automatisch) == 0)
        return false;
    // A yes for the entry has cleared the manual flag, which spares the user a second question
    // here.
    return aktualisiereAnteilswechsel(hat, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum, AUSTRITT,
                                      automatisch) != 0;
}

// ===== the input's checks =====================================================

bool Gef0004b_::verkehrtZumAnderenDatum(const zDate& datum, int art) const
{
    if (!datum.isValid())
        return false;
    // The other date counts as soon as its box or its flag is on. With both off its field may hold
    // just the bound filled in by Rechnung.
    if (art == AUSTRITT)
        return (gef4b_mitEintritt || gef4b_hatEintrittsdatum) && gef4b_Eintrittsdatum.isValid() &&
               datum < gef4b_Eintrittsdatum;
    // The same day is allowed: an exit on 15 May stops an entry on 16 May, but not one on 15 May.
    return (gef4b_mitAustritt || gef4b_hatAustrittsdatum) && gef4b_Austrittsdatum.isValid() &&
           datum > gef4b_Austrittsdatum;
}

void Gef0004b_::zeigeDatumsfehler(QWidget* parent, int code, zDate& datum, const zDate& vorher)
{
    datum = vorher;
    rsError(parent, DatumsFehlertexte().at(unsigned(code)) + QStringLiteral(". Bitte wiederholen Sie die Eingabe."),
            false, QStringLiteral("Fehler"), BoxStil::Fehler);
}

void Gef0004b_::uebernehmeEndeLF()
{
    if (const Gef_* w = wurzelDesFalls()) {
        // Without a valid end in the root both fields keep their values; they are not reset.
        if (w->EndeGewinnermittlungszeitraumLF.isValid()) {
            gef4b_istAbweichenderGewinnermittlungszeitraumLF = true;
            gef4b_EndeGewinnermittlungszeitraumLF = w->EndeGewinnermittlungszeitraumLF;
        }
    }
}

// Expects the edited value to be in its field already. A date is only judged here and gets
// registered on confirmation, while turning off a box removes its registration at once. A rejected
// date is put back and still returns 1; 0 is kept for a refused removal and skips the final
// Rechnung.
int Gef0004b_::pruefeEingabe(int id, const Meldungsfeld& feld)
{
    Gef0004_* liste = partnerListe();
    const rsPeriod gz = gewinnermittlungsZeitraum();
    auto parent = [&feld](const char* name) -> QWidget* {
        QWidget* w = feld ? feld(QString::fromLatin1(name)) : nullptr;
        return w ? w : hauptfenster();
    };
    // Refreshes the stored count before the limit is tested, since Rechnung runs only at the end.
    auto anzahlZeitraeume = [this]() {
        if (const Gef0004a_* b = beteiligter())
            gef4b_anzZeitraum = b->BeteiligterAnteil.size();
        return gef4b_anzZeitraum;
    };

    switch (id) {
    case ID_ZEIGE_EIN_AUSTRITT:
        if (!gef4b_zeigeEinAustritt) {
            // The exit's switches are cleared before the entry's removal can be refused, so their
            // old state is kept for that case.
            const bool mitAustritt = gef4b_mitAustritt;
            const bool hatAustritt = gef4b_hatAustrittsdatum;
            // With the flags off, aktualisiereAnteilswechsel takes its removal branch whatever the
            // dates say.
            gef4b_mitEintritt = gef4b_hatEintrittsdatum = false;
            gef4b_mitAustritt = gef4b_hatAustrittsdatum = false;
            // A refused removal puts the switch and that date's box back on
            // (its registration and flag are restored by the removal): the
            // switch then still tells the truth about the registered date.
            if (gef4b_vorherEintrittsdatum != zDate::badDate() &&
                aktualisiereAnteilswechsel(gef4b_hatEintrittsdatum, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum,
                                           EINTRITT, false) == 0) {
                gef4b_zeigeEinAustritt = true;
                gef4b_mitEintritt = true;
                gef4b_mitAustritt = mitAustritt;
                gef4b_hatAustrittsdatum = hatAustritt;
                return 0;
            }
            // The entry is already gone at this point, so a refusal brings back the exit alone.
            if (gef4b_vorherAustrittsdatum != zDate::badDate() &&
                aktualisiereAnteilswechsel(gef4b_hatAustrittsdatum, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum,
                                           AUSTRITT, false) == 0) {
                gef4b_zeigeEinAustritt = true;
                gef4b_mitAustritt = true;
                return 0;
            }
        }
        break;

    case ID_MIT_EINTRITT:
    case ID_MIT_AUSTRITT:
    case ID_EINTRITTSDATUM:
    case ID_AUSTRITTSDATUM:
        // Turning the box off withdraws the flag. Turning it on sets none; that happens when a
        // date is accepted.
        if (id == ID_MIT_EINTRITT && !gef4b_mitEintritt)
            gef4b_hatEintrittsdatum = false;
        if (id == ID_MIT_AUSTRITT && !gef4b_mitAustritt)
            gef4b_hatAustrittsdatum = false;
        if (id == ID_EINTRITTSDATUM) {
            // An emptied field gives no message. On confirmation an empty date counts as not
            // wanted and its registration is removed.
            if (!liste || !gef4b_Eintrittsdatum.isValid())
                break;
            QWidget* p = parent("gef4b_Eintrittsdatum");
            int code = liste->pruefeEinAustrittsdatum(gef4b_Eintrittsdatum);
            // Codes 1 and 2 keep their own message; otherwise an entry after the exit is rejected
            // even if the list would accept it.
            if (code != 1 && code != 2 && verkehrtZumAnderenDatum(gef4b_Eintrittsdatum, EINTRITT))
                code = 1;
            // The date stays in the field but is no share change, so confirmation removes an older
            // registration.
            if (code == 6) {
                gef4b_hatEintrittsdatum = false;
            } else if (code == 0 || code == 3) {
                // An entry is its own day of change, so its registered date needs no shift. On
                // acceptance the flag follows the box: a date entered with the box off does not
                // count.
                if (ueberGrenze(liste, code, anzahlZeitraeume(), gef4b_vorherEintrittsdatum))
                    zeigeDatumsfehler(p, 8, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum);
                else
                    gef4b_hatEintrittsdatum = gef4b_mitEintritt;
            } else {
                zeigeDatumsfehler(p, code, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum);
            }
            break;
        }
        if (id == ID_AUSTRITTSDATUM) {
            if (!liste || !gef4b_Austrittsdatum.isValid())
                break;
            // Settled before the check, because the day after the last day lies outside the profit
            // period.
            if (gef4b_Austrittsdatum == gz.getBis()) {
                gef4b_hatAustrittsdatum = false;
                break;
            }
            QWidget* p = parent("gef4b_Austrittsdatum");
            int code = liste->pruefeEinAustrittsdatum(naechsterTag(gef4b_Austrittsdatum));
            if (code != 1 && code != 2 && verkehrtZumAnderenDatum(gef4b_Austrittsdatum, AUSTRITT))
                code = 1;
            // For an exit this code plays the part that 6 plays for an entry.
            if (code == 7) {
                gef4b_hatAustrittsdatum = false;
            } else if (code == 0 || code == 3) {
                const zDate alt =
                    gef4b_vorherAustrittsdatum.isValid() ? naechsterTag(gef4b_vorherAustrittsdatum) : zDate();
                if (ueberGrenze(liste, code, anzahlZeitraeume(), alt))
                    zeigeDatumsfehler(p, 8, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum);
                else
                    gef4b_hatAustrittsdatum = gef4b_mitAustritt;
            } else {
                zeigeDatumsfehler(p, code, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum);
            }
            break;
        }
        // A refused removal also puts the box back on that was turned off.
        if (id == ID_MIT_EINTRITT && !gef4b_hatEintrittsdatum && gef4b_vorherEintrittsdatum.isValid()) {
            if (aktualisiereAnteilswechsel(gef4b_hatEintrittsdatum, gef4b_Eintrittsdatum, gef4b_vorherEintrittsdatum,
                                           EINTRITT, false) == 0) {
                gef4b_mitEintritt = true;
                return 0;
            }
        }
        if (id == ID_MIT_AUSTRITT && !gef4b_hatAustrittsdatum && gef4b_vorherAustrittsdatum.isValid()) {
            if (aktualisiereAnteilswechsel(gef4b_hatAustrittsdatum, gef4b_Austrittsdatum, gef4b_vorherAustrittsdatum,
                                           AUSTRITT, false) == 0) {
                gef4b_mitAustritt = true;
                return 0;
            }
        }
        break;

    case ID_EINTRITT_LF:
    case ID_AUSTRITT_LF: {
        // Comes first, because both variants derive their date from this end.
        uebernehmeEndeLF();
        const bool eintritt = id == ID_EINTRITT_LF;
        bool& dieseLF = eintritt ? gef4b_hatEintrittsdatumLF : gef4b_hatAustrittsdatumLF;
        bool& andereLF = eintritt ? gef4b_hatAustrittsdatumLF : gef4b_hatEintrittsdatumLF;
        // The other variant is turned off first, box and date with it, so
        // that an agriculture and forestry entry and exit never stand
        // together and the presence period cannot run backwards.
        if (andereLF) {
            bool& andereMit = eintritt ? gef4b_mitAustritt : gef4b_mitEintritt;
            zDate& anderesDatum = eintritt ? gef4b_Austrittsdatum : gef4b_Eintrittsdatum;
            const zDate datumVorher = anderesDatum;
            andereLF = false;
            andereMit = false;
            anderesDatum = zDate();
            // Handles the other box as if the user had turned it off. On a refusal that call has
            // restored the box and the flag itself, which leaves the agriculture switch and the
            // date to be put back here.
            if (pruefeEingabe(eintritt ? ID_MIT_AUSTRITT : ID_MIT_EINTRITT, feld) == 0) {
                // Removing the other date was refused: everything as before.
                andereLF = true;
                // Replaces the registered date set by the refused removal, so that an edited but
                // unconfirmed date survives.
                anderesDatum = datumVorher;
                // The edit had already flipped this switch, so negating it gives the old value.
                dieseLF = !dieseLF;
                return 0;
            }
        }
        if (eintritt) {
            if (gef4b_hatEintrittsdatumLF) {
                gef4b_mitEintritt = true;
                // With an end on 30 June the entry falls on 1 July. The exit variant takes 30 June
                // itself, and both lead to a share change on 1 July.
                gef4b_Eintrittsdatum = naechsterTag(gef4b_EndeGewinnermittlungszeitraumLF);
            } else {
                gef4b_mitEintritt = false;
                // For an empty date the inner call skips the checks and ends in Rechnung, which
                // fills in the start of the profit period.
                gef4b_Eintrittsdatum = zDate();
            }
            // The result can be ignored, since the date ids do not return 0; a rejected date has
            // already been put back.
            pruefeEingabe(ID_EINTRITTSDATUM, feld);
        } else {
            if (gef4b_hatAustrittsdatumLF) {
                gef4b_mitAustritt = true;
                gef4b_Austrittsdatum = gef4b_EndeGewinnermittlungszeitraumLF;
            } else {
                gef4b_mitAustritt = false;
                gef4b_Austrittsdatum = zDate();
            }
            pruefeEingabe(ID_AUSTRITTSDATUM, feld);
        }
        break;
    }

    case ID_VERERBT:
    case ID_VERSCHENKT:
        // The box just turned on gives way and the earlier choice stays.
        if (gef4b_BeteiligterAnteilVererbt && gef4b_BeteiligterAnteilVerschenkt) {
            if (id == ID_VERERBT)
                gef4b_BeteiligterAnteilVererbt = false;
            else
                gef4b_BeteiligterAnteilVerschenkt = false;
            Hinweis(parent("gef4b_BeteiligterAnteilVererbt"),
                    QStringLiteral("Ein Anteil kann nur vererbt ODER verschenkt werden. Bitte überprüfen Sie Ihre "
                                   "Eingabe."),
                    QStringLiteral("Hinweis"));
        }
        break;

    default: break;
    }
    // Also runs after a rejected date. It goes by the entry and exit boxes, so they must be final
    // by now.
    Rechnung();
    return 1;
}

// Form output of the declaration's root, the general data, the recipient
// and adviser and the partner pages.
//
// Every output reads the flags of the form set it is given: without flag 8
// nothing is written; 8 alone is the main-form mode (GEF_01, GEF_02 and the
// supplements), 0x800008 the EST1D mode (EST1D_01, EST1D_02, no FB pages).

#include "form.h"
#include "seitenlauf.h"

#include "gef0001.h"
#include "gef0002.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gefbaum.h"

#include "global.h"
#include "lookup.h"
#include "steuer.h"

namespace {

// The root's output runs the general data first, then either the recipient record or the adviser
// options, then the supplements. Values travel two ways: straight onto page objects that the form
// set hands out for owner 3, and through the global form info, a string store from which later
// steps read the tax office and tax number. That store must therefore be prepared before the
// general data runs. Templates carry the fields that the main-form and EST1D pages share, and each
// caller adds what only its own page type has.
constexpr BesitzerType kGesellschaft = 3;

bool fuellen(const FormularType& form) { return form.isFlag(FormularType::kAusfuellen); }
// Tests the mode flag alone, so callers check fuellen first; EST1D without flag 8 must write
// nothing.
bool est1d(const FormularType& form) { return form.isFlag(FormularType::kEST1D); }

/// The legal form's number as the page shows it: empty while none is chosen
/// (stored as -1).
QString rechtsformNummer(int nummer) { return nummer < 0 ? QString() : QString::number(nummer); }

// Reads back what setzeKopf or another writer has stored, so the result depends on what ran
// before.
QString kopf(const char* schluessel) { return GetGlobal()->getFormInfoS(QString::fromLatin1(schluessel)); }
void setzeKopf(const char* schluessel, const QString& wert)
{
    GetGlobal()->setFormInfo(QString::fromLatin1(schluessel), wert);
}

// A null link is skipped, which lets the root pass its optional children without testing each one.
void lauf(DatenBase* kind, FormularType& form)
{
    if (kind)
        kind->FormularAll(form);
}

/// The recipient and adviser block of GEF_01 and EST1D_01, the same nine
/// fields on both pages; a post box replaces street, house number, suffix and
/// address supplement.
struct Empfaenger {
    // The order of these members matters: Gef0002_ fills the struct by position, and as all are
    // strings, a swapped pair would still compile and print in the wrong fields.
    QString name, vorname, strasse, hausnummer, zusatz, ergaenzung, postfach, plz, ort;

    template <class Seite>
    void schreibe(Seite* s) const
    {
        s->empfaengerName = name;
        s->empfaengerVorname = vorname;
        // Only one side is assigned; the fields of the other side keep whatever the page already
        // held.
        if (postfach.isEmpty()) {
            s->empfaengerStrasse = strasse;
            s->empfaengerHausnummer = hausnummer;
            s->empfaengerHausnummerzusatz = zusatz;
            s->empfaengerAdressergaenzung = ergaenzung;
        } else {
            s->empfaengerPostfach = postfach;
        }
        s->empfaengerPlz = plz;
        s->empfaengerOrt = ort;
    }
};

QString option(const char* schluessel)
{
    return rsOptionsGlobal::getOptionData(QString::fromLatin1(schluessel), QString());
}

/// The adviser block from the program options, written only when the
/// recipient's power of attorney is used and printed.
void beraterAusOptionen(FormularType& form, Gef_* wurzel)
{
    bool schreiben = rsOptionsGlobal::getBoolOption(QStringLiteral("MITWIRK_ALSZUSTELLVOLLMACHTBENUTZEN"), QString());
    if (schreiben)
        schreiben = rsOptionsGlobal::getBoolOption(QStringLiteral("MITWIRK_AUSDRUCKEN"), QString());
    Empfaenger e;
    if (schreiben) {
        e.name = option("MITWIRK_NAME");
        e.vorname = option("MITWIRK_VORNAME");
        e.postfach = option("MITWIRK_POSTFACH");
        // The post box is read first because it decides whether the street options are needed at
        // all.
        if (e.postfach.isEmpty()) {
            e.strasse = option("MITWIRK_STRASSE");
            // The options keep house number and suffix in one string, while the page has a field
            // for each.
            rs_splitFullStreetNo(option("MITWIRK_HSNRMITZUSATZ"), e.hausnummer, e.zusatz);
            e.ergaenzung = option("MITWIRK_ADRESSERGAENZUNG");
        }
        e.plz = option("MITWIRK_POSTLEITZAHL");
        e.ort = option("MITWIRK_ORT");
    }
    // In EST1D mode the page is fetched and gets the root as its source even when no adviser is
    // written. In main-form mode GEF_01 is left untouched in that case.
    if (est1d(form)) {
        EST1D_01* s = form.EST1D1(kGesellschaft);
        if (schreiben)
            e.schreibe(s);
        s->setQuellDatenBase(wurzel);
    } else if (schreiben) {
        e.schreibe(form.GEF1(kGesellschaft));
    }
}

/// What GEF_01 and EST1D_01 share: the head, the name lines and the
/// partnership's address, the kind of activity.
template <class Seite>
void ersteSeite(const Gef0001_& g, Seite* s)
{
    // Tax office and tax number come from the form info, not from the general data. Without an
    // Ad0031_ record the root has blanked both beforehand.
    s->finanzamt = kopf("GEF_Finanzamt");
    s->steuernummer = kopf("GEF_Steuernummer");
    s->telefon = g.gef1_Telefon;
    s->name1 = g.gef1_Name1;
    s->name2 = g.gef1_Name2;
    s->name3 = g.gef1_Name3;
    s->name5 = g.gef1_Name5;
    s->strasse = g.gef1_NurStrasse;
    s->hausnummer = g.gef1_Hausnummer;
    s->hausnummerzusatz = g.gef1_Hausnummerzusatz;
    s->adressergaenzung = g.gef1_Adressergaenzung;
    s->plz = g.gef1_Plz;
    s->ort = g.gef1_Ort;
    s->artDerTaetigkeit = g.gef1_ArtderTaetigkeit;
}

/// What GEF_02 and EST1D_02 share: the cessation, the divergent and short
/// financial years, the investment deductions and the spouse remuneration.
template <class Seite>
void zweiteSeite(const Gef0001_& g, Seite* s)
{
    // The date decides: a cessation form stored without a valid date leaves all these fields
    // untouched. With a date and form 115, the first mark becomes true and the second false.
    if (g.gef1_AufgabeDatum.isValid()) {
        s->aufgabeForm115 = g.gef1_Aufgabeform == 115;
        s->aufgabeForm116 = g.gef1_Aufgabeform == 116;
        s->aufgabeDatum = g.gef1_AufgabeDatum;
    }
    // For a partnership with agriculture only, the four dates are not assigned here.
    if (!g.gef14_NUR_Landwirtschaft) {
        s->abwWirtschaftsjahrVon = g.gef14_abweichendWirtschaftsjahr.getVon();
        s->abwWirtschaftsjahrBis = g.gef14_abweichendWirtschaftsjahr.getBis();
        s->rumpfWirtschaftsjahrVon = g.gef14_rumpfWirtschaftsjahr.getVon();
        s->rumpfWirtschaftsjahrBis = g.gef14_rumpfWirtschaftsjahr.getBis();
    }
    s->investitionsabzugP7gAbs1 = g.gef13_InvestAbzugP7gA1;
    s->investitionsabzugP7gAbs2 = g.gef13_InvestAbzugP7gA2;
    s->verguetungEhegatte = g.gef13_VerguetungEhegatte;
    s->empfaengerVerguetung = g.gef13_EmpfaengerVerguetung;
    s->artVerguetung = g.gef13_ArtVerguetung;
    s->beteiligtenFBNr = g.gef13_BeteiligtenFBNr;
}

} // namespace

// ---------------------------------------------------------------------------
// Root

int Gef_::Formular(FormularType& form)
{
    if (!fuellen(form))
        return 0;
    if (Ad0031_Ptr) {
        lauf(Ad0031_Ptr, form);
    } else {
        // The form info is global, so values of an earlier run would otherwise turn up in the head
        // of these pages.
        for (const char* k : {"GEF_Name1", "GEF_Vorname1", "GEF_Finanzamt", "FinanzamtNr", "GEF_Steuernummer",
                              "ElsterSteuernummer", "Steuernummer"})
            setzeKopf(k, QString());
    }
    lauf(Gef0001_Ptr, form);
    // The options stand in only when there is no recipient record, so the two sources never mix in
    // one address block.
    if (Gef0002_Ptr)
        lauf(Gef0002_Ptr, form);
    else
        beraterAusOptionen(form, this);
    formularZusatz(GetSteuerPtr(-1), form);

    // The fixed order of the supplements: page counters and line references
    // carry over from one writer to the next. The profit forms are reached
    // through their links as trade (400), agriculture (600), self-employment
    // (500).
    for (DatenBase* kind : {Gef0019_Ptr, Gef0071_Ptr, GefKv03_Ptr, Gef0040_Ptr[0], Gef0040_Ptr[1], Gef0040_Ptr[2],
                            Gef0080_Ptr, GefSa04_Ptr, Gef0004_Ptr, Gef0005_Ptr, Gef0006_Ptr, Gef0006EU_Ptr})
        lauf(kind, form);

    // Ends the output before the root is set as the source of GEF_01 and before attachment 2499 is
    // registered; the supplements above have already run.
    if (GetGlobal()->WelcherFreibetrag() == 3)
        return 0;
    // Comes after the general data and the recipient, which both set themselves as the source of
    // this same page.
    if (form.isHauptformularAktiv(3, 0))
        form.GEF1(kGesellschaft)->setQuellDatenBase(this);
    if (Gef0060_Ptr) {
        ANL* anl = form.AllgAnlagen(kGesellschaft);
        anl->registerAttachment(2499, this, 0);
        // The entry is looked up again after registering, and the option is set only if the lookup
        // finds one.
        if (Anlage* a = anl->findAttachment(2499, 0, 1, 0))
            a->setOption(0);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// General data

int Gef0001_::Formular(FormularType& form)
{
    // The head values are stored before the fill flag is tested, so a call without flag 8 still
    // updates them and returns 1.
    setzeKopf("GEF_Name1", gef1_Name1);
    setzeKopf("GEF_Vorname1", gef1_Name2);
    // These copies read the store, so they must follow the lines that set their sources.
    // GEF_Steuernummer is not set here: if the root blanked it, Steuernummer becomes empty too.
    setzeKopf("Name_Stpfl", kopf("GEF_Name1"));
    setzeKopf("Vorname_Stpfl", kopf("GEF_Vorname1"));
    setzeKopf("Steuernummer", kopf("GEF_Steuernummer"));
    setzeKopf("Strasse_HausNr", gef1_Strasse_Zusammengesetzt);
    setzeKopf("PLZ", gef1_Plz);
    setzeKopf("Wohnort", gef1_Ort);
    setzeKopf("Telefon", gef1_Telefon);
    setzeKopf("EMail", QString());
    if (!fuellen(form))
        return 1;

    if (est1d(form)) {
        EST1D_01* s1 = form.EST1D1(kGesellschaft);
        ersteSeite(*this, s1);
        s1->rechtsform = gef1_RechtsformGf;
        // A stored -1 leaves the field empty, whereas 0 is printed as "0".
        s1->rechtsformNr = rechtsformNummer(gef1_RechtsformGfNr);
        s1->personTitel = gef1_PrivatTitel;
        s1->personName1 = gef1_PrivatName1;
        s1->personName2 = gef1_PrivatName2;
        s1->personName3 = gef1_PrivatName3;
        s1->personGeburtsdatum = gef1_PrivatGeburtsdatum;
        s1->personWohntImAusland = gef1_WohntImAusland ? 1 : 0;
        // A foreign address has its street in one field, so house number, suffix and supplement
        // are written only for a domestic one.
        if (gef1_WohntImAusland) {
            s1->personStrasse = gef1_AuslandStrasse;
            s1->personPlz = gef1_AuslandPostleitzahl;
            s1->personOrt = StringKommaString(gef1_AuslandWohnort, gef1_AusLand, QStringLiteral(", "));
            s1->personPlzOrtAusland =
                StringKommaString(gef1_AuslandPostleitzahl, gef1_AuslandWohnort, QStringLiteral(", "));
            s1->personStaat = gef1_AusLand;
        } else {
            s1->personStrasse = gef1_PrivatNurStrasse;
            s1->personHausnummer = gef1_PrivatHausnummer;
            s1->personHausnummerzusatz = gef1_PrivatHausnummerzusatz;
            s1->personAdressergaenzung = gef1_PrivatAdressergaenzung;
            s1->personPlz = gef1_PrivatPlz;
            s1->personOrt = gef1_PrivatOrt;
        }
        s1->personFinanzamt = gef1_PrivatFinanzamt;
        const int n = gef1_PrivatBuFaNrFromPostleitzahl;
        // The converted number has its own field; the tax number and the Elster number as stored
        // are written beside it unchanged.
        s1->personSteuernummerElster =
            NOX_Steuernummer::ConvertSTNRToElster(gef1_PrivatSteuernummer, 0, n, n, gef1_PrivatBundesland, 2);
        s1->personSteuernummer = gef1_PrivatSteuernummer;
        s1->personElsterSteuernummer = gef1_PrivatElsterSteuernummer;
        // The identification number is kept with its digits only, also in
        // the stored data.
        gef1_IDNummer = nurZiffern(gef1_IDNummer);
        s1->personIdNummer = gef1_IDNummer;

        EST1D_02* s2 = form.EST1D2(kGesellschaft);
        zweiteSeite(*this, s2);
        s2->saldoP4Abs4a = gef13_SaldoNachP4Abs4a;
        s2->schuldzinsenFinanzierung = gef13_SchuldzinsenFinanzierungWirtschaftsgueter;
        form.EST1D1(kGesellschaft)->setQuellDatenBase(this);
        return 1;
    }

    GEF_01* s1 = form.GEF1(kGesellschaft);
    ersteSeite(*this, s1);
    s1->name4 = gef1_Name4;
    s1->grundstuecksgemeinschaft = gef1_hatGrundstuecksgemeinschaft;
    s1->grdStkStrasse = gef1_NurStrasseGrdStk;
    s1->grdStkHausnummer = gef1_HausnummerGrdStk;
    s1->grdStkHausnummerzusatz = gef1_HausnummerzusatzGrdStk;
    s1->grdStkAdressergaenzung = gef1_AdressergaenzungGrdStk;
    s1->grdStkPostfach = gef1_PostfachGrdStk;
    s1->grdStkPlz = gef1_PLZGrdStk;
    s1->grdStkWohnort = gef1_WohnortGrdStk;
    s1->grdStkPlzAusland = gef1_PLZAuslandGrdStk;
    s1->grdStkStaat = gef1_StaatGrdStk;
    s1->rechtsform = gef1_Rechtsform;
    s1->rechtsformNr = rechtsformNummer(gef1_RechtsformNr);
    s1->par15b = gef1_Par15b;
    s1->par15Abs4 = gef1_Par15Abs4_nurFormular;

    GEF_02* s2 = form.GEF2(kGesellschaft);
    s2->vertragsunterlagenVorgelegt = gef1_VertragsunterlagenSchonVorgelegt;
    s2->vertragsunterlagenBeigefuegt = gef1_VertragsunterlagenJetztBeigefuegt;
    zweiteSeite(*this, s2);
    // The third cessation form exists only on GEF_02, so it is added here under the same date test
    // as in zweiteSeite. Form 117 with a valid date gives false, false, true across the three
    // marks.
    if (gef1_AufgabeDatum.isValid())
        s2->aufgabeForm117 = gef1_Aufgabeform == 117;
    // A "no" is the key 2, not 0 as with the residence abroad on EST1D_01.
    s2->grundbesitz = gef1_Grundbesitz ? 1 : 2;

    s1->setQuellDatenBase(this);
    // Each amount is tested by itself, not their sum: deductions of 500 and -500 would cancel out,
    // yet they still set the source path.
    if (!gef13_VerguetungEhegatte.isZero() || !gef13_InvestAbzugP7gA1.isZero() ||
        !gef13_InvestAbzugP7gA2.isZero())
        s2->setQuellPfad(QStringLiteral("Gef_[M]\\Gef0001_\\Gef0001_"));
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    // The consent belongs to the recipient record but is written only here, as Gef0002_ does not
    // put it on GEF_01. If the tax case, its root or the record is absent, the field stays as it
    // is.
    if (auto* empfaenger = wurzel ? dynamic_cast<Gef0002_*>(wurzel->Gef0002_Ptr) : nullptr)
        s1->zustimmungEmpfangsvollmacht = empfaenger->gef2_ZustimmungEmpfangsvollmacht;
    return 1;
}

// ---------------------------------------------------------------------------
// Recipient and adviser

int Gef0002_::Formular(FormularType& form)
{
    if (!fuellen(form))
        return 1;
    Empfaenger e{gef2_Name,  gef2_Vorname, gef2_NurStrasse, gef2_Hausnummer, gef2_Hausnummerzusatz,
                 gef2_Adressergaenzung, gef2_Postfach, gef2_Plz, gef2_Wohnort};
    if (est1d(form)) {
        EST1D_01* s = form.EST1D1(kGesellschaft);
        s->bescheidZusendungsZiel = gef2_BescheidZusendungsZiel;
        // The target is written in every case, the address block only for target 2; with another
        // value the recipient fields stay untouched.
        if (gef2_BescheidZusendungsZiel == 2)
            e.schreibe(s);
        s->setQuellDatenBase(this);
        return 1;
    }
    GEF_01* s = form.GEF1(kGesellschaft);
    // The main form has no such target, so the block is written without a condition.
    e.schreibe(s);
    s->setQuellDatenBase(this);
    return 1;
}

/*
 * Holds one postal address with its settings as a data object whose clearing, assignment and
 * comparison all run through a single member table. The address can come from user input, from the
 * program options or from older saved data, which ioUpdate converts on loading. Rechnung splits
 * the joined house number into its parts and builds the joined street from them, so those fields
 * are results. Editing the postcode looks up the town.
 */
#include "gef0002.h"

#include "global.h"
#include "lookup.h"

namespace {
QString option(const char* key) { return rsOptionsGlobal::getOptionData(QString::fromLatin1(key), QString()); }
} // namespace

Gef0002_::Gef0002_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0002_"));
    init();
    Clear(0);
}

Gef0002_::~Gef0002_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Returns 1 when the table's defaults leave the consent flag set, otherwise 0; the mode argument
// has no influence.
int Gef0002_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return gef2_ZustimmungEmpfangsvollmacht ? 1 : 0;
}

// A new member has to be entered here, or Clear, the assignment and the comparison all pass it
// over. Two objects that differ only in gef2_overwrite count as equal.
const gefmitglieder::Tabelle<Gef0002_>& Gef0002_::mitglieder()
{
    using K = Gef0002_;
    using namespace gefmitglieder;
    // Clear sets every member itself (the host's Clear does not run). The
    // overwrite switch and the joined street are copied but not compared.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef2_BescheidZusendungsZiel, Alle, 2),
        GEF_MITGLIED_LEER(gef2_overwrite, Kopiert, 0),
        GEF_MITGLIED_LEER(gef2_Mitwirkung, Alle, false),
        GEF_MITGLIED_LEER(gef2_Name, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Vorname, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_NurStrasse, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_HausnummerUndZusatz, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Hausnummer, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Hausnummerzusatz, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Strasse_Zusammengesetzt, Kopiert, QString()),
        GEF_MITGLIED_LEER(gef2_Adressergaenzung, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Postfach, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Plz, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_Wohnort, Alle, QString()),
        GEF_MITGLIED_LEER(gef2_ZustimmungEmpfangsvollmacht, Alle, GetGlobal()->WelcherFreibetrag() == 3),
    };
    return t;
}

void Gef0002_::uebernehmeOptionen(bool splitNumber)
{
    gef2_Name = option("MITWIRK_NAME");
    gef2_Vorname = option("MITWIRK_VORNAME");
    gef2_NurStrasse = option("MITWIRK_STRASSE");
    gef2_HausnummerUndZusatz = option("MITWIRK_HSNRMITZUSATZ");
    // The parts are derived at once from the option's joined number when the caller asks for it,
    // as the dialog does.
    if (splitNumber)
        rs_splitFullStreetNo(gef2_HausnummerUndZusatz, gef2_Hausnummer, gef2_Hausnummerzusatz);
    gef2_Adressergaenzung = option("MITWIRK_ADRESSERGAENZUNG");
    gef2_Postfach = option("MITWIRK_POSTFACH");
    gef2_Plz = option("MITWIRK_POSTLEITZAHL");
    gef2_Wohnort = option("MITWIRK_ORT");
}

bool Gef0002_::adresseWeichtVonOptionenAb() const
{
    // The two arrays run in parallel: entry i of one belongs to entry i of the other, and the 6 in
    // the loop below is their common length. Change all three together.
    const QString* felder[] = {&gef2_Name, &gef2_Vorname, &gef2_NurStrasse, &gef2_Adressergaenzung, &gef2_Plz,
                               &gef2_Wohnort};
    const char* optionen[] = {"MITWIRK_NAME", "MITWIRK_VORNAME", "MITWIRK_STRASSE", "MITWIRK_ADRESSERGAENZUNG",
                              "MITWIRK_POSTLEITZAHL", "MITWIRK_ORT"};
    // When all six fields are empty the answer is false, whatever the options hold. With only a
    // town entered, the comparison runs, and a non-empty name in the options is enough for true.
    bool eingetragen = false;
    for (const QString* f : felder)
        eingetragen = eingetragen || !f->isEmpty();
    if (!eingetragen)
        return false;
    for (int i = 0; i < 6; ++i)
        if (*felder[i] != option(optionen[i]))
            return true;
    return false;
}

int Gef0002_::Rechnung(int)
{
    rs_splitFullStreetNo(gef2_HausnummerUndZusatz, gef2_Hausnummer, gef2_Hausnummerzusatz);
    // While both flags hold, every calculation writes the options over the address again, so
    // manual edits of those fields do not last.
    if (gef2_Mitwirkung && gef2_overwrite != 0)
        uebernehmeOptionen(false);
    // Joined last, because the takeover above may just have replaced the street.
    gef2_Strasse_Zusammengesetzt = rs_mergeFullStreet(gef2_NurStrasse, gef2_Hausnummer, gef2_Hausnummerzusatz, QString());
    return 1;
}

Gef0002_& Gef0002_::operator=(const Gef0002_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

bool Gef0002_::operator==(const Gef0002_& o) const
{
    return gefmitglieder::gleich(mitglieder(), *this, o);
}

// A null pointer or an object of another type compares as unequal.
bool Gef0002_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0002_*>(other);
    return o && *this == *o;
}

// If either object is null or of another type, nothing is assigned, although beforeCopy has
// already run.
void Gef0002_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0002_*>(target);
    auto* s = dynamic_cast<Gef0002_*>(source);
    if (t && s)
        *t = *s;
}

rsWhisperList Gef0002_::getWhisperList(const QString& varName)
{
    if (varName == QLatin1String("gef2_Wohnort"))
        return GetOrtWhisperList(gef2_Plz);
    return rsWhisperList();
}

// A postcode edit replaces the town even if one was typed by hand.
int Gef0002_::postEditDB(const QString& name, const int&)
{
    if (name == QLatin1String("gef2_Plz"))
        gef2_Wohnort = GetOrtFromPostleitzahl(gef2_Plz);
    return 1;
}

void Gef0002_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    // The thresholds overlap: data of version 57000 passes through both blocks, data of version
    // 57400 only through this one.
    if (IstDatenVersionAelter(57597)) {
        QString strasse;
        if (Varlist* alt = GetDUEList(42)) {
            // The wrapper refers to the local string, so fill delivers the old street there;
            // without the list it stays empty and the split is skipped.
            DatenTyp ziel(strasse);
            alt->fill(ziel, QStringLiteral("gef2_Strasse"));
        }
        // A street or house number that is already present takes precedence over the old joined
        // one.
        if (!strasse.isEmpty() && gef2_NurStrasse.isEmpty() && gef2_Hausnummer.isEmpty()) {
            QString rest;
            rs_splitFullStreet(strasse, gef2_NurStrasse, gef2_Hausnummer, gef2_Hausnummerzusatz, rest);
            gef2_Strasse_Zusammengesetzt = rs_mergeFullStreet(gef2_NurStrasse, gef2_Hausnummer, gef2_Hausnummerzusatz, rest);
        }
        // Follows the street split so that a number just gained from it also reaches the joined
        // field, which Rechnung takes as its source.
        if (!gef2_Hausnummer.isEmpty() && gef2_HausnummerUndZusatz.isEmpty())
            gef2_HausnummerUndZusatz = rs_mergeFullStreetNo(gef2_Hausnummer, gef2_Hausnummerzusatz);
        gef2_BescheidZusendungsZiel = 2;
    }
    if (IstDatenVersionAelter(57337)) {
        // One filled field of these four is enough to set the consent; an already set flag is
        // never cleared here.
        if (!gef2_Name.isEmpty() || !gef2_Postfach.isEmpty() || !gef2_Plz.isEmpty() || !gef2_Wohnort.isEmpty())
            gef2_ZustimmungEmpfangsvollmacht = true;
    }
}

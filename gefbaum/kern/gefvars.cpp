// The variable tables of the root, the general data, the recipient and
// adviser, the partner list, the partner and entry and exit records, the
// distribution key, the shares per share period, the profit income kind node
// and the income base. Every other class declares its table in its own
// source (docs/architecture.md names the file of each). Each class declares
// its stored and addressable members once, in its initVars; storage, dialogs
// and form pages all work from these tables.

#include "einkbase.h"
#include "gef0001.h"
#include "gef0002.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0008.h"
#include "gef0040.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"

#include <vector>

// Ties members of the tree's node classes to text names, so that other code can reach a member by
// its name. The methods follow one pattern: return at once if the table is filled, run the base
// initVars, declare the class's own members and return the count. A declaration joins a name to a
// DatenTyp on the member and may add a control number. Pointer entries also carry the class name
// of their node, which links the tables: the root leads to Gef0004_, that one to the partner
// array, and each partner to its Gef0004b_. Defaults are attached after the declaration they
// belong to.
int Gef_::initVars()
{
    // A filled table ends the call here, so initVars can run again on the same object without
    // declaring its names twice. The test looks at the count alone: a single entry already passes
    // for a complete table, so nothing may be declared on the object before this method has run.
    if (varCount() > 0)
        return varCount();
    // The base call comes before the first declare. The return value at the end is read from the
    // table and not counted along the way, so it also covers entries that the base call may have
    // put in.
    Varlist::initVars();
    // A pointer member needs two things in its DatenTyp: the member itself and the class name of
    // the node it points to. The class name is plain text, so the compiler does not notice if it
    // no longer matches the class; change both together when a node class is renamed.
    declare(QStringLiteral("Gef0001_Ptr"), DatenTyp(Gef0001_Ptr, QStringLiteral("Gef0001_")), 10000);
    declare(QStringLiteral("Gef0002_Ptr"), DatenTyp(Gef0002_Ptr, QStringLiteral("Gef0002_")), 10024);
    declare(QStringLiteral("Gef0004_Ptr"), DatenTyp(Gef0004_Ptr, QStringLiteral("Gef0004_")), 10032);
    declare(QStringLiteral("Gef0005_Ptr"), DatenTyp(Gef0005_Ptr, QStringLiteral("Gef0005_")), 10512);
    declare(QStringLiteral("Gef0006_Ptr"), DatenTyp(Gef0006_Ptr, QStringLiteral("Gef0006_")), 10528);
    declare(QStringLiteral("Gef0006EU_Ptr"), DatenTyp(Gef0006EU_Ptr, QStringLiteral("Gef0006EU_")), 11280);
    declare(QStringLiteral("Gef0008_Ptr"), DatenTyp(Gef0008_Ptr, QStringLiteral("Gef0008_")), 10800, 0, 0, 1);
    declare(QStringLiteral("Gef0009b_Ptr"), DatenTyp(Gef0009b_Ptr, QStringLiteral("Gef0009b_")), 11024);
    declare(QStringLiteral("GefKv03_Ptr"), DatenTyp(GefKv03_Ptr, QStringLiteral("GefKv03_")), 10288);
    // Three slots share the class name Gef0040_, so the class does not tell them apart. The index
    // in the name text does, together with the control numbers 10304, 10320 and 10336 and the last
    // arguments 400, 600 and 500. These last values do not rise with the index, so do not sort
    // them into order.
    declare(QStringLiteral("Gef0040_Ptr[0]"), DatenTyp(Gef0040_Ptr[0], QStringLiteral("Gef0040_")), 10304, 0, 0, 400);
    declare(QStringLiteral("Gef0040_Ptr[1]"), DatenTyp(Gef0040_Ptr[1], QStringLiteral("Gef0040_")), 10320, 0, 0, 600);
    declare(QStringLiteral("Gef0040_Ptr[2]"), DatenTyp(Gef0040_Ptr[2], QStringLiteral("Gef0040_")), 10336, 0, 0, 500);
    declare(QStringLiteral("Gef0060_Ptr"), DatenTyp(Gef0060_Ptr, QStringLiteral("Gef0060_")), 10768);
    declare(QStringLiteral("Gef0080_Ptr"), DatenTyp(Gef0080_Ptr, QStringLiteral("Gef0080_")), 10352);
    // The control number is written out as 0 here, the same value that Gef0040_::initVars gives to
    // its links without a number from the 800 range.
    declare(QStringLiteral("Gef0090_Ptr"), DatenTyp(Gef0090_Ptr, QStringLiteral("Gef0090_")), 0);
    declare(QStringLiteral("Gef0019_Ptr"), DatenTyp(Gef0019_Ptr, QStringLiteral("Gef0019_")), 10256, 0, 0, 100);
    declare(QStringLiteral("Gef0071_Ptr"), DatenTyp(Gef0071_Ptr, QStringLiteral("Gef0071_")), 10368);
    declare(QStringLiteral("Ad0031_Ptr"), DatenTyp(Ad0031_Ptr, QStringLiteral("Ad0031_")), 10008);
    declare(QStringLiteral("Ad0040_Ptr"), DatenTyp(Ad0040_Ptr, QStringLiteral("Ad0040_")), 10016);
    declare(QStringLiteral("GefSa04_Ptr"), DatenTyp(GefSa04_Ptr, QStringLiteral("GefSa04_")), 10560);
    // From here to the end the entries are plain members of the root. They pass no control number,
    // so they can be reached by name but are not bound to a control through this table.
    declare(QStringLiteral("isEKDialog"), DatenTyp(isEKDialog));
    declare(QStringLiteral("isEHZDialog"), DatenTyp(isEHZDialog));
    declare(QStringLiteral("UpdateEinkuenfte"), DatenTyp(UpdateEinkuenfte));
    declare(QStringLiteral("UpdateEinkuenfteListe"), DatenTyp(UpdateEinkuenfteListe));
    declare(QStringLiteral("GesellschaftsTyp"), DatenTyp(GesellschaftsTyp));
    declare(QStringLiteral("istAbweichendeAufteilung"), DatenTyp(istAbweichendeAufteilung));
    declare(QStringLiteral("GewinnermittlungsZeitraum"), DatenTyp(GewinnermittlungsZeitraum));
    declare(QStringLiteral("EndeGewinnermittlungszeitraumLF"), DatenTyp(EndeGewinnermittlungszeitraumLF));
    // The root holds its own ZeitanteilBerechnungsArt and VerteilungsArt. They are entries apart
    // from gef1_ZeitanteilBerechnungsArt and gef1_VerteilungsArt in Gef0001_::initVars, which have
    // the controls 140 and 142 and a default each. No default is set for the root's pair here.
    declare(QStringLiteral("ZeitanteilBerechnungsArt"), DatenTyp(ZeitanteilBerechnungsArt));
    declare(QStringLiteral("VerteilungsArt"), DatenTyp(VerteilungsArt));
    declare(QStringLiteral("hatP15a"), DatenTyp(hatP15a));
    declare(QStringLiteral("hatP15b"), DatenTyp(hatP15b));
    declare(QStringLiteral("hatP15Abs4"), DatenTyp(hatP15Abs4));
    declare(QStringLiteral("anzBetOld"), DatenTyp(anzBetOld));
    declare(QStringLiteral("istSonderfall_LundF"), DatenTyp(istSonderfall_LundF));
    declare(QStringLiteral("gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet"),
            DatenTyp(gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet));
    declare(QStringLiteral("VeroeffentlichteEinkuenfte"), DatenTyp(VeroeffentlichteEinkuenfte));
    return varCount();
}

// Declares the members that have a control first and the helper members after them. The control
// numbers count within this class only: 100 is gef2_Name here, but gef1_Name1 in Gef0001_ and
// gef4a_Anrede in Gef0004a_, so a number means nothing without its class.
int Gef0002_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef2_ZustimmungEmpfangsvollmacht"), DatenTyp(gef2_ZustimmungEmpfangsvollmacht), 112);
    declare(QStringLiteral("gef2_BescheidZusendungsZiel"), DatenTyp(gef2_BescheidZusendungsZiel), 199);
    declare(QStringLiteral("gef2_Mitwirkung"), DatenTyp(gef2_Mitwirkung), 105);
    declare(QStringLiteral("gef2_Vorname"), DatenTyp(gef2_Vorname), 101);
    declare(QStringLiteral("gef2_Name"), DatenTyp(gef2_Name), 100);
    declare(QStringLiteral("gef2_NurStrasse"), DatenTyp(gef2_NurStrasse), 102);
    declare(QStringLiteral("gef2_HausnummerUndZusatz"), DatenTyp(gef2_HausnummerUndZusatz), 110);
    declare(QStringLiteral("gef2_Adressergaenzung"), DatenTyp(gef2_Adressergaenzung), 111);
    declare(QStringLiteral("gef2_Postfach"), DatenTyp(gef2_Postfach), 106);
    declare(QStringLiteral("gef2_Plz"), DatenTyp(gef2_Plz), 103);
    declare(QStringLiteral("gef2_Wohnort"), DatenTyp(gef2_Wohnort), 104);
    // The entries from here on have no control. The street is kept in two forms: gef2_NurStrasse
    // and gef2_HausnummerUndZusatz sit on the controls 102 and 110, while the separate house
    // number, its addition and the joined street can be reached by name only. The table does not
    // keep the two forms in step; code that changes one has to see to the other.
    declare(QStringLiteral("gef2_overwrite"), DatenTyp(gef2_overwrite));
    declare(QStringLiteral("gef2_Hausnummer"), DatenTyp(gef2_Hausnummer));
    declare(QStringLiteral("gef2_Hausnummerzusatz"), DatenTyp(gef2_Hausnummerzusatz));
    declare(QStringLiteral("gef2_Strasse_Zusammengesetzt"), DatenTyp(gef2_Strasse_Zusammengesetzt));
    return varCount();
}

// Adds no names of its own and only passes on to Varlist::initVars. It is still a step in the
// chain, because Gef0040_::initVars calls it in place of Varlist::initVars; a member declared here
// would also appear in the table of every Gef0040_ node.
int CEinkunftBasis::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    return varCount();
}

// Declares the members with controls first, then those reachable by name only, and gives four of
// them a default through the local helper vorgabe. The helper takes the Variable that declare
// returns, so the default lands on the entry just made and needs no second lookup by name.
int Gef0001_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // A default by the host's type name and its text.
    auto vorgabe = [](Variable* v, const char* typName, const QString& text) {
        // The default is built in a DatenTyp of its own and not in the member, so the member's
        // current value is not touched by these lines.
        DatenTyp def;
        // The type number comes from a lookup: rs_translate turns a name such as INT_TYPE into
        // digits, and toShort reads them. toShort gives 0 if the text is not a number, so an
        // unknown type name would end up as type 0 without any message. The cast to char means the
        // number has to fit into one byte.
        def.set(0, char(rs_translate(QString::fromLatin1(typName)).toShort()), nullptr);
        // The text is read after set has fixed the type, so that the value is filled in on a
        // DatenTyp that already knows what it holds. Keep this order.
        def.DatenTypFromString(text);
        v->setDefaultValue(def);
    };
    // The only default in this method that is a text and not a number, hence ZSTRING_TYPE. The
    // type name passed here must suit the text that follows it.
    vorgabe(declare(QStringLiteral("gef1_Einkunftsart"), DatenTyp(gef1_Einkunftsart), 162), "ZSTRING_TYPE",
            QStringLiteral("Gewerbebetrieb"));
    declare(QStringLiteral("gef1_Name1"), DatenTyp(gef1_Name1), 100);
    declare(QStringLiteral("gef1_Name2"), DatenTyp(gef1_Name2), 101);
    declare(QStringLiteral("gef1_Name3"), DatenTyp(gef1_Name3), 102);
    // Name5 has a control and Name4 does not; gef1_Name4 is declared further down among the
    // members reachable by name only. The gap in this row is therefore no omission, and the
    // control numbers do not run on either: Name3 is 102, Name5 is 127.
    declare(QStringLiteral("gef1_Name5"), DatenTyp(gef1_Name5), 127);
    declare(QStringLiteral("gef1_NurStrasse"), DatenTyp(gef1_NurStrasse), 106);
    declare(QStringLiteral("gef1_HausnummerUndZusatz"), DatenTyp(gef1_HausnummerUndZusatz), 170);
    declare(QStringLiteral("gef1_Adressergaenzung"), DatenTyp(gef1_Adressergaenzung), 173);
    declare(QStringLiteral("gef1_Plz"), DatenTyp(gef1_Plz), 107);
    declare(QStringLiteral("gef1_Ort"), DatenTyp(gef1_Ort), 108);
    declare(QStringLiteral("gef1_Bundesland"), DatenTyp(gef1_Bundesland), 110);
    declare(QStringLiteral("gef1_Telefon"), DatenTyp(gef1_Telefon), 109);
    declare(QStringLiteral("gef1_Rechtsform"), DatenTyp(gef1_Rechtsform), 149);
    declare(QStringLiteral("gef1_RechtsformGf"), DatenTyp(gef1_RechtsformGf), 175);
    declare(QStringLiteral("gef1_ArtderTaetigkeit"), DatenTyp(gef1_ArtderTaetigkeit), 128);
    declare(QStringLiteral("gef1_hatGrundstuecksgemeinschaft"), DatenTyp(gef1_hatGrundstuecksgemeinschaft), 155);
    declare(QStringLiteral("gef1_NurStrasseGrdStk"), DatenTyp(gef1_NurStrasseGrdStk), 156);
    declare(QStringLiteral("gef1_HausnummerUndZusatzGrdStk"), DatenTyp(gef1_HausnummerUndZusatzGrdStk), 179);
    declare(QStringLiteral("gef1_AdressergaenzungGrdStk"), DatenTyp(gef1_AdressergaenzungGrdStk), 180);
    declare(QStringLiteral("gef1_PLZGrdStk"), DatenTyp(gef1_PLZGrdStk), 158);
    declare(QStringLiteral("gef1_WohnortGrdStk"), DatenTyp(gef1_WohnortGrdStk), 159);
    declare(QStringLiteral("gef1_PostfachGrdStk"), DatenTyp(gef1_PostfachGrdStk), 157);
    declare(QStringLiteral("gef1_PLZAuslandGrdStk"), DatenTyp(gef1_PLZAuslandGrdStk), 160);
    declare(QStringLiteral("gef1_StaatGrdStk"), DatenTyp(gef1_StaatGrdStk), 161);
    declare(QStringLiteral("gef1_PrivatTitel"), DatenTyp(gef1_PrivatTitel), 129);
    declare(QStringLiteral("gef1_PrivatName2"), DatenTyp(gef1_PrivatName2), 131);
    declare(QStringLiteral("gef1_PrivatName3"), DatenTyp(gef1_PrivatName3), 137);
    declare(QStringLiteral("gef1_PrivatName1"), DatenTyp(gef1_PrivatName1), 130);
    declare(QStringLiteral("gef1_PrivatGeburtsdatum"), DatenTyp(gef1_PrivatGeburtsdatum), 154, 0x70000);
    declare(QStringLiteral("gef1_WohntImAusland"), DatenTyp(gef1_WohntImAusland), 144);
    declare(QStringLiteral("gef1_AusLand"), DatenTyp(gef1_AusLand), 152);
    declare(QStringLiteral("gef1_PrivatNurStrasse"), DatenTyp(gef1_PrivatNurStrasse), 132);
    declare(QStringLiteral("gef1_PrivatHausnummerUndZusatz"), DatenTyp(gef1_PrivatHausnummerUndZusatz), 174);
    declare(QStringLiteral("gef1_PrivatAdressergaenzung"), DatenTyp(gef1_PrivatAdressergaenzung), 177);
    declare(QStringLiteral("gef1_PrivatPlz"), DatenTyp(gef1_PrivatPlz), 133);
    declare(QStringLiteral("gef1_PrivatOrt"), DatenTyp(gef1_PrivatOrt), 134);
    declare(QStringLiteral("gef1_AuslandStrasse"), DatenTyp(gef1_AuslandStrasse), 178);
    declare(QStringLiteral("gef1_AuslandPostleitzahl"), DatenTyp(gef1_AuslandPostleitzahl), 150);
    declare(QStringLiteral("gef1_AuslandWohnort"), DatenTyp(gef1_AuslandWohnort), 151);
    declare(QStringLiteral("gef1_PrivatBundesland"), DatenTyp(gef1_PrivatBundesland), 145);
    declare(QStringLiteral("gef1_PrivatFinanzamt"), DatenTyp(gef1_PrivatFinanzamt), 135);
    declare(QStringLiteral("gef1_PrivatSteuernummer"), DatenTyp(gef1_PrivatSteuernummer), 136);
    declare(QStringLiteral("gef1_IDNummer"), DatenTyp(gef1_IDNummer), 147);
    declare(QStringLiteral("gef1_Par15b"), DatenTyp(gef1_Par15b), 105);
    declare(QStringLiteral("gef1_Par15Abs4_nurFormular"), DatenTyp(gef1_Par15Abs4_nurFormular), 146);
    declare(QStringLiteral("gef14_NUR_Landwirtschaft"), DatenTyp(gef14_NUR_Landwirtschaft), 111);
    declare(QStringLiteral("gef1_endeGewinnermittlungszeitraumLF"), DatenTyp(gef1_endeGewinnermittlungszeitraumLF),
            104, 0x30000);
    declare(QStringLiteral("gef14_abweichendWirtschaftsjahr"), DatenTyp(gef14_abweichendWirtschaftsjahr), 138);
    declare(QStringLiteral("gef14_rumpfWirtschaftsjahr"), DatenTyp(gef14_rumpfWirtschaftsjahr), 139);
    // The default text 142 is the same number as the control in this declaration. The same holds
    // for gef1_ZeitanteilBerechnungsArt with 140 and gef1_Aufgabeform with 115. The number is
    // written twice, once as a number and once as text, so look at both places when one of them
    // changes.
    vorgabe(declare(QStringLiteral("gef1_VerteilungsArt"), DatenTyp(gef1_VerteilungsArt), 142), "INT_TYPE",
            QStringLiteral("142"));
    vorgabe(declare(QStringLiteral("gef1_ZeitanteilBerechnungsArt"), DatenTyp(gef1_ZeitanteilBerechnungsArt), 140),
            "INT_TYPE", QStringLiteral("140"));
    declare(QStringLiteral("gef1_VertragsunterlagenSchonVorgelegt"), DatenTyp(gef1_VertragsunterlagenSchonVorgelegt),
            165);
    declare(QStringLiteral("gef1_VertragsunterlagenJetztBeigefuegt"),
            DatenTyp(gef1_VertragsunterlagenJetztBeigefuegt), 166);
    declare(QStringLiteral("gef1_VeraeusserungAufgabe"), DatenTyp(gef1_VeraeusserungAufgabe), 188);
    declare(QStringLiteral("gef1_AufgabeDatum"), DatenTyp(gef1_AufgabeDatum), 118, 0x70000);
    vorgabe(declare(QStringLiteral("gef1_Aufgabeform"), DatenTyp(gef1_Aufgabeform), 115), "INT_TYPE",
            QStringLiteral("115"));
    declare(QStringLiteral("gef1_Grundbesitz"), DatenTyp(gef1_Grundbesitz), 153);
    declare(QStringLiteral("gef1_Ehegatte"), DatenTyp(gef1_Ehegatte), 190);
    declare(QStringLiteral("gef13_EmpfaengerVerguetung"), DatenTyp(gef13_EmpfaengerVerguetung), 112);
    declare(QStringLiteral("gef13_ArtVerguetung"), DatenTyp(gef13_ArtVerguetung), 113);
    declare(QStringLiteral("gef13_BeteiligtenFBNr"), DatenTyp(gef13_BeteiligtenFBNr), 114);
    declare(QStringLiteral("gef13_VerguetungEhegatte"), DatenTyp(gef13_VerguetungEhegatte), 119, 0xA00000);
    declare(QStringLiteral("gef1_IAB"), DatenTyp(gef1_IAB), 191);
    declare(QStringLiteral("gef13_InvestAbzugP7gA1"), DatenTyp(gef13_InvestAbzugP7gA1), 122, 0x700000);
    declare(QStringLiteral("gef13_InvestAbzugP7gA2"), DatenTyp(gef13_InvestAbzugP7gA2), 123, 0x700000);
    // The fourth argument differs from one amount to the next and is not a common constant. This
    // one, 0x80A00000, differs from the 0xA00000 of the next entry in the top bit alone, which is
    // easily lost when a line is copied. With that bit set the value no longer fits a signed 32
    // bit integer.
    declare(QStringLiteral("gef13_SaldoNachP4Abs4a"), DatenTyp(gef13_SaldoNachP4Abs4a), 120, 0x80A00000);
    declare(QStringLiteral("gef13_SchuldzinsenFinanzierungWirtschaftsgueter"),
            DatenTyp(gef13_SchuldzinsenFinanzierungWirtschaftsgueter), 121, 0xA00000);
    // From here on no control number is passed. Several entries have a near namesake above that
    // does have a control, for example gef1_HausnummerUndZusatz on 170 against gef1_Hausnummer and
    // gef1_Hausnummerzusatz here. They are separate members, and the full name text is all that
    // tells them apart in a lookup.
    declare(QStringLiteral("gef1_Gesellschaftsform"), DatenTyp(gef1_Gesellschaftsform));
    declare(QStringLiteral("gef1_Hausnummer"), DatenTyp(gef1_Hausnummer));
    declare(QStringLiteral("gef1_Hausnummerzusatz"), DatenTyp(gef1_Hausnummerzusatz));
    declare(QStringLiteral("gef1_Strasse_Zusammengesetzt"), DatenTyp(gef1_Strasse_Zusammengesetzt));
    declare(QStringLiteral("gef1_PlzAlt"), DatenTyp(gef1_PlzAlt));
    declare(QStringLiteral("gef1_BundeslandAlt"), DatenTyp(gef1_BundeslandAlt));
    declare(QStringLiteral("gef1_Name4"), DatenTyp(gef1_Name4));
    declare(QStringLiteral("gef1_PrivatHausnummer"), DatenTyp(gef1_PrivatHausnummer));
    declare(QStringLiteral("gef1_PrivatHausnummerzusatz"), DatenTyp(gef1_PrivatHausnummerzusatz));
    declare(QStringLiteral("gef1_PrivatStrasse_Zusammengesetzt"), DatenTyp(gef1_PrivatStrasse_Zusammengesetzt));
    declare(QStringLiteral("gef1_PrivatPlzAlt"), DatenTyp(gef1_PrivatPlzAlt));
    declare(QStringLiteral("gef1_PrivatBundeslandAlt"), DatenTyp(gef1_PrivatBundeslandAlt));
    declare(QStringLiteral("gef1_PrivatElsterSteuernummer"), DatenTyp(gef1_PrivatElsterSteuernummer));
    declare(QStringLiteral("gef1_PrivatBuFaNrFromPostleitzahl"), DatenTyp(gef1_PrivatBuFaNrFromPostleitzahl));
    declare(QStringLiteral("gef1_PrivatBuFaNrFromPostleitzahlAlt"), DatenTyp(gef1_PrivatBuFaNrFromPostleitzahlAlt));
    declare(QStringLiteral("gef1_PrivatFinanzamtFromPostleitzahl"), DatenTyp(gef1_PrivatFinanzamtFromPostleitzahl));
    declare(QStringLiteral("gef1_SteuernummerOk"), DatenTyp(gef1_SteuernummerOk));
    declare(QStringLiteral("gef1_FANrOk"), DatenTyp(gef1_FANrOk));
    declare(QStringLiteral("gef1_Par15a"), DatenTyp(gef1_Par15a));
    declare(QStringLiteral("gef1_HausnummerGrdStk"), DatenTyp(gef1_HausnummerGrdStk));
    declare(QStringLiteral("gef1_HausnummerzusatzGrdStk"), DatenTyp(gef1_HausnummerzusatzGrdStk));
    declare(QStringLiteral("gef1_StrasseGrdStk_Zusammengesetzt"), DatenTyp(gef1_StrasseGrdStk_Zusammengesetzt));
    declare(QStringLiteral("gef1_RechtsformGfNr"), DatenTyp(gef1_RechtsformGfNr));
    declare(QStringLiteral("gef1_RechtsformNr"), DatenTyp(gef1_RechtsformNr));
    declare(QStringLiteral("gef1_Vertragsunterlagen"), DatenTyp(gef1_Vertragsunterlagen));
    // The "vorher" entry is a member beside gef1_endeGewinnermittlungszeitraumLF on control 104,
    // not another name for it. gef1_GewinnermittlungsZeitraum below has such a partner too, and
    // there neither of the two has a control.
    declare(QStringLiteral("gef1_vorherEndeGewinnermittlungszeitraumLF"),
            DatenTyp(gef1_vorherEndeGewinnermittlungszeitraumLF));
    declare(QStringLiteral("gef1_istAbweichenderGewinnermittlungszeitraum"),
            DatenTyp(gef1_istAbweichenderGewinnermittlungszeitraum));
    declare(QStringLiteral("gef1_GewinnermittlungsZeitraum"), DatenTyp(gef1_GewinnermittlungsZeitraum));
    declare(QStringLiteral("gef1_vorherGewinnermittlungsZeitraum"), DatenTyp(gef1_vorherGewinnermittlungsZeitraum));
    return varCount();
}

// Declares the indexed members first, then those with a control, then the helpers and the totals
// per kind. Composed names pass through gemerkt and fixed names are literals. Each kind brings 20
// + 12 + 10 + 60 + 10 = 112 array elements and 2 totals, and the SonderEA grid adds 30 names, so
// the number of composed names is 114 times ANZAHL_ARTEN plus 30.
int Gef0004a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // Leads from the partner to its own entry and exit record, whose table is filled by
    // Gef0004b_::initVars.
    declare(QStringLiteral("Gef0004b_Ptr"), DatenTyp(Gef0004b_Ptr, QStringLiteral("Gef0004b_")), 800);

    // Every partner declares the same names in the same order: the composed
    // ones are built by the first partner and shared by all (a case holds
    // thousands of partners, each with some 700 of them).
    static std::vector<QString> namen;
    // The position starts at 0 in each call, while the list of names outlives the call. Every
    // composed name is thus found by its place in the sequence and not by a key. A gemerkt call
    // that runs for some partners only would shift all later places and tie members to the wrong
    // names, so the sequence may not depend on the partner's data.
    size_t naechster = 0;
    auto gemerkt = [&naechster](auto bilde) -> QString {
        // Position and size are equal only while the list is still growing, which is during the
        // first partner's run. Later partners find the position below the size at every call, so
        // bilde is not called and no text is composed for them.
        if (naechster == namen.size())
            namen.push_back(bilde());
        // The name is returned by value. A reference would become invalid when a later push_back
        // moves the vector's contents, while a copied QString stays good and costs little, because
        // copies of a QString share their text.
        return namen[naechster++];
    };
    // The per-kind arrays, element by element: "gef4a_FEVM4_GE[3]".
    auto element = [&gemerkt](const char* familie, const QString& suffix, int i) {
        // The text is composed inside a lambda, so that gemerkt can leave out the work when the
        // name is already in the list. Composing it before the call would give the same names but
        // lose the saving.
        return gemerkt([&] {
            // The first arg call fills %1 and %2 together, the second puts the index in for %3. A
            // width of 0 means no padding, so index 3 gives "[3]" and index 10 gives "[10]". Code
            // that looks these entries up has to write the index in the same way.
            return QStringLiteral("%1_%2[%3]").arg(QLatin1String(familie), suffix).arg(i, 0, 10, QChar(' '));
        });
    };
    // The place in this table is also the first argument to zehnerFamilie, so ZEHNER[4],
    // gef4a_FE52, names the elements of zehnerFamilie(4, b). If the order changes on one side
    // only, the names point to the wrong arrays and nothing reports it.
    static const char* const ZEHNER[6] = {"gef4a_FEVM1", "gef4a_FEVM2", "gef4a_FEVM3",
                                          "gef4a_FE51",  "gef4a_FE52",  "gef4a_FE53"};
    // One loop over the index serves arrays of three lengths. Indexes 0 to 9 reach all families,
    // 10 and 11 the first two, and 12 to 19 gef4a_AnteilHEVP8b alone. The entries are therefore
    // grouped by index and not by family: all names with [0] come before the first with [1].
    for (int i = 0; i < 20; ++i) {
        for (int b = 0; b < ANZAHL_ARTEN; ++b)
            declare(element("gef4a_AnteilHEVP8b", arraySuffix(b), i), DatenTyp(anteilHEVP8b(b).at(i)));
        // Ends the round for 12 to 19, so gef4a_FEVM4 gets the elements 0 to 11.
        if (i > 11)
            continue;
        for (int b = 0; b < ANZAHL_ARTEN; ++b)
            declare(element("gef4a_FEVM4", arraySuffix(b), i), DatenTyp(fevm4(b).at(i)));
        // Ends the round for 10 and 11; the families below have ten elements for each kind. The
        // two checks must stay in this order, the longer array first, because each continue skips
        // everything after it.
        if (i > 9)
            continue;
        // Here the kind is the outer loop and the families change inside it, the other way round
        // from the two loops above, where one family runs through all kinds.
        for (int b = 0; b < ANZAHL_ARTEN; ++b) {
            // The suffix is fetched once per kind and used for the eight declarations of this
            // round: one for Werbungskosten, three from ZEHNER, one for ZeitpunktVerkaufAnteil and
            // again three from ZEHNER.
            const QString s = arraySuffix(b);
            declare(element("gef4a_Werbungskosten", s, i), DatenTyp(werbungskosten(b).at(i)));
            for (int f = 0; f < 3; ++f)
                declare(element(ZEHNER[f], s, i), DatenTyp(zehnerFamilie(f, b).at(i)));
            declare(element("gef4a_ZeitpunktVerkaufAnteil", s, i), DatenTyp(zeitpunktVerkaufAnteil(b).at(i)));
            // The second half of ZEHNER, places 3 to 5. It is split from the first half so that
            // gef4a_ZeitpunktVerkaufAnteil stands between the FEVM and the FE5 families in the
            // table.
            for (int f = 3; f < 6; ++f)
                declare(element(ZEHNER[f], s, i), DatenTyp(zehnerFamilie(f, b).at(i)));
        }
    }

    // The names from here on are literals, which Qt lays out at compile time, so they do not go
    // through gemerkt and do not move its position. Such entries can be added or removed without
    // any effect on the shared list.
    declare(QStringLiteral("gef4a_checkAndereNummer"), DatenTyp(gef4a_checkAndereNummer), 109);
    declare(QStringLiteral("gef4a_laufendeNummer"), DatenTyp(gef4a_laufendeNummer), 108, 0x500000);
    declare(QStringLiteral("gef4a_Anrede"), DatenTyp(gef4a_Anrede), 100);
    declare(QStringLiteral("gef4a_Titel"), DatenTyp(gef4a_Titel), 114);
    declare(QStringLiteral("gef4a_Vorname"), DatenTyp(gef4a_Vorname), 101);
    declare(QStringLiteral("gef4a_Namensbestandteil"), DatenTyp(gef4a_Namensbestandteil), 115);
    declare(QStringLiteral("gef4a_Name"), DatenTyp(gef4a_Name), 105);
    declare(QStringLiteral("gef4a_Geburtsdatum"), DatenTyp(gef4a_Geburtsdatum), 117, 0x70000);
    declare(QStringLiteral("gef4a_WohntImAusland"), DatenTyp(gef4a_WohntImAusland), 130);
    declare(QStringLiteral("gef4a_Land"), DatenTyp(gef4a_Land), 133);
    declare(QStringLiteral("gef4a_NurStrasse"), DatenTyp(gef4a_NurStrasse), 102);
    declare(QStringLiteral("gef4a_HausnummerUndZusatz"), DatenTyp(gef4a_HausnummerUndZusatz), 170);
    // The partner differs from the general data and the recipient here: the separate house number
    // and its addition have the controls 171 and 172, next to the joined form on 170. In Gef0001_
    // and Gef0002_ the separate parts have no control.
    declare(QStringLiteral("gef4a_Hausnummer"), DatenTyp(gef4a_Hausnummer), 171);
    declare(QStringLiteral("gef4a_Hausnummerzusatz"), DatenTyp(gef4a_Hausnummerzusatz), 172);
    declare(QStringLiteral("gef4a_Adressergaenzung"), DatenTyp(gef4a_Adressergaenzung), 173);
    declare(QStringLiteral("gef4a_Plz"), DatenTyp(gef4a_Plz), 103);
    declare(QStringLiteral("gef4a_Wohnort"), DatenTyp(gef4a_Wohnort), 104);
    declare(QStringLiteral("gef4a_AuslandStrasse"), DatenTyp(gef4a_AuslandStrasse), 174);
    declare(QStringLiteral("gef4a_AuslandPostleitzahl"), DatenTyp(gef4a_AuslandPostleitzahl), 131);
    declare(QStringLiteral("gef4a_AuslandWohnort"), DatenTyp(gef4a_AuslandWohnort), 132);
    declare(QStringLiteral("gef4a_Bundesland"), DatenTyp(gef4a_Bundesland), 121);
    declare(QStringLiteral("gef4a_istAnderesBundeslandFuerFinanzamt"),
            DatenTyp(gef4a_istAnderesBundeslandFuerFinanzamt), 118);
    declare(QStringLiteral("gef4a_AnderesBundesland"), DatenTyp(gef4a_AnderesBundesland), 119);
    declare(QStringLiteral("gef4a_FA"), DatenTyp(gef4a_FA), 120);
    declare(QStringLiteral("gef4a_Steuernummer"), DatenTyp(gef4a_Steuernummer), 106);
    declare(QStringLiteral("gef4a_IDNummer"), DatenTyp(gef4a_IDNummer), 111);
    declare(QStringLiteral("gef4a_BeiteiligungTyp"), DatenTyp(gef4a_BeiteiligungTyp), 107);
    declare(QStringLiteral("gef4a_Zeichnernummer"), DatenTyp(gef4a_Zeichnernummer), 110);
    // The Variable is kept because the default is attached to it a few lines further down.
    Variable* privatOderBetrieb = declare(QStringLiteral("gef4a_PrivatOderBetriebsvermoegen"),
                                          DatenTyp(gef4a_PrivatOderBetriebsvermoegen), 122);
    {
        // The same steps as in the helper vorgabe of Gef0001_::initVars, which is local to that
        // method and cannot be called from here. The default text 122 again equals the control
        // number of the entry.
        DatenTyp def;
        def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
        def.DatenTypFromString(QStringLiteral("122"));
        privatOderBetrieb->setDefaultValue(def);
    }
    declare(QStringLiteral("gef4a_EinkunftsartBetriebsvermoegen"), DatenTyp(gef4a_EinkunftsartBetriebsvermoegen),
            128);
    declare(QStringLiteral("gef4a_BetriebsTyp"), DatenTyp(gef4a_BetriebsTyp), 124);
    declare(QStringLiteral("gef4a_AnteilBeteiligung"), DatenTyp(gef4a_AnteilBeteiligung), 125, 0x360000);
    declare(QStringLiteral("gef4a_istBeschraenktSteuerpflichtig"), DatenTyp(gef4a_istBeschraenktSteuerpflichtig),
            126);
    declare(QStringLiteral("gef4a_Einlage"), DatenTyp(gef4a_Einlage), 127, 0x80720000);
    // Two rows of 15 give 30 entries, from "gef4a_SonderEA[0][0]" to "gef4a_SonderEA[1][14]".
    // Their names take the places in the shared list right after the per-kind arrays, so a change
    // to the 2 or the 15 also moves the places of the totals at the end.
    for (int zeile = 0; zeile < 2; ++zeile)
        for (int j = 0; j < 15; ++j)
            declare(gemerkt([&] {
                        // The two calls to arg depend on their order: each fills the lowest
                        // placeholder still left, so the first sets the row and the second the
                        // column.
                        return QStringLiteral("gef4a_SonderEA[%1][%2]")
                            .arg(zeile, 0, 10, QChar(' '))
                            .arg(j, 0, 10, QChar(' '));
                    }),
                    DatenTyp(gef4a_SonderEA.at(zeile).at(j)));
    // From here on the partner's entries have no control and serve as values that code reaches by
    // name.
    declare(QStringLiteral("gef4a_isAktiv"), DatenTyp(gef4a_isAktiv));
    declare(QStringLiteral("gef4a_Strasse_Zusammengesetzt"), DatenTyp(gef4a_Strasse_Zusammengesetzt));
    declare(QStringLiteral("gef4a_PlzAlt"), DatenTyp(gef4a_PlzAlt));
    declare(QStringLiteral("gef4a_BundeslandAlt"), DatenTyp(gef4a_BundeslandAlt));
    declare(QStringLiteral("gef4a_AnderesBundeslandAlt"), DatenTyp(gef4a_AnderesBundeslandAlt));
    declare(QStringLiteral("gef4a_FAalt"), DatenTyp(gef4a_FAalt));
    declare(QStringLiteral("gef4a_FANr"), DatenTyp(gef4a_FANr));
    declare(QStringLiteral("gef4a_FANralt"), DatenTyp(gef4a_FANralt));
    declare(QStringLiteral("gef4a_SteuernummerOk"), DatenTyp(gef4a_SteuernummerOk));
    declare(QStringLiteral("gef4a_FANrOk"), DatenTyp(gef4a_FANrOk));
    declare(QStringLiteral("gef4a_ListBoxName"), DatenTyp(gef4a_ListBoxName));
    declare(QStringLiteral("gef4a_Anteil"), DatenTyp(gef4a_Anteil));
    declare(QStringLiteral("gef4a_Gezeichnet"), DatenTyp(gef4a_Gezeichnet));
    declare(QStringLiteral("gef4a_Zaehler"), DatenTyp(gef4a_Zaehler));
    declare(QStringLiteral("gef4a_Nenner"), DatenTyp(gef4a_Nenner));
    declare(QStringLiteral("gef4a_Eingezahlt"), DatenTyp(gef4a_Eingezahlt));
    declare(QStringLiteral("gef4a_Aufteilungsart"), DatenTyp(gef4a_Aufteilungsart));
    // The six entries ending in _SN repeat the six names before them, from gef4a_Anteil to
    // gef4a_Aufteilungsart, in the same order. They are members of their own, so writing one of
    // them leaves its namesake as it was.
    declare(QStringLiteral("gef4a_Anteil_SN"), DatenTyp(gef4a_Anteil_SN));
    declare(QStringLiteral("gef4a_Gezeichnet_SN"), DatenTyp(gef4a_Gezeichnet_SN));
    declare(QStringLiteral("gef4a_Zaehler_SN"), DatenTyp(gef4a_Zaehler_SN));
    declare(QStringLiteral("gef4a_Nenner_SN"), DatenTyp(gef4a_Nenner_SN));
    declare(QStringLiteral("gef4a_Eingezahlt_SN"), DatenTyp(gef4a_Eingezahlt_SN));
    declare(QStringLiteral("gef4a_Aufteilungsart_SN"), DatenTyp(gef4a_Aufteilungsart_SN));
    // These entries are named without the gef4a_ prefix, and so are the last four of this method.
    // The name text has to match the lookup exactly, so do not add the prefix to bring them into
    // line. LaufendeEinkuenfte here is also a different entry from the gef4a_LaufendeEinkuenfte_
    // family below.
    declare(QStringLiteral("LaufendeEinkuenfte"), DatenTyp(LaufendeEinkuenfte));
    declare(QStringLiteral("Verguetungen"), DatenTyp(Verguetungen));
    declare(QStringLiteral("Ergaenzungsbilanzen"), DatenTyp(Ergaenzungsbilanzen));
    declare(QStringLiteral("Sondereinnahmen"), DatenTyp(Sondereinnahmen));
    declare(QStringLiteral("Sonderwerbungskosten"), DatenTyp(Sonderwerbungskosten));
    declare(QStringLiteral("ZuzurechnendeEinkuenfte"), DatenTyp(ZuzurechnendeEinkuenfte));
    declare(QStringLiteral("e_AnteilPar10f"), DatenTyp(e_AnteilPar10f));
    // The totals per kind take their ending from summenSuffix, not from arraySuffix as the arrays
    // above do, so a name from one group cannot be derived from the other by swapping the front
    // part. These are the last composed names; after this loop the position has reached the end of
    // the shared list.
    for (int b = 0; b < ANZAHL_ARTEN; ++b) {
        // Each declare holds one gemerkt call among its arguments. Two in one call would be a
        // trap, because C++ does not fix the order in which arguments are evaluated, and the
        // places in the shared list depend on that order.
        declare(gemerkt([b] { return QStringLiteral("gef4a_LaufendeEinkuenfte_") + summenSuffix(b); }),
                DatenTyp(laufendeEinkuenfte(b)));
        declare(gemerkt([b] { return QStringLiteral("gef4a_ZuzurechnendeEinkuenfte_") + summenSuffix(b); }),
                DatenTyp(zuzurechnendeEinkuenfte(b)));
    }
    declare(QStringLiteral("Berechneter_Anteil"), DatenTyp(Berechneter_Anteil));
    declare(QStringLiteral("AnwesenheitsZeitraum"), DatenTyp(AnwesenheitsZeitraum));
    declare(QStringLiteral("Abweichender_Anteil_Liste"), DatenTyp(Abweichender_Anteil_Liste));
    declare(QStringLiteral("Einkuenfte_Anteil_Liste"), DatenTyp(Einkuenfte_Anteil_Liste));
    return varCount();
}

// Declares the entries first and sets the one default at the end, through a lookup by name.
int Gef0008_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef8_Aufteilungsart"), DatenTyp(gef8_Aufteilungsart), 100);
    declare(QStringLiteral("gef8_InsgesamtGezeichnet"), DatenTyp(gef8_InsgesamtGezeichnet), 107, 0x800000);
    declare(QStringLiteral("gef8_InsgesamtEingezahlt"), DatenTyp(gef8_InsgesamtEingezahlt), 108, 0x800000);
    // gef8_BetZaehler and gef8_BetNenner have the controls 109 and 110. gef8_Zaehler and
    // gef8_Nenner below are members of their own without a control; the names differ by "Bet"
    // alone.
    declare(QStringLiteral("gef8_BetZaehler"), DatenTyp(gef8_BetZaehler), 109, 0x600000);
    declare(QStringLiteral("gef8_BetNenner"), DatenTyp(gef8_BetNenner), 110, 0x600000);
    declare(QStringLiteral("gef8_BetAnteil"), DatenTyp(gef8_BetAnteil), 111, 0x340000);
    declare(QStringLiteral("gef8_BetKapital"), DatenTyp(gef8_BetKapital), 112, 0x800000);
    declare(QStringLiteral("gef8_lastAufteilungsart"), DatenTyp(gef8_lastAufteilungsart));
    declare(QStringLiteral("gef8_maxBeteiligte"), DatenTyp(gef8_maxBeteiligte));
    declare(QStringLiteral("gef8_Zaehler"), DatenTyp(gef8_Zaehler));
    declare(QStringLiteral("gef8_Nenner"), DatenTyp(gef8_Nenner));
    DatenTyp def;
    def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
    def.DatenTypFromString(QStringLiteral("100"));
    // The lookup only works once gef8_Aufteilungsart has been declared, so this line must stay
    // behind the declarations. The result is used without a test, so the text here has to be the
    // declared name letter by letter. The default 100 equals the control number of the entry.
    getVar(QStringLiteral("gef8_Aufteilungsart"))->setDefaultValue(def);
    return varCount();
}

// Works in two passes over the period arrays. The first declares all 13 elements of seven arrays,
// 91 entries without a control. The second declares the start and the key of the first 12 again,
// this time with their controls. Element 12 is thus reachable by name but appears on no control.
int Gef0060_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // Puts the index into a pattern without padding, so "gef60_art[%1]" with 7 gives
    // "gef60_art[7]". The names are composed anew in each call; there is no shared list as in
    // Gef0004a_::initVars.
    auto name = [](const char* muster, int i) { return QString::fromLatin1(muster).arg(i, 0, 10, QChar(' ')); };
    // Every element, without a control.
    for (int i = 0; i < 13; ++i) {
        // The index is kept in a second, unsigned form for at, while the name helper takes the
        // signed one.
        const unsigned u = unsigned(i);
        declare(name("gef60_oldStart[%1]", i), DatenTyp(gef60_oldStart.at(u)));
        declare(name("gef60_start[%1]", i), DatenTyp(gef60_start.at(u)));
        declare(name("gef60_oldArt[%1]", i), DatenTyp(gef60_oldArt.at(u)));
        declare(name("gef60_art[%1]", i), DatenTyp(gef60_art.at(u)));
        declare(name("gef60_artText[%1]", i), DatenTyp(gef60_artText.at(u)));
        declare(name("gef60_ModifyTyp[%1]", i), DatenTyp(gef60_ModifyTyp.at(u)));
        declare(name("gef60_AnteilsSumme[%1]", i), DatenTyp(gef60_AnteilsSumme.at(u)));
    }
    // Control 125 lies just above the numbers that the loop below hands out, which end at 123.
    declare(QStringLiteral("gef60_manuelleEingabe"), DatenTyp(gef60_manuelleEingabe), 125);
    // The start and key of each period once more, on the dialog's controls.
    for (int i = 0; i < 12; ++i) {
        const unsigned u = unsigned(i);
        // Start and key alternate on the controls: period 0 gets 100 and 101, period 1 gets 102
        // and 103, period 11 gets 122 and 123. A thirteenth round would give 124 and 125, and 125
        // already belongs to gef60_manuelleEingabe, so the limit of 12 cannot simply be raised.
        // The cast is there because the sum is an int and is passed on as a quint16.
        declare(name("gef60_start[%1]", i), DatenTyp(gef60_start.at(u)), quint16(100 + 2 * i), 0x70000);
        declare(name("gef60_art[%1]", i), DatenTyp(gef60_art.at(u)), quint16(101 + 2 * i));
        // Ties the key's combo box to the text of the same period, so the index has to be the same
        // in both names. It runs after the key's second declaration, and the gef60_artText entry
        // it names exists since the first pass. If the lookup finds nothing, the step is left out.
        if (Variable* v = getVar(name("gef60_art[%1]", i)))
            v->setComboboxStringvariable(name("gef60_artText[%1]", i));
    }
    // The large value stands in the fifth place and the fourth is 0, unlike the dates above, which
    // pass their 0x70000 in the fourth. The 0 has to stay, or the value would move into another
    // parameter.
    declare(QStringLiteral("gef60_tabellenDaten"), DatenTyp(gef60_tabellenDaten), 200, 0, 0x82888080);
    declare(QStringLiteral("gef60_exist"), DatenTyp(gef60_exist));
    declare(QStringLiteral("gef60_anzZeitraum"), DatenTyp(gef60_anzZeitraum));
    declare(QStringLiteral("gef60_anzZeitraumOld"), DatenTyp(gef60_anzZeitraumOld));
    declare(QStringLiteral("gef60_anzBeteiligter"), DatenTyp(gef60_anzBeteiligter));
    declare(QStringLiteral("gef60_manuell"), DatenTyp(gef60_manuell));
    declare(QStringLiteral("gef60_ZeitanteilBerechnungsArt"), DatenTyp(gef60_ZeitanteilBerechnungsArt));
    declare(QStringLiteral("gef60_GZStart"), DatenTyp(gef60_GZStart));
    declare(QStringLiteral("gef60_GZEnde"), DatenTyp(gef60_GZEnde));
    declare(QStringLiteral("gef60_istAbweichenderGewinnermittlungszeitraumLF"),
            DatenTyp(gef60_istAbweichenderGewinnermittlungszeitraumLF));
    declare(QStringLiteral("gef60_BeteiligterAnteilNeedRecalc"), DatenTyp(gef60_BeteiligterAnteilNeedRecalc));
    return varCount();
}

// The table of the list node itself, with the partner array and two plain members, none of them on
// a control. The names of a single partner are not found here; they are declared by
// Gef0004a_::initVars.
int Gef0004_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // The class text is Gef0004a_Array, the name of the array, and not Gef0004a_, the name of one
    // partner.
    declare(QStringLiteral("Gef0004a_Arr"), DatenTyp(Gef0004a_Arr, QStringLiteral("Gef0004a_Array")));
    declare(QStringLiteral("gef4_GewinnermittlungsZeitraum"), DatenTyp(gef4_GewinnermittlungsZeitraum));
    declare(QStringLiteral("gef4_manuelleAnteile"), DatenTyp(gef4_manuelleAnteile));
    return varCount();
}

// Declares the entry and exit data with controls first and then the members reachable by name
// only, among them the number of periods with its default of 1.
int Gef0004b_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef4b_zeigeEinAustritt"), DatenTyp(gef4b_zeigeEinAustritt), 123);
    declare(QStringLiteral("gef4b_mitEintritt"), DatenTyp(gef4b_mitEintritt), 121);
    declare(QStringLiteral("gef4b_Eintrittsdatum"), DatenTyp(gef4b_Eintrittsdatum), 101, 0x70000);
    declare(QStringLiteral("gef4b_mitAustritt"), DatenTyp(gef4b_mitAustritt), 122);
    declare(QStringLiteral("gef4b_Austrittsdatum"), DatenTyp(gef4b_Austrittsdatum), 102, 0x70000);
    // The entry ending in LF is not the same as gef4b_hatEintrittsdatum below, which has no
    // control; the pair for the exit date is split in the same way. Check the ending when looking
    // one of them up.
    declare(QStringLiteral("gef4b_hatEintrittsdatumLF"), DatenTyp(gef4b_hatEintrittsdatumLF), 142);
    declare(QStringLiteral("gef4b_hatAustrittsdatumLF"), DatenTyp(gef4b_hatAustrittsdatumLF), 143);
    declare(QStringLiteral("gef4b_BeteiligterIstVerstorben"), DatenTyp(gef4b_BeteiligterIstVerstorben), 116);
    declare(QStringLiteral("gef4b_BeteiligterAnteilVererbt"), DatenTyp(gef4b_BeteiligterAnteilVererbt), 130);
    declare(QStringLiteral("gef4b_BeteiligterAnteilVerschenkt"), DatenTyp(gef4b_BeteiligterAnteilVerschenkt), 131);
    declare(QStringLiteral("gef4b_hatUnentgeldlicherErwerbVon"), DatenTyp(gef4b_hatUnentgeldlicherErwerbVon), 119);
    // Share and source come as groups of three: the free acquisition on the controls 113, 114 and
    // 115, the paid one on 126, 127 and 128, each with source, numerator and denominator. Each
    // group also has a separate flag, on 119 and 125. The spelling of the names is part of the
    // lookup text, so it can only change together with every place that uses it.
    declare(QStringLiteral("gef4b_UnentgeldlicherErwerbVon"), DatenTyp(gef4b_UnentgeldlicherErwerbVon), 113,
            0x500000);
    declare(QStringLiteral("gef4b_AnteilUnentgeldlicherErwerbZaehler"),
            DatenTyp(gef4b_AnteilUnentgeldlicherErwerbZaehler), 114, 0x500000);
    declare(QStringLiteral("gef4b_AnteilUnentgeldlicherErwerbNenner"),
            DatenTyp(gef4b_AnteilUnentgeldlicherErwerbNenner), 115, 0x500000);
    declare(QStringLiteral("gef4b_hatEntgeldlicherErwerbVon"), DatenTyp(gef4b_hatEntgeldlicherErwerbVon), 125);
    declare(QStringLiteral("gef4b_EntgeldlicherErwerbVon"), DatenTyp(gef4b_EntgeldlicherErwerbVon), 126, 0x500000);
    declare(QStringLiteral("gef4b_AnteilEntgeldlicherErwerbZaehler"),
            DatenTyp(gef4b_AnteilEntgeldlicherErwerbZaehler), 127, 0x500000);
    declare(QStringLiteral("gef4b_AnteilEntgeldlicherErwerbNenner"),
            DatenTyp(gef4b_AnteilEntgeldlicherErwerbNenner), 128, 0x500000);
    declare(QStringLiteral("gef4b_AbweichendeBeteiligungsQuoteZumVorjahr"),
            DatenTyp(gef4b_AbweichendeBeteiligungsQuoteZumVorjahr), 118);
    declare(QStringLiteral("gef4b_anzZeitraum"), DatenTyp(gef4b_anzZeitraum));
    {
        DatenTyp def;
        def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
        // This default is a real starting value of 1, not a repeated control number as in Gef0008_
        // or Gef0004a_; the entry has no control at all.
        def.DatenTypFromString(QStringLiteral("1"));
        // The result of the lookup is used without a test, so gef4b_anzZeitraum must have been
        // declared under exactly this name before this point.
        getVar(QStringLiteral("gef4b_anzZeitraum"))->setDefaultValue(def);
    }
    declare(QStringLiteral("gef4b_hatEintrittsdatum"), DatenTyp(gef4b_hatEintrittsdatum));
    declare(QStringLiteral("gef4b_hatAustrittsdatum"), DatenTyp(gef4b_hatAustrittsdatum));
    // The two "vorher" entries are kept beside gef4b_Eintrittsdatum and gef4b_Austrittsdatum,
    // which have the controls 101 and 102. They have no control themselves and do not carry the
    // dates' fourth argument 0x70000.
    declare(QStringLiteral("gef4b_vorherEintrittsdatum"), DatenTyp(gef4b_vorherEintrittsdatum));
    declare(QStringLiteral("gef4b_vorherAustrittsdatum"), DatenTyp(gef4b_vorherAustrittsdatum));
    declare(QStringLiteral("gef4b_istAbweichenderGewinnermittlungszeitraumLF"),
            DatenTyp(gef4b_istAbweichenderGewinnermittlungszeitraumLF));
    declare(QStringLiteral("gef4b_EndeGewinnermittlungszeitraumLF"), DatenTyp(gef4b_EndeGewinnermittlungszeitraumLF));
    return varCount();
}

// ==== end of tables ====

int Gef0040_::initVars()
{
    if (varCount() > 0)
        return varCount();
    // The only class here that goes through CEinkunftBasis and not straight to Varlist. That
    // method has the same test on the count, so it must be called while the table is still empty:
    // with a declaration placed before it, it would return early and Varlist::initVars would not
    // run.
    CEinkunftBasis::initVars();
    // The table of links is built anew in each call because it holds addresses of this object's
    // members. It must not be made static like the name lists in Gef0004a_::initVars, or every
    // later node would declare the pointers of the first one.
    const struct {
        const char* name;
        // The address of the pointer member is stored, not the pointer's value, so that the loop
        // can hand the member itself to DatenTyp. The type also demands that each linked member is
        // declared exactly as DatenBase*, since C++ does not convert the address of a pointer to a
        // derived class.
        DatenBase** link;
        const char* klasse;
        // Fifteen links have a control between 800 and 815, in no rising order and without 814.
        // The other ten hold 0, among them the four Gef0022_ and the two Gef0024_ slots, which
        // share a class name and differ by the index in their name.
        quint16 controlId;
    } links[] = {
        {"GefGe01_Ptr", &GefGe01_Ptr, "GefGe01_", 800},     {"GefFb01_Ptr", &GefFb01_Ptr, "GefFb01_", 810},
        {"GefLf01_Ptr", &GefLf01_Ptr, "GefLf01_", 811},     {"Gef0122_Ptr", &Gef0122_Ptr, "Gef0122_", 801},
        {"Gef0190_Ptr", &Gef0190_Ptr, "Gef0190_", 807},     {"Gef0123_Ptr", &Gef0123_Ptr, "Gef0123_", 802},
        {"Gef0124_Ptr", &Gef0124_Ptr, "Gef0124_", 803},     {"Gef0125_Ptr", &Gef0125_Ptr, "Gef0125_", 804},
        {"Gef0046_Ptr", &Gef0046_Ptr, "Gef0046_", 808},     {"Gef0043_Ptr", &Gef0043_Ptr, "Gef0043_", 805},
        {"Gef0047_Ptr", &Gef0047_Ptr, "Gef0047_", 809},     {"Gef0137_Ptr", &Gef0137_Ptr, "Gef0137_", 812},
        {"Gef0117_Ptr", &Gef0117_Ptr, "Gef0117_", 815},     {"Gef0127_Ptr", &Gef0127_Ptr, "Gef0127_", 806},
        {"Eue0010_Ptr", &Eue0010_Ptr, "Eue0010_", 813},     {"Gef0022_Ptr[0]", &Gef0022_Ptr[0], "Gef0022_", 0},
        {"Gef0022_Ptr[1]", &Gef0022_Ptr[1], "Gef0022_", 0}, {"Gef0022_Ptr[2]", &Gef0022_Ptr[2], "Gef0022_", 0},
        {"Gef0022_Ptr[3]", &Gef0022_Ptr[3], "Gef0022_", 0}, {"Gef0024_Ptr[0]", &Gef0024_Ptr[0], "Gef0024_", 0},
        {"Gef0024_Ptr[1]", &Gef0024_Ptr[1], "Gef0024_", 0}, {"Gef0027_Ptr", &Gef0027_Ptr, "Gef0027_", 0},
        {"Gef0090_Ptr", &Gef0090_Ptr, "Gef0090_", 0},       {"Gef0048_Ptr", &Gef0048_Ptr, "Gef0048_", 0},
        {"Gef0017_Ptr", &Gef0017_Ptr, "Gef0017_", 0},
    };
    // The loop takes each link by reference and declares it from its row alone, so a further link
    // needs one more row and no other change.
    for (const auto& l : links)
        declare(QLatin1String(l.name), DatenTyp(*l.link, QLatin1String(l.klasse)), l.controlId);
    // One constant serves the eleven amounts that have a control. The entries in between that
    // leave it out, such as gef40_man_gewinn_nach_schluessel on 121, do so on purpose of their own
    // kind: they pass a control number and nothing more.
    const quint32 betrag = 0x80820000;
    declare(QStringLiteral("gef40_lfd_gewinn"), DatenTyp(gef40_lfd_gewinn), 100, betrag);
    declare(QStringLiteral("gef40_verguetungen"), DatenTyp(gef40_verguetungen), 101, betrag);
    declare(QStringLiteral("gef40_zu_verteilender_gewinn"), DatenTyp(gef40_zu_verteilender_gewinn), 102, betrag);
    declare(QStringLiteral("gef40_gewinn_nach_schluessel"), DatenTyp(gef40_gewinn_nach_schluessel), 103, betrag);
    declare(QStringLiteral("gef40_man_gewinn_nach_schluessel"), DatenTyp(gef40_man_gewinn_nach_schluessel), 121);
    declare(QStringLiteral("gef40_gewinn_nicht_nach_schluessel"), DatenTyp(gef40_gewinn_nicht_nach_schluessel), 104,
            betrag);
    declare(QStringLiteral("gef40_gewinn_ergaenzungsbilanz"), DatenTyp(gef40_gewinn_ergaenzungsbilanz), 105, betrag);
    // The subtotal stands between the controls 105 and 106 although its own number is 112. The
    // place in the table and the control number are independent of each other.
    declare(QStringLiteral("gef40_zwischensumme"), DatenTyp(gef40_zwischensumme), 112, betrag);
    declare(QStringLiteral("gef40_sondereinnahmen"), DatenTyp(gef40_sondereinnahmen), 106, betrag);
    declare(QStringLiteral("gef40_sonderausgaben"), DatenTyp(gef40_sonderausgaben), 107, betrag);
    declare(QStringLiteral("gef40_zuzurechnende_lfd_einnahmen"), DatenTyp(gef40_zuzurechnende_lfd_einnahmen), 108,
            betrag);
    declare(QStringLiteral("gef40_nach_HEV_P8b"), DatenTyp(gef40_nach_HEV_P8b), 111, betrag);
    declare(QStringLiteral("gef40_hat_Anganben_FE4"), DatenTyp(gef40_hat_Anganben_FE4), 123);
    declare(QStringLiteral("gef40_NachversteurungsArt"), DatenTyp(gef40_NachversteurungsArt), 124);
    declare(QStringLiteral("gef40_hat_Zinsschranke"), DatenTyp(gef40_hat_Zinsschranke), 122);
    // From here on the entries have no control and no fourth argument, including those that hold
    // amounts.
    declare(QStringLiteral("gef40_verguetungen2"), DatenTyp(gef40_verguetungen2));
    declare(QStringLiteral("gef40_nach_HEV_P8b_davon_steuerfrei"), DatenTyp(gef40_nach_HEV_P8b_davon_steuerfrei));
    declare(QStringLiteral("gef40_korrekturbetragP15a"), DatenTyp(gef40_korrekturbetragP15a));
    declare(QStringLiteral("gef40_korrekturbetragP15b"), DatenTyp(gef40_korrekturbetragP15b));
    declare(QStringLiteral("gef40_korrekturbetragP15Abs4"), DatenTyp(gef40_korrekturbetragP15Abs4));
    declare(QStringLiteral("gef40_veraeusserungsgewinn"), DatenTyp(gef40_veraeusserungsgewinn));
    // The flags from here are members apart from the amounts of similar name above. Setting
    // gef40_korrekturbetragP15a does not set gef40_hat_korrekturbetragP15a through this table, and
    // gef40_hat_P15a is a further flag beside it.
    declare(QStringLiteral("gef40_hat_P15a"), DatenTyp(gef40_hat_P15a));
    declare(QStringLiteral("gef40_hat_korrekturbetragP15a"), DatenTyp(gef40_hat_korrekturbetragP15a));
    declare(QStringLiteral("gef40_hat_korrekturbetragP15b"), DatenTyp(gef40_hat_korrekturbetragP15b));
    declare(QStringLiteral("gef40_hat_korrekturbetragP15Abs4"), DatenTyp(gef40_hat_korrekturbetragP15Abs4));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    // Kept apart from gef40_zwischensumme on control 112: this entry has a name of its own with
    // form_ in front and no control.
    declare(QStringLiteral("form_gef40_zwischensumme"), DatenTyp(form_gef40_zwischensumme));
    declare(QStringLiteral("form_gef40_FormArtNr"), DatenTyp(form_gef40_FormArtNr));
    declare(QStringLiteral("gef40_gewinn_aus_STJAHRMINUS1"), DatenTyp(gef40_gewinn_aus_STJAHRMINUS1));
    declare(QStringLiteral("gef40_gewinn_aus_STJAHR"), DatenTyp(gef40_gewinn_aus_STJAHR));
    return varCount();
}

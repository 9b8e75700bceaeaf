// The variable tables of the declaration's classes. Each class declares its
// stored and addressable members here, once; storage, dialogs and form pages
// all work from these tables.

#include "gef0002.h"
#include "gefbaum.h"
#include "global.h"

int Gef_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Gef0001_Ptr"), DatenTyp(Gef0001_Ptr, QStringLiteral("Gef0001_")), 10000);
    declare(QStringLiteral("Gef0002_Ptr"), DatenTyp(Gef0002_Ptr, QStringLiteral("Gef0002_")), 10024);
    declare(QStringLiteral("Gef0004_Ptr"), DatenTyp(Gef0004_Ptr, QStringLiteral("Gef0004_")), 10032);
    declare(QStringLiteral("Gef0005_Ptr"), DatenTyp(Gef0005_Ptr, QStringLiteral("Gef0005_")), 10512);
    declare(QStringLiteral("Gef0006_Ptr"), DatenTyp(Gef0006_Ptr, QStringLiteral("Gef0006_")), 10528);
    declare(QStringLiteral("Gef0006EU_Ptr"), DatenTyp(Gef0006EU_Ptr, QStringLiteral("Gef0006EU_")), 11280);
    declare(QStringLiteral("Gef0008_Ptr"), DatenTyp(Gef0008_Ptr, QStringLiteral("Gef0008_")), 10800, 0, 0, 1);
    declare(QStringLiteral("Gef0009b_Ptr"), DatenTyp(Gef0009b_Ptr, QStringLiteral("Gef0009b_")), 11024);
    declare(QStringLiteral("GefKv03_Ptr"), DatenTyp(GefKv03_Ptr, QStringLiteral("GefKv03_")), 10288);
    declare(QStringLiteral("Gef0040_Ptr[0]"), DatenTyp(Gef0040_Ptr[0], QStringLiteral("Gef0040_")), 10304, 0, 0, 400);
    declare(QStringLiteral("Gef0040_Ptr[1]"), DatenTyp(Gef0040_Ptr[1], QStringLiteral("Gef0040_")), 10320, 0, 0, 600);
    declare(QStringLiteral("Gef0040_Ptr[2]"), DatenTyp(Gef0040_Ptr[2], QStringLiteral("Gef0040_")), 10336, 0, 0, 500);
    declare(QStringLiteral("Gef0060_Ptr"), DatenTyp(Gef0060_Ptr, QStringLiteral("Gef0060_")), 10768);
    declare(QStringLiteral("Gef0080_Ptr"), DatenTyp(Gef0080_Ptr, QStringLiteral("Gef0080_")), 10352);
    declare(QStringLiteral("Gef0090_Ptr"), DatenTyp(Gef0090_Ptr, QStringLiteral("Gef0090_")), 0);
    declare(QStringLiteral("Gef0019_Ptr"), DatenTyp(Gef0019_Ptr, QStringLiteral("Gef0019_")), 10256, 0, 0, 100);
    declare(QStringLiteral("Gef0071_Ptr"), DatenTyp(Gef0071_Ptr, QStringLiteral("Gef0071_")), 10368);
    declare(QStringLiteral("Ad0031_Ptr"), DatenTyp(Ad0031_Ptr, QStringLiteral("Ad0031_")), 10008);
    declare(QStringLiteral("Ad0040_Ptr"), DatenTyp(Ad0040_Ptr, QStringLiteral("Ad0040_")), 10016);
    declare(QStringLiteral("GefSa04_Ptr"), DatenTyp(GefSa04_Ptr, QStringLiteral("GefSa04_")), 10560);
    if (!GetGlobal()->isQELVersion())
        addObjektPfad(11264, QStringLiteral("Kv_[M]\\Kv10u11_"));
    declare(QStringLiteral("isEKDialog"), DatenTyp(isEKDialog));
    declare(QStringLiteral("isEHZDialog"), DatenTyp(isEHZDialog));
    declare(QStringLiteral("UpdateEinkuenfte"), DatenTyp(UpdateEinkuenfte));
    declare(QStringLiteral("UpdateEinkuenfteListe"), DatenTyp(UpdateEinkuenfteListe));
    declare(QStringLiteral("GesellschaftsTyp"), DatenTyp(GesellschaftsTyp));
    declare(QStringLiteral("istAbweichendeAufteilung"), DatenTyp(istAbweichendeAufteilung));
    declare(QStringLiteral("GewinnermittlungsZeitraum"), DatenTyp(GewinnermittlungsZeitraum));
    declare(QStringLiteral("EndeGewinnermittlungszeitraumLF"), DatenTyp(EndeGewinnermittlungszeitraumLF));
    declare(QStringLiteral("ZeitanteilBerechnungsArt"), DatenTyp(ZeitanteilBerechnungsArt));
    declare(QStringLiteral("VerteilungsArt"), DatenTyp(VerteilungsArt));
    declare(QStringLiteral("hatP15a"), DatenTyp(hatP15a));
    declare(QStringLiteral("hatP15b"), DatenTyp(hatP15b));
    declare(QStringLiteral("hatP15Abs4"), DatenTyp(hatP15Abs4));
    declare(QStringLiteral("anzBetOld"), DatenTyp(anzBetOld));
    declare(QStringLiteral("istSonderfall_LundF"), DatenTyp(istSonderfall_LundF));
    declare(QStringLiteral("gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet"),
            DatenTyp(gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet));
    return varCount();
}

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
    declare(QStringLiteral("gef2_overwrite"), DatenTyp(gef2_overwrite));
    declare(QStringLiteral("gef2_Hausnummer"), DatenTyp(gef2_Hausnummer));
    declare(QStringLiteral("gef2_Hausnummerzusatz"), DatenTyp(gef2_Hausnummerzusatz));
    declare(QStringLiteral("gef2_Strasse_Zusammengesetzt"), DatenTyp(gef2_Strasse_Zusammengesetzt));
    return varCount();
}

// ==== end of tables ====

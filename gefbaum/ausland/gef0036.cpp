#include "gef0036.h"

#include "archive.h"
#include "lookup.h"
#include "varlist.h"

// ===== the list ================================================================

namespace {
const char* const kHinzurechnungsSpalten[3] = {"gef36a_LBText", "gef36a_Steuernummer", "gef36a_Hinzurechnungsbetrag"};
} // namespace

Gef0036_::Gef0036_(int, int, int, int) : Gef0036_U("Gef0036_", kHinzurechnungsSpalten, 0) { init(); }

int Gef0036_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    deklariereListe("Gef0036a_Arr", "Gef0036a_Array");
    declare(QStringLiteral("gef36_SummeHinzurechnungsbetrag"), DatenTyp(gef36_SummeHinzurechnungsbetrag), 100,
            0x80a20000);
    declare(QStringLiteral("gef36_SummeAnzurechnAuslSteuerP12A1"), DatenTyp(gef36_SummeAnzurechnAuslSteuerP12A1), 102,
            0x80a20000);
    declare(QStringLiteral("gef36_SummeAnzurechnAuslSteuerP12A3"), DatenTyp(gef36_SummeAnzurechnAuslSteuerP12A3), 103,
            0x80a20000);
    return varCount();
}

void Gef0036_::Get_U(int)
{
    gef36_SummeHinzurechnungsbetrag = EuroType();
    gef36_SummeAnzurechnAuslSteuerP12A1 = EuroType();
    gef36_SummeAnzurechnAuslSteuerP12A3 = EuroType();
    fuerJeden<Gef0036a_>([this](Gef0036a_& e) {
        gef36_SummeHinzurechnungsbetrag += e.gef36a_Hinzurechnungsbetrag;
        gef36_SummeAnzurechnAuslSteuerP12A1 += e.gef36a_anzAuslSteuernP12A1;
        gef36_SummeAnzurechnAuslSteuerP12A3 += e.gef36a_anzAuslSteuernP12A3;
    });
}

bool Gef0036_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0036_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef36_SummeHinzurechnungsbetrag", "gef36_SummeAnzurechnAuslSteuerP12A1",
                              "gef36_SummeAnzurechnAuslSteuerP12A3"});
}

void Gef0036_::copy(DatenBase* target, DatenBase* source)
{
    Gef0036_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    t->m_eintraege = s->m_eintraege;
    kopiereVariablen(t, s, false);
}

// ===== one addition ================================================================

Gef0036a_::Gef0036a_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0036a_"));
    init();
    Clear(0);
}

int Gef0036a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    setzeHerkunftVorgabe(declare(QStringLiteral("gef36a_HerkunftTyp"), DatenTyp(gef36a_HerkunftTyp), 120));
    declare(QStringLiteral("gef36a_Staat"), DatenTyp(gef36a_Staat), 101);
    declare(QStringLiteral("gef36a_AndererStaat"), DatenTyp(gef36a_AndererStaat), 107);
    declare(QStringLiteral("gef36a_EKArt"), DatenTyp(gef36a_EKArt), 105);
    declare(QStringLiteral("gef36a_Hinzurechnungsbetrag"), DatenTyp(gef36a_Hinzurechnungsbetrag), 100, 0xa20000);
    declare(QStringLiteral("gef36a_Finanzamt"), DatenTyp(gef36a_Finanzamt), 102);
    declare(QStringLiteral("gef36a_Steuernummer"), DatenTyp(gef36a_Steuernummer), 106);
    declare(QStringLiteral("gef36a_anzAuslSteuernP12A1"), DatenTyp(gef36a_anzAuslSteuernP12A1), 103, 0xa20000);
    declare(QStringLiteral("gef36a_anzAuslSteuernP12A3"), DatenTyp(gef36a_anzAuslSteuernP12A3), 104, 0xa20000);
    declare(QStringLiteral("gef36a_LBText"), DatenTyp(gef36a_LBText));
    return varCount();
}

int Gef0036a_::Clear(int)
{
    for (QString* t : {&gef36a_EKArt, &gef36a_Staat, &gef36a_AndererStaat, &gef36a_LBText, &gef36a_Finanzamt,
                       &gef36a_Steuernummer})
        t->clear();
    gef36a_Hinzurechnungsbetrag = EuroType();
    gef36a_anzAuslSteuernP12A1 = EuroType();
    gef36a_anzAuslSteuernP12A3 = EuroType();
    gef36a_HerkunftTyp = HERKUNFT_STAAT;
    return 0;
}

int Gef0036a_::Rechnung(int)
{
    herkunft().setzeListenText(gef36a_LBText);
    return 0;
}

bool Gef0036a_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0036a_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef36a_HerkunftTyp", "gef36a_Staat", "gef36a_AndererStaat", "gef36a_EKArt",
                              "gef36a_Hinzurechnungsbetrag", "gef36a_Finanzamt", "gef36a_Steuernummer",
                              "gef36a_anzAuslSteuernP12A1", "gef36a_anzAuslSteuernP12A3"});
}

void Gef0036a_::copy(DatenBase* target, DatenBase* source)
{
    Gef0036a_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    kopiereVariablen(t, s, false);
}

rsWhisperList Gef0036a_::getWhisperList(const QString& varName)
{
    if (varName == QLatin1String("gef36a_Finanzamt"))
        return Finanzamtliste(0).getFinanzamtListeAsWhisperList(16, 0);
    return rsWhisperList();
}

void Gef0036a_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    // Before 57593 the state was typed into the state field.
    if (ar.IstDatenVersionAelter(57593) && !gef36a_Staat.isEmpty()) {
        gef36a_HerkunftTyp = HERKUNFT_ANDERER_STAAT;
        gef36a_AndererStaat = gef36a_Staat;
        gef36a_Staat = staatPlatzhalter();
    }
    // Before 57083 an untouched choice could be stored as the typed state.
    if (ar.IstDatenVersionAelter(57083) && gef36a_HerkunftTyp == HERKUNFT_ANDERER_STAAT &&
        gef36a_AndererStaat == staatPlatzhalter())
        gef36a_AndererStaat.clear();
}

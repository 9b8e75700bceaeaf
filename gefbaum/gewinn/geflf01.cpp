/*
 * Works out how much of the profits of agriculture and forestry counts for the tax year when the
 * financial year differs from the calendar year. Clear and a previous-year takeover set the
 * financial year, lage() places it against the tax year and turns the two spans into months, and
 * Rechnung takes that many twelfths of each profit and adds them up. Get_U brings in the
 * average-rate profit and the forestry amounts from the linked pages; it has to run before
 * Rechnung, which otherwise works with the old average-rate profit. Shares entered by hand are
 * kept within limits.
 */
#include "geflf01.h"

#include "archive.h"
#include "gef0001.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "global.h"
#include "varread.h"

#include <algorithm>

// Get_U looks up the amounts in the linked Lf0030_ and Lf0009_ objects by these names. They must
// match the names declared there exactly: a name that is not found gives 0 and no error.
const char* const GefLf01_::DURCHSCHNITTSGEWINN = "lf30_Durchschnittsgewinn";
const char* const GefLf01_::FORST_BIS_NUTZUNGSSATZ = "lf9_Par34bBisNutzungssatz";
const char* const GefLf01_::FORST_UEBER_NUTZUNGSSATZ = "lf9_Par34bUeberNutzungssatz";
const char* const GefLf01_::FORST_BESONDERER_SCHADEN = "lf9_Par34bBesondererSchaden";

namespace {
int steuerjahr() { return GetGlobal()->getSteuerjahr_4(0); }

/// An amount variable of a host module object; 0 when it has none.
EuroType betragVon(DatenBase* obj, const char* name) { return getVarEuro(obj, QString::fromLatin1(name)); }

/// The part of a profit that counts for the tax year: `monate` twelfths of
/// the profit unless entered by hand, never more than a profit that is not
/// a loss.
void zeitanteil(const EuroType& gewinn, EuroType& anteil, bool vonHand, double monate)
{
    // A profit of 12000 with 6 months gives 6000. With vonHand set, the entered share stays and
    // only the limit below applies to it.
    if (!vonHand)
        anteil = gewinn * monate / 12.0;
    // An entered share of 15000 for a profit of 12000 is cut to 12000. A loss has to be left out:
    // half of -12000 is -6000, which is greater than the loss itself, and the limit would turn it
    // back into the full -12000.
    if (anteil > gewinn && !(gewinn < 0))
        anteil = gewinn;
}
} // namespace

GefLf01_::GefLf01_(int, int, int, int)
{
    setClassName(QStringLiteral("GefLf01_"));
    init();
    Clear(0);
}

GefLf01_::~GefLf01_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefLf01_::initVars()
{
    // A repeated call returns the existing count, so no variable is declared twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Lf0030_Ptr"), DatenTyp(Lf0030_Ptr, QStringLiteral("Lf0030_")), 807);
    declare(QStringLiteral("Lf0002_Ptr"), DatenTyp(Lf0002_Ptr, QStringLiteral("Lf0002_")), 805);
    declare(QStringLiteral("Lf0011_Ptr"), DatenTyp(Lf0011_Ptr, QStringLiteral("Lf0011_")), 808);
    declare(QStringLiteral("Lf0009_Ptr"), DatenTyp(Lf0009_Ptr, QStringLiteral("Lf0009_")), 806);
    declare(QStringLiteral("Lf0020_Ptr"), DatenTyp(Lf0020_Ptr, QStringLiteral("Lf0020_")), 810);
    declare(QStringLiteral("geflf1_Wirtschaftsjahrperiod"), DatenTyp(geflf1_Wirtschaftsjahrperiod), 100, 0x70000);
    declare(QStringLiteral("gefeue1_ArtGewinnermittlung"), DatenTyp(gefeue1_ArtGewinnermittlung), 140);
    declare(QStringLiteral("gefeue1_LuF_ArtGewinnermittlung_Bilanz"), DatenTyp(gefeue1_LuF_ArtGewinnermittlung_Bilanz),
            141);
    declare(QStringLiteral("gefeue1_LuF_ArtGewinnermittlung_Eur"), DatenTyp(gefeue1_LuF_ArtGewinnermittlung_Eur), 142);
    declare(QStringLiteral("geflf1_AntragGewinn"), DatenTyp(geflf1_AntragGewinn), 118);
    declare(QStringLiteral("geflf1_AntragNachArt"), DatenTyp(geflf1_AntragNachArt), 119);
    declare(QStringLiteral("geflf1_GewinnVorjahr"), DatenTyp(geflf1_GewinnVorjahr), 103, 0x80800000);
    declare(QStringLiteral("geflf1_GewinnVorjahrAnzusetzenCheck"), DatenTyp(geflf1_GewinnVorjahrAnzusetzenCheck), 104);
    declare(QStringLiteral("geflf1_GewinnVorjahrAnzusetzen"), DatenTyp(geflf1_GewinnVorjahrAnzusetzen), 105, 0x80800000);
    declare(QStringLiteral("geflf1_GewinnSteuerjahr"), DatenTyp(geflf1_GewinnSteuerjahr), 106, 0x80800000);
    declare(QStringLiteral("geflf1_GewinnSteuerjahrAnzusetzenCheck"), DatenTyp(geflf1_GewinnSteuerjahrAnzusetzenCheck),
            107);
    declare(QStringLiteral("geflf1_GewinnSteuerjahrAnzusetzen"), DatenTyp(geflf1_GewinnSteuerjahrAnzusetzen), 108,
            0x80800000);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnVorjahr"), DatenTyp(geflf1_Durchschnitt_GewinnVorjahr), 109,
            0x80800000);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck"),
            DatenTyp(geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck), 110);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnVorjahrAnzusetzen"),
            DatenTyp(geflf1_Durchschnitt_GewinnVorjahrAnzusetzen), 111, 0x80800000);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnSteuerjahr"), DatenTyp(geflf1_Durchschnitt_GewinnSteuerjahr), 112,
            0x80800000);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck"),
            DatenTyp(geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck), 113);
    declare(QStringLiteral("geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen"),
            DatenTyp(geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen), 114, 0x80800000);
    declare(QStringLiteral("geflf1_LaufenderGewinnSumme"), DatenTyp(geflf1_LaufenderGewinnSumme), 115, 0x80800000);
    declare(QStringLiteral("geflf1_AnlageL2und3"), DatenTyp(geflf1_AnlageL2und3), 117);
    declare(QStringLiteral("geflf1_Tierzucht"), DatenTyp(geflf1_Tierzucht), 138);
    declare(QStringLiteral("geflf1_Forstwirtschaft"), DatenTyp(geflf1_Forstwirtschaft), 121);
    declare(QStringLiteral("geflf1_forst34bEStG_bisNutzungssatz"), DatenTyp(geflf1_forst34bEStG_bisNutzungssatz), 145,
            0x80920000);
    declare(QStringLiteral("geflf1_forst34bEStG_ueberNutzungssatz"), DatenTyp(geflf1_forst34bEStG_ueberNutzungssatz),
            146, 0x80920000);
    declare(QStringLiteral("geflf1_forst34bEStG_besondererSchaden"), DatenTyp(geflf1_forst34bEStG_besondererSchaden),
            147, 0x80920000);
    declare(QStringLiteral("geflf1_istWeinbau"), DatenTyp(geflf1_istWeinbau), 116);
    declare(QStringLiteral("gef1_abweichendWirtschaftsjahr"), DatenTyp(gef1_abweichendWirtschaftsjahr));
    declare(QStringLiteral("gef1_rumpfWirtschaftsjahr"), DatenTyp(gef1_rumpfWirtschaftsjahr));
    declare(QStringLiteral("gef1_GewinnermittlungsZeitraum"), DatenTyp(gef1_GewinnermittlungsZeitraum));
    declare(QStringLiteral("gefeue1_ArtGewinnermittlungString"), DatenTyp(gefeue1_ArtGewinnermittlungString));
    declare(QStringLiteral("gefeue1_LuF_ArtGewinnermittlung"), DatenTyp(gefeue1_LuF_ArtGewinnermittlung));
    // The combobox of the kind writes its text into the second variable. Both have to be declared
    // before this line.
    if (Variable* v = getVar(QStringLiteral("gefeue1_ArtGewinnermittlung")))
        v->setComboboxStringvariable(QStringLiteral("gefeue1_ArtGewinnermittlungString"));
    // 119 is also the value Clear gives geflf1_AntragNachArt through mitglieder(); change both
    // together, or a cleared object no longer holds the default.
    DatenTyp def;
    def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
    def.DatenTypFromString(QStringLiteral("119"));
    getVar(QStringLiteral("geflf1_AntragNachArt"))->setDefaultValue(def);
    return varCount();
}

rsPeriod GefLf01_::wirtschaftsjahrNach(const zDate& ende)
{
    // The year starts on the day after the given end: 30 June 2023 gives 1 July 2023 to 30 June
    // 2024. The end is taken as one year after the start less one day, so an end on 28 February
    // 2023 leads to 29 February 2024.
    const zDate start = DateHelper::incDate(ende, 1, 0, 0);
    return rsPeriod(start, DateHelper::incDate(DateHelper::incDate(start, 0, 0, 1), -1, 0, 0));
}

rsPeriod GefLf01_::wirtschaftsjahrFuerSteuerjahr(const rsPeriod& zeitraum, int sj)
{
    // A period that starts on the first or the last day of the tax year, or lies inside it, comes
    // back unchanged. Any other is moved on by one year, once and without a look at the result.
    // For 2024, 1 July 2023 to 30 June 2024 becomes 1 July 2024 to 30 June 2025; handing that
    // result in again would move it by a further year.
    const zDate start = zeitraum.getVon();
    const zDate jahresanfang = DateHelper::fromDMYtoDate(1, 1, sj);
    const zDate jahresende = DateHelper::fromDMYtoDate(31, 12, sj);
    // A short financial year inside the tax year belongs to it wholly.
    if (start == jahresanfang || start == jahresende || (start >= jahresanfang && zeitraum.getBis() <= jahresende))
        return zeitraum;
    // The end is moved by way of the day after it, so that an end of month stays one: 29 February
    // 2024 becomes 1 March 2024, then 1 March 2025, then 28 February 2025.
    const zDate nachEnde = DateHelper::incDate(zeitraum.getBis(), 1, 0, 0);
    return rsPeriod(DateHelper::incDate(start, 0, 0, 1),
                    DateHelper::incDate(DateHelper::incDate(nachEnde, 0, 0, 1), -1, 0, 0));
}

int GefLf01_::Clear(int)
{
    // The order matters: the host's Clear and the table reset the members first, and the financial
    // year is set last so that neither wipes it out.
    DatenBase::Clear(0);
    gefmitglieder::leere(mitglieder(), *this);
    const int sj = steuerjahr();
    const Gef_* w = gefWurzelVon(this);
    // Without a root or a valid end date the calendar year is used, and the call below leaves that
    // unchanged. For tax year 2024 an end on 31 December 2023 gives the calendar year 2024 at
    // once, while an end on 30 June 2023 gives July 2023 to June 2024 and is then moved on by a
    // year.
    if (w && w->EndeGewinnermittlungszeitraumLF.isValid()) {
        geflf1_Wirtschaftsjahrperiod = wirtschaftsjahrNach(w->EndeGewinnermittlungszeitraumLF);
    } else {
        geflf1_Wirtschaftsjahrperiod =
            rsPeriod(DateHelper::fromDMYtoDate(1, 1, sj), DateHelper::fromDMYtoDate(31, 12, sj));
    }
    geflf1_Wirtschaftsjahrperiod = wirtschaftsjahrFuerSteuerjahr(geflf1_Wirtschaftsjahrperiod, sj);
    return 0;
}

const gefmitglieder::Tabelle<GefLf01_>& GefLf01_::mitglieder()
{
    using K = GefLf01_;
    using namespace gefmitglieder;
    // The links are copied as they stand: the children are shared with the
    // source, not duplicated. IstGleich leaves out the links, the financial
    // year, the sales of forestry, the profit periods of the general data and
    // the kind of profit determination of agriculture. The financial year is
    // set by Clear itself, after the host's Clear.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Lf0030_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Lf0002_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Lf0011_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Lf0009_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Lf0020_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(geflf1_Wirtschaftsjahrperiod, Kopiert),
        GEF_MITGLIED_LEER(gefeue1_ArtGewinnermittlung, Alle, 0),
        GEF_MITGLIED(gefeue1_LuF_ArtGewinnermittlung_Bilanz, Alle),
        GEF_MITGLIED(gefeue1_LuF_ArtGewinnermittlung_Eur, Alle),
        GEF_MITGLIED(geflf1_AntragGewinn, Alle),
        GEF_MITGLIED_LEER(geflf1_AntragNachArt, Alle, 119),
        GEF_MITGLIED(geflf1_GewinnVorjahr, Alle),
        GEF_MITGLIED(geflf1_GewinnVorjahrAnzusetzenCheck, Alle),
        GEF_MITGLIED(geflf1_GewinnVorjahrAnzusetzen, Alle),
        GEF_MITGLIED(geflf1_GewinnSteuerjahr, Alle),
        GEF_MITGLIED(geflf1_GewinnSteuerjahrAnzusetzenCheck, Alle),
        GEF_MITGLIED(geflf1_GewinnSteuerjahrAnzusetzen, Alle),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnVorjahr, Alle),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck, Alle),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnVorjahrAnzusetzen, Alle),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnSteuerjahr, Alle),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck, Kopiert),
        GEF_MITGLIED(geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen, Alle),
        GEF_MITGLIED(geflf1_LaufenderGewinnSumme, Alle),
        GEF_MITGLIED(geflf1_AnlageL2und3, Alle),
        GEF_MITGLIED(geflf1_Tierzucht, Alle),
        GEF_MITGLIED(geflf1_Forstwirtschaft, Alle),
        GEF_MITGLIED(geflf1_forst34bEStG_bisNutzungssatz, Kopiert),
        GEF_MITGLIED(geflf1_forst34bEStG_ueberNutzungssatz, Kopiert),
        GEF_MITGLIED(geflf1_forst34bEStG_besondererSchaden, Kopiert),
        GEF_MITGLIED(geflf1_istWeinbau, Alle),
        GEF_MITGLIED(gef1_abweichendWirtschaftsjahr, Kopiert),
        GEF_MITGLIED(gef1_rumpfWirtschaftsjahr, Kopiert),
        GEF_MITGLIED(gef1_GewinnermittlungsZeitraum, Kopiert),
        GEF_MITGLIED_LEER(gefeue1_ArtGewinnermittlungString, Alle,
                          QStringLiteral("§ 4 Abs. 1 oder § 5 EStG (Bilanz)")),
        GEF_MITGLIED(gefeue1_LuF_ArtGewinnermittlung, Kopiert),
    };
    return t;
}

double GefLf01_::monatsanzahl(double tage, int monate, int jahre)
{
    // A month counts as 30 days, so 6 months and 15 days are 6.5. The days are limited to 30, so
    // that 31 of them make one month and no more.
    return jahre * 12.0 + monate + std::min(tage, 30.0) * 12.0 / 360.0;
}

GefWirtschaftsjahrLage GefLf01_::lage(const rsPeriod& wj, int sj)
{
    GefWirtschaftsjahrLage l;
    // The three cases exclude each other, so their order is free. A period that fits none, such as
    // one begun before the tax year and ending on its 31 December, keeps the initial situation and
    // spans of the struct, as does an empty period.
    if (wj.isFilled()) {
        const zDate start = wj.getVon();
        const zDate ende = wj.getBis();
        const zDate jahresanfang = DateHelper::fromDMYtoDate(1, 1, sj);
        const zDate jahresende = DateHelper::fromDMYtoDate(31, 12, sj);
        if (start >= jahresanfang && ende <= jahresende) {
            l.situation = GefWirtschaftsjahrLage::Innerhalb;
            DateHelper::getDateDiff(start, DateHelper::incDate(ende, 4, 0, 0), l.tage1, l.monate1, l.jahre1);
        } else if (start < jahresanfang && ende >= jahresanfang && ende < jahresende) {
            l.situation = GefWirtschaftsjahrLage::Endend;
            // For 2024 and a year from 1 July 2023 to 30 June 2024, the first span runs from 1
            // July to 31 December 2024, after the financial year has ended, and the second from 1
            // January to 1 July 2023, before it began.
            DateHelper::getDateDiff(DateHelper::incDate(ende, 1, 0, 0), jahresende, l.tage1, l.monate1, l.jahre1);
            DateHelper::getDateDiff(DateHelper::fromDMYtoDate(1, 1, sj - 1), start, l.tage2, l.monate2, l.jahre2);
        } else if (start >= jahresanfang && ende >= DateHelper::fromDMYtoDate(1, 1, sj + 1) &&
                   ende < DateHelper::fromDMYtoDate(31, 12, sj + 1)) {
            l.situation = GefWirtschaftsjahrLage::Beginnend;
            // Here 31 December divides the financial year itself: 1 July 2024 to 30 June 2025
            // gives one span up to 31 December 2024 and one from there to 30 June 2025.
            DateHelper::getDateDiff(start, jahresende, l.tage1, l.monate1, l.jahre1);
            DateHelper::getDateDiff(jahresende, ende, l.tage2, l.monate2, l.jahre2);
        }
    }
    l.m1 = monatsanzahl(GroesserNull(l.tage1), l.monate1, l.jahre1);
    l.m2 = monatsanzahl(l.tage2, l.monate2, l.jahre2);
    return l;
}

bool GefLf01_::getWJAnteilProzent(double& prozent)
{
    // False tells the caller that there is no period; a share of 0 with true is a real result.
    if (!geflf1_Wirtschaftsjahrperiod.isFilled()) {
        prozent = 0.0;
        return false;
    }
    const int sj = steuerjahr();
    // 6 months in the second span give 50 percent. The limit catches spans that come out a little
    // above 12 months.
    const double p = std::min(lage(geflf1_Wirtschaftsjahrperiod, sj).m2 * 100.0 / 12.0, 100.0);
    // The full calendar year is set to 0 explicitly, whatever months lage() returns for it.
    const bool kalenderjahr = geflf1_Wirtschaftsjahrperiod.getVon() == DateHelper::fromDMYtoDate(1, 1, sj) &&
                              geflf1_Wirtschaftsjahrperiod.getBis() == DateHelper::fromDMYtoDate(31, 12, sj);
    prozent = kalenderjahr ? 0.0 : p;
    return true;
}

int GefLf01_::Rechnung(int)
{
    const int sj = steuerjahr();
    const GefWirtschaftsjahrLage l = lage(geflf1_Wirtschaftsjahrperiod, sj);
    // A financial year inside the tax year, the calendar year or a short
    // one, belongs to it wholly: its profit counts for the tax year, and
    // there is no earlier financial year.
    const bool imSteuerjahr = l.situation == GefWirtschaftsjahrLage::Innerhalb;
    // The normal and the average-rate profits follow the same rules.
    auto paar = [&](const EuroType& vorjahr, EuroType& vorjahrAnteil, bool vorjahrVonHand, const EuroType& steuerjahr,
                    EuroType& steuerjahrAnteil, bool steuerjahrVonHand) {
        // The earlier profit takes the months of the second span, the current one those of the
        // first. With 6 months each, 24000 and 30000 give 12000 and 15000. Inside the lambda the
        // parameter steuerjahr hides the function of that name, which is why the year is read into
        // sj beforehand.
        zeitanteil(vorjahr, vorjahrAnteil, vorjahrVonHand, l.m2);
        zeitanteil(steuerjahr, steuerjahrAnteil, steuerjahrVonHand, l.m1);
        // This comes after the shares by months because it replaces them, including those entered
        // by hand.
        if (imSteuerjahr) {
            vorjahrAnteil = EuroType();
            steuerjahrAnteil = steuerjahr;
        }
    };
    paar(geflf1_GewinnVorjahr, geflf1_GewinnVorjahrAnzusetzen, geflf1_GewinnVorjahrAnzusetzenCheck,
         geflf1_GewinnSteuerjahr, geflf1_GewinnSteuerjahrAnzusetzen, geflf1_GewinnSteuerjahrAnzusetzenCheck);
    paar(geflf1_Durchschnitt_GewinnVorjahr, geflf1_Durchschnitt_GewinnVorjahrAnzusetzen,
         geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck, geflf1_Durchschnitt_GewinnSteuerjahr,
         geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen, geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck);
    // The two average-rate shares are rounded before the sum is built, so the total contains the
    // rounded figures. The normal shares go in unrounded.
    geflf1_Durchschnitt_GewinnVorjahrAnzusetzen = geflf1_Durchschnitt_GewinnVorjahrAnzusetzen.RundenAb(0, 0);
    geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen = geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen.RundenAb(0, 0);
    geflf1_LaufenderGewinnSumme = geflf1_GewinnVorjahrAnzusetzen + geflf1_GewinnSteuerjahrAnzusetzen +
                                  geflf1_Durchschnitt_GewinnVorjahrAnzusetzen +
                                  geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen;
    return 0;
}

void GefLf01_::Get_U(int)
{
    // Without the average-rate page the profit falls back to 0, so no old figure stays in the sum.
    // The forestry amounts behave differently: without Lf0009_ they keep their last values.
    geflf1_Durchschnitt_GewinnSteuerjahr = Lf0030_Ptr ? betragVon(Lf0030_Ptr, DURCHSCHNITTSGEWINN) : EuroType();
    if (Lf0009_Ptr) {
        geflf1_forst34bEStG_bisNutzungssatz = betragVon(Lf0009_Ptr, FORST_BIS_NUTZUNGSSATZ);
        geflf1_forst34bEStG_ueberNutzungssatz = betragVon(Lf0009_Ptr, FORST_UEBER_NUTZUNGSSATZ);
        geflf1_forst34bEStG_besondererSchaden = betragVon(Lf0009_Ptr, FORST_BESONDERER_SCHADEN);
    }
}

void GefLf01_::UpdateDate()
{
    // The current profit and its share become those of the year before; the current fields keep
    // their contents. The mark for a share entered by hand does not move along, so unless
    // geflf1_GewinnVorjahrAnzusetzenCheck is set, the next Rechnung works the earlier share out
    // anew.
    geflf1_GewinnVorjahr = geflf1_GewinnSteuerjahr;
    geflf1_GewinnVorjahrAnzusetzen = geflf1_GewinnSteuerjahrAnzusetzen;
}

bool GefLf01_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefLf01_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

GefLf01_& GefLf01_::operator=(const GefLf01_& o)
{
    // copy relies on this check when target and source are the same object, as it makes none of
    // its own.
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void GefLf01_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefLf01_*>(target);
    auto* s = dynamic_cast<GefLf01_*>(source);
    if (t && s)
        *t = *s;
}

int GefLf01_::UpdateAfterLoading(unsigned long)
{
    // Concerns data older than version 57337 with a normal share other than 0. The switch in the
    // general data is only ever set here, never cleared, and nothing happens when Gef0001_ is not
    // found.
    if (IstDatenVersionAelter(57337) &&
        (!geflf1_GewinnVorjahrAnzusetzen.isZero() || !geflf1_GewinnSteuerjahrAnzusetzen.isZero())) {
        if (auto* allgemein = dynamic_cast<Gef0001_*>(
                GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), false, true, false, false)))
            allgemein->gef14_NUR_Landwirtschaft = true;
    }
    return 0;
}

void GefLf01_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    if (vorjahr != 1 && vorjahr != 2)
        return;
    // Without a root the object's own period stays and is the one moved on. A calendar year 2023
    // taken over into 2024 becomes the calendar year 2024; a period already inside the new tax
    // year stays.
    if (const Gef_* w = gefWurzelVon(this))
        geflf1_Wirtschaftsjahrperiod = w->GewinnermittlungsZeitraum;
    geflf1_Wirtschaftsjahrperiod = wirtschaftsjahrFuerSteuerjahr(geflf1_Wirtschaftsjahrperiod, steuerjahr());
}

// The root's print page: the overview of the share distribution, with the
// partners' presence in the profit period and their shares by share period.

#include "print.h"
#include "seitenlauf.h"

#include "anteildaten.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"

#include "logging.h"
#include "lookup.h"
#include "steuer.h"

#include <algorithm>

namespace {

constexpr int kPeriodenJeBlock = 4;

QString zahl(double v) { return QString::number(v, 'g', 6); }

/// The width of the partners' name column, in column units: as wide as the
/// longest name needs on the PDF page (about two units a character), at
/// least 35 units and at most `hoechstens`; a longer name wraps within it.
/// `zeichen` is the length of the longest name without its outer blanks.
int namensbreite(int zeichen, int hoechstens)
{
    return std::min(hoechstens, std::max(35, 2 * zeichen + 1));
}

} // namespace

int Gef_::Print(zPrintString& out)
{
    auto* allg = dynamic_cast<Gef0001_*>(Gef0001_Ptr);
    auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr);
    auto* anteile = dynamic_cast<Gef0060_*>(Gef0060_Ptr);
    if (!allg || !liste || !anteile)
        return SetPrintStatus();
    const QString pfadAllg = allg->GetPath(0);
    const QString pfadAnteile = anteile->GetPath(0);
    if (Identifikator* id = out.getAnlagenId())
        id->setFlag(0x80, 0);
    const bool manuell = anteile->gef60_manuelleEingabe;
    Steuer* st = GetSteuerPtr(-1);
    const Gef_* wurzel = st && st->Gef() ? st->Gef() : this;
    const bool tage = wurzel->ZeitanteilBerechnungsArt == 1;

    out.resetPar();
    out.clearFieldPath();
    // Every further page of the PDF names the partnership again.
    out.setSeitenkopf(StringKommaString(allg->gef1_Name1,
                                        StringKommaString(allg->gef1_Name2, allg->gef1_Name3, QStringLiteral(" ")),
                                        QStringLiteral(" ")) +
                      QStringLiteral(" – Übersicht der Anteilsaufteilungen (Fortsetzung)"));
    out.bold(QStringLiteral("Übersicht der Anteilsaufteilungen"));
    out.lineFeed();
    if (manuell) {
        out.text(QStringLiteral("(Auf dieser Übersichtsseite werden die Anteile auf 5 Nachkommastellen gerundet "
                                "dargestellt.)"));
    } else {
        out.text(QStringLiteral("(Auf dieser Übersichtsseite werden die Anteile auf 2 Nachkommastellen gerundet "
                                "dargestellt."));
        out.lineFeed();
        out.text(QStringLiteral("Für die Verteilung der einzelnen Einkünfte wird jedoch der exakte Wert verwendet.)"));
    }
    out.lineFeed();
    out.lineFeed();

    out.setFieldPath(pfadAllg);
    out.bold(QStringLiteral("Gesellschaft"));
    out.lineFeed();
    out.lineFeed();
    out.text(allg->gef1_Name1);
    out.lineFeed();
    out.text(allg->gef1_Name2);
    out.lineFeed();
    out.text(allg->gef1_Name3);
    out.lineFeed();
    out.lineFeed();
    out.bold(QStringLiteral("Gewinnermittlungszeitraum:"));
    out.text(GewinnermittlungsZeitraum.getString(nullptr));
    out.lineFeed();
    out.clearFieldPath();
    out.lineFeed();

    const std::vector<Gef0004a_*> partner = sortierteBeteiligte(liste, false);
    if (partner.empty()) {
        rs_logAssert("xxprt/gefprt", 440, "%s", "Keine Beteiligten eingetragen aber der Listboxdialog existiert???");
        return SetPrintStatus();
    }
    // Every table names each partner; the names are taken once.
    std::vector<QString> namen;
    namen.reserve(partner.size());
    int laengsterName = 0;
    for (const Gef0004a_* b : partner) {
        namen.push_back(beteiligtenName(*b));
        laengsterName = std::max(laengsterName, int(namen.back().trimmed().size()));
    }

    // Presence in the profit period.
    out.bold(QStringLiteral("Anwesenheit bzw. Ein- und Austritt der einzelnen Beteiligten im "
                            "Gewinnermittlungszeitraum"));
    out.lineFeed();
    out.lineFeed();
    out.resetPar();
    // The name column fits the longest name; the dates move to its right.
    const int name = namensbreite(laengsterName, 70);
    const int rechts = name - 35;
    out.setCol(10, name, 0);
    out.setCol(50 + rechts, 20, 0);
    out.setCol(75 + rechts, 30, 0);
    out.setCol(110 + rechts, 20, 0);
    out.setCol(135 + rechts, 30, 0);
    out.beginTable();
    for (const char* kopf : {"Beteiligter", "Datum", "", "Datum", ""})
        out.cell(QString::fromUtf8(kopf));
    out.endHeadRow();
    for (size_t i = 0; i < partner.size(); ++i) {
        const Gef0004a_* b = partner[i];
        const auto* ea = dynamic_cast<const Gef0004b_*>(b->Gef0004b_Ptr);
        out.setFieldPath(b->GetPath(0));
        out.cell(namen[i]);
        const bool eintritt = ea && ea->gef4b_mitEintritt;
        out.cell(DateHelper::getString(eintritt ? ea->gef4b_Eintrittsdatum : GewinnermittlungsZeitraum.getVon()));
        out.cell(eintritt ? QStringLiteral("Eintritt") : QStringLiteral("vorhanden"));
        const bool austritt = ea && ea->gef4b_mitAustritt;
        out.cell(DateHelper::getString(austritt ? ea->gef4b_Austrittsdatum : GewinnermittlungsZeitraum.getBis()));
        out.cell(austritt ? QStringLiteral("Austritt") : QStringLiteral("vorhanden"));
        out.lineFeed();
        out.clearFieldPath();
    }
    out.lineFeed();
    out.endTable();
    out.lineFeed();

    // Shares by share period, four periods to a block; the periods are those
    // of the list's first partner.
    QList<rsPeriod> perioden;
    if (auto* erster = dynamic_cast<const Gef0004a_*>(liste->Gef0004a_Arr->Get(0)))
        perioden = erster->BeteiligterAnteil.keys();
    const int n = perioden.size();
    const int bloecke = n < 5 ? 1 : n / kPeriodenJeBlock + 1;
    double summe = 0.0;
    out.bold(QStringLiteral("Anteilsquoten der einzelnen Beteiligten im Gewinnermittlungszeitraum"));
    out.lineFeed();
    out.lineFeed();
    out.resetPar();
    for (int block = 0; block < bloecke; ++block) {
        const bool mitSumme = block == bloecke - 1;
        if (block > 0) {
            out.bold(QStringLiteral("Weitere Anteilszeiträume der einzelnen Beteiligten"));
            out.lineFeed();
            out.lineFeed();
            out.resetPar();
        }
        const int von = block * kPeriodenJeBlock;
        const int spalten = manuell ? 0 : std::max(0, std::min(kPeriodenJeBlock, n - von));
        // The name column takes the room left of the periods.
        out.setCol(10, namensbreite(laengsterName, 63), 0);
        for (int k = 0; k < spalten; ++k)
            out.setCol(75 + 25 * k, 25, 1);
        out.setCol((spalten + 3) * 25, 25, 1);
        out.beginTable();
        out.cell(QStringLiteral("Beteiligter"));
        for (int k = 0; k < spalten; ++k) {
            const rsPeriod& z = perioden.at(von + k);
            const double anzahl = tage ? double(z.getTage(1)) : double(z.getMonate());
            summe += anzahl;
            out.cell(QStringLiteral("ab ") + DateHelper::getString(z.getVon(), "dd.mm\n") +
                     (tage ? QStringLiteral(" Tage:") : QStringLiteral(" Monate:")) + zahl(anzahl));
        }
        if (mitSumme) {
            QString s = QStringLiteral("Anzusetzen ");
            if (!manuell)
                s += (tage ? QStringLiteral("Tage:") : QStringLiteral("Monate:")) + zahl(summe);
            out.cell(s);
        } else {
            out.cell(QString());
        }
        out.endHeadRow();
        out.setFieldPath(pfadAnteile);
        for (size_t i = 0; i < partner.size(); ++i) {
            const Gef0004a_* b = partner[i];
            out.cell(namen[i]);
            for (int k = 0; k < spalten; ++k) {
                const auto it = b->BeteiligterAnteil.constFind(perioden.at(von + k));
                if (it != b->BeteiligterAnteil.constEnd() && it->Anwesend)
                    out.number(it->Schluesselwert);
                else
                    out.cell(QStringLiteral("-"));
            }
            if (mitSumme) {
                out.setDecimals(manuell ? 4 : 2);
                out.number(b->Berechneter_Anteil * 100.0);
                out.text(QStringLiteral(" %"));
                out.setDecimals(2);
            } else {
                out.cell(QString());
            }
            out.lineFeed();
        }
        out.clearFieldPath();
        out.lineFeed();
        out.endTable();
    }
    return SetPrintStatus();
}

// The figures of the last recalculation as one JSON document, for the host
// program: every partner in the partner list's sort order with its share,
// its amount for every income item, its totals by kind and its attributable
// income by kind; then every item
// with the amount distributed and the sum of the partners' amounts, so that
// an amount left undistributed is plain to see.

#include "gefbericht.h"

#include "arraydlist.h"
#include "einkbase.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefergebnis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <array>
#include <vector>

namespace {

/// A JSON text value, escaped.
QByteArray text(const QString& s)
{
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

/// An amount with two places, as the host program shows amounts; the
/// partners' totals may hold parts of a cent (40 % of a partial-income
/// share), which are rounded commercially for the display only.
QByteArray betrag(const EuroType& e) { return text(e.Runden(2, 0).toString()); }

QByteArray feld(const char* name, const QByteArray& wert) { return '"' + QByteArray(name) + "\": " + wert; }

/// Six amounts of a partner, one per income kind, as JSON members.
QByteArray nachArten(const Gef0004a_& b, const std::array<EuroType Gef0004a_::*, 6>& werte)
{
    static const char* const kArten[6] = {"VV", "KV", "GE", "SE", "FW", "SONST"};
    QByteArray s;
    for (size_t i = 0; i < werte.size(); ++i)
        s += (i > 0 ? ", " : "") + feld(kArten[i], betrag(b.*werte[i]));
    return s;
}

} // namespace

QByteArray gefErgebnisbericht(Gef_& w)
{
    QVector<Einkunft*> posten;
    if (const QVector<Einkunft*>* alle = w.getEinkuenfte())
        for (Einkunft* e : *alle) {
            if (!e)
                break;
            posten.append(e);
        }
    std::vector<EuroType> summe(size_t(posten.size()));

    QByteArray beteiligte;
    for (Gef0004a_* b : gefergebnis::sortierteBeteiligte(w)) {
        QByteArray einkuenfte;
        for (int j = 0; j < posten.size(); ++j) {
            EuroType x;
            b->sucheBetragZuSchluessel(posten.at(j)->id, x);
            summe[size_t(j)] += x;
            if (j > 0)
                einkuenfte += ", ";
            einkuenfte += '{' + feld("code", QByteArray::number(posten.at(j)->id)) + ", " +
                          feld("text", text(posten.at(j)->text)) + ", " + feld("betrag", betrag(x)) + '}';
        }
        const QByteArray summen =
            '{' + nachArten(*b, {&Gef0004a_::gef4a_LaufendeEinkuenfte_VV, &Gef0004a_::gef4a_LaufendeEinkuenfte_KV,
                                 &Gef0004a_::gef4a_LaufendeEinkuenfte_GE, &Gef0004a_::gef4a_LaufendeEinkuenfte_SE,
                                 &Gef0004a_::gef4a_LaufendeEinkuenfte_FW, &Gef0004a_::gef4a_LaufendeEinkuenfte_SONST}) +
            ", " + feld("gesamt", betrag(b->LaufendeEinkuenfte)) + '}';
        // The attributable income by kind, as the per-partner result tables
        // give it: the share of the items with the special remunerations,
        // supplementary balance sheets and special business items added.
        const QByteArray zuzurechnen =
            '{' +
            nachArten(*b, {&Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_VV, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_KV,
                           &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_GE, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_SE,
                           &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_FW,
                           &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_SONST}) +
            '}';
        if (!beteiligte.isEmpty())
            beteiligte += ", ";
        beteiligte += '{' + feld("path", text(b->GetPath(0))) + ", " +
                      feld("laufendeNummer", QByteArray::number(b->gef4a_laufendeNummer)) + ", " +
                      feld("name", text(gefergebnis::anzeigename(*b))) + ", " +
                      feld("aktiv", b->gef4a_isAktiv ? "true" : "false") + ", " +
                      feld("anteil", text(QString::number(b->Berechneter_Anteil, 'f', 8))) + ", " +
                      feld("einkuenfte", '[' + einkuenfte + ']') + ", " + feld("summen", summen) + ", " +
                      feld("zuzurechnen", zuzurechnen) + '}';
    }

    QByteArray einkuenfte;
    for (int j = 0; j < posten.size(); ++j) {
        const Einkunft* e = posten.at(j);
        if (j > 0)
            einkuenfte += ", ";
        einkuenfte += '{' + feld("code", QByteArray::number(e->id)) + ", " + feld("text", text(e->text)) + ", " +
                      feld("flag", QByteArray::number(e->flag)) + ", " + feld("betrag", betrag(e->betrag)) + ", " +
                      feld("summeBeteiligte", betrag(summe[size_t(j)])) + '}';
    }
    return '{' + feld("beteiligte", '[' + beteiligte + ']') + ", " + feld("einkuenfte", '[' + einkuenfte + ']') +
           '}';
}

quintptr rs_gef_Ergebnisbericht(quintptr record)
{
    auto* p = reinterpret_cast<ErgebnisberichtParameter*>(record);
    auto* w = p ? dynamic_cast<Gef_*>(p->wurzel) : nullptr;
    if (!w || !p->json)
        return 0;
    *p->json = gefErgebnisbericht(*w);
    return 1;
}

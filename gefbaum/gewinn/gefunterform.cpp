/*
 * Numbers child forms, splits two amounts by a percentage and runs the distribution tables of a
 * form. The number `vari` drives the holder: the tables' own numbers, the kind and the row suffix
 * derive from it, so it must be set before tables are numbered or rows laid. Amounts flow back
 * from the tables into the form through `tabellenbetrag`. Slots count from 0 in `tabellen`, but
 * from 1 in column names and Instanznummern.
 */
#include "gefunterform.h"

#include "anteilsync.h"
#include "geftabelle.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"
#include "varread.h"

void gefSetzeVari(DatenBase* kind, int variante)
{
    if (!kind)
        return;
    // A table frame takes the number straight into its member; any other child is reached by
    // variable name, and one without "vari" stays unchanged.
    if (auto* t = dynamic_cast<GefTabellenRahmen*>(kind)) {
        t->vari = variante;
        return;
    }
    if (Variable* v = kind->getVar(QStringLiteral("vari"), QString(), false))
        v->value().setInt(variante);
}

void gefSetzeVariante(DatenBase* kind, int variante)
{
    if (!kind)
        return;
    gefSetzeVari(kind, variante);
    // The value is worked out in int and only here narrowed to the host's
    // unsigned 16 bits (kind × 100 + 63 is above a signed 16-bit number).
    kind->SetVariante(static_cast<unsigned short>(variante));
}

void gefLassNummerieren(DatenBase* objekt, int vari)
{
    // A nonzero number means the parent has already handed it out, so its setup is not run again.
    if (vari != 0 || !objekt)
        return;
    if (DatenBase* eltern = objekt->GetParentPtr(0)) {
        eltern->initForNaviTree();
        eltern->Set_U();
    }
}

// `teil1` is written before `betrag2` is read, so the two must not be the same object. With 25 %,
// amounts of 1000 and 2000 give 250 and 1500.
int gefProzentAnteil(const EuroType& betrag1, EuroType& teil1, const EuroType& betrag2, EuroType& teil2,
                     double prozent, int rundung)
{
    if (prozent < 0.01) {
        teil1 = EuroType();
        teil2 = betrag2;
        return 1;
    }
    if (prozent > 99.99) {
        teil1 = betrag1;
        teil2 = EuroType();
        return 1;
    }
    // Both percentages are cut separately, so they can add up to slightly less than 100:
    // 33.333333333 gives 33.33333333 and 66.66666666.
    const double p1 = RundenAb(prozent, 8, 1);
    const double p2 = RundenAb(100.0 - prozent, 8, 1);
    teil1 = betrag1 * p1 / 100.0;
    teil2 = betrag2 * p2 / 100.0;
    switch (rundung) {
    case 0:
        teil1 = teil1.RundenAb(2, 0);
        teil2 = teil2.RundenAb(2, 0);
        break;
    case 1:
        teil1 = teil1.RundenAuf(2, 0);
        teil2 = teil2.RundenAuf(2, 0);
        break;
    default:
        teil1 = teil1.Runden(2, 0);
        teil2 = teil2.Runden(2, 0);
        break;
    }
    return 1;
}

// ---- the table holders --------------------------------------------------------

GefTabellenHalter::GefTabellenHalter(const GefHalterArt& art) : m_art(art)
{
    // The other methods take null as an empty slot.
    for (DatenBase*& t : tabellen)
        t = nullptr;
}

GefTabellenHalter::~GefTabellenHalter()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

void GefTabellenHalter::deklariereTabelle(int k, quint16 controlId)
{
    const QString name = QStringLiteral("%1_Ptr[%2]").arg(QLatin1String(m_art.tabellenName)).arg(k);
    // Slot 0 gets Instanznummer 1; spare slots get 0.
    declare(name, DatenTyp(tabellen[unsigned(k)], QLatin1String(m_art.tabellenKlasse)), controlId, 0, 0,
            k < m_art.anzahl ? quint16(k + 1) : 0);
}

void GefTabellenHalter::nummeriereTabellen()
{
    QString klasse = QLatin1String(m_art.tabellenKlasse);
    klasse.chop(1);
    for (int k = 0; k < 10; ++k) {
        DatenBase* t = tabellen[unsigned(k)];
        if (!t)
            continue;
        if (vari <= 1000)
            nox_logAssert(m_art.quelle, __LINE__,
                          QStringLiteral("vari>1000 Variante nicht korrekt gesetzt: ") + klasse);
        // Integer division drops the last digit: with `vari` 4001 and three amounts, slots 0 to 2
        // get 401 to 403 and every spare slot 404.
        gefSetzeVari(t, vari / 10 + (k < m_art.anzahl ? k + 1 : m_art.anzahl + 1));
    }
}

void GefTabellenHalter::holeTabellenbetraege()
{
    // An amount whose slot has no table keeps its value.
    for (int k = 0; k < m_art.anzahl; ++k)
        if (DatenBase* t = tabellen[unsigned(k)])
            tabellenbetrag(k) = getVarEuro(t, QStringLiteral("Verteilungsbetrag"));
}

void GefTabellenHalter::setzeTabellenZurueck()
{
    for (int k = 0; k < m_art.anzahl; ++k)
        if (auto* t = dynamic_cast<GefTabellenRahmen*>(tabellen[unsigned(k)]))
            t->resetTabelle();
}

QStringList GefTabellenHalter::getSpaltenNamen(int const& n) const
{
    QStringList namen;
    for (const char* spalte :
         {"_Nr", "_Name", "_Berechneter_Anteil", "_GewinnBerechnet", "_manuellEingetragen", "_GewinnAbweichend"})
        namen << QStringLiteral("%1%2[%3]").arg(QLatin1String(m_art.praefix), QLatin1String(spalte)).arg(n);
    return namen;
}

int GefTabellenHalter::createEntrys(int const& was, int const& arg)
{
    const int tvari = art();
    if (tvari == 0)
        nox_logAssert(m_art.quelle, __LINE__, QStringLiteral("tvari!=0 ") + QLatin1String(m_art.bauerText));
    const QString suffix = tvari == 400   ? QStringLiteral("GE")
                           : tvari == 500 ? QStringLiteral("FB")
                           : tvari == 600 ? QStringLiteral("LF")
                                          : QString();
    // `k` counts from 1: if `ersterCode` is 101, code 102 gives k = 2, hence table index 1 but
    // column index 2.
    const int k = was - m_art.ersterCode + 1;
    if (k < 1 || k > m_art.anzahl) {
        // A code inside the overall range but without a slot here returns quietly; only one
        // outside it is logged.
        if (was <= 100 || was >= m_art.grenze)
            rs_logAssert(m_art.quelle, __LINE__, "%s", "was>GEF_VERTEILUNG_START && was<GEF_VERTEILUNG_ENDE");
        return 0;
    }
    const QString name = QStringLiteral("%1[%2]").arg(QLatin1String(m_art.tabellenName)).arg(k - 1);
    const QString praefix = QStringLiteral("%1[%2]").arg(QLatin1String(m_art.praefix)).arg(k);
    const QStringList spalten = getSpaltenNamen(k);
    QStringList partnerSpalten{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName"),
                               QStringLiteral("Berechneter_Anteil")};
    // The partner list holds three leading columns, then the same six in the same order.
    partnerSpalten << spalten;
    updateAnteilstabelle(this, name, QStringLiteral("Gef_[M]\\Gef0004"), QList<QString>(spalten.begin(), spalten.end()),
                         QList<QString>(partnerSpalten.begin(), partnerSpalten.end()), GetSteuerPtr(-1), arg, suffix,
                         praefix);
    return 0;
}

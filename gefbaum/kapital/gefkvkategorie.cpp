/*
 * Runs the four capital-income categories through one class, each driven by a constant record of
 * names, codes and form lines. The amounts are entered in the tables linked beneath a category:
 * Set_U numbers these tables, createEntrys lays their rows, and Get_U fetches their totals.
 * Rechnung then works on the fetched values, so it needs a Get_U before it to see fresh entries.
 */
#include "gefkvkategorie.h"

#include "anteilsync.h"
#include "gefkv07.h"
#include "geftabelle.h"
#include "gefverteilung.h"
#include "logging.h"
#include "steuer.h"
#include "tabliste.h"

// ---- the four records ----------------------------------------------------------

const GefKvKategorieArt GefKv11_::ART = {
    15285, "GefKv11_", "gefkv11_", "Gef0493", "gef493", 140, 5,
    {"Kapitalertraege_StB", "Aktienveraeusserungen_StB", "Ersatzbemessungsgrundlagen_StB", "Verluste_StB",
     "Aktienverluste_StB"},
    {0, 0, 0, 0, 0},
    {"hatAbweichendKapitalertraege", "hatAbweichendAktienveraeusserungen", "hatAbweichendErsatzbemessungsgrundlagen",
     "hatAbweichendVerluste", "hatAbweichendAktienverluste"},
    {"Kapitalertraege_kB", "Aktienveraeusserungen_kB", "Ersatzbemessungsgrundlagen_kB", "Verluste_kB",
     "Aktienverluste_kB"},
    {"Kapitalertraege_Verteilung", "Aktienveraeusserungen_Verteilung", "Ersatzbemessungsgrundlagen_Verteilung",
     "Verluste_Verteilung", "Aktienverluste_Verteilung"},
    {100, 104, 115, 108, 110},
    false, false,
    107, "was >= GEF_ERTRAG_BASIS && was <= GEF_ERTRAG_NA_VERLUSTE_AUS_AKTIEN",
    180, 4, "EEEVV"};

const GefKvKategorieArt GefKv12_::ART = {
    15290, "GefKv12_", "gefkv12_", "Gef0491", "gef491", 150, 7,
    {"Kapitalertraege_keinStabzug", "AuslKapitalertraege_keinStabzug", "Aktienveraeusserungen_keinStabzug",
     "VerlusteOhneAktien_keinStabzug", "VerlusteAusAktien_keinStabzug", "VeraeusserungBeteiligter_keinStabzug",
     "GewinnVerlustAktien_keinStabzug"},
    {100, 101, 102, 103, 104, 105, 106},
    {}, {}, {}, {},
    true, false,
    125, "was >= GEF_ERTRAG_KEIN_STABZUG_INL_ERTRAG && was <= GEF_ERTRAG_KEIN_STABZUG_AKTIENGEWINNVERLUST",
    199, 9, "EEGVVGG"};

const GefKvKategorieArt GefKv13_::ART = {
    15295, "GefKv13_", "gefkv13_", "Gef0492", "gef492", 160, 3,
    {"Hinzurechnung_Tarif", "Kapitalertraege_Tarif", "Veraeusserungen_Tarif"},
    {100, 101, 102},
    {}, {}, {}, {},
    false, false,
    89, "was >= GEF_TARIF_HINZURECHNUNG && was <= GEF_TARIF_VERAEUSSERUNG",
    156, 16, "EEE"};

const GefKvKategorieArt GefKv14_::ART = {
    15305, "GefKv14_", "gefkv14_", "Gef0490", "gef490", 130, 9,
    {"Kapitalertragssteuer_Besch", "Solizuschlag_Besch", "Kirchensteuer_Besch", "angAuslSteuern_Besch",
     "NochAngAuslSteuern_Besch", "FiktivSteuern_Besch", "Anzurechnende_Kapitalsteuer", "Anzurechnende_Solizuschlag",
     "Anzurechnende_Kirchensteuer"},
    {100, 101, 102, 103, 104, 105, 106, 107, 108},
    {}, {}, {}, {},
    false, true,
    143, "was >= GEF_VERTEILUNG_KAPITALERTRAGSSTEUER && was <= GEF_VERTEILUNG_ANZURECHNENDE_SOLIZUSCHLAG",
    220, 19, "SSSSSSSSS"};

namespace {
QByteArray quelleVon(const GefKvKategorieArt& a)
{
    // "GefKv11_" becomes "gefkv11_", loses its last character and gives "gefbaum/gefkv11", the
    // source name used in the log.
    QByteArray q = QByteArray(a.klassenname).toLower();
    q.chop(1);
    return "gefbaum/" + q;
}

int kategorieBauer(DatenBase* bauer, int const& was, int const& arg)
{
    // An object that is not a category lays no rows and gives 0.
    auto* k = dynamic_cast<GefKvKategorie*>(bauer);
    return k ? k->createEntrys(was, arg) : 0;
}

// Each category lays the rows of the tables beneath it.
const bool g_bauer = (GefZeilenBauerListe::melde(QStringLiteral("GefKv11_"), &kategorieBauer),
                      GefZeilenBauerListe::melde(QStringLiteral("GefKv12_"), &kategorieBauer),
                      GefZeilenBauerListe::melde(QStringLiteral("GefKv13_"), &kategorieBauer),
                      GefZeilenBauerListe::melde(QStringLiteral("GefKv14_"), &kategorieBauer), true);
} // namespace

// ---- the data object ----------------------------------------------------------

GefKvKategorie::GefKvKategorie(const GefKvKategorieArt& art) : m_art(art)
{
    setClassName(QString::fromLatin1(art.klassenname));
    // The variables take their names from m_art, so the record has to be bound before they are
    // declared.
    init();
    Clear(0);
    // The variant is a number handed down by the parent, not an entry, so it is kept out of
    // comparisons.
    setExcludeComp(QStringLiteral("vari"));
}

GefKvKategorie::~GefKvKategorie()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefKvKategorie::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    const QString tabellenKlasse = QLatin1String(m_art.tabelle) + QLatin1Char('_');
    // Every link is declared, but just the first m_art.anzahl get an id and a number: in GefKv13_
    // the three tables get 809 to 811 and 1 to 3, the remaining links 0.
    for (int k = 0; k < LINKS; ++k) {
        const bool mitZeilen = k < m_art.anzahl;
        declare(QStringLiteral("%1_Ptr[%2]").arg(QLatin1String(m_art.tabelle)).arg(k),
                DatenTyp(Tabelle_Ptr[k], tabellenKlasse), mitZeilen ? quint16(809 + k) : 0, 0, 0,
                mitZeilen ? quint16(k + 1) : 0);
        // This holds once, at k = 8 in GefKv14_, so the link to the withholding taxes is declared
        // directly after the last table in use.
        if (m_art.ziv && k + 1 == m_art.anzahl)
            declare(QStringLiteral("GefKv07_Ptr"), DatenTyp(GefKv07_Ptr, QStringLiteral("GefKv07_")), 800);
    }
    // With corrections the ids go to the distributed amounts; the certificate amount, the flag and
    // the corrected amount are declared without one.
    if (mitKorrektur()) {
        for (int k = 0; k < m_art.anzahl; ++k)
            declare(name(m_art.verteilung[k]), DatenTyp(verteilung[k]), m_art.verteilungId[k], 0x820000);
        declare(name("Erlaeuterung"), DatenTyp(Erlaeuterung), 114);
        for (int k = 0; k < m_art.anzahl; ++k) {
            declare(name(m_art.betrag[k]), DatenTyp(betrag[k]));
            declare(name(m_art.flagge[k]), DatenTyp(abweichend[k]));
            declare(name(m_art.korrigiert[k]), DatenTyp(korrigiert[k]));
        }
        declare(name("Sparerpauschbetrag"), DatenTyp(Sparerpauschbetrag));
    } else {
        for (int k = 0; k < m_art.anzahl; ++k) {
            // The first of the selling partner's texts is declared just before the sixth amount,
            // whose name differs from it by the suffix "_keinStabzug" alone.
            if (m_art.verkaeufer && k == 5)
                declare(name("VeraeusserungBeteiligter"), DatenTyp(Veraeusserung[0]), 107);
            declare(name(m_art.betrag[k]), DatenTyp(betrag[k]), m_art.betragId[k], 0x820000);
        }
        if (m_art.verkaeufer) {
            declare(name("VeraeusserungFinanzamt"), DatenTyp(Veraeusserung[1]));
            declare(name("VeraeusserungSteuernummer"), DatenTyp(Veraeusserung[2]));
        }
        if (m_art.ziv)
            declare(name("ZIV"), DatenTyp(ZIV), 110, 0x720000);
    }
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

int GefKvKategorie::Clear(int)
{
    DatenBase::Clear(0);
    return 0;
}

void GefKvKategorie::lassNummerieren()
{
    // Zero means not yet numbered. Numbers come from above, so the parent is prepared first and
    // its Set_U then sets this category's variant; without a parent it stays 0.
    if (vari != 0)
        return;
    if (DatenBase* eltern = GetParentPtr(0)) {
        eltern->initForNaviTree();
        eltern->Set_U();
    }
}

int GefKvKategorie::initForNaviTree()
{
    lassNummerieren();
    return 0;
}

int GefKvKategorie::Rechnung(int)
{
    lassNummerieren();
    if (mitKorrektur()) {
        // The amount distributed is the one the table distributes: the
        // corrected amount where the flag says so, else the certificate's.
        for (int k = 0; k < m_art.anzahl; ++k) {
            // Without the flag a corrected amount is wiped, not just ignored: 1000 certified and
            // 800 corrected give 1000 distributed and 0 corrected. With the flag they give 800,
            // and a corrected amount of zero distributes zero.
            if (!abweichend[k]) {
                korrigiert[k] = EuroType(0, 8);
                verteilung[k] = betrag[k];
            } else {
                verteilung[k] = korrigiert[k];
            }
        }
    }
    return 0;
}

void GefKvKategorie::Set_U()
{
    for (int i = 0; i < LINKS; ++i) {
        auto* t = dynamic_cast<GefTabellenRahmen*>(Tabelle_Ptr[i]);
        if (!t)
            continue;
        if (vari >= 300)
            nox_logAssert(quelleVon(m_art).constData(), m_art.variantenZeile,
                          QStringLiteral("vari < 300 Variante nicht korrekt gesetzt: ") + QLatin1String(m_art.tabelle));
        // The number follows the link's index, not the count of tables present: with variant 200,
        // links 0 and 2 get 201 and 203 even if link 1 is empty.
        t->vari = vari + 1 + i;
    }
}

void GefKvKategorie::Get_U(int)
{
    for (int k = 0; k < m_art.anzahl; ++k) {
        // A missing table or one of another class gives null here and so zero amounts. The
        // distributed amounts are not touched; Rechnung derives them from what is fetched.
        auto* t = dynamic_cast<GefVerteilungstabelle*>(Tabelle_Ptr[k]);
        if (mitKorrektur()) {
            // A category without a table has nothing entered: its values are
            // empty, as in the other categories.
            betrag[k] = t ? t->Verteilungsbetrag : EuroType(0, 8);
            abweichend[k] = t ? t->Abweichend : false;
            korrigiert[k] = t ? t->VerteilungsbetragAbweichend : EuroType(0, 8);
        } else {
            betrag[k] = t ? t->Verteilungsbetrag : EuroType(0, 8);
        }
    }
    if (m_art.ziv) {
        // Reset first, so that a removed withholding-tax object does not leave its old sum behind.
        ZIV = EuroType(0, 8);
        if (auto* q = dynamic_cast<GefKv07_*>(GefKv07_Ptr))
            ZIV = q->gefkv7_TableData.getSum(2);
    }
}

void GefKvKategorie::ClearAll(int mode)
{
    // The entries live in the tables; if the category's own values alone were cleared, the next
    // Get_U would bring the old amounts back.
    for (DatenBase* d : Tabelle_Ptr)
        if (auto* t = dynamic_cast<GefTabellenRahmen*>(d))
            t->resetTabelle(0);
    DatenBase::ClearAll(mode);
}

bool GefKvKategorie::IstGleich(DatenBase* other) { return isEqualVar(other); }

void GefKvKategorie::copy(DatenBase* target, DatenBase* source)
{
    auto* t = dynamic_cast<GefKvKategorie*>(target);
    auto* s = dynamic_cast<GefKvKategorie*>(source);
    // All four categories share this class, so the casts alone would let a GefKv11_ be copied onto
    // a GefKv12_; comparing the record addresses rules that out.
    if (!t || !s || t == s || &t->m_art != &s->m_art)
        return;
    // Every declared value, the links as pointer values.
    DatenBase::copy(target, source);
    // The count is not among the variables declared in initVars, so it is copied by hand.
    t->anzahlLinks = s->anzahlLinks;
}

QStringList GefKvKategorie::getSpaltenNamen(const int& n) const
{
    QStringList l;
    // n counts from 1: for GefKv11_ and n = 2 the first name is "gef493_Nr[2]". The first three
    // names stand in the same order as the partner fields that createEntrys lists: number, name,
    // calculated share.
    for (const char* c : {"_Nr[%1]", "_Name[%1]", "_Berechneter_Anteil[%1]", "_GewinnBerechnet[%1]",
                          "_manuellEingetragen[%1]", "_GewinnAbweichend[%1]"})
        l << (QLatin1String(m_art.spaltenpraefix) + QLatin1String(c)).arg(n);
    return l;
}

QString GefKvKategorie::ohneMinusGrund(int k) const
{
    // An empty result means there is no objection to a minus, and an unknown category gives the
    // same.
    if (!hatKategorie(k))
        return QString();
    const QString zeile = QStringLiteral("Negative Beträge sind hier nicht erlaubt: Zeile %1 der Anlage FE-KAP ")
                              .arg(m_art.ersteZeile + k - 1);
    switch (m_art.vorzeichen[k - 1]) {
    case 'G':
        return QString();
    case 'V':
        return zeile + QStringLiteral("nimmt den Verlust als Betrag ohne Minuszeichen auf.");
    case 'S':
        return zeile + QStringLiteral("nimmt einbehaltene oder anrechenbare Steuern auf, die nicht negativ sind.");
    default:
        // The lines named in this text are the 'G' entries of GefKv12_; a change to that record's
        // first line or letters has to be carried over here.
        return zeile + QStringLiteral("nimmt Kapitalerträge auf, keinen Verlust. Einen Verlust nehmen die Zeilen "
                                      "11, 14 und 15 (Gewinne und Verluste aus Veräußerungen) mit Minuszeichen auf.");
    }
}

QString GefKvKategorie::getLbText() const
{
    const DatenBase* quelle = GetParentPtr(0);
    // Without a parent the text is "LB(0)".
    return QStringLiteral("LB(%1)").arg(quelle ? quelle->getUniqueLb() : 0ul);
}

int GefKvKategorie::createEntrys(const int& was, const int& sign)
{
    const QString lb = getLbText();
    const QString pfad = QStringLiteral("Gef_[M]\\Gef0004");
    QList<QString> partner{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName")};
    if (was >= m_art.code && was < m_art.code + m_art.anzahl) {
        // Tables count from 0 and their columns from 1: code 142 in GefKv11_ gives k = 2 and n =
        // 3, hence table "Gef0493[2]" with the columns of "gef493[3]".
        const int k = was - m_art.code;
        const int n = k + 1;
        const QString tabelle = QStringLiteral("%1[%2]").arg(QLatin1String(m_art.tabelle)).arg(k);
        const QString satz = QStringLiteral("%1[%2]").arg(QLatin1String(m_art.spaltenpraefix)).arg(n);
        const QStringList spalten = getSpaltenNamen(n);
        partner.append(QStringLiteral("Berechneter_Anteil"));
        updateAnteilstabelle(this, tabelle, pfad, QList<QString>(spalten.begin(), spalten.end()), partner,
                             GetSteuerPtr(-1), sign, lb, satz);
    } else {
        // A code outside the category's range is logged and lays no rows; the result is 0 as in
        // the other case.
        rs_logAssert(quelleVon(m_art).constData(), m_art.codeZeile, "%s", m_art.codeText);
    }
    return 0;
}

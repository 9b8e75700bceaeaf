#pragma once
// The page run of a per-partner supplement.
//
// Every per-partner supplement lists the active partners of the partner list
// in the list's sort order, a fixed number to a page (five, or one for the
// partner pages): the partner in place k of the run stands on page
// first page + k / n in column first column + k % n. Column 0 of the first
// page belongs to the partnership as a whole. The first page of the run also
// carries the partner directory, indexed (page - first page) x 5 + column,
// entry 0 the partnership.
//
// The run fetches each page once, when its first partner is placed, and
// writes the page number into the supplement's counter on GEF_02: a
// continued counter takes the page number, a largest counter only a larger
// one. A directory index beyond the last entry gives no record (the caller
// writes nothing there) and is logged once per run, so no partner ever
// overwrites the partnership's entry 0; the first page notes how many
// partners found no entry and on which pages their columns stand.
//
// Forms that mark hand-entered lines collect the line numbers in the run
// ("4, 10, ", each number once); after the last partner the sorted list goes
// into the first page and into every further page of the run that the form
// set reports in use.

#include "einkfkt.h"
#include "form.h"
#include "form_felder.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "global.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class Gef_;
class Gef0004_;
class Gef0004a_;

/// The partners of the partner list `liste` (a Gef0004_) in the list's sort
/// order, without empty entries and, with `nurAktive`, without inactive
/// partners. Empty for a null list or a list without partners.
std::vector<Gef0004a_*> sortierteBeteiligte(DatenBase* liste, bool nurAktive = true);

/// The declaration's root of the object's tax case, or null.
Gef_* wurzelVon(const DatenBase& d);
/// The root's partner list, or null.
Gef0004_* partnerlisteVon(const DatenBase& d);
/// The partner's distributed amount of an income code, zero when it holds
/// none (and for the code 0).
EuroType einkunftsAnteil(Gef0004a_& b, quint32 code);

/// A partner's name on a supplement page: the company name for a company
/// (salutation "Firma"), else the list-box name.
QString seitenname(const Gef0004a_& b);

/// The head of a supplement page: the tax office, the tax number and the
/// partnership's name from the form info, and the page number.
template <class Seite>
void schreibeSeitenkopf(Seite& s, int seitennummer)
{
    GlobalInst* g = GetGlobal();
    s.finanzamt = g->getFormInfoS(QStringLiteral("GEF_Finanzamt"));
    s.steuernummer = g->getFormInfoS(QStringLiteral("GEF_Steuernummer"));
    s.name1 = g->getFormInfoS(QStringLiteral("GEF_Name1"));
    s.seitennummer = QString::number(seitennummer, 10);
}

/// The text with every character that is not a digit removed (the
/// identification numbers on the forms).
inline QString nurZiffern(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

/// How a run leaves its supplement's page counter.
enum class Zaehlerregel {
    Fortgesetzt, ///< the counter takes the number of every page written
    Groesster,   ///< the counter takes a page number only when it is larger
};

template <class Seite>
class Seitenlauf {
public:
    /// The page of a number, or null when the form set has none.
    using Holer = std::function<Seite*(int seite)>;

    /// Where one partner goes.
    struct Platz {
        /// The partner's page; null when the form set gave none (then
        /// nothing of this partner is written).
        Seite* seite = nullptr;
        int seitennummer = 0;
        int spalte = 0;
        /// (page - first page) x 5 + column: the partner's directory entry.
        unsigned verzeichnisindex = 0;
        /// True for the first partner of its page.
        bool neueSeite = false;
    };

    /// A run from page `ersteSeite` with `jeSeite` partners to a page in the
    /// columns `ersteSpalte` on; `zaehler` (may be null) is the counter on
    /// GEF_02 kept by `regel`.
    Seitenlauf(Holer holer, int ersteSeite, int* zaehler = nullptr,
               Zaehlerregel regel = Zaehlerregel::Fortgesetzt, int jeSeite = 5, int ersteSpalte = 1)
        : m_holer(std::move(holer)), m_ersteSeite(ersteSeite), m_zaehler(zaehler), m_regel(regel),
          m_jeSeite(std::max(1, jeSeite)), m_ersteSpalte(ersteSpalte)
    {
    }

    /// The first page of a continued counter: its stored value + 1.
    static int fortgesetztAb(int zaehler) { return zaehler + 1; }

    int ersteSeite() const { return m_ersteSeite; }
    /// The number of partners placed so far.
    int anzahl() const { return m_anzahl; }
    /// The number of the last page that received a partner (0 before any).
    int letzteSeite() const { return m_anzahl ? m_ersteSeite + (m_anzahl - 1) / m_jeSeite : 0; }

    /// The first page of the run, fetched on first use (null when the form
    /// set gives none).
    Seite* startseite()
    {
        if (!m_startGeholt) {
            m_start = m_holer(m_ersteSeite);
            m_startGeholt = true;
        }
        return m_start;
    }

    /// Places the next partner: fetches its page when the partner opens a
    /// page, and raises the counter by the rule.
    Platz naechster()
    {
        Platz p;
        const int k = m_anzahl++;
        p.seitennummer = m_ersteSeite + k / m_jeSeite;
        p.spalte = m_ersteSpalte + k % m_jeSeite;
        p.verzeichnisindex = unsigned((p.seitennummer - m_ersteSeite) * 5 + p.spalte);
        p.neueSeite = k % m_jeSeite == 0;
        if (p.neueSeite)
            m_seite = p.seitennummer == m_ersteSeite ? startseite() : m_holer(p.seitennummer);
        p.seite = m_seite;
        if (p.seite && m_zaehler) {
            if (m_regel == Zaehlerregel::Fortgesetzt || p.seitennummer > *m_zaehler)
                *m_zaehler = p.seitennummer;
        }
        return p;
    }

    /// The partner's column on its page, or null without a page.
    template <class S = Seite>
    auto spalte(const Platz& p) -> decltype(&std::declval<S&>().Beteiligtenspalte[0])
    {
        return p.seite ? &p.seite->Beteiligtenspalte[unsigned(p.spalte)] : nullptr;
    }

    /// The partner's directory entry on the first page; null without a first
    /// page or when the index lies beyond the directory (logged once, and
    /// noted on the first page, whose check print and run say so).
    template <class S = Seite>
    auto eintrag(const Platz& p) -> decltype(&std::declval<S&>().Beteiligtenverzeichnis[0])
    {
        Seite* s = startseite();
        if (!s)
            return nullptr;
        using V = std::decay_t<decltype(s->Beteiligtenverzeichnis)>;
        if (p.verzeichnisindex >= V::size()) {
            s->vermerkeVerzeichnisueberlauf(p.verzeichnisindex, unsigned(V::size()), p.seitennummer);
            if (!m_ueberlaufGemeldet) {
                formVerzeichnisUeberlauf();
                m_ueberlaufGemeldet = true;
            }
            return nullptr;
        }
        return &s->Beteiligtenverzeichnis[p.verzeichnisindex];
    }

    /// The partnership's column 0 of the first page and its directory entry
    /// 0 (each null without a first page).
    template <class S = Seite>
    auto gesellschaftsspalte() -> decltype(&std::declval<S&>().Beteiligtenspalte[0])
    {
        Seite* s = startseite();
        return s ? &s->Beteiligtenspalte[0] : nullptr;
    }
    template <class S = Seite>
    auto gesellschaftseintrag() -> decltype(&std::declval<S&>().Beteiligtenverzeichnis[0])
    {
        Seite* s = startseite();
        return s ? &s->Beteiligtenverzeichnis[0] : nullptr;
    }

    /// Notes a line with hand-entered values (each number once).
    void merkeZeile(int zeile)
    {
        if (m_zeilen.contains(zeile))
            return;
        m_zeilen.insert(zeile);
        m_zeilenliste += QStringLiteral("%1, ").arg(zeile);
    }
    /// The noted lines as collected ("4, 10, ").
    const QString& zeilenliste() const { return m_zeilenliste; }

    /// Writes the sorted line list into `feld` of the first page and of each
    /// further page of the run for which the form set reports the page id
    /// `seitenId` in use. The pages asked end at the page the next partner
    /// would open: the last page of the run, or the page after it when the
    /// last page is full (in use only when another writer fetched it).
    void schreibeZeilenliste(const FormularType& form, int seitenId, QString Seite::*feld)
    {
        QString liste = m_zeilenliste;
        sortiereZahlenListe(liste);
        if (Seite* s = startseite())
            s->*feld = liste;
        const int bis = m_ersteSeite + m_anzahl / m_jeSeite;
        for (int q = m_ersteSeite + 1; q <= bis; ++q) {
            if (!form.isSeiteBelegt(seitenId, q, 3))
                continue;
            if (Seite* s = m_holer(q))
                s->*feld = liste;
        }
    }

private:
    Holer m_holer;
    int m_ersteSeite;
    int* m_zaehler;
    Zaehlerregel m_regel;
    int m_jeSeite;
    int m_ersteSpalte;
    int m_anzahl = 0;
    Seite* m_start = nullptr;
    bool m_startGeholt = false;
    Seite* m_seite = nullptr;
    bool m_ueberlaufGemeldet = false;
    QSet<int> m_zeilen;
    QString m_zeilenliste;
};

/// The FE 2 run that the profit income kinds and the other income share:
/// from the page after the FE 2 counter on GEF_02 on, the counter keeping
/// the largest page written, so each writer continues the numbers.
inline Seitenlauf<FE2_01> fe2Lauf(FormularType& form)
{
    GEF_02* gef2 = form.GEF2(3);
    return Seitenlauf<FE2_01>([&form](int seite) { return form.FE21(seite, 3); },
                              Seitenlauf<FE2_01>::fortgesetztAb(gef2->Seitenzaehler.FE2), &gef2->Seitenzaehler.FE2,
                              Zaehlerregel::Groesster);
}

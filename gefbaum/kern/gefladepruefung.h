#pragma once
// The checks of a loaded case against its partners, made once the file is
// read and converted and before anything brings the per-partner tables in
// step: every partner has a running number of his own, a form stored at a
// place that fixes its variant carries that variant, and every row of a
// per-partner table and every record of a record list belongs to one
// partner, one to each. The rows and records follow their partner by the
// running number, so a row of another number gives its amounts to nobody or
// to the wrong partner, and bringing the tables in step would drop it
// without a word.
//
// What can be mended without guessing and without losing an amount is
// mended, and a notice names what changed once the load is through: a
// variant that its place and its sub-forms agree on, an empty row or record
// of no partner (it goes), a partner without a row or record (it is laid,
// without amounts). Anything else refuses the file with the place: two
// partners with one number, a row or record with amounts that belongs to no
// partner or to one who has another, a form of another kind at a place.

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class DatenBase;
class Gef_;

class GefLadepruefung {
public:
    /// Checks the root's tree and mends what it may; a refusal is handed to
    /// the tax case, which fails the load. `zeilen`: the rows and records
    /// are checked too (a file of this data version: older data lay their
    /// tables in the conversions that follow).
    GefLadepruefung(Gef_& wurzel, bool zeilen);

    /// Once the load's update has run: a mended variant whose sub-forms
    /// took other variants refuses the file after all; else the notice of
    /// what was mended.
    void schliesseAb();

    /// A file of this data version, not a takeover of the previous year,
    /// in which the checks found nothing to mend or refuse: its tables and
    /// forms are as a save left them, and the load's recalculation is all
    /// the update it needs.
    bool unveraendert() const
    {
        return m_zeilen && !m_verweigert && m_varianten.empty() && m_fehlend.empty() && m_hinweise.isEmpty();
    }

private:
    /// A form whose variant was set to that of its place, and the variants
    /// its sub-forms were stored with.
    struct Unterform {
        QPointer<DatenBase> objekt;
        int variante;
        int vari;
    };
    struct Variantenreparatur {
        QPointer<DatenBase> form;
        QString platz;
        int gespeichert;
        int richtig;
        std::vector<Unterform> unterformen;
    };
    /// A table or record list without the row or record of some partners,
    /// who got one by its builder.
    struct Fehlend {
        QPointer<DatenBase> tabelle;
        QList<unsigned> nummern;
    };

    /// The rows of a per-partner table or the records of a record list,
    /// as the check sees them.
    struct Eintraege {
        DatenBase* halter = nullptr;
        /// Rows (else records): the words of the messages.
        bool zeilen = true;
        std::function<int()> anzahl;
        std::function<unsigned(int)> nummer;
        /// Whether the entry holds anything the user entered.
        std::function<bool(int)> belegt;
        /// The object and the place inside it where the file holds entry i.
        std::function<std::pair<DatenBase*, QString>(int)> platz;
        /// Removes the entries of the indexes given in ascending order.
        std::function<void(const QList<int>&)> entferne;
    };

    bool pruefeNummern();
    bool pruefeVarianten(DatenBase* o);
    bool pruefeEintraege(const Eintraege& e);
    bool pruefeTabelle(DatenBase* t);
    bool pruefeSatzliste(DatenBase* l);
    void verweigere(DatenBase* objekt, const QString& stelle, const QString& grund);

    Gef_& m_wurzel;
    const bool m_zeilen;
    bool m_verweigert = false;
    /// The partners' running numbers.
    QSet<unsigned> m_nummern;
    std::vector<Variantenreparatur> m_varianten;
    std::vector<Fehlend> m_fehlend;
    QStringList m_hinweise;
};

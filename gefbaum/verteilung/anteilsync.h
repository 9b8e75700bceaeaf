#pragma once
// Keeping the per-partner tables in step with the partner list. Every
// per-partner table holds its own rows, one per partner, keyed by the
// partner's running number; the income form that owns the table brings the
// rows in step whenever the table asks for them, and optionally hands each
// partner the values of its row (or takes them away again).

#include "datentyp.h"

#include <QList>
#include <QString>

#include <memory>

class DatenBase;
class QWidget;

/// The working record of one table row while the rows are brought in step.
class AnteilZeile {
public:
    AnteilZeile() = default;
    AnteilZeile(const AnteilZeile&) = default;
    AnteilZeile& operator=(const AnteilZeile&) = default;

    void setze(const int& nummer, const QString& name, const bool& unbestaetigt);

    int nummer = 0;
    QString name;
    /// True while no partner with this number has been met.
    bool unbestaetigt = true;
};

/// The working record of one list element while the elements are brought
/// in step with the partners.
class ArrayZeile {
public:
    ArrayZeile() = default;
    void setze(const int& nummer, DatenBase* const& element, const bool& unbestaetigt);

    int nummer = 0;
    DatenBase* element = nullptr; // not owned
    bool unbestaetigt = true;
};

/// One closing walk over every per-partner table (the end of an overall
/// update). The partners are read once per closing walk for all its
/// tables, and while it lives, within one recalculation:
/// - a request for the rows only is left out where the rows are the
///   partners' as read, in their order under rising numbers, with their
///   names and shares (bringing them in step would change nothing);
/// - a table whose rows, holder values and partners are as its last walk
///   of the same recalculation left them, with no walk that may write
///   copies of the same names having changed anything since, is left as it
///   is: that walk would find nothing to change;
/// - rows that are the partners' as read go to the partners by place.
/// Once the walk is over, `partnerWieGelesen` tells whether the partners
/// are still as read; else the caller walks again, leaving nothing out.
class Abgleichlauf {
public:
    /// `auslassen` false: every table is walked.
    explicit Abgleichlauf(bool auslassen);
    ~Abgleichlauf();
    Abgleichlauf(const Abgleichlauf&) = delete;
    Abgleichlauf& operator=(const Abgleichlauf&) = delete;

    /// Whether every partner list read during the walk still holds the
    /// partners, numbers, names and shares read.
    bool partnerWieGelesen() const;

    struct Daten;

private:
    std::unique_ptr<Daten> m_d;
};

/// Brings the rows of the table "tabellenDaten" of `form`'s child `name`
/// in step with the partners at `partnerPfad`. `spalten`: the holder's
/// variables for the columns 0, 1, 5, 2, 3, 4 (number, name, weight,
/// result, fixed mark, fixed amount); `partnerSchluessel`: each partner's
/// running number, name and share. `richtung` > 0 hands a known partner its
/// row's values, < 0 takes them from a partner met for the first time, 0
/// only brings the rows in step. Always 0.
int updateAnteilstabelle(DatenBase* form, const QString& name, const QString& partnerPfad,
                         const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                         DatenBase* steuer, const int& richtung, const QString& praefix1,
                         const QString& praefix2);

/// As updateAnteilstabelle for tables without a share: `spalten` names the
/// holder's variables of the columns 0 to 5 in table order,
/// `partnerSchluessel` running number and name. Always 0.
int updateAnteilstabelle6(DatenBase* form, const QString& name, const QString& partnerPfad,
                          const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                          DatenBase* steuer, const int& richtung, const QString& praefix1,
                          const QString& praefix2);

/// The same for a list of element objects, one per partner: the list is
/// `form`'s child `name` + "_", its elements in `name` + "a_Arr";
/// `spalten` and `partnerSchluessel` name running number and name of an
/// element and of a partner. Always 0.
int updateAnteilstabelleArray(DatenBase* form, const QString& name, const QString& partnerPfad,
                              const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                              DatenBase* steuer, const int& richtung, const QString& praefix1,
                              const QString& praefix2);

/// Asks before a per-partner table deletes all its entries, unless the user
/// switched the question off. True when the deletion may go ahead.
bool frageLoeschenBeteiligte(QWidget* parent);

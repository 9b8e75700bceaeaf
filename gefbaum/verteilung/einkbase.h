#pragma once
// Income items and the income base class. Every form whose amounts are
// divided among the partners publishes them as income items (code, amount,
// caption, flags); the root collects the items of all forms and the
// distribution keeps each partner's shares in stored item lists.

#include "archive.h"
#include "datenbase.h"
#include "euro.h"

#include <QString>
#include <QVector>

/// Bits of an income item's flag word, as the distribution reads them.
/// Other bits travel with the item: they are stored and shown only.
enum EinkunftFlag : int {
    /// Not added into the partner's kind total and overall total (headings,
    /// captions, kind totals).
    EinkunftNichtInSumme = 0x0001,
    /// Exactly this word: the share is taken off both totals.
    EinkunftAbzugVonSummen = 0x0401,
    /// Exactly this word: a partial-income item.
    EinkunftTeileinkuenfte = 0x0801,
    /// Distributed in whole euros; without it in cents.
    EinkunftGanzeEuro = 0x1000,
    /// Distributed even when the amount is zero.
    EinkunftAuchBeiNull = 0x2000,
};

/// Kind number of an income code K·100000000 + A·1000000 + B·10000 + C·100 + D:
/// 1 rental and leasing, 2 capital income, 3 self-employment, 4 trade,
/// 5 agriculture and forestry, 6 foreign income, 7 other income, 8 creditable
/// taxes, 11 deductions for owner-occupied property; 0 for a code without kind.
/// Every code has its name in einkunftscodes.h.
inline unsigned einkunftsartziffer(unsigned id) { return id / 100000000u; }

/// One income item. A plain value record; the list that holds its pointer
/// owns it.
class Einkunft {
public:
    Einkunft() = default;
    /// An empty caption becomes the code written in decimal.
    Einkunft(unsigned id, const EuroType& betrag, QString text, int flag);
    Einkunft(const Einkunft& other);
    Einkunft& operator=(const Einkunft& other);

    /// Sets all four fields; an empty caption becomes the code in decimal.
    void setze(unsigned id, const EuroType& betrag, QString text, int flag);
    /// Code, amount and caption (not the flag).
    void hole(unsigned& id, EuroType& betrag, QString& text) const;

    /// Equal code, amount and flag; the caption is not compared.
    bool operator==(const Einkunft& other) const;
    bool operator!=(const Einkunft& other) const { return !(*this == other); }

    unsigned id = 0;
    EuroType betrag;
    QString text;
    int flag = 0;
};

/// A stored list of income items (a partner's shares, amounts entered by
/// hand). The list owns its items; copies are deep.
class CEinkunftDynList : public GenericData {
public:
    CEinkunftDynList();
    CEinkunftDynList(const CEinkunftDynList& other);
    CEinkunftDynList& operator=(const CEinkunftDynList& other);
    ~CEinkunftDynList() override;

    /// The items in their order; never null.
    QVector<Einkunft*>* liste() const { return m_liste; }

    /// Removes the first item with the code of `e`: 1 when one was removed,
    /// 2 when none was. The items after the removed one come first, the
    /// items before it last.
    int entferne(const Einkunft& e);
    /// Appends a copy of `e`, replacing an item with the same code: 0 for
    /// code 0 (nothing added), 1 replaced, 2 added new.
    int fuegeHinzu(const Einkunft& e);
    /// Code != 0: as entferne. Code 0: removes every item whose code carries
    /// no kind number (below 100000000) and returns how many. 0 when empty.
    int entferneEinkuenfte(const unsigned& id);

    /// Stored form: unsigned count, then per item unsigned code, caption,
    /// amount and int flag.
    void io(RS_Archive& ar) override;

private:
    QVector<Einkunft*>* m_liste;
};

/// One amount of an income item that a per-partner distribution table
/// splits among the partners: the item's code and the table. The root gives
/// each partner its row's part of the table (the amount entered by hand, or
/// its share of the rest by the key) as its part of the item, and what of
/// the item no table splits by the key.
struct EinkunftAufteilung {
    unsigned id = 0;
    DatenBase* tabelle = nullptr;
};

/// Base class of every income form's data class. It owns the form's current
/// items, which the form rebuilds in updateEinkuenfte from its own fields;
/// they are not stored.
class CEinkunftBasis : public SteuerDatenBase {
public:
    CEinkunftBasis(int, int, int, int);
    ~CEinkunftBasis() override;

    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new CEinkunftBasis(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// Rebuilds the items, marks the root's income caches stale, then the
    /// host's Set.
    int Set(int mode) override;
    void init() override {}
    /// Frees the items and their vector.
    void Kill() override;
    int initVars() override;

    /// Rebuilds the items through addEinkunft; nothing here.
    virtual void updateEinkuenfte() {}
    /// Appends the tables that split amounts of the form's items, as the
    /// form holds them now; nothing here.
    virtual void tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen) { Q_UNUSED(aufteilungen) }

    /// Deletes the current items; the list stays for new ones.
    void leereEinkuenfte();
    /// Appends an item (nothing for code 0); no check for an existing code.
    void addEinkunft(unsigned id, const EuroType& betrag, QString text, int flag);
    /// Same number of items, pairwise equal in list order.
    bool istGleichEinkuenfte(const CEinkunftBasis& other) const;

    CEinkunftBasis& operator=(const CEinkunftBasis& other);

    /// The form's current items; null after Kill.
    QVector<Einkunft*>* einkuenfte;

private:
    void freeItems();
};

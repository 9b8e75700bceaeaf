#pragma once
// The per-partner result tables. Gef0009_ is one read-only table with one
// row per partner (name, running number, five amounts); its variant names
// the income kind or area. Gef0009b_ holds the nine tables of a declaration
// and one flag per table that tells whether the last recalculation wrote it.
// Only the root's recalculation writes them.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "sarray.h"
#include "tabliste.h"

#include <QStringList>

/// The table of a result: column 0 the partner's name, 1 the running
/// number, 2 to 6 amounts.
class gef9_TabListeSum : public TabListeSum {
public:
    gef9_TabListeSum();
};

class Gef0009_ : public SteuerDatenBase {
public:
    static constexpr unsigned short FORMULARNUMMER = 15040;

    Gef0009_(int, int, int, int);
    ~Gef0009_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// A fresh, empty table.
    int Clear(int mode) override;
    /// Equal when the tables are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0009_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// The tables fill no form page.
    int Formular(FormularType&) override { return 1; }

    Gef0009_& operator=(const Gef0009_& other);
    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0009_>& mitglieder();

    /// The headings of the amount columns 2 on of a kind (variant), with the
    /// line breaks of the table's dialog; none for an unknown kind.
    static QStringList spaltentitel(int variante);
    /// What the table of a kind holds ("Ergebnisse: Gewerbebetrieb").
    static QString titel(int variante);
    /// Keys of the table's keyed texts that carry its title and the heading
    /// of amount column c (2 to 6), for readers without the dialog.
    static QString titelSchluessel() { return QStringLiteral("Titel"); }
    static QString spaltenSchluessel(int c) { return QStringLiteral("Spalte %1").arg(c); }
    /// Sets the variant and gives the table its title and headings.
    void setzeArt(int variante);

    /// Writes one row; the row must exist (the caller appends rows first).
    void setTabellenZeile(const int& zeile, const QString& name, const unsigned int& nr, const EuroType& b1,
                          const EuroType& b2, const EuroType& b3, const EuroType& b4, const EuroType& b5);

    gef9_TabListeSum gef9_tabellenDaten;
    QString gef9_test;
};

class Gef0009b_U : public SteuerDatenBase {
public:
    Gef0009b_U(int a, int b, int c, int d) : SteuerDatenBase(a, b, c, d) {}

    /// The nine tables, null until the root creates them.
    DatenBase* Gef0009_Ptr[9] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    /// 1 when the last recalculation wrote the table, else 0.
    sarray<int, 9> gef9b_AnteilAnzeigen;
};

class Gef0009b_ : public Gef0009b_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15041;
    /// Number of tables.
    static constexpr int ANZAHL = 9;

    Gef0009b_(int, int, int, int);
    ~Gef0009b_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The flags become 0; the tables stay.
    int Clear(int mode) override;
    /// Holders do not differ.
    bool IstGleich(DatenBase*) override { return true; }
    DatenBase* build() override { return new Gef0009b_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// Removes the rows of every existing table.
    virtual void leereTabellen();

    Gef0009b_& operator=(const Gef0009b_& other);
    /// The members with their roles in Clear and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0009b_>& mitglieder();

    /// Table k, or null.
    Gef0009_* tabelle(int k) const;
};

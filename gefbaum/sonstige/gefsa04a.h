#pragma once
// GefSa04a_: one pension (kind 1) or permanent burden (kind 2) that the
// partnership pays under a contract. It computes the deductible amount from
// the payments and, while that amount is not 0, keeps one per-partner
// distribution table (Gef0391_) that splits it among the partners; it is
// that table's row builder.

#include "datenbase.h"
#include "datum.h"
#include "euro.h"
#include "gefmitglieder.h"

#include <QStringList>

class GefSa04a_U : public SteuerDatenBase {
public:
    ~GefSa04a_U() override = default;

    /// The distribution table; null while there is none.
    DatenBase* Gef0391_Ptr = nullptr;
};

class GefSa04a_ : public GefSa04a_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15316;
    /// The request code of the entry's table.
    static constexpr int TABELLE = 140;

    enum Art { KEINE = 0, RENTE = 1, DAUERNDE_LAST = 2 };

    GefSa04a_(int, int, int, int);
    ~GefSa04a_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The deductible amount and its split into pension and permanent
    /// burden; an entry of no kind loses its values. Always 0.
    int Rechnung(int = 0) override;
    /// Hands the deductible amount to the table, which distributes it.
    void Set_U() override;
    /// Resets the table first.
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new GefSa04a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// Without a variant the list hands it out.
    int initForNaviTree() override;
    /// An edit of the payments or the taxable share: the amount anew, and
    /// the table created, refreshed or removed with it.
    int postEditDB(const QString& name, const int& id) override;
    int initVars() override;
    /// Data older than 57337 of a partnership: the table is built from the
    /// stored amount.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// The row builder of the table (every request alike). Always 0.
    int createEntrys(int const& was, int const& arg);
    /// The entry's key on the partners' variables: "LB(<unique number>)".
    QString getLbText() const;
    /// The six column variables of the table with the given index.
    static QStringList getSpaltenNamen(int index);

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefSa04a_>& mitglieder();

    int gefsa4a_Art = KEINE;
    QString gefsa4a_ArtString;
    QString gefsa4a_Rechtsgrund;
    zDate gefsa4a_Vertragsdatum;
    EuroType gefsa4a_Zahlungen;
    double gefsa4a_Ertragsanteil = 0.0;
    EuroType gefsa4a_Ansetzbar;
    EuroType gefsa4a_Renten;
    EuroType gefsa4a_DauerndeLasten;
    unsigned int vari = 0;

private:
    /// Builds the table below the entry.
    DatenBase* erzeugeTabelle();
    /// The variant hand-out of the list while the entry has none.
    void lassNummerieren();
};

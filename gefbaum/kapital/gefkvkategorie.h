#pragma once
// The four capital-income categories of a capital-income source: income with
// tax deduction (GefKv11_), without tax deduction (GefKv12_), at the
// standard tariff (GefKv13_) and the withheld and creditable taxes
// (GefKv14_). Each single amount of a category is entered in a per-partner
// distribution table of its own (Gef0493_, Gef0491_, Gef0492_, Gef0490_),
// held in the category's link array; the category numbers its tables,
// collects their amounts, and lays their partner rows when they ask.
//
// The four classes are one design: GefKvKategorie holds the behaviour, and
// each class is the record of what tells it apart (GefKvKategorieArt).

#include "datenbase.h"
#include "euro.h"

#include <QString>
#include <QStringList>

/// What tells the four category classes apart.
struct GefKvKategorieArt {
    unsigned short formularnummer;
    const char* klassenname;     ///< "GefKv11_"
    const char* praefix;         ///< "gefkv11_", the prefix of its variables
    const char* tabelle;         ///< "Gef0493", the table class without underscore
    const char* spaltenpraefix;  ///< "gef493", the prefix of the table's columns
    int code;                    ///< the request code of category 1
    int anzahl;                  ///< the number of categories (tables with rows)
    /// Per category its amount (the certificate amount in GefKv11_), without
    /// the prefix, and the control id of the amount (0: none).
    const char* betrag[9];
    quint16 betragId[9];
    /// GefKv11_ only: the corrected-amount flag, the corrected amount and the
    /// amount distributed of each category; the control ids of the latter.
    const char* flagge[5];
    const char* korrigiert[5];
    const char* verteilung[5];
    quint16 verteilungId[5];
    /// GefKv12_: the three texts of the selling partner after category 5.
    bool verkaeufer;
    /// GefKv14_: the link to GefKv07_ after the category links and the ZIV
    /// amount after the amounts.
    bool ziv;
    /// The assertion of a code outside the class's range: source line, text.
    int codeZeile;
    const char* codeText;
    /// The assertion of a variant of 300 or more: source line, table class.
    int variantenZeile;
    /// The FE-KAP line of category 1; category k stands in line
    /// ersteZeile + k - 1.
    int ersteZeile;
    /// Per category how its line takes an amount: 'E' income (never
    /// negative), 'G' a gain or a loss (a loss negative), 'V' a loss entered
    /// without minus sign, 'S' a tax withheld or credited (never negative).
    const char* vorzeichen;
};

/// The shared part of GefKv11_ to GefKv14_.
class GefKvKategorie : public SteuerDatenBase {
public:
    static constexpr int LINKS = 10;

    ~GefKvKategorie() override;

    unsigned short ID() const override { return m_art.formularnummer; }
    /// The host's Clear(0); the argument is not passed on.
    int Clear(int mode) override;
    /// The variant fix-up; GefKv11_ then chooses between certificate and
    /// corrected amount per category. 0.
    int Rechnung(int = 0) override;
    /// Numbers the tables: link i gets vari + 1 + i.
    void Set_U() override;
    /// Collects the tables' amounts.
    void Get_U(int = 0) override;
    /// Resets every table, then the host's ClearAll.
    void ClearAll(int mode) override;
    /// Equal when all variables but vari are.
    bool IstGleich(DatenBase* other) override;
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int initVars() override;

    const GefKvKategorieArt& art() const { return m_art; }

    /// The row builder of the tables: brings the rows of the table of
    /// category `was` in step with the partners. Always 0.
    int createEntrys(const int& was, const int& sign);
    /// The six column names of the table of category n.
    QStringList getSpaltenNamen(const int& n) const;
    /// The key of the source ("LB(3)") under which the partners keep the
    /// values of this category's tables.
    QString getLbText() const;
    /// Whether category k (1 to the number of categories) has a table.
    bool hatKategorie(int k) const { return k >= 1 && k <= m_art.anzahl; }
    /// Why the amounts of category k may not be negative, as the message
    /// says it; empty when its line takes a loss as a negative amount.
    QString ohneMinusGrund(int k) const;

    /// The table of category k + 1, or null.
    DatenBase* tabelle(int k) const { return (k >= 0 && k < LINKS) ? Tabelle_Ptr[k] : nullptr; }

    // ---- links
    DatenBase* Tabelle_Ptr[LINKS] = {};
    int anzahlLinks = LINKS;
    /// GefKv14_ only: the foreign withholding taxes by country.
    DatenBase* GefKv07_Ptr = nullptr;

    // ---- values, by category (index k for category k + 1)
    /// The amount of the category (the certificate amount in GefKv11_).
    EuroType betrag[9];
    /// GefKv11_: the corrected-amount flag, the corrected amount and the
    /// amount distributed.
    bool abweichend[5] = {};
    EuroType korrigiert[5];
    EuroType verteilung[5];
    /// GefKv11_: saver's allowance and explanation.
    EuroType Sparerpauschbetrag;
    QString Erlaeuterung;
    /// GefKv12_: the selling partner of row 6: name, tax office, tax number.
    QString Veraeusserung[3];
    /// GefKv14_: the withholding taxes under the ZIV (from GefKv07_).
    EuroType ZIV;
    int vari = 0;

protected:
    explicit GefKvKategorie(const GefKvKategorieArt& art);

private:
    bool mitKorrektur() const { return m_art.flagge[0] != nullptr; }
    QString name(const char* rest) const { return QLatin1String(m_art.praefix) + QLatin1String(rest); }
    void lassNummerieren();

    const GefKvKategorieArt& m_art;
};

#define GEF_KV_KATEGORIE(Name)                                                                                  \
    class Name : public GefKvKategorie {                                                                        \
    public:                                                                                                     \
        static const GefKvKategorieArt ART;                                                                     \
        Name(int, int, int, int) : GefKvKategorie(ART) {}                                                       \
        DatenBase* build() override { return new Name(4, 7, 1, 1); }                                            \
    };

GEF_KV_KATEGORIE(GefKv11_)
GEF_KV_KATEGORIE(GefKv12_)
GEF_KV_KATEGORIE(GefKv13_)
GEF_KV_KATEGORIE(GefKv14_)
#undef GEF_KV_KATEGORIE

#pragma once
// The form set of one output run (FormularType) and the output of a run.
//
// The host creates one FormularType per output run, with the run's flags, and
// hands it to the data tree: every data object's Formular writes its values
// into the run's pages, which the accessors create on demand with empty fields
// and return again for the same kind, number and owner for the rest of the
// run. The run also marks the objects it has output, so that FormularAll
// outputs every object once however often it is reached. Pages are discarded
// with the form set.
//
// Flags: 8 fills the forms; 8 without 0x800000 is the main-form mode (GEF_01,
// GEF_02 and the supplements); 0x800008 is the EST1D mode (EST1D_01, EST1D_02
// and the FGAUS pages).

#include "facetta_export.h"
#include "form_seiten.h"

#include "datenbase.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <tuple>

class Steuer;

class FACETTA_EXPORT FormularType : public rsStatusFlags {
public:
    /// Flag 8: the forms are to be filled.
    static constexpr quint32 kAusfuellen = 0x8;
    /// Flags of the EST1D mode (both bits).
    static constexpr quint32 kEST1D = 0x800008;

    FormularType() = default;
    explicit FormularType(quint32 flags) { setStatusFlags(flags); }
    ~FormularType() override;
    FormularType(const FormularType&) = delete;
    FormularType& operator=(const FormularType&) = delete;

    // ---- page accessors (owner 3: the partnership; 1: agriculture pages)
    GEF_01* GEF1(BesitzerType owner);
    GEF_02* GEF2(BesitzerType owner);
    EST1D_01* EST1D1(BesitzerType owner);
    EST1D_02* EST1D2(BesitzerType owner);
    KAP_02* KAPGEF2(BesitzerType owner);
    L_01* L1(BesitzerType owner);
    L_03* L3(BesitzerType owner);
    WB_01* WB1(BesitzerType owner);
    ANL* AllgAnlagen(BesitzerType owner);

    // Numbered pages: never null for page >= 1; a page number below 1 is
    // logged and gives null.
    FB_01* FB1(int page, BesitzerType owner);
    FB_02* FB2(int page, BesitzerType owner);
    FE1_01* FE11(int page, BesitzerType owner);
    FE1_01* FE1FB1(int page, BesitzerType owner);
    FE1_01* FE1LF1(int page, BesitzerType owner);
    FE1_01* FE1VV1(int page, BesitzerType owner);
    FE2_01* FE21(int page, BesitzerType owner);
    FE3_01* FE31(int page, BesitzerType owner);
    FE4_01* FE41(int page, BesitzerType owner);
    FE5_01* FE51(int page, BesitzerType owner);
    FEVM_01* FEVM1(int page, BesitzerType owner);
    FEKAP_01* FEKAP1(int page, BesitzerType owner);
    FEAUS1_01* FEAUS11(int page, BesitzerType owner);
    FEAUS2_01* FEAUS21(int page, BesitzerType owner);
    FGAUS_01* FGAUS1(int page, BesitzerType owner);
    FGAUS_02* FGAUS2(int page, BesitzerType owner);

    // ---- queries of the run
    /// True in main-form mode (flag 8 set, not the EST1D mode).
    bool isHauptformularAktiv(int owner = 3, int = 0) const;
    /// True when that page of the kind with the page id was accessed in this
    /// run. Ids: 2280 FE 1 trade, 2080 and 2081 FE 1 self-employment, 2065
    /// and 2066 FE 1 agriculture, 2285 FE 2, 2290 FE 3, 2300 FEAUS 1, 2310
    /// FE-KAP, 2320 FE 5; an unknown id answers false and is logged.
    virtual bool isSeiteBelegt(int formularSeitenId, int page, BesitzerType owner) const;
    /// Records the yes/no mark of the form set's own page (page 0, owner 3
    /// as called by the other-income output).
    void setOwnPageFlag(int page = 0, BesitzerType owner = 3);
    bool isOwnPageFlag(int page = 0, BesitzerType owner = 3) const;
    /// The recorded own-page marks as (page, owner), in the order set.
    QList<QPair<int, BesitzerType>> ownPageFlags() const { return m_eigeneSeiten; }

    /// The page of that kind, number and owner, or null when it was not
    /// accessed in this run (never creates a page).
    const FormularSeite* findeSeite(FormSeitenArt art, int page, BesitzerType owner) const;
    /// Every page of the run, ordered by kind (the order of FormSeitenArt),
    /// owner and page number.
    QList<const FormularSeite*> seiten() const;
    int seitenAnzahl() const { return int(m_seiten.size()); }

    // ---- run protocol of FormularAll
    /// True when the object was already output in this run; marks it
    /// otherwise. Installed as the host's DatenBaseHooks::formularSeen.
    bool markiereAusgegeben(const DatenBase* obj);
    bool istAusgegeben(const DatenBase* obj) const { return m_ausgegeben.contains(obj); }

private:
    using Schluessel = std::tuple<int, BesitzerType, int>; // kind, owner, page

    template <class P>
    P* seite(FormSeitenArt art, int page, BesitzerType owner);

    std::map<Schluessel, std::unique_ptr<FormularSeite>> m_seiten;
    QSet<const DatenBase*> m_ausgegeben;
    QList<QPair<int, BesitzerType>> m_eigeneSeiten;
};

// ---- output of a run

/// One page as a JSON object: kind, accessor, page, owner, source path, the
/// tied object's path, the output mark and the non-empty fields in declared
/// order (amounts as decimal texts, dates as "YYYY-MM-DD").
FACETTA_EXPORT QByteArray formSeiteJson(const FormularSeite& seite);
/// The whole run as one JSON document: its flags and every page.
FACETTA_EXPORT QByteArray formLaufJson(const FormularType& form);
/// The run as readable text: one block per page, one line per field.
FACETTA_EXPORT QString formLaufText(const FormularType& form);
/// The output file name of a page: "<key>-<page>-<owner>.json", e.g.
/// "GEF_01-1-3.json" or "FE1_01_FB-2-3.json".
FACETTA_EXPORT QString formSeiteDateiname(const FormularSeite& seite);

/// Writes one JSON file per page of the run and an index ("index.json",
/// listing the pages and their files) into `outDir`, created when missing.
/// Each file replaces its old one whole and is on the disk before the index
/// that lists it; other files in the directory are left as they are. On
/// failure `error` names the file and the cause.
FACETTA_EXPORT bool writeRun(const FormularType& form, const QString& outDir, QString* error);

// ---- the run for a person to read (form_druck.cpp)

class zPrintString;

/// True when the page holds at least one field or is switched on for output.
FACETTA_EXPORT bool istGefuellt(const FormularSeite& seite);
/// The filled pages of the run, in the run's order.
FACETTA_EXPORT QList<const FormularSeite*> gefuellteSeiten(const FormularType& form);
/// The filled pages as print text, each on a page of its own: its title in
/// the form's words with its number, its output file, the data it shows,
/// then every field by its caption in the form's words (form_beschriftung.h)
/// with its form line where the page writer knows it, and its value in the
/// printed form (amounts "1.234,50", dates "30.06.2015", "ja" for a set
/// mark, shares as reduced fractions "2/5", a field left empty blank); the
/// partners' columns side by side as on the forms, headed by the partners'
/// names and numbers, and the partner directory likewise, six columns to a
/// table. A page that goes on names itself again at the top.
FACETTA_EXPORT void formLaufDrucken(const FormularType& form, zPrintString& out);
/// What the first page of a run says when its partner directory had no
/// entry left for some partners: how many, that their values stand in full
/// in their columns and on which pages; empty when the directory held them
/// all. The check print puts it under the directory, `gefhost forms` on its
/// error output.
FACETTA_EXPORT QString verzeichnisueberlaufText(const FormularSeite& seite);
/// Writes the filled pages as one PDF (A4, see formLaufDrucken), replacing
/// `path` only when the whole document was written. False with the reason
/// in `error`, also when no page is filled.
FACETTA_EXPORT bool writeRunPdf(const FormularType& form, const QString& path, QString* error);

/// The tax case's additional form object: its own Formular, then that of
/// each of its (up to four) child objects present, in their stored order.
/// Nothing happens without a tax case or without such an object; returns
/// the object's result, 0 when there is none.
FACETTA_EXPORT int formularZusatz(Steuer* steuer, FormularType& form);

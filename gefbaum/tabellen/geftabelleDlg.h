#pragma once
// The dialog of every per-partner table: the table control, with the
// columns the row builder and the computation fill locked; accept has the
// main window refresh (and, where the record says so, resets a table that
// has nothing to distribute); delete-all resets the table after asking.
// A table whose record asks for it enables a partner's amount cells by the
// share periods the partner takes part in.

#include "gefdlgzeiger.h"
#include "geftabelle.h"

class rsTableView;

class GefTabellenDlg : public GefDatenZeigerDialog<GefTabellenRahmen> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;

    void initAfterShow() override;
    /// The partners take the table's values over.
    void DatenBase_Set(int id) override;
    bool allowedToClick(int id) override;

private:
    /// The reset of the delete-all button and of accept without an amount.
    void setzeZurueck();
    void zeitanteilZellen();
    /// The sign the amounts of a capital-income category's table take.
    void kapitalVorzeichen(rsTableView* tabelle);
};

using GefZeitanteilDlg = GefTabellenDlg;

#define GEF_TABELLEN_DIALOG(Name)                                                                                 \
    class Name : public GefTabellenDlg {                                                                        \
    public:                                                                                                     \
        using GefTabellenDlg::GefTabellenDlg;                                                                   \
    };

GEF_TABELLEN_DIALOG(Gef0122)
GEF_TABELLEN_DIALOG(Gef0123)
GEF_TABELLEN_DIALOG(Gef0124)
GEF_TABELLEN_DIALOG(Gef0125)
GEF_TABELLEN_DIALOG(Gef0134)
GEF_TABELLEN_DIALOG(Gef0135)
GEF_TABELLEN_DIALOG(Gef0144)
GEF_TABELLEN_DIALOG(Gef0145)
GEF_TABELLEN_DIALOG(Gef0152)
GEF_TABELLEN_DIALOG(Gef0160)
GEF_TABELLEN_DIALOG(Gef0525)
GEF_TABELLEN_DIALOG(Gef0190)
GEF_TABELLEN_DIALOG(Gef0191)
GEF_TABELLEN_DIALOG(Gef0192)
GEF_TABELLEN_DIALOG(Gef0193)
GEF_TABELLEN_DIALOG(Gef0194)
GEF_TABELLEN_DIALOG(Gef0290)
GEF_TABELLEN_DIALOG(Gef0291)
GEF_TABELLEN_DIALOG(Gef0292)
GEF_TABELLEN_DIALOG(Gef0390)
GEF_TABELLEN_DIALOG(Gef0391)
GEF_TABELLEN_DIALOG(Gef0490)
GEF_TABELLEN_DIALOG(Gef0491)
GEF_TABELLEN_DIALOG(Gef0492)
GEF_TABELLEN_DIALOG(Gef0493)
GEF_TABELLEN_DIALOG(Gef0590)
GEF_TABELLEN_DIALOG(Gef0690)

#undef GEF_TABELLEN_DIALOG

#pragma once
// The dialogs of the four time-share tables: the table control, with the
// number and name columns locked and the amount cells of a partner enabled
// by the share periods the partner takes part in; accept refreshes the main
// window, delete-all resets the table after asking.

#include "gefdlgzeiger.h"
#include "gefzeitanteil.h"

class GefZeitanteilDlg : public GefDatenZeigerDialog<GefZeitanteilBasis> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;

    void initAfterShow() override;
    /// The partners take the table's values over.
    void DatenBase_Set(int id) override;
    bool allowedToClick(int id) override;
};

class Gef0122 : public GefZeitanteilDlg {
public:
    using GefZeitanteilDlg::GefZeitanteilDlg;
};
class Gef0123 : public GefZeitanteilDlg {
public:
    using GefZeitanteilDlg::GefZeitanteilDlg;
};
class Gef0124 : public GefZeitanteilDlg {
public:
    using GefZeitanteilDlg::GefZeitanteilDlg;
};
class Gef0125 : public GefZeitanteilDlg {
public:
    using GefZeitanteilDlg::GefZeitanteilDlg;
};

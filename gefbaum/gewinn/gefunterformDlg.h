#pragma once
// The dialogs of the sub-forms of a profit income kind. Most only keep the
// typed pointer (the host's layout shows the controls); the further
// findings check their kind once shown; the per-partner item amounts and
// the remuneration, profit and sale tables list the partners and edit the
// selected partner's values in a working copy.

#include "dlg_dialog.h"
#include "gef0022.h"
#include "gef0024.h"
#include "gef0043.h"
#include "gef0046.h"
#include "gef0047.h"
#include "gefdlgzeiger.h"

#include <QPointer>

#include <functional>

class Gef0004a_;
class rsListBox;

class Gef0043 : public GefDatenZeigerDialog<Gef0043_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
    /// Nothing to set up beyond the layout.
    void initAfterShow() override {}
};

class Gef0044 : public GefDatenZeigerDialog<Gef0044_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class Gef0045 : public GefDatenZeigerDialog<Gef0045_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
    /// Logs when the object's kind does not follow its Variante.
    void initAfterShow() override;
};

class Gef0046 : public GefDatenZeigerDialog<Gef0046_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
    /// Switching the partial income or the § 8b income apart from the key
    /// off asks before its deviating table goes.
    int postEdit(int id) override;
};

class Gef0047 : public GefDatenZeigerDialog<Gef0047_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class Gef0049 : public GefDatenZeigerDialog<Gef0049_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

/// A dialog that lists the partners (control "ListBox1") and shows the
/// values of the selected one. A row's value is the partner's index in the
/// partner list.
class GefBeteiligtenlisteDlg : public zWinDialog {
public:
    GefBeteiligtenlisteDlg(QWidget* parent, const zResId& res);
    ~GefBeteiligtenlisteDlg() override;

protected:
    /// Finds the list, bringing one where the host's layout has none.
    void bindeListe();
    /// The partner at list index `i`, or null.
    Gef0004a_* beteiligterAn(int i) const;
    int zeile() const;
    /// The list rebuilt from `betrag` of each partner; row 0 selected.
    void fuelleListe();
    /// The list rebuilt, the remembered row selected again (else row 0).
    void aktualisiereListe();
    /// The row's amount text of one partner.
    virtual EuroType zeilenbetrag(Gef0004a_& b) = 0;
    /// Whether a row shows that amount after the running number.
    virtual bool mitZeilenbetrag() const { return true; }
    /// The heading over the selected partner's fields.
    static QString entfallendText(const Gef0004a_& b);
    /// Tells the main window to show the data again.
    static void hauptfensterAktualisieren();
    /// The delete button: once the user confirms, `zuruecksetzen` resets
    /// the partners' values (false: there is nothing to reset), and the
    /// fields and the list show them empty.
    void loescheAlleNachFrage(const std::function<bool()>& zuruecksetzen);

    QPointer<rsListBox> m_pListBox;
    int m_letzteZeile = 0;
};

class Gef0024 : public GefBeteiligtenlisteDlg {
public:
    using GefBeteiligtenlisteDlg::GefBeteiligtenlisteDlg;
    void initDatenZeiger() override;
    void resetDatenZeiger() override { d = nullptr; }
    /// The four edit fields of the selected partner under the ids the
    /// dialog reacts to (their variables carry no control).
    void hostBuildControls() override;
    void initAboutToShow() override;
    int postEdit(int id) override;
    bool allowedToClick(int id) override;
    /// The values of the partner in row `z` into the edit fields.
    void zeigeBeteiligten(int z);

    Gef0024_* d = nullptr;

protected:
    EuroType zeilenbetrag(Gef0004a_& b) override;

private:
    bool landwirtschaft() const;
    int rundung() const;
    void pruefe() const;
};

class Gef0022 : public GefBeteiligtenlisteDlg {
public:
    using GefBeteiligtenlisteDlg::GefBeteiligtenlisteDlg;
    void initDatenZeiger() override;
    void resetDatenZeiger() override { d = nullptr; }
    void initAboutToShow() override;
    int postEdit(int id) override;
    bool allowedToClick(int id) override;
    void zeigeBeteiligten(int z);

    Gef0022_* d = nullptr;

protected:
    EuroType zeilenbetrag(Gef0004a_& b) override;

private:
    void pruefe() const;
};

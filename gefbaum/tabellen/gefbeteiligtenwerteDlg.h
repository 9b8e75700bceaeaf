#pragma once
// The dialogs of the per-partner value tables and of their holders. The
// holders' dialogs (Gef0017, Gef0027) and the § 34a form's (Gef0048) only
// keep the typed pointer; the tables' dialogs (Gef0018, Gef0028, Gef0029)
// are one dialog: the partner list, the amount fields of the selected
// partner, accept (900) writes the working copy into the partners and
// delete-all (902) empties the table and the partners' arrays. What tells
// them apart is the table's record (GefWerteArt).

#include "gef0048.h"
#include "gefbeteiligtenwerte.h"
#include "gefdlgzeiger.h"
#include "gefunterformDlg.h"

class Gef0017 : public GefDatenZeigerDialog<Gef0017_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class Gef0027 : public GefDatenZeigerDialog<Gef0027_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class Gef0048 : public GefDatenZeigerDialog<Gef0048_> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;
};

class GefBeteiligtenwerteDlg : public GefBeteiligtenlisteDlg {
public:
    using GefBeteiligtenlisteDlg::GefBeteiligtenlisteDlg;
    void initDatenZeiger() override;
    void resetDatenZeiger() override { d = nullptr; }
    /// The amount fields under the ids the dialog reacts to (their
    /// variables carry no control).
    void hostBuildControls() override;
    void initAboutToShow() override;
    int postEdit(int id) override;
    bool allowedToClick(int id) override;
    /// The values of the partner in row `z` into the fields.
    void zeigeBeteiligten(int z);

    GefBeteiligtenwerte* d = nullptr;

protected:
    EuroType zeilenbetrag(Gef0004a_&) override { return EuroType(); }
    bool mitZeilenbetrag() const override { return false; }

private:
    void pruefe() const;
    /// The two fields that exclude each other: (first, second), or (-1, -1).
    std::pair<int, int> paar() const;
    /// When both fields of the pair hold an amount: field `feld` emptied
    /// and the box shown; true then.
    bool paarVerletzt(int feld);
    bool istBetragsfeld(int id) const;
};

class Gef0018 : public GefBeteiligtenwerteDlg {
public:
    using GefBeteiligtenwerteDlg::GefBeteiligtenwerteDlg;
};

class Gef0028 : public GefBeteiligtenwerteDlg {
public:
    using GefBeteiligtenwerteDlg::GefBeteiligtenwerteDlg;
};

class Gef0029 : public GefBeteiligtenwerteDlg {
public:
    using GefBeteiligtenwerteDlg::GefBeteiligtenwerteDlg;
};

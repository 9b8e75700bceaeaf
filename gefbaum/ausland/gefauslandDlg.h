#pragma once
// The dialogs of the foreign part: the node, the lists of sources,
// additions and states with their entry dialogs (each entry dialog with a
// choice list of the host's foreign states), the further findings, the
// lines under section 2a (1) and the family foundation.

#include "dlg_dialog.h"
#include "euro.h"
#include "lookup_stringlist.h"

#include <QPointer>

class rsComboBox;
class Gef0035_;
class Gef0035a_;
class Gef0036_;
class Gef0036a_;
class Gef0037_;
class Gef0080_;
class Gef0086_;
class Gef0086a_;
class Gef0089_;
class Gef0093b_;

/// An entry dialog whose state field is a choice list of the host's
/// foreign states; the origin's radio group gets its buttons.
class GefStaatDialog : public zWinDialog {
    Q_OBJECT
public:
    void initDatenZeiger() override;

protected:
    /// `staat`: the state field; `knoepfe`: the origin's buttons.
    GefStaatDialog(QWidget* parent, const zResId& res, const char* staat, const QList<int>& knoepfe);

    rsStringList m_staaten;
    QPointer<rsComboBox> m_staatenliste;

private:
    const char* m_staat;
};

/// The dialog of a list of the foreign part: its entries open in the entry
/// dialog of the form number `eintrag`.
class GefAuslandListenDialog : public ListboxDialog {
    Q_OBJECT
public:
    zWinDialog* createEntryDialog() override;

protected:
    GefAuslandListenDialog(QWidget* parent, const zResId& res, zWinDialog* (*eintrag)(QWidget*));

private:
    zWinDialog* (*m_eintrag)(QWidget*);
};

class Gef0080 : public zWinDialog {
    Q_OBJECT
public:
    Gef0080(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0080_* m_daten = nullptr;
};

class Gef0035 : public GefAuslandListenDialog {
    Q_OBJECT
public:
    Gef0035(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }
    /// The copy's tables hand the partners their rows under its own key.
    int ListboxDuplicate(DatenBase* copy, int pos, DatenBase* source) override;

private:
    Gef0035_* m_daten = nullptr;
};

class Gef0035a : public GefStaatDialog {
    Q_OBJECT
public:
    Gef0035a(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0035a_* m_daten = nullptr;
};

class Gef0036 : public GefAuslandListenDialog {
    Q_OBJECT
public:
    Gef0036(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0036_* m_daten = nullptr;
};

class Gef0036a : public GefStaatDialog {
    Q_OBJECT
public:
    Gef0036a(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0036a_* m_daten = nullptr;
};

class Gef0086 : public GefAuslandListenDialog {
    Q_OBJECT
public:
    Gef0086(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0086_* m_daten = nullptr;
};

class Gef0086a : public GefStaatDialog {
    Q_OBJECT
public:
    Gef0086a(QWidget* parent, const zResId& res);
    /// A new state gets its running number.
    void initAboutToShow() override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }
    /// Keeps the value of an amount before it is edited.
    int inEdit(int id) override;
    /// An amount that a table of the state distributes is entered in that
    /// table: without the table the entry is refused with a notice and the
    /// amount is put back.
    int postEdit(int id) override;

private:
    Gef0086a_* m_daten = nullptr;
    EuroType m_vorher;
};

class Gef0037 : public zWinDialog {
    Q_OBJECT
public:
    Gef0037(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0037_* m_daten = nullptr;
};

class Gef0093b : public zWinDialog {
    Q_OBJECT
public:
    Gef0093b(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0093b_* m_daten = nullptr;
};

class Gef0089 : public GefStaatDialog {
    Q_OBJECT
public:
    Gef0089(QWidget* parent, const zResId& res);
    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }

private:
    Gef0089_* m_daten = nullptr;
};

#pragma once
// The dialogs of the per-partner result tables: Gef0009 shows one table
// with the column headings of its kind, Gef0009b belongs to the holder of
// the tables (its link buttons open them).

#include "dlg_dialog.h"
#include "dlg_table.h"

#include <QPointer>
#include <QStringList>

class Gef0009_;
class Gef0009b_;

class Gef0009 : public zWinDialog {
    Q_OBJECT
public:
    Gef0009(QWidget* parent, const zResId& res);
    ~Gef0009() override;

    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    /// The table view is built anew for the kind of the shown table.
    void initAboutToShow() override;

    /// Builds the view of the edited table for the kind (variant) and puts
    /// it in place of the table control.
    void erzeugeTabellenansicht(int variante);
    rsTableView* tabellenansicht() const { return m_ansicht; }

    /// Headings from column 2 on, display format and number of visible
    /// columns of a kind; an unknown kind has no headings and no visible
    /// column.
    struct Darstellung {
        QStringList ueberschriften;
        QString format;
        int sichtbar = 0;
    };
    static Darstellung darstellung(int variante);
    /// What the table of a kind holds ("Ergebnisse: Gewerbebetrieb"); the
    /// holder's buttons and the table's dialog are captioned with it.
    static QString titel(int variante);

private:
    Gef0009_* m_daten = nullptr;
    QPointer<rsTableView> m_ansicht;
};

class Gef0009b : public zWinDialog {
    Q_OBJECT
public:
    Gef0009b(QWidget* parent, const zResId& res);
    ~Gef0009b() override;

    void initDatenZeiger() override;
    void resetDatenZeiger() override;

private:
    Gef0009b_* m_daten = nullptr;
};

#pragma once
// A dialog that keeps a typed pointer to the data object it edits: set when
// the host binds the object, cleared when the host lets it go.

#include "dlg_dialog.h"

template <class T>
class GefDatenZeigerDialog : public zWinDialog {
public:
    GefDatenZeigerDialog(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    ~GefDatenZeigerDialog() override = default;

    void initDatenZeiger() override { m_daten = dynamic_cast<T*>(GetEditDatenPtr()); }
    void resetDatenZeiger() override { m_daten = nullptr; }

    /// The edited object, or null while none is bound.
    T* daten() const { return m_daten; }

protected:
    T* m_daten = nullptr;
};

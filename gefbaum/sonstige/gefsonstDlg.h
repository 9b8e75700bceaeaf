#pragma once
// The dialogs of other income (Gef0071), creditable taxes (Gef0005) and the
// two donation forms (Gef0006, Gef0006EU): they show their object's
// variables and have no behaviour of their own.

#include "dlg_dialog.h"
#include "gef0005.h"
#include "gef0006.h"
#include "gef0006eu.h"
#include "gef0071.h"

/// A dialog that only keeps its typed object.
template <class Daten>
class GefBindung {
protected:
    void binde(zWinDialog& d) { m_daten = dynamic_cast<Daten*>(d.GetEditDatenPtr()); }
    void loese() { m_daten = nullptr; }
    Daten* m_daten = nullptr;
};

#define GEF_BINDUNGS_DIALOG(Name, Daten)                                                                          \
    class Name : public zWinDialog, private GefBindung<Daten> {                                                 \
    public:                                                                                                     \
        Name(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}                                   \
        void initDatenZeiger() override { binde(*this); }                                                       \
        void resetDatenZeiger() override { loese(); }                                                           \
    };

GEF_BINDUNGS_DIALOG(Gef0005, Gef0005_)
GEF_BINDUNGS_DIALOG(Gef0006, Gef0006_)
GEF_BINDUNGS_DIALOG(Gef0006EU, Gef0006EU_)
GEF_BINDUNGS_DIALOG(Gef0071, Gef0071_)

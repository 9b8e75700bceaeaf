#pragma once
// The dialog of a profit income kind: current profit, special items and the
// split by and apart from the distribution key. Unticking a box whose data
// live in a sub-form or table asks before it is deleted.

#include "dlg_dialog.h"

class Gef0040_;

class Gef0040 : public zWinDialog {
    Q_OBJECT
public:
    Gef0040(QWidget* parent, const zResId& res);
    ~Gef0040() override;

    int postEdit(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    /// Reserved for a later use; nothing calls it.
    virtual void reserviert(int) {}

    /// Controls: the part apart from the key and its switch, the §15a box,
    /// the FE 4 box and the interest-barrier box.
    static constexpr int kNichtNachSchluessel = 104;
    static constexpr int kManGewinn = 121;
    static constexpr int kP15a = 120;
    static constexpr int kAngabenFE4 = 123;
    static constexpr int kZinsschranke = 125;

protected:
    /// The two boxes whose variables carry no or another control id are
    /// bound to them by name.
    void hostBuildControls() override;

private:
    /// A box just unticked while its part exists: the question; Yes
    /// removes the part, No ticks the box again.
    void abschalten(bool Gef0040_::*schalter);
    Gef0040_* m_daten = nullptr;
};

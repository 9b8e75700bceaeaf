/*
 * Prepares choice lists and input fields for the dialogs. A list made by neueBundeslandliste can
 * be handed to ersetzeDurchAuswahlliste, which either puts it into the layout or deletes it, so a
 * caller must not rely on the pointer afterwards. The fill functions load a list's items first and
 * call setToDefault last; the format functions give a field a new formatter.
 */
#include "dlghilfe.h"

#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_format.h"
#include "lookup.h"

void ersetzeDurchAuswahlliste(zWinDialog* dialog, const QString& name, rsComboBox* liste)
{
    QWidget* alt = dialog->getControl(name);
    if (!alt || qobject_cast<rsComboBox*>(alt) || !dialog->replaceControlInLayout(liste, name))
        delete liste;
}

rsComboBox* neueBundeslandliste(zWinDialog* dialog)
{
    auto* laender = new rsComboBox(dialog);
    laender->fillItemData(rsStaatInfoList::GetBundeslandList());
    return laender;
}

namespace {
/// Reads an amount as the field's own format does, negatives included, and
/// refuses a negative one with the reason when there is one.
class VorzeichenFormatter : public rsValueFormatter {
public:
    VorzeichenFormatter(char kind, quint32 flags, const QString& grund)
        : rsValueFormatter(kind, flags | 0x80000000u), m_grund(grund)
    {
    }
    bool parse(const QString& text, DatenTyp& value, QString* error) const override
    {
        // The text is read into a probe of the same type that starts with the current value, so a
        // refused text, unreadable or negative, leaves `value` as it was.
        DatenTyp probe = DatenTyp::owned(value.typeCode());
        probe.SetValue(value);
        if (!rsValueFormatter::parse(text, probe, error))
            return false;
        if (!m_grund.isEmpty() && probe.toEuro() < EuroType()) {
            if (error)
                *error = m_grund;
            return false;
        }
        value.SetValue(probe);
        return true;
    }

private:
    QString m_grund;
};
} // namespace

void setzeVorzeichen(rsEdit* feld, const QString& grund)
{
    // Kind and flags are taken over from the formatter in place; a null field, or one with another
    // sort of formatter, stays as it is.
    const auto* bisher = feld ? dynamic_cast<const rsValueFormatter*>(feld->formatter()) : nullptr;
    if (bisher)
        feld->setFormatter(new VorzeichenFormatter(bisher->kind(), bisher->flags(), grund), true, true);
}

void setzeIDNummernFormat(rsEdit* feld)
{
    if (feld)
        feld->setFormatter(new rsStrNrFormatter(0x200000, QStringLiteral("99' '999' '999' '999")), true, true);
}

void fuelleStaatenliste(rsComboBox* liste)
{
    if (!liste)
        return;
    liste->fillItemData(rsStaatInfoList::GetStaatenkuerzelList(false));
    liste->setToDefault();
}

void fuelleFinanzamtsliste(rsComboBox* liste, int land)
{
    if (!liste)
        return;
    rsStringList aemter;
    Finanzamtliste(0).GetFinanzamt(aemter, QString(), land, 0);
    liste->reset();
    liste->addStringList(aemter);
    liste->setToDefault();
}

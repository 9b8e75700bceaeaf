/*
 * Ties the dialogs of the foreign part to the objects they edit: initDatenZeiger casts the edited
 * object to the dialog's data class, and the entry dialogs also swap their state field for a
 * choice list. A list dialog carries a function that builds its entry dialog. Gef0086a does more:
 * it numbers a new state, keeps an amount as its field is entered, and on leaving puts it back if
 * the amount belongs to a distribution table.
 */
#include "gefauslandDlg.h"

#include "dlg_controls.h"
#include "dlghilfe.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0080.h"
#include "gef0086.h"
#include "lookup.h"
#include "msg.h"
#include "varread.h"
#include "vartexte.h"

// ---- shared parts ---------------------------------------------------------------

GefStaatDialog::GefStaatDialog(QWidget* parent, const zResId& res, const char* staat, const QList<int>& knoepfe)
    : zWinDialog(parent, res), m_staat(staat)
{
    // The first button's number also identifies the group, so {120, 121} becomes group 120. An
    // empty list, as Gef0089 passes, adds no group.
    if (!knoepfe.isEmpty())
        addRadioGroup(knoepfe.first(), knoepfe);
}

void GefStaatDialog::initDatenZeiger()
{
    const QString name = QLatin1String(m_staat);
    m_staaten = rsStaatInfoList::GetStaatenListe(rsStaatInfoList::ART_STAATEN);
    // The field must be replaced before the lookup by name below, which has to find the new combo
    // box. If it finds none, the pointer stays null and no states are filled in.
    ersetzeDurchAuswahlliste(this, name, new rsComboBox(this));
    m_staatenliste = qobject_cast<rsComboBox*>(getControl(name));
    if (m_staatenliste)
        m_staatenliste->setStringarr(m_staaten);
}

GefAuslandListenDialog::GefAuslandListenDialog(QWidget* parent, const zResId& res, zWinDialog* (*eintrag)(QWidget*))
    : ListboxDialog(parent, res), m_eintrag(eintrag)
{
}

zWinDialog* GefAuslandListenDialog::createEntryDialog() { return m_eintrag(this); }

namespace {
// One instance per pair of entry dialog and data class, so each fits the plain function pointer of
// the list dialog. The form number comes from the data class: Gef0086a_ gives 15211.
template <class D, class Daten>
zWinDialog* eintragsDialog(QWidget* eltern)
{
    return new D(eltern, zResId(Daten::FORMULARNUMMER, QString()));
}
} // namespace

// ---- the node, the findings and the lines of section 2a ------------------------------

void Gef0080::initDatenZeiger() { m_daten = dynamic_cast<Gef0080_*>(GetEditDatenPtr()); }
void Gef0037::initDatenZeiger() { m_daten = dynamic_cast<Gef0037_*>(GetEditDatenPtr()); }
void Gef0093b::initDatenZeiger() { m_daten = dynamic_cast<Gef0093b_*>(GetEditDatenPtr()); }

// ---- sources ---------------------------------------------------------------------

Gef0035::Gef0035(QWidget* parent, const zResId& res)
    : GefAuslandListenDialog(parent, res, &eintragsDialog<Gef0035a, Gef0035a_>)
{
}

void Gef0035::initDatenZeiger() { m_daten = dynamic_cast<Gef0035_*>(GetEditDatenPtr()); }

int Gef0035::ListboxDuplicate(DatenBase* copy, int, DatenBase*)
{
    // Works on the new copy and leaves the source alone. The result is 1 even if the copy is of
    // another class.
    if (auto* q = dynamic_cast<Gef0035a_*>(copy))
        q->erneuereTabellen();
    return 1;
}

Gef0035a::Gef0035a(QWidget* parent, const zResId& res)
    : GefStaatDialog(parent, res, "gef35a_Land", {HERKUNFT_STAAT, HERKUNFT_ANDERER_STAAT, HERKUNFT_FONDS})
{
}

void Gef0035a::initDatenZeiger()
{
    m_daten = dynamic_cast<Gef0035a_*>(GetEditDatenPtr());
    GefStaatDialog::initDatenZeiger();
}

// ---- additions -------------------------------------------------------------------

Gef0036::Gef0036(QWidget* parent, const zResId& res)
    : GefAuslandListenDialog(parent, res, &eintragsDialog<Gef0036a, Gef0036a_>)
{
}

void Gef0036::initDatenZeiger() { m_daten = dynamic_cast<Gef0036_*>(GetEditDatenPtr()); }

Gef0036a::Gef0036a(QWidget* parent, const zResId& res)
    : GefStaatDialog(parent, res, "gef36a_Staat", {HERKUNFT_STAAT, HERKUNFT_ANDERER_STAAT})
{
}

void Gef0036a::initDatenZeiger()
{
    m_daten = dynamic_cast<Gef0036a_*>(GetEditDatenPtr());
    GefStaatDialog::initDatenZeiger();
}

// ---- states ----------------------------------------------------------------------

Gef0086::Gef0086(QWidget* parent, const zResId& res)
    : GefAuslandListenDialog(parent, res, &eintragsDialog<Gef0086a, Gef0086a_>)
{
}

void Gef0086::initDatenZeiger() { m_daten = dynamic_cast<Gef0086_*>(GetEditDatenPtr()); }

Gef0086a::Gef0086a(QWidget* parent, const zResId& res)
    : GefStaatDialog(parent, res, "gef86a_Staat", {HERKUNFT_STAAT, HERKUNFT_ANDERER_STAAT})
{
}

void Gef0086a::initDatenZeiger()
{
    m_daten = dynamic_cast<Gef0086a_*>(GetEditDatenPtr());
    GefStaatDialog::initDatenZeiger();
}

void Gef0086a::initAboutToShow()
{
    // A number of 0 marks a state not yet numbered; any other is kept when the dialog opens again.
    // With three entries in the list the state gets 3. Without a parent list it stays 0 and the
    // next opening tries again.
    if (!m_daten || m_daten->gef86a_lfdNr != 0)
        return;
    auto* liste = dynamic_cast<Gef0086_*>(m_daten->GetParentPtr(0));
    m_daten->gef86a_lfdNr = liste ? liste->naechsteNummer() : 0;
}

int Gef0086a::inEdit(int id)
{
    // Taken before the base class handles the entry, since postEdit compares with this value and
    // restores it. A control without a variable leaves it unchanged, and postEdit then skips its
    // check as well.
    if (Variable* v = m_daten ? m_daten->getVarByControlId(quint16(id)) : nullptr)
        m_vorher = v->value().toEuro();
    return GefStaatDialog::inEdit(id);
}

// A change from 0 to 500 in a distributed amount is put back to 0 with a notice, and one from 800
// to 500 back to 800. From 500 to 0 it passes, as does an unchanged value. This holds whether or
// not the table exists; its existence only chooses the wording.
int Gef0086a::postEdit(int id)
{
    Variable* v = m_daten ? m_daten->getVarByControlId(quint16(id)) : nullptr;
    QString link;
    // Taking an amount back to 0 is no entry of an amount.
    if (v && Gef0086a_::istTabellenbetrag(v->name(), &link) && v->value().toEuro() != m_vorher &&
        !v->value().toEuro().isZero()) {
        const QString klasse = m_daten->className();
        const bool tabelle = getVarLink(m_daten, link) != nullptr;
        // Put back ahead of the notice and of the base class's postEdit, so both already meet the
        // old amount.
        v->value().setEuro(m_vorher);
        Hinweis(this, QStringLiteral("Der Betrag „%1“ wird nicht hier, sondern in seiner Verteilungstabelle „%2“ "
                                     "eingegeben: nur so wird er auf die Beteiligten verteilt. Bitte %3 den "
                                     "Betrag dort ein.")
                          .arg(VariablenTexte::label(klasse, v->name()), VariablenTexte::label(klasse, link),
                               tabelle ? QStringLiteral("tragen Sie")
                                       : QStringLiteral("legen Sie die Tabelle an und tragen Sie")));
    }
    return GefStaatDialog::postEdit(id);
}

// ---- the family foundation -----------------------------------------------------------

Gef0089::Gef0089(QWidget* parent, const zResId& res) : GefStaatDialog(parent, res, "gef89_Staat", {}) {}

void Gef0089::initDatenZeiger()
{
    // The data pointer is set before the base call, which must not be dropped: it alone turns the
    // state field into a choice list.
    m_daten = dynamic_cast<Gef0089_*>(GetEditDatenPtr());
    GefStaatDialog::initDatenZeiger();
}

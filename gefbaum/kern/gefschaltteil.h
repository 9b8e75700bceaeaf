#pragma once
// The parts of a form that one of its switches offers: the deviating
// distribution table of a part "distributed otherwise than by the key",
// the § 15a node of "Angaben nach § 15a EStG" and the like. A part and its
// switch go together: switching the part off in the form's dialog asks
// first, then the part takes back what it handed to the partners and goes;
// a part that goes by an edit of its own switches its part off.

#include "datenbase.h"

#include <QString>

#include <cstddef>

class zWinDialog;

/// One part of the form class `Form`: the switch (its member and variable
/// name) and the link of the child it offers. A switch may offer more than
/// one child (each at its place).
template <class Form>
struct GefSchaltteil {
    bool Form::*schalter;
    const char* schalterName;
    DatenBase* Form::*link;
};

/// `kind` leaves `form` by an edit: the switch of its part goes off (the
/// form's computation then clears the part's amount). Nothing for a child
/// that no switch offers.
template <class Form, std::size_t N>
void gefSchalteTeilAus(Form& form, const DatenBase* kind, const GefSchaltteil<Form> (&teile)[N])
{
    for (const GefSchaltteil<Form>& t : teile)
        if (kind && form.*(t.link) == kind)
            form.*(t.schalter) = false;
}

/// The parts of `schalter` go, each taking back what it handed out first.
template <class Form, std::size_t N>
void gefEntferneTeile(Form& form, bool Form::*schalter, const GefSchaltteil<Form> (&teile)[N])
{
    for (const GefSchaltteil<Form>& t : teile) {
        if (t.schalter != schalter || !(form.*(t.link)))
            continue;
        (form.*(t.link))->vorEntfernen();
        form.KillAppendingDialog(&(form.*(t.link)));
    }
}

/// The form's own reaction to an edit of its variable `name` (also one
/// without a dialog, whose question then asks nothing): a switch set off
/// takes its parts with it.
template <class Form, std::size_t N>
void gefEntferneAbgeschalteteTeile(Form& form, const QString& name, const GefSchaltteil<Form> (&teile)[N])
{
    for (const GefSchaltteil<Form>& t : teile)
        if (!(form.*(t.schalter)) && name == QLatin1String(t.schalterName))
            gefEntferneTeile(form, t.schalter, teile);
}

/// The question before the parts go: "Durch diese Änderung verlieren Sie
/// alle Ihre alten Eingaben. Möchten Sie fortfahren?"; true for Yes.
bool gefFrageVorDemAbschalten(zWinDialog* dialog);

/// The dialog's reaction once the user switched `schalter` off: while a
/// part of that switch is there, the question; Yes removes every part of
/// the switch (each takes back its values first), No puts the switch back.
/// True when the parts went.
template <class Form, std::size_t N>
bool gefSchalteTeilAb(zWinDialog* dialog, Form& form, bool Form::*schalter, const GefSchaltteil<Form> (&teile)[N])
{
    if (form.*schalter)
        return false;
    bool da = false;
    for (const GefSchaltteil<Form>& t : teile)
        da = da || (t.schalter == schalter && form.*(t.link));
    if (!da)
        return false;
    if (!gefFrageVorDemAbschalten(dialog)) {
        form.*schalter = true;
        return false;
    }
    gefEntferneTeile(form, schalter, teile);
    return true;
}

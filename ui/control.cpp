/*
 * Works out a control's effective visibility and usability by walking up its parents, and reports
 * changes to the form it joined.
 */
#include "ui/control.h"

#include "ui/form.h"

#include <utility>

namespace ui {

bool Control::showing() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible)
            return false;
    return true;
}

bool Control::usable() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible || !c->Enabled)
            return false;
    return true;
}

void Control::join(Form& form, Control* parent, int creationOrder)
{
    form_ = &form;
    parent_ = parent;
    creationOrder_ = creationOrder;
    if (parent)
        parent->children_.push_back(this);
}

void Control::stateChanged()
{
    lookChanged();
    if (form_)
        form_->controlStateChanged();
}

void Control::lookChanged()
{
    // The form is tested first, so a change before join leaves the flag clear; afterwards repeated
    // changes list the control once until lookTaken clears it.
    if (form_ && !std::exchange(lookListed_, true))
        form_->controlLookChanged(*this);
}

void markLookChanged(Control& control) { control.lookChanged(); }

} // namespace ui

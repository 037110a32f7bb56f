#include "ui/control.h"

namespace ui {

bool Control::windowed() const
{
    switch (kind_) {
    case ControlKind::Panel:
    case ControlKind::Button:
    case ControlKind::Edit:
    case ControlKind::ListBox:
        return true;
    case ControlKind::Image:
    case ControlKind::Label:
    case ControlKind::Gauge:
        return false;
    }
    return false;
}

bool Control::showing() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible)
            return false;
    return true;
}

void Control::adopt(Control& child, int creationOrder)
{
    child.parent_ = this;
    child.creationOrder_ = creationOrder;
    children_.push_back(&child);
}

} // namespace ui

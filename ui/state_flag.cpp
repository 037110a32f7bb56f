/*
 * Stores the new value before notifying the owner, which can then read it.
 */
#include "ui/state_flag.h"

#include "ui/control.h"

namespace ui {

StateFlag& StateFlag::operator=(bool value)
{
    if (value != value_) {
        value_ = value;
        owner_.stateChanged();
    }
    return *this;
}

} // namespace ui

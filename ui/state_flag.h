#pragma once

namespace ui {

class Control;

// A control's Visible or Enabled. It reads and is set like a bool, but setting it to a new value
// tells the control at once, so the window can take the keyboard focus off a control the moment
// it, or a panel around it, is hidden or disabled, as the platform does.
class StateFlag {
public:
    StateFlag(Control& owner, bool value) : owner_(owner), value_(value) {}
    StateFlag(const StateFlag&) = delete;
    StateFlag& operator=(const StateFlag& other) { return *this = static_cast<bool>(other); }
    StateFlag& operator=(bool value);

    operator bool() const { return value_; }

private:
    Control& owner_;
    bool value_;
};

} // namespace ui

#pragma once

#include <utility>

namespace ui {

class Control;

// Tells `control` that a property its look reads has just changed.
void markLookChanged(Control& control);

// A property of a control that shows on the screen: its place, caption, colours. It reads and is
// set like the value it holds, but setting it to a new value tells the control, so a refresh
// looks only at the controls that changed instead of at every control of the window.
template <class T> class LookField {
public:
    LookField(Control& owner, T value) : owner_(owner), value_(std::move(value)) {}
    LookField(const LookField&) = delete;
    LookField& operator=(const LookField& other) { return *this = other.value_; }
    LookField& operator=(T value)
    {
        if (!(value == value_)) {
            value_ = std::move(value);
            markLookChanged(owner_);
        }
        return *this;
    }
    template <class U> LookField& operator+=(const U& more) { return *this = value_ + more; }
    template <class U> LookField& operator-=(const U& less) { return *this = value_ - less; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    friend bool operator==(const LookField& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const LookField& a, const LookField& b) { return a.value_ == b.value_; }

private:
    Control& owner_;
    T value_;
};

} // namespace ui

#pragma once

#include "ui/control.h"

#include <functional>

namespace ui {

// A one-line text box. Taking the focus selects its whole text, so typing replaces it.
class Edit final : public Control {
public:
    explicit Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {}

    bool windowed() const override { return true; }

    LookField<std::string> Text{*this, {}};
    // Set when the box takes the focus; the window selects the text and clears it.
    bool SelectAllPending = false;
    std::function<void()> OnExit;
    std::function<void(int key)> OnKeyDown;

    bool focusable() const override { return usable(); }
};

} // namespace ui

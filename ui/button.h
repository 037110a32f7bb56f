#pragma once

#include "ui/control.h"

#include <functional>

namespace ui {

class Button final : public Control {
public:
    explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}

    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnClick;

    bool focusable() const override { return Enabled && showing(); }
};

} // namespace ui

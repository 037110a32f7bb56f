/*
 * A windowed control with a caption and a click handler, focusable only while it and all its
 * parents are visible and enabled.
 */
#pragma once

#include "ui/control.h"

#include <functional>

namespace ui {

class Button final : public Control {
public:
    explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}

    bool windowed() const override { return true; }

    LookField<std::string> Caption{*this, {}};
    std::function<void()> OnClick;

    bool focusable() const override { return usable(); }
};

} // namespace ui

/*
 * A list box control whose rows live in Items, so replacing them with assign marks the control as
 * changed.
 */
#pragma once

#include "ui/control.h"
#include "ui/lines.h"

namespace ui {

class ListBox final : public Control {
public:
    explicit ListBox(std::string name) : Control(ControlKind::ListBox, std::move(name)) {}

    bool windowed() const override { return true; }

    Lines Items{*this};
    int ItemHeight = 13;

    bool focusable() const override { return usable(); }
};

} // namespace ui

#pragma once

#include "ui/control.h"

namespace ui {

enum class Bevel { None, Raised, Lowered };

// A rectangle that holds other controls: a coloured face with optional bevels, a border and a
// centred caption drawn under its children.
class Panel final : public Control {
public:
    explicit Panel(std::string name) : Control(ControlKind::Panel, std::move(name)) {}

    bool windowed() const override { return true; }

    ui::Color Color = ui::Color::ButtonFace;
    Bevel BevelInner = Bevel::None;
    Bevel BevelOuter = Bevel::Raised;
    bool SingleBorder = false;
    std::string Caption;
};

} // namespace ui

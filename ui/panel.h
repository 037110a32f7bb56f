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

    LookField<ui::Color> Color{*this, ui::Color::ButtonFace};
    LookField<Bevel> BevelInner{*this, Bevel::None};
    LookField<Bevel> BevelOuter{*this, Bevel::Raised};
    bool SingleBorder = false;
    LookField<std::string> Caption{*this, {}};
};

} // namespace ui

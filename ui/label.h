#pragma once

#include "ui/control.h"

namespace ui {

enum class Alignment { Left, Center };

class Label final : public Control {
public:
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}

    bool windowed() const override { return false; } // drawn by the panel that holds it

    LookField<std::string> Caption{*this, {}};
    LookField<ui::Alignment> Alignment{*this, ui::Alignment::Left};
    // A transparent label lets its parent show through; otherwise it fills its box with Color.
    LookField<bool> Transparent{*this, false};
    LookField<ui::Color> Color{*this, ui::Color::ButtonFace};
};

} // namespace ui

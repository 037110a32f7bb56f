#pragma once

#include "ui/control.h"

namespace ui {

enum class Alignment { Left, Center };

class Label final : public Control {
public:
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}

    bool windowed() const override { return false; } // drawn by the panel that holds it

    std::string Caption;
    ui::Alignment Alignment = ui::Alignment::Left;
    // A transparent label lets its parent show through; otherwise it fills its box with Color.
    bool Transparent = false;
    ui::Color Color = ui::Color::ButtonFace;
};

} // namespace ui

#pragma once

#include "ui/bitmap.h"
#include "ui/control.h"

namespace ui {

// A control that shows a picture. With Stretch the picture fills the control; with AutoSize the
// control takes the picture's size; with Transparent the picture's background colour (its
// bottom-left pixel) is left out.
class Image final : public Control {
public:
    explicit Image(std::string name) : Control(ControlKind::Image, std::move(name)) {}

    bool windowed() const override { return false; } // drawn by the panel that holds it

    LookField<bool> Stretch{*this, false};
    bool AutoSize = false;
    LookField<bool> Transparent{*this, false};

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(ui::Picture picture);

private:
    ui::Picture picture_;
};

} // namespace ui

#pragma once

#include "ui/control.h"

#include <algorithm>
#include <utility>

namespace ui {

// A horizontal bar without text in a 1-pixel black frame. The share (Progress - MinValue) /
// (MaxValue - MinValue) of it is drawn in the fore colour, the rest in the back colour. Every
// value given to it is clamped into its range.
class Gauge final : public Control {
public:
    explicit Gauge(std::string name) : Control(ControlKind::Gauge, std::move(name)) {}

    bool windowed() const override { return false; } // drawn by the panel that holds it

    LookField<int> MinValue{*this, 0};
    LookField<int> MaxValue{*this, 100};
    LookField<ui::Color> ForeColor{*this, Color::Black};
    LookField<ui::Color> BackColor{*this, Color::White};

    int Progress() const { return progress_; }
    void SetProgress(int value)
    {
        const int progress = std::clamp(value, MinValue.get(), MaxValue.get());
        if (progress != std::exchange(progress_, progress))
            lookChanged();
    }

    // Width in pixels of the fore-coloured part inside a frame of `innerWidth` pixels.
    int filledWidth(int innerWidth) const
    {
        const int range = MaxValue - MinValue;
        return range <= 0 ? 0 : innerWidth * (progress_ - MinValue) / range;
    }

private:
    int progress_ = 0;
};

} // namespace ui

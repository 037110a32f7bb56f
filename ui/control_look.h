#pragma once

#include "ui/bitmap.h"
#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/geometry.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Everything a panel's client area draws of one control. Buttons and boxes draw themselves, so
// only their place and visibility count here.
struct Look {
    bool visible = false;
    Box box;
    const Bitmap* picture = nullptr;
    bool transparent = false;
    bool stretch = false;
    std::string caption;
    ui::Alignment alignment = ui::Alignment::Left;
    ui::Color color = ui::Color::Black;
    Bevel bevelInner = Bevel::None;
    Bevel bevelOuter = Bevel::None;
    ui::Font font;
    int progress = 0;
    int minValue = 0;
    int maxValue = 0;
    ui::Color fore = ui::Color::Black;
    ui::Color back = ui::Color::Black;

    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(const Control& control);

// Remembers how every control of a form looks, so a window can repaint only what the last
// events changed: a moving sprite, not the whole window. It looks only at the controls that said
// their look may have changed (the list the form hands the window at each refresh), so a refresh
// costs what changed, not the window.
class LookTracker {
public:
    explicit LookTracker(const Form& form);

    using Change = std::function<void(const Control& control, const Look& before, const Look& now)>;
    // Calls `changed` for each of `listed` whose look differs from the one it had at the last
    // call or, the first time, when the tracker was made, in the order listed.
    void compare(std::span<const Control* const> listed, const Change& changed);

private:
    std::vector<Look> looks_; // by creation order
};

} // namespace ui

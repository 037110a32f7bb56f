#pragma once

#include "ui/color.h"

#include <string>

namespace ui {

// A font as the layout names it: face, character height in pixels, style and colour. The window
// maps the face to an installed one.
struct Font {
    std::string face = "MS Sans Serif";
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = Color::WindowText;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace ui

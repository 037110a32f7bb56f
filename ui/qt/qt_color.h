/*
 * Turns a layout colour into an opaque Qt colour.
 */
#pragma once

#include "ui/color.h"

#include <QColor>

namespace ui::qt {

inline QColor qtColor(ui::Color color)
{
    const ui::Rgb rgb = ui::toRgb(color);
    return {rgb.r, rgb.g, rgb.b};
}

} // namespace ui::qt

#pragma once

#include "ui/font.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace ui::qt {

// The installed family that stands in for a face the layout names; faces without a stand-in are
// asked for by their own name.
QString installedFamily(std::string_view face);

// The layout's font at its character height in pixels times `scale`, so text keeps its size
// against the layout on any screen, drawn from the font itself at that size.
QFont qtFont(const ui::Font& font, int scale = 1);

} // namespace ui::qt

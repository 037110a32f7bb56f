#pragma once

#include "ui/font.h"
#include "ui/qt/layout_scale.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace ui::qt {

// The installed family that stands in for a face the layout names; faces without a stand-in are
// asked for by their own name.
QString installedFamily(std::string_view face);

// The layout's font at its character height in pixels at `scale`, so text keeps its size against
// the layout on any screen, drawn from the font itself at that size, never blown up as a picture.
QFont qtFont(const ui::Font& font, const LayoutScale& scale = {});

} // namespace ui::qt

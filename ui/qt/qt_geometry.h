/*
 * Converts boxes and sizes between the ui types and Qt's, and measures areas.
 */
#pragma once

#include "ui/geometry.h"

#include <QRect>
#include <QSize>

namespace ui::qt {

inline QRect qtRect(const ui::Box& box) { return {box.left, box.top, box.width, box.height}; }
inline QSize qtSize(const ui::Size& size) { return {size.width, size.height}; }
inline ui::Size uiSize(const QSize& size) { return {size.width(), size.height()}; }
// Widened before multiplying, so a large box does not overflow int.
inline long long areaOf(const QRect& box) { return static_cast<long long>(box.width()) * box.height(); }

} // namespace ui::qt

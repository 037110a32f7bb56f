#pragma once

#include <QRect>
#include <QRegion>

#include <span>
#include <vector>

namespace ui::qt {

// The rectangles a repaint of `repainted` clips to, one at a time, into `areas`. Qt cuts a region
// into bands, and where changed parts lie beside each other at different heights, into many thin
// slices of them, several for each part; a clip of one rectangle costs Qt a pass over the whole
// region. So the parts asked for since the last repaint are painted whole, one clip each, and a
// slice only where no such part holds it: what a window uncovered, a full repaint. A part the
// region does not hold whole, such as one that lies partly under a panel shown over it, would be
// clipped to many rectangles, which leaves Qt's fast paths; its slices are painted instead. A
// pixel that two parts share is painted twice, each time as a full repaint would. Every area lies
// inside `repainted`: the repaint clips to them without Qt's own clip to the region.
void areasToPaint(const QRegion& repainted, std::span<const QRect> asked, std::vector<QRect>& areas);

} // namespace ui::qt

#include "ui/qt/repaint_areas.h"

#include "ui/qt/qt_geometry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace ui::qt {

namespace {

// QRect::contains and QRect::intersected, inline: a repaint asks them of every slice and part.
bool holds(const QRect& part, const QRect& slice)
{
    return part.left() <= slice.left() && slice.right() <= part.right() && part.top() <= slice.top() &&
           slice.bottom() <= part.bottom();
}

long long sharedArea(const QRect& a, const QRect& b)
{
    const int width = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
    const int height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
}

// The slices do not overlap, so they cover the part when their shares of it add up to it. They
// come band by band down the region.
bool holdsWhole(const QRegion& repainted, const QRect& part)
{
    long long covered = 0;
    for (const QRect& slice : repainted) {
        if (slice.top() > part.bottom())
            break;
        covered += sharedArea(slice, part);
    }
    return covered == areaOf(part);
}

} // namespace

void areasToPaint(const QRegion& repainted, std::span<const QRect> asked, std::vector<QRect>& areas)
{
    areas.clear();
    if (static_cast<std::size_t>(repainted.rectCount()) <= asked.size()) {
        areas.assign(repainted.begin(), repainted.end());
        return;
    }
    std::ranges::copy_if(asked, std::back_inserter(areas),
                         [&](const QRect& part) { return holdsWhole(repainted, part); });
    areas.reserve(areas.size() + static_cast<std::size_t>(repainted.rectCount())); // keeps `parts` valid
    const auto parts = std::span(areas).first(areas.size());
    for (const QRect& slice : repainted)
        if (std::ranges::none_of(parts, [&](const QRect& part) { return holds(part, slice); }))
            areas.push_back(slice);
}

} // namespace ui::qt

#include "race/contact.h"

namespace race {

namespace {

constexpr int OverlapReach = 9;
constexpr int EdgeReach = 4;

bool alongsideWithGap(const CarBox& m, const CarBox& o)
{
    // One pixel of air in front of the first car still counts for an overlap.
    return m.right >= o.left - 1 && o.right >= m.left;
}

bool alongside(const CarBox& m, const CarBox& o) { return m.right >= o.left && o.right >= m.left; }

} // namespace

ContactKind contactBetween(const CarBox& m, const CarBox& o)
{
    if (m.top + OverlapReach >= o.top && m.bottom - OverlapReach <= o.bottom && alongsideWithGap(m, o))
        return ContactKind::Overlap;
    if (m.bottom >= o.top && m.bottom <= o.top + EdgeReach && alongside(m, o))
        return ContactKind::FromAbove;
    if (o.bottom - EdgeReach <= m.top && o.bottom >= m.top && alongside(m, o))
        return ContactKind::FromBelow;
    return ContactKind::None;
}

} // namespace race

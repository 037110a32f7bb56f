#pragma once

#include <array>
#include <cstddef>

namespace ui {

// A table written out as literal values that must hold exactly `Count` of them. A plain
// std::array<T, Count> takes fewer values too and fills the rest with zeros, so a table whose
// count grows would quietly gain rows of 0; this one stops the build instead.
template <std::size_t Count, class T, std::size_t Written>
constexpr std::array<T, Count> exactTable(const T (&values)[Written])
{
    static_assert(Written == Count, "the table lists a different number of values than its count");
    return std::to_array(values);
}

} // namespace ui

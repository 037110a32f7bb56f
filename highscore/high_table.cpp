#include "highscore/high_table.h"

#include "highscore/row_text.h"

#include <utility>

namespace highscore {
namespace {

constexpr std::array<std::int32_t, rowCount> builtInTimes{5500, 5800, 5900, 6100, 6500,
                                                          6800, 6800, 6900, 7800, 8600};
constexpr std::string_view builtInName = "Vintok";

HighTable builtInTable(std::string_view unit)
{
    HighTable table;
    table.times = builtInTimes;
    for (std::size_t row = 0; row < rowCount; ++row)
        table.texts[row] = std::to_string(builtInTimes[row]) + ' ' + std::string(unit) + "   " +
                           std::string(builtInName);
    return table;
}

void swapRows(HighTable& table, std::size_t upper, std::size_t lower)
{
    std::swap(table.times[upper], table.times[lower]);
    std::swap(table.texts[upper], table.texts[lower]);
}

} // namespace

HighTable startupDefaults()
{
    return builtInTable("h");
}

HighTable resetDefaults()
{
    return builtInTable("ms");
}

bool beatsTenth(const HighTable& table, double clockValue)
{
    return clockValue < table.times.back();
}

void insert(HighTable& table, std::int32_t t, std::string_view name)
{
    constexpr std::size_t last = rowCount - 1;
    if (t > table.times[last])
        return;
    table.times[last] = t;
    table.texts[last] = rowText(t, name);
    // One pass only, and it always runs to the top: rows that a file left out of order stay so.
    for (std::size_t upper = last; upper-- > 0;)
        if (table.times[upper + 1] < table.times[upper])
            swapRows(table, upper, upper + 1);
}

} // namespace highscore

/*
 * Builds the default tables and ranks a new time by overwriting the last row and letting it rise.
 * Inserting and finding a place share one pass, so both reach the same row. An insert swaps the
 * texts along with the times, while the place is found on a copy of the times.
 */
#include "highscore/high_table.h"

#include "highscore/row_text.h"
#include "ui/exact_table.h"

#include <utility>

namespace highscore {
namespace {

constexpr auto BuiltInTimes =
    ui::exactTable<RowCount, std::int32_t>({5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600});
constexpr std::string_view BuiltInName = "Vintok";

HighTable builtInTable(std::string_view unit)
{
    HighTable table;
    table.times = BuiltInTimes;
    for (std::size_t row = 0; row < RowCount; ++row)
        table.texts[row] =
            std::to_string(BuiltInTimes[row]) + ' ' + std::string(unit) + "   " + std::string(BuiltInName);
    return table;
}

constexpr std::size_t LastRow = RowCount - 1;

// The one pass of an insert, which always runs to the top: rows that a file left out of order
// stay so. `swapped(upper)` hears of each exchange of row `upper` with the one below it.
template <class Swapped> void risePass(std::array<std::int32_t, RowCount>& times, Swapped&& swapped)
{
    // The test comes before the decrement, so the body sees 8 down to 0 and never a wrapped index.
    for (std::size_t upper = LastRow; upper-- > 0;) {
        if (times[upper + 1] < times[upper]) {
            std::swap(times[upper], times[upper + 1]);
            swapped(upper);
        }
    }
}

} // namespace

HighTable startupDefaults() { return builtInTable("h"); }

HighTable resetDefaults() { return builtInTable("ms"); }

bool beatsLastRow(const HighTable& table, double clockValue) { return clockValue < table.times.back(); }

void insert(HighTable& table, std::int32_t t, std::string_view name)
{
    // An equal time goes on and replaces the last row.
    if (t > table.times[LastRow])
        return;
    table.times[LastRow] = t;
    table.texts[LastRow] = rowText(t, name);
    risePass(table.times, [&table](std::size_t upper) { std::swap(table.texts[upper], table.texts[upper + 1]); });
}

std::size_t placeFor(const HighTable& table, std::int32_t t)
{
    if (t > table.times[LastRow])
        return 0;
    std::array<std::int32_t, RowCount> times = table.times;
    times[LastRow] = t;
    std::size_t row = LastRow;
    // With the built-in times, 6800 rises past 7800 and 6900, stops below the equal 6800 at index
    // 6, and gets place 8.
    risePass(times, [&row](std::size_t upper) {
        if (row == upper + 1)
            row = upper;
        else if (row == upper)
            row = upper + 1;
    });
    return row + 1;
}

} // namespace highscore

/*
 * Builds the default tables and enters new times, keeping each time and its text at the same
 * index. A finish is tested with beatsLastRow first; insert then overwrites the last row and lets
 * it climb by swaps of neighbours.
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

void swapRows(HighTable& table, std::size_t upper, std::size_t lower)
{
    std::swap(table.times[upper], table.times[lower]);
    std::swap(table.texts[upper], table.texts[lower]);
}

} // namespace

HighTable startupDefaults() { return builtInTable("h"); }

HighTable resetDefaults() { return builtInTable("ms"); }

bool beatsLastRow(const HighTable& table, double clockValue) { return clockValue < table.times.back(); }

void insert(HighTable& table, std::int32_t t, std::string_view name)
{
    constexpr std::size_t LastRow = RowCount - 1;
    // An equal time still gets in: a clock at 8599.6 beats 8600 but rounds to 8600 before it comes
    // here.
    if (t > table.times[LastRow])
        return;
    // In the built-in table 6800 replaces 8600, passes 7800 and 6900, and stops at index 7 below
    // the two equal times.
    table.times[LastRow] = t;
    table.texts[LastRow] = rowText(t, name);
    // One pass only, and it always runs to the top: rows that a file left out of order stay so.
    for (std::size_t upper = LastRow; upper-- > 0;)
        if (table.times[upper + 1] < table.times[upper])
            swapRows(table, upper, upper + 1);
}

} // namespace highscore

/*
 * Fills each row from n: the times count up from it, and n % 40 filler letters vary the length of
 * the texts.
 */
#include "numbered_table.h"

#include <string>

namespace highscore::testing {

HighTable numberedTable(std::int32_t n)
{
    HighTable table;
    for (std::size_t row = 0; row < RowCount; ++row) {
        table.times[row] = n + static_cast<std::int32_t>(row);
        const auto filler = static_cast<std::size_t>(n % 40);
        table.texts[row] = "Run " + std::to_string(n) + " " + std::string(filler, 'x');
    }
    return table;
}

} // namespace highscore::testing

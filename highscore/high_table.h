#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace highscore {

inline constexpr std::size_t RowCount = 10;

// The RowCount best times and the list line shown for each. A row's text is made once, when the row
// is made, and then moves with its time; it is never rebuilt from the time or parsed for it.
// Index 0 is row 1, the best time; texts are UTF-8, as the name box shows them.
struct HighTable {
    std::array<std::int32_t, RowCount> times{};
    std::array<std::string, RowCount> texts;

    bool operator==(const HighTable&) const = default;
};

// The table used when no file can be read at start-up: its rows carry the unit "h".
HighTable startupDefaults();
// The table that "Clear" puts in place: the same times with the unit "ms".
HighTable resetDefaults();

// A finish qualifies for an entry when its clock value is below the last row's time.
bool beatsLastRow(const HighTable& table, double clockValue);

// Puts time `t` with `name` into the last row and lets it rise past larger times in one upward
// pass. A time above the last row's changes nothing; an equal time stays below the rows that hold it.
void insert(HighTable& table, std::int32_t t, std::string_view name);
// The place, from 1, that `insert` would give time `t`; 0 where it would change nothing.
std::size_t placeFor(const HighTable& table, std::int32_t t);

} // namespace highscore

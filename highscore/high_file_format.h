#pragma once

#include "highscore/high_table.h"
#include "ui/failure.h"

#include <optional>
#include <span>
#include <string>

namespace highscore {

inline constexpr std::size_t FileLineCount = 2 * RowCount;
// Ctrl-Z: the reader takes it as the end of the file.
inline constexpr char EndOfText = 26;
// Longest line the file may hold, in bytes without its CR LF. A time needs a dozen and a row text
// made from an entry is kept within it, so only a damaged file comes near it; the limit keeps
// the load of such a file small.
inline constexpr std::size_t MaxLineLength = 1024;

// A load always yields a table, because start-up goes on whatever the file holds. After a
// failure the table is the start-up defaults, times and texts, so that no row pairs a time
// from the file with a text that never belonged to it; the error is for the caller to report.
struct LoadResult {
    HighTable table;
    std::optional<ui::Failure> error;
};

// The file's 2 * RowCount lines, each ended by CR LF: the RowCount times, then the RowCount
// texts in Windows-1252.
std::string format(const HighTable& table);

// Reads the file's bytes. A CR ends a line and an LF right after it is skipped; a Ctrl-Z ends
// the text like the end of the file; lines past the last text's are ignored and missing ones are
// empty. A time line must be, as a whole, decimal digits with an optional sign that fit in 32
// bits; anything else, blanks included, fails with "'<line>' is not a valid integer value".
// Lines are taken in order, and one of the twenty longer than MaxLineLength fails with
// "Line <n> of dunvik.qwe is longer than 1024 bytes".
LoadResult parse(std::span<const char> bytes);

} // namespace highscore

#pragma once

#include "highscore/high_file_format.h"
#include "highscore/high_table.h"

#include <filesystem>
#include <string_view>

namespace highscore {

inline constexpr std::string_view FileName = "dunvik.qwe";
inline constexpr std::string_view TempFileName = "dunvik.$$$";
inline constexpr std::string_view DamagedFileName = "dunvik.qwe.bad";

// Reads "dunvik.qwe" in `dir`. A file that cannot be opened, or that is no regular file, gives
// the start-up defaults with no error and creates nothing. Reading stops after the twentieth
// line, or in a line longer than MaxLineLength. Any failure in here, running out of memory
// included, comes back as the result's error.
LoadResult load(const std::filesystem::path& dir);

// Writes the table to "dunvik.$$$" in `dir` and renames it onto "dunvik.qwe" in one step, so
// that a crash at any moment leaves a complete old or new file. Throws ui::Failure with the
// error box's text; "dunvik.qwe" is then left as it was. The new file takes the old one's
// permissions. A "dunvik.qwe" that does not load is first kept as "dunvik.qwe.bad", replacing
// any older copy. Copies of the game saving in one directory take turns.
void save(const std::filesystem::path& dir, const HighTable& table);

// Deletes "dunvik.qwe" in `dir`; a file that is already gone, or cannot go, is no error.
void clear(const std::filesystem::path& dir);

} // namespace highscore

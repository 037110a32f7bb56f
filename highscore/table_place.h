#pragma once

#include <filesystem>

namespace highscore {

// Where a save puts the table: the file it replaces, the folder it locks and writes its
// temporary file in, and the name of the copy it keeps of a table that does not load.
struct TablePlace {
    std::filesystem::path dir;
    std::filesystem::path file;
    std::filesystem::path temp;
    std::filesystem::path keptCopy;
};

// A table that a save keeps goes under the first free of `keptCopy` (n = 0) and its numbered
// names, `keptCopy` with ".1" to ".99" added.
inline constexpr int NumberedCopies = 99;
std::filesystem::path keptCopyName(const TablePlace& place, int n);

// "dunvik.qwe" in `dir`, or, where that is the player's own symbolic link in a folder no one else
// can write to, the regular file it leads to, so the link stays and its target gets the table.
TablePlace tablePlace(const std::filesystem::path& dir);

} // namespace highscore

#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace highscore {

// A file that the table in a folder is kept in or passes through, and what it is to the player.
struct TableFileName {
    std::filesystem::path path;
    std::string_view role;
};

// Every file that the loads and saves of the table in `dir` read or write: "dunvik.qwe" (through
// its link, where it is one), the file a save replaces, the temporary file, every name a kept copy
// may take and the lock file. Nothing else may write to them without losing the player's scores.
std::vector<TableFileName> tableFileNames(const std::filesystem::path& dir);

} // namespace highscore

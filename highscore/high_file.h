#pragma once

#include "highscore/high_file_format.h"
#include "highscore/high_table.h"
#include "highscore/save_result.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace highscore {

inline constexpr std::string_view FileName = "dunvik.qwe";
inline constexpr std::string_view TempFileName = "dunvik.$$$";
inline constexpr std::string_view DamagedFileName = "dunvik.qwe.bad";
// Locked in place of the directory where the directory cannot be opened for its lock.
inline constexpr std::string_view LockFileName = "dunvik.lock";

// A load's table and error, and the bytes it read, for a later save to compare.
struct LoadedTable : LoadResult {
    SeenBytes seen;
};

// Reads "dunvik.qwe" in `dir`. A file that cannot be opened, or that is no regular file, gives
// the start-up defaults with no error and creates nothing. Reading stops after the twentieth
// line, or in a line longer than MaxLineLength. Any failure in here, running out of memory
// included, comes back as the result's error.
LoadedTable load(const std::filesystem::path& dir);

// Writes the table to "dunvik.$$$" in `dir` and renames it onto "dunvik.qwe" in one step, so
// that a crash at any moment leaves a complete old or new file. The new file takes the old one's
// permissions, with its owner's read bit. A "dunvik.qwe" that does not load, or that the player
// may not read, is first kept as "dunvik.qwe.bad", replacing any older copy, or under the first
// free "dunvik.qwe.bad.N" where something that cannot be replaced holds that name. Copies of the
// game saving in one directory take turns. The player's own link at the name, in a folder no one
// else writes to, has its target replaced instead, in the target's folder.
//
// Where the file holds a table other than the one `basis` last saw, another copy has saved since:
// the rows added since are inserted into that table, which is saved in place of `table`. Where
// the file `basis` saw is gone, it was cleared: the rows added since go into the reset defaults
// instead, and the rows read from it stay gone. A failure comes back with the error box's text;
// "dunvik.qwe" is then left as it was, and no temporary file is left behind unless the final
// rename failed.
SaveResult saveMerging(const std::filesystem::path& dir, const HighTable& table, const SaveBasis& basis,
                       const std::function<void()>& whileWaiting = {});

// Saves the table as it stands, with nothing to merge; throws ui::Failure with the error box's text.
void save(const std::filesystem::path& dir, const HighTable& table);

// Deletes "dunvik.qwe" in `dir`, under the save's lock, so that no other copy's save in progress
// puts the old table back; a file that is already gone, or cannot go, is no error. A lock that
// cannot be had leaves the delete unguarded rather than undone.
void clear(const std::filesystem::path& dir, const std::function<void()>& whileWaiting = {});

} // namespace highscore

#pragma once

#include "highscore/file_descriptor.h"

#include <filesystem>
#include <functional>

namespace highscore {

// Lets one save at a time run in a directory, among all copies of the game: without it a second
// copy could remove the first one's "dunvik.$$$" mid-write and have its own file, still empty,
// renamed onto the table. The lock sits on the directory itself, so nothing is added beside the
// table, and it goes with the descriptor, so a copy that dies mid-save frees it.
//
// A directory that may be written but not read cannot be opened for its lock. There the lock
// sits on "dunvik.lock" beside the table instead, made by the first save that needs it and never
// removed, since a copy waiting on a removed file would lock nothing. A copy that can open the
// directory takes that file's lock too where it exists, and makes it where someone who may write
// the directory cannot read it, so copies of players with different rights still take turns.
class SaveLock {
public:
    // Waits a few seconds at most for another copy's save; after that it throws ui::Failure with
    // "File access denied". Where neither the directory nor the lock file can be opened it throws
    // the failure of the lock file's open, which a save there would meet anyway. A file system
    // without locks is saved into unlocked. While it waits it calls `whileWaiting` now and then,
    // so a window can repaint what gets uncovered meanwhile.
    SaveLock(const std::filesystem::path& dir, const std::function<void()>& whileWaiting);

    // The locked directory, open for reading; not open where it could not be opened.
    const FileDescriptor& directory() const { return directory_; }

private:
    FileDescriptor directory_;
    FileDescriptor lockFile_;
};

} // namespace highscore

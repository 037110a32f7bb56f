#pragma once

#include "highscore/file_descriptor.h"

#include <filesystem>
#include <functional>

namespace highscore {

// Lets one save at a time run in a directory, among all copies of the game: without it a second
// copy could remove the first one's "dunvik.$$$" mid-write and have its own file, still empty,
// renamed onto the table. The lock sits on the directory itself, so nothing is added beside the
// table, and it goes with the descriptor, so a copy that dies mid-save frees it.
class SaveLock {
public:
    // Waits a few seconds at most for another copy's save; after that it throws ui::Failure with
    // "File access denied". A directory that cannot be opened or locked is saved into unlocked:
    // the save's own steps then report what is wrong with it. While it waits it calls
    // `whileWaiting` now and then, so a window can repaint what gets uncovered meanwhile.
    SaveLock(const std::filesystem::path& dir, const std::function<void()>& whileWaiting);

    // The locked directory, open for reading; not open where it could not be opened.
    const FileDescriptor& directory() const { return directory_; }

private:
    FileDescriptor directory_;
};

} // namespace highscore

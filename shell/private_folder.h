#pragma once

#include <filesystem>

namespace shell {

// A fresh folder of the user's alone in the temporary directory, removed with all it holds when
// this goes. A recorded session's high-score table is played back in one, so the player's own
// table is never touched. While this lives it holds a lock on the folder, which tells a copy
// that is running from one that was killed: making one first removes the folders that copies no
// longer running left behind.
class PrivateFolder {
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    void release();

    std::filesystem::path outer_; // the folder in the temporary directory, held by the lock
    std::filesystem::path path_;  // the folder inside it that this gives out
    int lock_ = -1;               // the outer folder, open and locked
};

// Removes the private folders in the temporary directory that no running copy holds.
void removeAbandonedPrivateFolders();

} // namespace shell

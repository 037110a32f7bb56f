#pragma once

#include <filesystem>

namespace shell {

// A fresh folder of the user's alone in the temporary directory, removed with all it holds when
// this goes. A recorded session's high-score table is played back in one, so the player's own
// table is never touched.
class PrivateFolder {
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace shell

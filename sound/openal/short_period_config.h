#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sound {

// The game's own OpenAL Soft setting for a short output buffer, in force while OpenAL Soft reads
// its configuration. It names only the period size and count and the mixer's priority, and it
// lies under every setting of the user's: OpenAL Soft reads its system file, then the XDG config dirs from the least
// important to the most, then ~/.alsoftrc, the XDG config home and last ALSOFT_CONF, each later
// value of an option replacing an earlier one. This one goes in as the least important XDG dir.
class ShortPeriodConfig {
public:
    // Without a temporary directory to write to, OpenAL Soft keeps its own defaults.
    ShortPeriodConfig();
    ~ShortPeriodConfig();
    ShortPeriodConfig(const ShortPeriodConfig&) = delete;
    ShortPeriodConfig& operator=(const ShortPeriodConfig&) = delete;

private:
    std::optional<std::filesystem::path> dir_;
    std::optional<std::string> previousDirs_;
};

} // namespace sound

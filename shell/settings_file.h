#pragma once

#include "shell/settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// $XDG_CONFIG_HOME/dunvik/dunvik.conf, or ~/.config/dunvik/dunvik.conf when XDG_CONFIG_HOME is
// unset, empty or relative. Nothing when neither names an absolute directory.
std::optional<std::filesystem::path> settingsPath(std::optional<std::string_view> xdgConfigHome,
                                                  std::optional<std::string_view> home);

// The same, for the process's environment.
std::optional<std::filesystem::path> settingsPath();

// The settings a file holds, and the one message for the player where the file could not be
// read in full; a missing file holds the defaults and needs no message.
struct ReadSettings {
    Settings settings;
    std::optional<std::string> message;
};

// The largest file read; a longer one is read up to there and said to be damaged.
inline constexpr std::size_t MaxSettingsBytes = 64 * 1024;

// Never blocks (a FIFO at the name is no file) and reads at most MaxSettingsBytes.
ReadSettings readSettings(const std::filesystem::path& path);

// Replaces the file with `settings` at once and durably, making its folder where it is missing.
// A file that does not read cleanly is kept beside as "dunvik.conf.bad" first, in place of any
// kept before. Gives the message for the player where the settings could not be saved; the old
// file then stands.
std::optional<std::string> writeSettings(const std::filesystem::path& path, const Settings& settings);

// The name a damaged file at `path` is kept under.
std::filesystem::path damagedCopyOf(const std::filesystem::path& path);

} // namespace shell

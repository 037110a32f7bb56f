#pragma once

#include "shell/command_line.h"
#include "ui/failure.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace shell {

// $XDG_DATA_HOME/dunvik, or ~/.local/share/dunvik when XDG_DATA_HOME is unset, empty or relative
// (relative values are to be ignored). Nothing when neither names an absolute directory.
std::optional<std::filesystem::path> userDataDirectory(std::optional<std::string_view> xdgDataHome,
                                                       std::optional<std::string_view> home);

// The directory the high-score file goes in, for this command line and the process's
// environment. Nothing when the user's data directory is asked for and cannot be found.
std::optional<std::filesystem::path> dataDirectory(const CommandLine& line);

// Creates the directory and any missing parents, private to the user as the XDG base directory
// rules ask. A failure gives the error box's text for it, naming the path at fault; the game goes
// on without the file.
std::optional<ui::Failure> createDataDirectory(const std::filesystem::path& dir);

// The error box's text where the user's data directory was asked for and there is none.
ui::Failure noUserDataDirectory();

} // namespace shell

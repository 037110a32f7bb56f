#pragma once

#include "shell/settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The settings as the text of the settings file says them, and what in it could not be read;
// each setting it does not name, or names with a value out of its range, keeps its default.
struct ParsedSettings {
    Settings settings;
    std::vector<std::string> problems; // at most MaxProblems, the last perhaps "N more"
};

inline constexpr std::size_t MaxProblems = 4;

// Reads a settings file's text: "[section]" lines, "key = value" lines and "#" comments.
ParsedSettings parseSettings(std::string_view text);

// The whole file for `settings`, each key with a comment on what it means and takes.
std::string formatSettings(const Settings& settings);

} // namespace shell

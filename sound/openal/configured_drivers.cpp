/*
 * Answers which drivers setting is in force by going through the places where it can be made. A
 * non-empty environment variable ends the search at once; otherwise the configuration files are
 * parsed in rising order of importance, and each one that names drivers replaces the answer of
 * those before it. Nothing is cached, so a call reads the environment and the files afresh. A file
 * that can't be opened yields no lines and counts as one that names nothing.
 */
#include "sound/openal/configured_drivers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace sound {

namespace {

std::string trimmed(const std::string& text)
{
    // The carriage return is in the set so that lines of a file with CRLF endings compare cleanly.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string lowerCase(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string unquoted(const std::string& value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The "drivers" value of the file's general section (keys before any section belong to it).
std::optional<std::string> driversIn(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::optional<std::string> drivers;
    bool general = true;
    for (std::string line; std::getline(in, line);) {
        // Everything from the first '#' on goes, even inside quotes; without one, find gives npos
        // and substr keeps the whole line.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.starts_with('[')) {
            general = lowerCase(line) == "[general]";
            continue;
        }
        const auto equals = line.find('=');
        // A later line replaces an earlier one, and an empty value still counts as named: `drivers
        // =` gives an empty string, not nothing.
        if (general && equals != std::string::npos && lowerCase(trimmed(line.substr(0, equals))) == "drivers")
            drivers = unquoted(trimmed(line.substr(equals + 1)));
    }
    return drivers;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> splitPaths(const std::string& paths)
{
    std::vector<std::string> parts;
    std::stringstream in(paths);
    for (std::string part; std::getline(in, part, ':');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// OpenAL Soft's configuration files, from the least important to the most.
std::vector<std::filesystem::path> configurationFiles()
{
    std::vector<std::filesystem::path> files{"/etc/openal/alsoft.conf"};
    const auto dirs = environment("XDG_CONFIG_DIRS");
    auto configDirs = splitPaths(dirs.empty() ? "/etc/xdg" : dirs);
    // XDG_CONFIG_DIRS lists the most important directory first: "/a:/b" is turned round to /b, /a,
    // so that /a comes later and wins.
    std::reverse(configDirs.begin(), configDirs.end());
    for (const auto& dir : configDirs)
        files.push_back(std::filesystem::path(dir) / "alsoft.conf");
    const auto home = environment("HOME");
    if (!home.empty())
        files.push_back(std::filesystem::path(home) / ".alsoftrc");
    const auto configHome = environment("XDG_CONFIG_HOME");
    if (!configHome.empty())
        files.push_back(std::filesystem::path(configHome) / "alsoft.conf");
    else if (!home.empty())
        files.push_back(std::filesystem::path(home) / ".config" / "alsoft.conf");
    const auto named = environment("ALSOFT_CONF");
    if (!named.empty())
        files.push_back(named);
    return files;
}

} // namespace

std::string configuredDrivers()
{
    if (const auto drivers = environment("ALSOFT_DRIVERS"); !drivers.empty())
        return drivers + ", from ALSOFT_DRIVERS";
    std::optional<std::string> found;
    for (const auto& file : configurationFiles())
        if (const auto drivers = driversIn(file))
            found = *drivers + ", from " + file.string();
    return found.value_or("its built-in list");
}

} // namespace sound

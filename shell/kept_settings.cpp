/*
 * Reads the settings at construction, before a listener can be set, so only later changes reach
 * changed_.
 */
#include "shell/kept_settings.h"

#include "shell/settings_file.h"

namespace shell {

KeptSettings::KeptSettings(std::optional<std::filesystem::path> path) : path_(std::move(path))
{
    if (!path_)
        return;
    auto read = readSettings(*path_);
    settings_ = read.settings;
    readMessage_ = std::move(read.message);
}

std::optional<std::string> KeptSettings::change(const std::function<void(Settings&)>& change)
{
    change(settings_);
    // The listener hears of the change before the save is tried, even when the write then fails.
    if (changed_)
        changed_(settings_);
    if (!path_)
        return "The settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a directory";
    return writeSettings(*path_, settings_);
}

} // namespace shell

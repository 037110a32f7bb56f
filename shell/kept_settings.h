#pragma once

#include "shell/settings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace shell {

// The settings of this run and the file they are kept in: read once at the start, written
// whenever the player changes one, and at no other time.
class KeptSettings {
public:
    // The file's settings, or the defaults where there is no file or no place for one.
    explicit KeptSettings(std::optional<std::filesystem::path> path);

    const Settings& settings() const { return settings_; }
    // The one message on what the file held that could not be read, if anything.
    const std::optional<std::string>& readMessage() const { return readMessage_; }

    // Changes the settings as `change` says and saves them; the message where the save failed.
    // The change holds for this run either way.
    std::optional<std::string> change(const std::function<void(Settings&)>& change);
    // Called with the settings after every change, wherever it came from.
    void onChange(std::function<void(const Settings&)> changed) { changed_ = std::move(changed); }

private:
    std::optional<std::filesystem::path> path_;
    Settings settings_;
    std::optional<std::string> readMessage_;
    std::function<void(const Settings&)> changed_;
};

} // namespace shell

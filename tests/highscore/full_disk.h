#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace highscore::testing {

// Runs `body` in a child process that sees a tiny tmpfs mounted over `dir`, filled up after
// `prepare` has run, so that the next write fails for real with ENOSPC. The mount lives in a
// private user and mount namespace and needs no privileges. Returns what `body` returned, or
// nullopt where the system allows no such namespace.
std::optional<std::string> runOnFullDisk(const std::filesystem::path& dir, const std::function<void()>& prepare,
                                         const std::function<std::string()>& body);

} // namespace highscore::testing

#pragma once

// The program entry's --play: a recording shown in the window at its own pace.

#include "shell/command_line.h"
#include "ui/replay_script.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {
class EndSignals;
} // namespace ui::qt

namespace shell {

// The recording that --play shows, read whole before any window exists. Gives the exit status
// when it cannot be played.
std::optional<int> readRecording(const std::filesystem::path& path, std::vector<ui::Command>& recording);

// The recording in the window, on a private copy of its table, silently; each trace line goes to
// `writeTrace`, and a signal that ends the program ends the playback. Gives the exit status.
int playRecording(const CommandLine& line, std::vector<ui::Command> recording,
                  std::function<void(const std::string&)> writeTrace, const ui::qt::EndSignals& ending);

} // namespace shell

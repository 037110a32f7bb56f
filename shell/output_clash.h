#pragma once

#include "shell/command_line.h"

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

// A file of --record or --trace is made afresh, so one that is the high-score table in `dataDir`,
// a file its saves use, the recording being played or the other output would be wiped before the
// game ever read it. Files are compared, not names: links and ".." lead to the same file. Only
// regular files and FIFOs count, so a device such as /dev/null may take both outputs. Gives the
// complaint, which names both files, or nothing where every output is a file of its own.
std::optional<std::string> clashingOutput(const CommandLine& line, const std::optional<std::filesystem::path>& dataDir);

} // namespace shell

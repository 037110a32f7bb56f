#pragma once

#include <filesystem>

namespace sound::testing {

// Points OpenAL Soft at its wave-file output (44100 Hz stereo) and gives the file every device of
// this process writes its mix to. OpenAL Soft reads its configuration once per process, at the
// first device, so this must run before any device is opened.
const std::filesystem::path& waveMixFile();

} // namespace sound::testing

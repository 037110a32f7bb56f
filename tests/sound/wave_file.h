#pragma once

#include <filesystem>
#include <vector>

namespace sound::testing {

// What OpenAL Soft's wave output wrote: the mix, folded to one channel.
struct Recording {
    int samplesPerSec = 0;
    std::vector<float> mono;
};

// Reads a RIFF wave file of 16-bit or float samples, plain or extensible. Throws
// std::runtime_error on anything else.
Recording readWaveFile(const std::filesystem::path& path);

} // namespace sound::testing

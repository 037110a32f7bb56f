#pragma once

#include <string>
#include <vector>

namespace shell {

// What the game asked of the sound bank, in the trace's words ("Play 0", "Replay 4",
// "SetFrequency 4 18000"), recovered from the calls that reached the recording output.
// The bank numbers its buffers like its sounds, so buffer #n is sound n.
std::vector<std::string> bankRequests(const std::vector<std::string>& outputCalls);

} // namespace shell

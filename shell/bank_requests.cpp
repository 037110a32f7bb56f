#include "shell/bank_requests.h"

#include <sstream>
#include <string_view>

namespace shell {

namespace {

// One recorded call: "SetFrequency #4 18000 -> failed" gives SetFrequency, 4, "18000".
struct OutputCall {
    std::string name;
    std::string sound;
    std::string value;
};

OutputCall parsed(const std::string& line)
{
    OutputCall call;
    std::istringstream words(line);
    std::string handle;
    words >> call.name >> handle >> call.value;
    if (call.value == "->") // an outcome, not a value
        call.value.clear();
    if (handle.starts_with('#'))
        call.sound = handle.substr(1);
    return call;
}

} // namespace

std::vector<std::string> bankRequests(const std::vector<std::string>& outputCalls)
{
    std::vector<OutputCall> calls;
    for (const std::string& line : outputCalls)
        calls.push_back(parsed(line));
    const auto nextIs = [&](std::size_t i, std::string_view name) {
        return i + 1 < calls.size() && calls[i + 1].name == name && calls[i + 1].sound == calls[i].sound;
    };

    std::vector<std::string> requests;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const OutputCall& call = calls[i];
        if (call.name == "Play") {
            requests.push_back("Play " + call.sound);
        } else if (call.name == "SetFrequency") {
            requests.push_back("SetFrequency " + call.sound + ' ' + call.value);
        } else if (call.name == "Stop" && !nextIs(i, "ReleaseBuffer")) {
            // Apart from freeing a buffer, the bank stops a sound only to replay it: Stop,
            // SetCurrentPosition 0, Play. A replay that failed half-way is still the one asked for.
            requests.push_back("Replay " + call.sound);
            for (const std::string_view step : {"SetCurrentPosition", "Play"})
                if (nextIs(i, step))
                    ++i;
        }
        // Everything else is the bank's own work: building, filling and releasing buffers.
    }
    return requests;
}

} // namespace shell

#include "tests/sound/pulse_server.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace sound::testing {

std::optional<std::string> serverToolOutput(const std::string& command)
{
    const auto close = [](std::FILE* pipe) { return pclose(pipe); };
    std::unique_ptr<std::FILE, decltype(close)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), close);
    if (!pipe)
        return std::nullopt;
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe.get()))
        output.append(chunk.data(), got);
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return output;
}

std::optional<std::string> lastServerLogLine(const std::string& prefix)
{
    const char* path = std::getenv("DUNVIK_PULSE_SERVER_LOG");
    if (!path)
        return std::nullopt;
    std::ifstream log(path);
    std::optional<std::string> last;
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(prefix);
        if (at != std::string::npos)
            last = line.substr(at + prefix.size());
    }
    return last;
}

} // namespace sound::testing

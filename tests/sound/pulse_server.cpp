/*
 * Runs command-line tools and reads a sound server's log for the tests. The log is opened afresh
 * and read from its start on each query, so an answer covers what has been written up to then.
 */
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
    // Ownership leaves the pointer first, so the pipe is not closed a second time; the explicit
    // close is needed for the exit status.
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return output;
}

namespace {

std::ifstream serverLog()
{
    // Without the variable the stream is not open, the reading loops end at once, and callers get
    // nothing or zero.
    const char* path = std::getenv("DUNVIK_PULSE_SERVER_LOG");
    return path ? std::ifstream(path) : std::ifstream();
}

} // namespace

std::optional<std::string> lastServerLogLine(const std::string& prefix)
{
    auto log = serverLog();
    std::optional<std::string> last;
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(prefix);
        if (at != std::string::npos)
            last = line.substr(at + prefix.size());
    }
    return last;
}

int underrunsLogged()
{
    auto log = serverLog();
    int underruns = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("underrun of '") != std::string::npos)
            ++underruns;
    return underruns;
}

} // namespace sound::testing

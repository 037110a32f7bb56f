// dunvik-replay SCRIPT: runs a replay script against the game, headless, and prints the trace,
// one JSON line per event. Exit status 2 for a script that cannot be run.

#include "tools/replay/replay.h"
#include "tools/replay/script.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

namespace {

constexpr int ScriptRefused = 2;

void writeLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int replayScript(const char* path)
{
    std::ifstream file(path);
    if (!file) {
        std::cerr << "dunvik-replay: cannot open the script " << path << '\n';
        return ScriptRefused;
    }
    try {
        const auto script = replay::parseScript(file);
        replay::Replay replay(".", writeLine);
        replay.check(script);
        replay.start();
        for (const replay::Command& command : script)
            if (!replay.run(command))
                break;
    } catch (const replay::ScriptError& error) {
        std::cerr << "dunvik-replay: " << path << ": " << error.what() << '\n';
        return ScriptRefused;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: dunvik-replay SCRIPT\n";
        return ScriptRefused;
    }
    try {
        return replayScript(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "dunvik-replay: " << failure.what() << '\n';
        return 1;
    }
}

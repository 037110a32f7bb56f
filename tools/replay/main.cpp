// dunvik-replay SCRIPT: runs a replay script against the game, headless, and prints the trace,
// one JSON line per event. A recording of the window plays back on a private copy of its
// high-score table; any other script uses the table in the working directory. Exit status 2 for
// a script that cannot be run.

#include "shell/checked_script.h"
#include "shell/private_folder.h"
#include "shell/replay.h"
#include "ui/replay_script.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

constexpr int ScriptRefused = 2;

void writeLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int replayScript(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "dunvik-replay: cannot open the script " << path << '\n';
        return ScriptRefused;
    }
    try {
        auto script = shell::readCheckedScript(file);
        std::unique_ptr<shell::PrivateFolder> folder;
        if (shell::isRecording(script))
            folder = std::make_unique<shell::PrivateFolder>();
        shell::Replay replay(folder ? folder->path() : ".", std::move(script), writeLine);
        replay.check();
        replay.start();
        replay.runAll();
    } catch (const ui::ScriptError& error) {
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

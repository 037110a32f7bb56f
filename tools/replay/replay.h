#pragma once

#include "shell/form1.h"
#include "sound/recording_output.h"
#include "tools/replay/script.h"
#include "tools/replay/trace.h"
#include "ui/clock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace replay {

// The game's own window and handlers, headless, on a virtual clock: the real sound bank over a
// silent output that records what it was asked, and the real high-score file in `highScoreDir`.
// Every dispatched event writes one trace line through `writeLine`.
class Replay {
public:
    Replay(std::filesystem::path highScoreDir, std::function<void(const std::string&)> writeLine);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Throws ScriptError for a command that names no control or menu item it can act on, so a
    // script is refused before it runs rather than half-way through.
    void check(const std::vector<Command>& script) const;

    // Creates and activates the window, then writes the "start" line at time 0.
    void start();
    // Runs one command; false once the program has ended (Quit).
    bool run(const Command& command);

private:
    void advanceTo(std::int64_t target);
    void click(const std::string& name);
    void trace(std::string event, TracedArg arg, const std::optional<std::string>& error);
    void traceDispatched(const ui::Event& event, const std::optional<std::string>& error);

    ui::VirtualClock clock_;
    sound::OutputRecorder recorder_;
    shell::TForm1 form_;
    std::function<void(const std::string&)> writeLine_;
};

} // namespace replay

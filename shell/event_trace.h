#pragma once

#include "shell/form1.h"
#include "shell/trace.h"
#include "sound/recording_output.h"

#include <functional>
#include <optional>
#include <string>

namespace shell {

// The trace of a session: one JSON line for each event the window dispatches, the start line
// for its creation, and none for the window's own activation and resizes, which change nothing
// the trace shows. The window and the headless replay write it alike.
class EventTrace {
public:
    // `sounds` logs what the game asked of its sound output.
    EventTrace(TForm1& form, sound::OutputRecorder& sounds, std::function<void(const std::string&)> writeLine);
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

private:
    void traceDispatched(const ui::Event& event, const std::optional<std::string>& error);
    void trace(std::string event, TracedArg arg, const std::optional<std::string>& error);

    TForm1& form_;
    sound::OutputRecorder& sounds_;
    std::function<void(const std::string&)> writeLine_;
};

} // namespace shell

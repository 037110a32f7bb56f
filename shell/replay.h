#pragma once

#include "shell/event_trace.h"
#include "shell/form1.h"
#include "sound/recording_output.h"
#include "ui/clock.h"
#include "ui/event_clock.h"
#include "ui/platform.h"
#include "ui/replay_script.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The game's own window and handlers, headless, on a virtual clock, driven by a script: the real
// sound bank over a silent output that records what it was asked, and the real high-score file
// in `highScoreDir`. Every dispatched event writes one trace line through `writeLine`.
//
// A recording of the window brings what the headless run cannot know: the window's own events,
// the wake-ups of its timers, the boxes and what ran under them, and the outcomes of the sound
// output and the high-score file, which the replay gives back as they were.
class Replay {
public:
    Replay(std::filesystem::path highScoreDir, std::vector<ui::Command> script,
           std::function<void(const std::string&)> writeLine);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Throws ScriptError for a command that names no control or menu item it can act on, so a
    // script is refused before it runs rather than half-way through.
    void check() const;

    // Creates the window and writes the "start" line at time 0; a script that is no recording
    // activates the window there too.
    void start();
    // The time the next command waits for, for a run at the recording's own pace.
    std::optional<std::int64_t> nextTime() const;
    // Runs the next command; false once the script or the program has ended (Quit).
    bool runNext();
    // Runs the whole script after the start.
    void runAll();

    TForm1& form() { return form_; }
    // The window that shows the session, if any: it is brought up to date after every event.
    void showOn(ui::Platform* screen)
    {
        screen_ = screen;
        form_.setPlatform(&boxes_);
    }

private:
    // Under a box the recording goes on with what ran under it, until the box was closed.
    class Boxes final : public ui::Platform {
    public:
        explicit Boxes(Replay& replay) : replay_(replay) {}
        void showError(const std::string&) override { replay_.runUnderBox(); }
        void showMessage(const std::string&) override { replay_.runUnderBox(); }
        void setWindowState(ui::WindowState state) override;
        void close() override;
        void refresh() override;
        void showPaused(bool paused) override;
        void announce(const std::string& text) override;

    private:
        Replay& replay_;
    };

    bool run(const ui::Command& command);
    void runUnderBox();
    void click(const std::string& name);

    std::vector<ui::Command> script_;
    std::size_t next_ = 0;
    bool ended_ = false;
    ui::VirtualClock clock_;
    ui::EventClock eventClock_{clock_};
    sound::OutputRecorder recorder_;
    TForm1 form_;
    Boxes boxes_{*this};
    ui::Platform* screen_ = nullptr;
    EventTrace trace_;
};

// Whether the script is a recording of the window.
bool isRecording(const std::vector<ui::Command>& script);

} // namespace shell

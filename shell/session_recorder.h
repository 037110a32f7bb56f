#pragma once

#include "shell/form1.h"
#include "shell/line_file.h"
#include "sound/recording_output.h"
#include "ui/platform.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace shell {

// Writes a session in the window as a recording, a replay script that dunvik-replay runs to the
// session's own trace. Besides the inputs it holds what a headless run cannot know: each wake-up
// of the timers at its time, the window's own events, the boxes and what ran under them, the
// high-score file as start-up found it and each save's outcome, and every call of the sound
// output that did not simply succeed.
class SessionRecorder {
public:
    // Throws std::runtime_error when the file cannot be made.
    explicit SessionRecorder(const std::filesystem::path& file);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Calls of the sound output count from its creation, so this may come before `attach`.
    void soundOutcome(std::uint64_t call, sound::CallOutcome outcome);
    // From now on the form's events, its boxes over `screen` and its high-score file.
    void attach(TForm1& form, ui::Platform& screen);

private:
    class Boxes final : public ui::Platform {
    public:
        Boxes(SessionRecorder& recorder, ui::Platform& screen) : recorder_(recorder), screen_(screen) {}
        void showError(const std::string& text) override;
        void showMessage(const std::string& text) override;
        void setWindowState(ui::WindowState state) override { screen_.setWindowState(state); }
        void close() override { screen_.close(); }
        void refresh() override { screen_.refresh(); }
        void showPaused(bool paused) override;
        void announce(const std::string& text) override { screen_.announce(text); }

    private:
        SessionRecorder& recorder_;
        ui::Platform& screen_;
    };

    void input(const ui::Event& event, std::int64_t time);
    void clockReads(std::int64_t time);

    LineFile file_;
    const TForm1* form_ = nullptr;
    std::optional<Boxes> boxes_;
    std::int64_t time_ = 0; // the time the recording's clock reads
};

} // namespace shell

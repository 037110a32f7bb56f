/*
 * Turns a running session into lines of one file. attach hooks the form's events and wake-ups,
 * wraps its high-score file and puts Boxes between the form and its screen; each of these then
 * writes its own lines. They share time_, the last time written, so that an "at" line appears only
 * when the clock has moved on.
 */
#include "shell/session_recorder.h"

#include "shell/recorded_table.h"
#include "ui/replay_script.h"

namespace shell {

SessionRecorder::SessionRecorder(const std::filesystem::path& file) : file_(file) { file_.write("recording"); }

void SessionRecorder::soundOutcome(std::uint64_t call, sound::CallOutcome outcome)
{
    file_.write("sound " + std::to_string(call) + (outcome == sound::CallOutcome::Lost ? " lost" : " failed"));
}

void SessionRecorder::attach(TForm1& form, ui::Platform& screen)
{
    form_ = &form;
    // These callbacks hold this, and the form is given a pointer into boxes_, so the recorder must
    // stay in place for as long as the form may use them.
    form.beforeEvent = [this, &form](const ui::Event& event) { input(event, form.scheduler().clock().now()); };
    form.beforeWakeUp = [this](std::int64_t time) {
        // A wake-up sets the time too: after "wake 500", a key at 500 is written with no "at"
        // line, while one at 540 gets "at 540" before it.
        time_ = time;
        file_.write("wake " + std::to_string(time));
    };
    // get_underlying reaches the owning pointer itself, so that the form's file can move into the
    // wrapper that takes its place.
    form.file = std::make_unique<RecordedTable>(std::move(std::experimental::get_underlying(form.file)),
                                                [this](const std::string& line) { file_.write(line); });
    boxes_.emplace(*this, screen);
    form.setPlatform(&*boxes_);
}

void SessionRecorder::clockReads(std::int64_t time)
{
    if (time == time_)
        return;
    time_ = time;
    file_.write("at " + std::to_string(time));
}

void SessionRecorder::input(const ui::Event& event, std::int64_t time)
{
    switch (event.kind) {
    case ui::EventKind::Create:
    case ui::EventKind::Timer:
        return; // the start of every replay, and a wake-up's work
    default:
        break;
    }
    clockReads(time);
    switch (event.kind) {
    case ui::EventKind::Key:
        file_.write("key " + std::to_string(event.key) + (event.shift ? " shift" : ""));
        break;
    case ui::EventKind::Click:
        file_.write("click " + event.arg);
        break;
    case ui::EventKind::Text:
        file_.write("typed " + event.control + ' ' + ui::escapedBytes(event.arg));
        break;
    case ui::EventKind::Focus:
        file_.write("focus " + event.arg);
        break;
    case ui::EventKind::Activate:
        file_.write("activate");
        break;
    case ui::EventKind::Resize:
        file_.write("resize " + std::to_string(event.width) + ' ' + std::to_string(event.height));
        break;
    case ui::EventKind::Create:
    case ui::EventKind::Timer:
        break;
    }
}

// A pause is no event of the window's, but the replay must hold its timers just as long.
void SessionRecorder::Boxes::showPaused(bool paused)
{
    recorder_.clockReads(recorder_.form_->scheduler().clock().now());
    recorder_.file_.write(paused ? "pause" : "resume");
    screen_.showPaused(paused);
}

void SessionRecorder::Boxes::showError(const std::string& text)
{
    // Written before the call and closed after it returns, so that lines recorded while the box is
    // up stand between the two.
    recorder_.file_.write("box");
    screen_.showError(text);
    recorder_.file_.write("closed");
}

void SessionRecorder::Boxes::showMessage(const std::string& text)
{
    recorder_.file_.write("box");
    screen_.showMessage(text);
    recorder_.file_.write("closed");
}

} // namespace shell

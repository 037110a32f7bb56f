/*
 * Plays a script of commands into the game's form on a virtual clock. check comes first, then
 * start, then runNext or runAll, which step through the script by the position next_. When a
 * command makes the form show a box, Boxes calls runUnderBox, which moves the same position on to
 * the box's closing from inside that command, so one call of runNext can use up several commands.
 */
#include "shell/replay.h"

#include "shell/checked_script.h"
#include "shell/replayed_table.h"

namespace shell {

namespace {

bool isOutcome(ui::CommandKind kind)
{
    using enum ui::CommandKind;
    return kind == Recording || kind == Table || kind == Save || kind == Sound;
}

bool endsTheProgram(const std::string& clicked) { return clicked == "Quit1" || clicked == "Button5"; }

// The sound output answers as the recording says it answered in the session.
void scriptOutcomes(sound::OutputRecorder& recorder, const std::vector<ui::Command>& script)
{
    for (const ui::Command& command : script)
        if (command.kind == ui::CommandKind::Sound)
            recorder.scriptOutcome(static_cast<std::uint64_t>(command.number),
                                   command.name == "lost" ? sound::CallOutcome::Lost : sound::CallOutcome::Failed);
}

sound::OutputRecorder& withOutcomes(sound::OutputRecorder& recorder, const std::vector<ui::Command>& script)
{
    scriptOutcomes(recorder, script);
    return recorder;
}

} // namespace

bool isRecording(const std::vector<ui::Command>& script)
{
    return !script.empty() && script.front().kind == ui::CommandKind::Recording;
}

// script_ and recorder_ must stay declared before form_, whose initialiser reads both.
// highScoreDir is moved from only in the body, once form_ has been given it.
Replay::Replay(std::filesystem::path highScoreDir, std::vector<ui::Command> script,
               std::function<void(const std::string&)> writeLine)
    : script_(std::move(script)),
      form_(eventClock_, sound::recordingOutput(withOutcomes(recorder_, script_)), highScoreDir),
      trace_(form_, recorder_, std::move(writeLine))
{
    form_.setEventClock(&eventClock_);
    form_.setPlatform(&boxes_);
    form_.file = std::make_unique<ReplayedTable>(std::move(highScoreDir), script_);
}

void Replay::check() const
{
    for (const ui::Command& command : script_)
        checkControlNames(form_, command);
}

void Replay::start()
{
    form_.created();
    // In a recording the window's own activation comes when it came.
    if (!isRecording(script_))
        form_.activate();
}

std::optional<std::int64_t> Replay::nextTime() const
{
    if (ended_ || next_ >= script_.size())
        return std::nullopt;
    const ui::Command& command = script_[next_];
    if (command.kind == ui::CommandKind::At || command.kind == ui::CommandKind::WakeUp)
        return command.number;
    // A wait is relative: with the clock at 500 and a wait of 200 this gives 700, whereas At and
    // WakeUp carry the time itself.
    if (command.kind == ui::CommandKind::Wait)
        return clock_.now() + command.number;
    return clock_.now();
}

bool Replay::runNext()
{
    if (ended_ || next_ >= script_.size())
        return false;
    // next_ moves on before the command runs, because a box shown by the command reads on from
    // there.
    ended_ = !run(script_[next_++]);
    return !ended_ && next_ < script_.size();
}

void Replay::runAll()
{
    while (runNext()) {
    }
}

// Take Click, Save, Box, Key, Closed, Wait: the click shows a box, Save and Box are stepped over,
// Key runs, Closed is passed, and runNext later goes on with Wait. A box shown by Key would first
// use up a Box and Closed of its own.
void Replay::runUnderBox()
{
    while (next_ < script_.size() && isOutcome(script_[next_].kind))
        ++next_; // read before the start
    if (ended_ || next_ >= script_.size() || script_[next_].kind != ui::CommandKind::Box)
        return; // no box in the session here: nothing ran under it
    ++next_;
    while (!ended_ && next_ < script_.size() && script_[next_].kind != ui::CommandKind::Closed)
        ended_ = !run(script_[next_++]);
    if (next_ < script_.size())
        ++next_; // the box's closing
}

bool Replay::run(const ui::Command& command)
{
    switch (command.kind) {
    case ui::CommandKind::Wait:
        ui::advanceVirtualClock(form_.scheduler(), clock_, clock_.now() + command.number,
                                [this](ui::Timer& timer) { form_.fireTimer(timer); });
        break;
    case ui::CommandKind::Key:
        form_.keyDown(static_cast<int>(command.number), command.shift);
        break;
    case ui::CommandKind::Click:
        click(command.name);
        // These clicks end the replay whether or not the form reports itself closed.
        return !endsTheProgram(command.name);
    case ui::CommandKind::Text:
        form_.typeText(form_.get<ui::Edit>(command.name), command.text);
        break;
    case ui::CommandKind::Focus:
        form_.moveFocus(*form_.find(command.name));
        break;
    // Only the clock is set here: a recording has its timers' wake-ups as commands of their own.
    case ui::CommandKind::At:
        clock_.set(command.number);
        break;
    case ui::CommandKind::WakeUp:
        // The time is set first, so that what the wake-up runs sees the recorded moment.
        clock_.set(command.number);
        form_.wakeUp(command.number);
        break;
    case ui::CommandKind::Activate:
        form_.activate();
        break;
    case ui::CommandKind::Pause:
        form_.pause();
        break;
    case ui::CommandKind::Resume:
        form_.resume();
        break;
    case ui::CommandKind::Resize:
        form_.resize(static_cast<int>(command.number), static_cast<int>(command.height));
        break;
    case ui::CommandKind::Recording:
    case ui::CommandKind::Box:
    case ui::CommandKind::Closed:
    case ui::CommandKind::Table:
    case ui::CommandKind::Save:
    case ui::CommandKind::Sound:
        break; // read before the start, or met where the session showed no box
    }
    return !form_.closed();
}

void Replay::click(const std::string& name)
{
    // A name that gives no button is looked up as a menu item; check must have passed before, as
    // the item is dereferenced directly.
    if (auto* button = dynamic_cast<ui::Button*>(form_.find(name)))
        form_.click(*button);
    else
        form_.choose(*form_.findMenuItem(name));
}

// Without a screen the request is dropped.
void Replay::Boxes::setWindowState(ui::WindowState state)
{
    if (replay_.screen_)
        replay_.screen_->setWindowState(state);
}

// Closes only the window that shows the session; the replay's own end comes from the result of
// run.
void Replay::Boxes::close()
{
    if (replay_.screen_)
        replay_.screen_->close();
}

void Replay::Boxes::showPaused(bool paused)
{
    if (replay_.screen_)
        replay_.screen_->showPaused(paused);
}

void Replay::Boxes::refresh()
{
    if (replay_.screen_)
        replay_.screen_->refresh();
}

void Replay::Boxes::announce(const std::string& text)
{
    if (replay_.screen_)
        replay_.screen_->announce(text);
}

} // namespace shell

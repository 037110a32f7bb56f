/*
 * Drives the game's form from parsed script commands and turns the events it dispatches into trace
 * lines. A caller checks the whole script, starts the form, then runs commands in order until one
 * reports the end. Commands write nothing themselves: the form calls its afterEvent hook, which
 * leads to traceDispatched and from there to trace. The virtual clock supplies the time of each
 * line, and the recorder collects the sound calls made since the line before.
 */
#include "tools/replay/replay.h"

#include "tools/replay/bank_requests.h"

namespace replay {

namespace {

// Both names end the replay, but the click is still dispatched first, so run reports the end only
// after the form has handled it.
bool endsTheProgram(const std::string& clicked) { return clicked == "Quit1" || clicked == "Button5"; }

} // namespace

// The form is built on the clock and the recorder, so both must stay declared before it in the
// class: they are then constructed earlier and destroyed later.
Replay::Replay(std::filesystem::path highScoreDir, std::function<void(const std::string&)> writeLine)
    : form_(clock_, sound::recordingOutput(recorder_), std::move(highScoreDir)),
      writeLine_(std::move(writeLine))
{
}

void Replay::check(const std::vector<Command>& script) const
{
    for (const Command& command : script) {
        // Wait and key commands ignore this lookup. For the others a null result is fine, since
        // dynamic_cast of null is null and an unknown name is refused just like a control of the
        // wrong type.
        const ui::Control* control = form_.find(command.name);
        switch (command.kind) {
        case CommandKind::Wait:
        case CommandKind::Key:
            break;
        case CommandKind::Click:
            if (!dynamic_cast<const ui::Button*>(control) && !form_.findMenuItem(command.name))
                throw ScriptError(command.line, "no button or menu item is called '" + command.name + "'");
            break;
        case CommandKind::Text:
            if (!dynamic_cast<const ui::Edit*>(control))
                throw ScriptError(command.line, "no edit box is called '" + command.name + "'");
            break;
        case CommandKind::Focus:
            if (!control)
                throw ScriptError(command.line, "no control is called '" + command.name + "'");
            break;
        }
    }
}

void Replay::start()
{
    // Start-up is not traced event by event: its sounds and its error box go on the start line.
    std::optional<std::string> startupError;
    // Keeps only the first error of start-up. The hook refers to a local variable, so it must be
    // replaced before this function returns.
    form_.afterEvent = [&](const ui::Event&, const std::optional<std::string>& error) {
        if (!startupError)
            startupError = error;
    };
    recorder_.clearCalls(); // building the bank is not something the game asked for
    form_.created();
    form_.activate();
    trace("start", {}, startupError);
    form_.afterEvent = [this](const ui::Event& event, const std::optional<std::string>& error) {
        traceDispatched(event, error);
    };
}

// Expects a command that check has accepted: the names are looked up again here and the results
// used without a test for null.
bool Replay::run(const Command& command)
{
    switch (command.kind) {
    case CommandKind::Wait:
        // Waits are relative to the current virtual time: at 250 ms, a wait of 100 runs to 350.
        advanceTo(clock_.now() + command.number);
        break;
    case CommandKind::Key:
        form_.keyDown(static_cast<int>(command.number));
        break;
    case CommandKind::Click:
        click(command.name);
        return !endsTheProgram(command.name);
    case CommandKind::Text:
        form_.typeText(form_.get<ui::Edit>(command.name), command.text);
        break;
    case CommandKind::Focus:
        form_.moveFocus(*form_.find(command.name));
        break;
    }
    return true;
}

void Replay::advanceTo(std::int64_t target)
{
    // Timers are fired through the form rather than directly, so that their events reach the trace
    // hook as well.
    ui::advanceVirtualClock(form_.scheduler(), clock_, target, [this](ui::Timer& timer) { form_.fireTimer(timer); });
}

void Replay::click(const std::string& name)
{
    // A button wins over a menu item of the same name, in the same order as check looks them up.
    if (auto* button = dynamic_cast<ui::Button*>(form_.find(name)))
        form_.click(*button);
    else
        form_.choose(*form_.findMenuItem(name));
}

void Replay::traceDispatched(const ui::Event& event, const std::optional<std::string>& error)
{
    switch (event.kind) {
    case ui::EventKind::Timer:
        // A timer event is traced under the timer's own name and without an argument, unlike the
        // kinds below.
        trace(event.arg, {}, error);
        break;
    case ui::EventKind::Key:
        trace("key", event.key, error);
        break;
    case ui::EventKind::Click:
        trace("click", event.arg, error);
        break;
    case ui::EventKind::Text:
        trace("text", event.arg, error);
        break;
    case ui::EventKind::Focus:
        trace("focus", event.arg, error);
        break;
    case ui::EventKind::Create:
    case ui::EventKind::Activate:
    case ui::EventKind::Resize:
        break; // only the window itself sends these, and it sends none after start-up
    }
}

void Replay::trace(std::string event, TracedArg arg, const std::optional<std::string>& error)
{
    // The recorded calls must be read before they are cleared. Clearing after each line means a
    // sound request appears only on the line of the event that caused it.
    TracedEvent traced{.t = clock_.now(),
                       .event = std::move(event),
                       .arg = std::move(arg),
                       .sounds = bankRequests(recorder_.calls()),
                       .error = error};
    recorder_.clearCalls();
    writeLine_(traceLine(form_, traced));
}

} // namespace replay

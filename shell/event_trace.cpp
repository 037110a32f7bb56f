/*
 * Hooks into a form's afterEvent callback and turns each event reported there into a line of text
 * for the writer it was given. A line also carries the sound requests recovered from the
 * recorder's calls, and the log is emptied after each one, so a request appears only in the line
 * of the event that follows it.
 */
#include "shell/event_trace.h"

#include "shell/bank_requests.h"
#include "shell/trace.h"

namespace shell {

EventTrace::EventTrace(TForm1& form, sound::OutputRecorder& sounds, std::function<void(const std::string&)> writeLine)
    : form_(form),
      sounds_(sounds),
      writeLine_(std::move(writeLine))
{
    sounds_.clearCalls(); // building the bank is not something the game asked for
    // The callback holds this object's address, so the object must stay in place and outlive the
    // form's last event.
    form_.afterEvent = [this](const ui::Event& event, const std::optional<std::string>& error) {
        traceDispatched(event, error);
    };
}

void EventTrace::traceDispatched(const ui::Event& event, const std::optional<std::string>& error)
{
    switch (event.kind) {
    case ui::EventKind::Create:
        trace("start", {}, error);
        break;
    case ui::EventKind::Timer:
        trace(event.arg, {}, error);
        break;
    case ui::EventKind::Key:
        trace(event.shift ? "shift+key" : "key", event.key, error);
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
    // No line is written and the log is not emptied, so calls recorded by now go into the next
    // line.
    case ui::EventKind::Activate:
    case ui::EventKind::Resize:
        break;
    }
}

void EventTrace::trace(std::string event, TracedArg arg, const std::optional<std::string>& error)
{
    TracedEvent traced{.t = form_.scheduler().clock().now(),
                       .event = std::move(event),
                       .arg = std::move(arg),
                       .sounds = bankRequests(sounds_.calls()),
                       .error = error};
    sounds_.clearCalls();
    writeLine_(traceLine(form_, traced));
}

} // namespace shell

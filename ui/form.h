#pragma once

#include "ui/control.h"
#include "ui/deep_const.h"
#include "ui/event_clock.h"
#include "ui/font.h"
#include "ui/menu_item.h"
#include "ui/platform.h"
#include "ui/scheduler.h"
#include "ui/virtual_keys.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class Button;
class Edit;

enum class EventKind { Create, Timer, Key, Click, Text, Focus, Activate, Resize };

// One input from the outside world, as it reaches the window.
struct Event {
    EventKind kind;
    std::string arg;          // timer, control or menu item name; the text for Text
    int key = 0;              // virtual-key code for Key
    bool shift = false;       // Shift held with the key, for Key
    std::string control = {}; // the edit box for Text
    int width = 0;            // the new size for Resize
    int height = 0;
};

// P and Pause, which pause the game where it may pause.
inline bool isPauseKey(int key) { return key == VK_P || key == VK_PAUSE; }

// The main window without any windowing system: its controls, menu and timers, the keyboard
// focus and the routing of keys, clicks and timer ticks to the handlers. Every input goes through
// `dispatch`, which shows a failure in the error box and lets the program go on.
class Form {
public:
    Form(std::string name, const Clock& clock);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string Name;
    std::string Caption;
    int Width = 0; // borderless: the window's size is its client size
    int Height = 0;
    ui::Color Color = ui::Color::ButtonFace;
    ui::Font Font;
    bool KeyPreview = false;
    std::function<void(int key)> OnKeyDown;
    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void()> OnResize;

    // --- building, for the layout
    template <class T> T& create(std::string name, Control* parent);
    MenuItem& createMenuItem(std::string name, std::string caption, MenuItem* parent);
    Timer& createTimer(std::string name, int interval) { return scheduler_.add(std::move(name), interval); }

    // A read-only window hands out read-only controls.
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    template <class T> T& get(std::string_view name);
    template <class T> const T& get(std::string_view name) const;
    MenuItem* findMenuItem(std::string_view name);
    const MenuItem* findMenuItem(std::string_view name) const;
    // In creation order. A read-only form hands out read-only controls.
    std::span<DeepConst<Control*>> topLevel() { return topLevel_; }
    const std::vector<DeepConst<Control*>>& topLevel() const { return topLevel_; }
    std::span<DeepConst<std::unique_ptr<Control>>> controls() { return controls_; }
    const std::vector<DeepConst<std::unique_ptr<Control>>>& controls() const { return controls_; }
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }

    // --- what handlers call
    // The control that holds the keyboard focus, or null when the window itself has it.
    Control* focused() const { return active_; }
    // Gives `target` the focus; the control that loses it runs its leave-focus handler.
    void SetFocus(Control& target);
    WindowState windowState() const { return windowState_; }
    void SetWindowState(WindowState state);
    void ShowMessage(const std::string& text);
    // A moment a screen reader speaks once, as it happens; nothing on the screen changes.
    void Announce(const std::string& text);
    void Close();
    bool closed() const { return closed_; }

    // --- inputs from the windowing system or a replay; each is one dispatched event
    // The window has been built: runs the create handler.
    void created();
    void fireTimer(Timer& timer);
    // `shift` says Shift is held; only Tab reads it, and moves the focus back.
    void keyDown(int key, bool shift = false);
    void click(Button& button);
    void choose(MenuItem& item);
    void typeText(Edit& edit, std::string text);
    void moveFocus(Control& target);
    void activate();
    void resize(int width, int height);
    // A wake-up of the timers at `time`: dispatches every timer due by then, each at that time.
    void wakeUp(std::int64_t time);

    // --- the player's pause, which no handler sees: while it lasts no timer falls due and no
    // key reaches the window but the pause keys (P and Pause), which end it, and Esc, which ends
    // it and goes on to the window; a click ends it first too. The timers go on afterwards as if
    // the pause had not been. The pause keys pause only where `mayPause` says so; elsewhere they
    // are keys like any other.
    std::function<bool()> mayPause;
    // After the pause began or ended, beside the platform's showPaused.
    std::function<void(bool paused)> pauseChanged;
    bool paused() const { return scheduler_.held(); }
    // Whether a pause key pauses or resumes now, rather than going to the window.
    bool pauseKeysAct() const { return paused() || (mayPause && mayPause()); }
    void pause();
    void resume();

    // While set, the clock stands still through each event's dispatch (see EventClock); the
    // form's timers must run on it.
    void setEventClock(EventClock* clock) { eventClock_ = clock; }
    EventClock* eventClock() const { return eventClock_; }

    // Runs one event's handler, then brings the screen up to date; a failure of either goes to
    // the error box. `beforeEvent` sees every event before its handler runs, `beforeWakeUp` every
    // wake-up that fires a timer. `afterEvent` sees every dispatched event with the error text it
    // shows, if any, before the box opens: what runs under the box comes after the event.
    template <class Handler> void dispatch(const Event& event, Handler&& handler);
    std::function<void(const Event&)> beforeEvent;
    std::function<void(std::int64_t time)> beforeWakeUp;
    std::function<void(const Event&, const std::optional<std::string>& error)> afterEvent;
    void setPlatform(Platform* platform) { platform_ = platform; }
    // For a handler that waits: the window goes on repainting, and no other handler runs.
    void repaintWhileWaiting()
    {
        if (platform_)
            platform_->repaintWhileWaiting();
    }
    // A control was just hidden, shown, disabled or enabled.
    void controlStateChanged();
    // Something `control`'s look reads may have changed since the last take.
    void controlLookChanged(Control& control) { changedLooks_.push_back(&control); }
    // The controls whose look may have changed since the last call, each once, in creation
    // order; the list starts afresh.
    std::vector<const Control*> takeLookChanges();

protected:
    // Whether Tab, while no control has the focus, gives it to the first control of the focus
    // order that can take it (Shift+Tab: the last), as the platform's form does. A window whose
    // keys are all its own at times says no then.
    virtual bool tabEntersControls() const { return true; }

private:
    void changePause(bool paused);
    void routeKey(int key, bool shift);
    void moveFocusByTab(bool back);
    std::vector<Control*> tabOrder();
    static void runExit(Control& leaving);
    template <class Step> static std::exception_ptr failureOf(Step&& step);
    static std::string textOf(std::exception_ptr failure);
    void showError(const std::string& text);

    Scheduler scheduler_;
    std::vector<DeepConst<std::unique_ptr<Control>>> controls_;
    std::vector<DeepConst<Control*>> topLevel_;
    std::vector<Control*> changedLooks_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<std::unique_ptr<MenuItem>> menu_;
    Control* active_ = nullptr;
    WindowState windowState_ = WindowState::Normal;
    Platform* platform_ = nullptr;
    EventClock* eventClock_ = nullptr;
    bool errorBoxOpen_ = false;
    bool closed_ = false;
};

template <class T> T& Form::create(std::string name, Control* parent)
{
    auto control = std::make_unique<T>(std::move(name));
    T& created = *control;
    created.join(*this, parent, static_cast<int>(controls_.size()));
    if (!parent)
        topLevel_.push_back(&created);
    byName_.emplace(created.Name, &created);
    controls_.push_back(std::move(control));
    return created;
}

template <class T> const T& Form::get(std::string_view name) const
{
    const auto* control = dynamic_cast<const T*>(find(name));
    if (!control)
        throw std::logic_error("The window has no control " + std::string(name) + " of that kind");
    return *control;
}

template <class T> T& Form::get(std::string_view name) { return const_cast<T&>(std::as_const(*this).get<T>(name)); }

template <class Step> std::exception_ptr Form::failureOf(Step&& step)
{
    try {
        step();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

template <class Handler> void Form::dispatch(const Event& event, Handler&& handler)
{
    const ClockHold hold(eventClock_);
    if (beforeEvent)
        beforeEvent(event);
    std::exception_ptr failure = failureOf(handler);
    // The screen shows what a failed handler left too. One event shows one box: a failure of the
    // refresh is reported only when the handler did not fail first.
    const std::exception_ptr refreshFailure = failureOf([this] {
        if (platform_)
            platform_->refresh();
    });
    if (!failure)
        failure = refreshFailure;
    std::optional<std::string> error;
    if (failure)
        error = textOf(failure);
    if (afterEvent)
        afterEvent(event, error);
    if (error)
        showError(*error);
}

} // namespace ui

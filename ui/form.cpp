#include "ui/form.h"

#include "ui/control_visit.h"
#include "ui/failure.h"
#include "ui/virtual_keys.h"

#include <algorithm>
#include <utility>

namespace ui {

Form::Form(std::string name, const Clock& clock) : Name(std::move(name)), scheduler_(clock) {}

MenuItem& Form::createMenuItem(std::string name, std::string caption, MenuItem* parent)
{
    menu_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), parent));
    return *menu_.back();
}

Control* Form::find(std::string_view name)
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const Control* Form::find(std::string_view name) const { return const_cast<Form&>(*this).find(name); }

const MenuItem* Form::findMenuItem(std::string_view name) const { return const_cast<Form&>(*this).findMenuItem(name); }

MenuItem* Form::findMenuItem(std::string_view name)
{
    const auto it = std::ranges::find(menu_, name, [](const auto& item) { return std::string_view(item->Name); });
    return it == menu_.end() ? nullptr : it->get();
}

void Form::SetFocus(Control& target)
{
    if (!target.focusable())
        throw Failure("Cannot focus a disabled or invisible window");
    Control* const leaving = active_;
    if (leaving == &target)
        return;
    // The new control holds the focus before the old one's leave-focus handler runs, so that
    // handler may pass the focus on again.
    active_ = &target;
    visit(target, Overloaded{
                      [](Edit& edit) { edit.SelectAllPending = true; },
                      [](const OneOf<Panel, Image, Label, Gauge, Button, ListBox> auto&) {},
                  });
    if (leaving)
        runExit(*leaving);
}

void Form::controlStateChanged()
{
    // As on the platform: the moment the focused control, or a panel around it, is hidden or
    // disabled, the window itself takes the focus, and showing the control again does not give it
    // back. Losing the focus this way is leaving it, so the leave-focus handler runs: a name entry
    // is confirmed whatever takes the focus from its box.
    if (!active_ || active_->focusable())
        return;
    runExit(*std::exchange(active_, nullptr));
}

std::vector<const Control*> Form::takeLookChanges()
{
    std::vector<const Control*> taken;
    taken.reserve(changedLooks_.size());
    for (Control* control : changedLooks_) {
        control->lookTaken();
        taken.push_back(control);
    }
    changedLooks_.clear();
    std::sort(taken.begin(), taken.end(),
              [](const Control* a, const Control* b) { return a->creationOrder() < b->creationOrder(); });
    return taken;
}

void Form::runExit(Control& leaving)
{
    visit(leaving, Overloaded{
                       [](Edit& edit) {
                           if (edit.OnExit)
                               edit.OnExit();
                       },
                       [](const OneOf<Panel, Image, Label, Gauge, Button, ListBox> auto&) {},
                   });
}

void Form::SetWindowState(WindowState state)
{
    windowState_ = state;
    if (platform_)
        platform_->setWindowState(state);
}

void Form::ShowMessage(const std::string& text)
{
    if (platform_)
        platform_->showMessage(text);
}

void Form::Announce(const std::string& text)
{
    if (platform_)
        platform_->announce(text);
}

void Form::Close()
{
    closed_ = true;
    if (platform_)
        platform_->close();
}

void Form::created()
{
    dispatch({EventKind::Create, {}}, [&] {
        if (OnCreate)
            OnCreate();
    });
}

void Form::fireTimer(Timer& timer)
{
    dispatch({EventKind::Timer, timer.Name}, [&] {
        if (timer.OnTimer)
            timer.OnTimer();
    });
}

void Form::keyDown(int key, bool shift)
{
    if (isPauseKey(key) && pauseKeysAct())
        return paused() ? resume() : pause();
    if (paused()) {
        if (key != VK_ESCAPE)
            return;
        resume();
    }
    dispatch({.kind = EventKind::Key, .arg = {}, .key = key, .shift = shift}, [&] { routeKey(key, shift); });
}

void Form::routeKey(int key, bool shift)
{
    // With key preview on, the window's key handler sees every key before the focused control.
    Control* target = focused();
    if ((KeyPreview || !target) && OnKeyDown)
        OnKeyDown(key);
    target = focused();
    if (!target) {
        if (key == VK_TAB && tabEntersControls())
            moveFocusByTab(shift);
        return;
    }
    if (key == VK_TAB) {
        moveFocusByTab(shift);
        return;
    }
    visit(*target, Overloaded{
                       [key](Edit& edit) {
                           if (edit.OnKeyDown)
                               edit.OnKeyDown(key);
                       },
                       [key](Button& button) {
                           if ((key == VK_RETURN || key == VK_SPACE) && button.OnClick)
                               button.OnClick();
                       },
                       [](const OneOf<Panel, Image, Label, Gauge, ListBox> auto&) {},
                   });
}

std::vector<Control*> Form::tabOrder()
{
    std::vector<Control*> order;
    const auto visit = [&order](const auto& self, std::span<DeepConst<Control*>> siblings) -> void {
        std::vector<Control*> sorted(siblings.begin(), siblings.end());
        std::ranges::stable_sort(sorted, {},
                                 [](const Control* c) { return c->TabOrder >= 0 ? c->TabOrder : c->creationOrder(); });
        for (Control* c : sorted) {
            if (c->focusable())
                order.push_back(c);
            self(self, c->children());
        }
    };
    visit(visit, topLevel());
    return order;
}

void Form::moveFocusByTab(bool back)
{
    // Backwards is forwards through the reversed order; from no focus both start at the front.
    auto order = tabOrder();
    if (back)
        std::ranges::reverse(order);
    if (order.empty())
        return;
    auto next = std::ranges::find(order, focused());
    next = (next == order.end() || next + 1 == order.end()) ? order.begin() : next + 1;
    SetFocus(**next);
}

void Form::click(Button& button)
{
    resume();
    dispatch({EventKind::Click, button.Name}, [&] {
        // A press takes the focus first, which may run the leave-focus handler of an edit box;
        // the click itself comes with the release, if the button is still there to take it.
        if (!button.focusable())
            return;
        SetFocus(button);
        if (button.focusable() && button.OnClick)
            button.OnClick();
    });
}

void Form::choose(MenuItem& item)
{
    resume();
    dispatch({EventKind::Click, item.Name}, [&] {
        if (item.choosable() && item.OnClick)
            item.OnClick();
    });
}

void Form::typeText(Edit& edit, std::string text)
{
    // Only a box that could take the focus can be typed into.
    Event typed{EventKind::Text, text};
    typed.control = edit.Name;
    dispatch(typed, [&] {
        if (edit.focusable())
            edit.Text = std::move(text);
    });
}

void Form::moveFocus(Control& target)
{
    dispatch({EventKind::Focus, target.Name}, [&] { SetFocus(target); });
}

void Form::activate()
{
    dispatch({EventKind::Activate, {}}, [&] {
        if (OnActivate)
            OnActivate();
    });
}

void Form::resize(int width, int height)
{
    Event resized{EventKind::Resize, {}};
    resized.width = width;
    resized.height = height;
    dispatch(resized, [&] {
        Width = width;
        Height = height;
        if (OnResize)
            OnResize();
    });
}

void Form::wakeUp(std::int64_t time)
{
    // A closed form's program is ending: a timer the window's loop still meets runs no more, as
    // none runs in a replay after the program's end.
    const auto due = scheduler_.nextDue();
    if (closed_ || !due || *due > time)
        return;
    const ClockHold hold(eventClock_, time);
    if (beforeWakeUp)
        beforeWakeUp(time);
    scheduler_.runDue(time, [this](Timer& timer) { fireTimer(timer); });
}

void Form::pause()
{
    if (!paused() && !closed_)
        changePause(true);
}

void Form::resume()
{
    if (paused())
        changePause(false);
}

// The pause is no event of the window's, but its time is read as an event's is, once.
void Form::changePause(bool paused)
{
    const ClockHold hold(eventClock_);
    const std::int64_t now = scheduler_.clock().now();
    if (paused)
        scheduler_.hold(now);
    else
        scheduler_.release(now);
    if (platform_)
        platform_->showPaused(paused);
    if (pauseChanged)
        pauseChanged(paused);
}

std::string Form::textOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return errorText(e);
    } catch (...) {
        return "Unknown error.";
    }
}

void Form::showError(const std::string& text)
{
    // Timers keep running under a modal box; their failures are not stacked into more boxes.
    if (!errorBoxOpen_ && platform_) {
        errorBoxOpen_ = true;
        platform_->showError(text);
        errorBoxOpen_ = false;
    }
}

} // namespace ui

/*
 * Drives a form without a real window and checks the rules for focus, keys, clicks, timers,
 * failures and time. The fixture's handlers write to a log, so most tests compare the order in
 * which things ran, while a recording platform stands in for the screen and collects error boxes.
 * An event passes from the before hook to its handler, then the refresh, then the after hook, and
 * last the error box if something failed. Further events can run while that box is open. The
 * closing tests cover the full-stop rule, gauges and images.
 */
#include "tests/support/case_printer.h"
#include "tests/support/recording_platform.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/failure.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/panel.h"
#include "ui/virtual_keys.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

using test_support::PrintTo;

using namespace std::string_literals;

// A small window: an edit box and two buttons on a panel, and a log of the handlers that ran.
class FormTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Form form{"Form1", clock};
    test_support::RecordingPlatform platform;
    std::vector<std::string> log;
    ui::Panel& panel = form.create<ui::Panel>("Panel", nullptr);
    ui::Edit& edit = form.create<ui::Edit>("Edit", &panel);
    ui::Button& ok = form.create<ui::Button>("OK", &panel);
    ui::Button& cancel = form.create<ui::Button>("Cancel", &panel);

    void SetUp() override
    {
        // The form reports boxes and refreshes to this platform. Tests replace single handlers
        // after this set-up, and a replaced handler no longer writes its line to the log unless it
        // does so itself.
        form.setPlatform(&platform);
        form.OnKeyDown = [&](int key) { log.push_back("form " + std::to_string(key)); };
        edit.OnKeyDown = [&](int key) { log.push_back("edit " + std::to_string(key)); };
        edit.OnExit = [&] { log.push_back("edit exit"); };
        ok.OnClick = [&] { log.push_back("ok click"); };
        cancel.OnClick = [&] { log.push_back("cancel click"); };
    }
};

TEST_F(FormTest, KeyPreviewShowsEveryKeyToTheWindowBeforeTheFocusedControl)
{
    form.KeyPreview = true;
    form.SetFocus(edit);
    form.keyDown(ui::VK_A);
    EXPECT_EQ(log, (std::vector<std::string>{"form 65", "edit 65"}));
}

TEST_F(FormTest, WithoutKeyPreviewOnlyTheFocusedControlSeesTheKey)
{
    form.KeyPreview = false;
    form.SetFocus(edit);
    form.keyDown(ui::VK_A);
    EXPECT_EQ(log, std::vector<std::string>{"edit 65"});
}

TEST_F(FormTest, WithoutAFocusedControlTheWindowGetsTheKey)
{
    form.KeyPreview = false;
    form.SetFocus(edit);
    edit.Enabled = false; // a disabled control hands the focus back to the window, and so leaves it
    form.keyDown(ui::VK_A);
    EXPECT_EQ(log, (std::vector<std::string>{"edit exit", "form 65"}));
    EXPECT_EQ(form.focused(), nullptr);
}

enum class Flag { Visible, Enabled };

struct FocusLossCase {
    const char* name;
    const char* focused; // the control that holds the focus
    const char* changed; // the control that is hidden or disabled: it, or the panel around it
    Flag flag;
};

class FocusLoss : public FormTest, public ::testing::WithParamInterface<FocusLossCase> {
protected:
    // Returns the control's own flag by reference, so that assigning to it has the form's side
    // effects on the focus. The name must belong to an existing control, because the result of
    // find is dereferenced unchecked.
    ui::StateFlag& flag()
    {
        ui::Control& changed = *form.find(GetParam().changed);
        return GetParam().flag == Flag::Visible ? changed.Visible : changed.Enabled;
    }
};

TEST_P(FocusLoss, TheWindowTakesTheFocusAtOnceAndKeepsItWhenTheControlComesBack)
{
    form.KeyPreview = false;
    form.SetFocus(*form.find(GetParam().focused));
    // When the panel is the one changed, the focused control's own flags stay as they were; the
    // form must still notice that it can no longer hold the focus.
    flag() = false;
    EXPECT_EQ(form.focused(), nullptr) << "at once, before any further event";
    flag() = true;
    EXPECT_EQ(form.focused(), nullptr) << "the focus does not come back";
    // Enter shows where the focus really is. A button that still had it would log "ok click",
    // whereas with no focused control the window gets key 13 even though KeyPreview is off.
    form.keyDown(ui::VK_RETURN);
    // Losing the focus this way is leaving it: the edit box's leave-focus handler runs, once.
    const auto expected = std::string_view(GetParam().focused) == "Edit"
                              ? std::vector<std::string>{"edit exit", "form 13"}
                              : std::vector<std::string>{"form 13"};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, FocusLoss,
                         ::testing::Values(FocusLossCase{"HideButton", "OK", "OK", Flag::Visible},
                                           FocusLossCase{"HideButtonsPanel", "OK", "Panel", Flag::Visible},
                                           FocusLossCase{"DisableButton", "OK", "OK", Flag::Enabled},
                                           FocusLossCase{"DisableButtonsPanel", "OK", "Panel", Flag::Enabled},
                                           FocusLossCase{"HideEdit", "Edit", "Edit", Flag::Visible},
                                           FocusLossCase{"HideEditsPanel", "Edit", "Panel", Flag::Visible},
                                           FocusLossCase{"DisableEdit", "Edit", "Edit", Flag::Enabled},
                                           FocusLossCase{"DisableEditsPanel", "Edit", "Panel", Flag::Enabled}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, AButtonThatHidesAndShowsItsOwnPanelKeepsNoFocusForEnterToClickItAgain)
{
    form.KeyPreview = false;
    ok.OnClick = [&] {
        log.push_back("ok click");
        panel.Visible = false; // as a race set-up hides the menu and a demo start shows it again
        panel.Visible = true;
    };
    // The click gives OK the focus before its handler runs, so hiding the panel inside the handler
    // takes that focus away again. If it survived, the Enter below would click a second time.
    form.click(ok);
    form.keyDown(ui::VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"ok click", "form 13"}));
}

TEST_F(FormTest, HidingAControlWithoutTheFocusLeavesTheFocusAlone)
{
    form.SetFocus(edit);
    ok.Visible = false;
    cancel.Enabled = false;
    EXPECT_EQ(form.focused(), &edit);
    EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, TheLeaveHandlerOfAHiddenEditMayPassTheFocusOn)
{
    form.SetFocus(edit);
    // The focus set by the leave handler must last: clearing it after the handler returned would
    // leave no focused control instead of Cancel.
    edit.OnExit = [&] { form.SetFocus(cancel); };
    edit.Visible = false;
    EXPECT_EQ(form.focused(), &cancel);
}

TEST_F(FormTest, LeavingTheEditRunsItsLeaveHandlerOnceAndItMayPassTheFocusOn)
{
    form.SetFocus(edit);
    edit.OnExit = [&] {
        log.push_back("edit exit");
        // This runs inside the SetFocus(ok) below. The inner call wins, so the outer one must not
        // go on to focus OK, and the edit box must not be left a second time.
        form.SetFocus(cancel);
    };
    form.SetFocus(ok);
    EXPECT_EQ(log, std::vector<std::string>{"edit exit"});
    EXPECT_EQ(form.focused(), &cancel);
}

TEST_F(FormTest, FocusingTheEditAsksForItsTextToBeSelected)
{
    form.SetFocus(edit);
    EXPECT_TRUE(edit.SelectAllPending);
}

TEST_F(FormTest, ClickingAButtonTakesTheFocusFirstThenClicks)
{
    form.SetFocus(edit);
    form.click(ok);
    EXPECT_EQ(log, (std::vector<std::string>{"edit exit", "ok click"}));
    EXPECT_EQ(form.focused(), &ok);
}

TEST_F(FormTest, AButtonHiddenByTheLeaveHandlerGetsNoClick)
{
    form.SetFocus(edit);
    // The button is hidden after the click began, while the focus is moving to it. Whether it can
    // be clicked must therefore be checked again after the focus change, not only at the start.
    edit.OnExit = [&] { ok.Visible = false; };
    form.click(ok);
    EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, AHiddenOrDisabledButtonCannotBeClicked)
{
    // The button's own Visible is still true here; hiding the panel around it is enough to refuse
    // the click.
    panel.Visible = false;
    form.click(ok);
    panel.Visible = true;
    cancel.Enabled = false;
    form.click(cancel);
    EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, EnterClicksTheFocusedButton)
{
    form.KeyPreview = false;
    form.SetFocus(ok);
    form.keyDown(ui::VK_RETURN);
    EXPECT_EQ(log, std::vector<std::string>{"ok click"});
}

TEST_F(FormTest, TabMovesTheFocusInTabOrderPastControlsThatCannotTakeIt)
{
    // The tab order differs from the creation order on purpose: edit 0, Cancel 1, OK 2. Cancel is
    // disabled, so Tab goes from the edit box straight to OK.
    ok.TabOrder = 2;
    cancel.TabOrder = 1;
    edit.TabOrder = 0;
    cancel.Enabled = false;
    form.SetFocus(edit);
    form.keyDown(ui::VK_TAB);
    EXPECT_EQ(form.focused(), &ok);
    // Only the leave handler has run: Tab moved the focus without reaching a key handler of the
    // window or the edit box.
    EXPECT_EQ(log, std::vector<std::string>{"edit exit"});
    form.keyDown(ui::VK_TAB);
    EXPECT_EQ(form.focused(), &edit); // wraps round
}

TEST_F(FormTest, FocusingAnInvisibleControlFailsWithTheToolkitsText)
{
    ok.Visible = false;
    std::optional<std::string> shown;
    form.afterEvent = [&](const ui::Event&, const std::optional<std::string>& error) { shown = error; };
    // moveFocus runs as an event, so the failure arrives at the after hook as text instead of
    // being thrown at the caller.
    form.moveFocus(ok);
    EXPECT_EQ(shown, "Cannot focus a disabled or invisible window.");
}

TEST_F(FormTest, AFailureEndsTheHandlerAndIsShownWithAFullStop)
{
    ui::Timer& timer = form.createTimer("TimerBana", 50);
    timer.OnTimer = [&] {
        log.push_back("before");
        throw ui::Failure("Play Failed");
    };
    std::vector<std::optional<std::string>> seen;
    form.afterEvent = [&](const ui::Event& event, const std::optional<std::string>& error) {
        // For a timer event, arg is the timer's name.
        EXPECT_EQ(event.arg, "TimerBana");
        seen.push_back(error);
    };
    form.fireTimer(timer);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_EQ(platform.errors, std::vector<std::string>{"Play Failed."});
    // The hook gets the same text as the box, with the full stop already added.
    EXPECT_EQ(seen, std::vector<std::optional<std::string>>{"Play Failed."});
}

TEST_F(FormTest, AnEventIsSeenBeforeItsHandlerAndAfterItBeforeTheBoxItOpens)
{
    ui::Timer& timer = form.createTimer("TimerBana", 50);
    ui::Timer& clockTimer = form.createTimer("TimerClock", 100);
    timer.OnTimer = [&] {
        log.push_back("handler");
        throw ui::Failure("Play Failed");
    };
    clockTimer.OnTimer = [&] { log.push_back("under the box"); };
    form.beforeEvent = [&](const ui::Event& event) { log.push_back("before " + event.arg); };
    form.afterEvent = [&](const ui::Event& event, const std::optional<std::string>&) {
        log.push_back("after " + event.arg);
    };
    // Fires another timer while the first one's box is open. Its lines come after "after
    // TimerBana", which shows that the failed event was finished before the box opened.
    platform.onError = [&] { form.fireTimer(clockTimer); };
    form.fireTimer(timer);
    EXPECT_EQ(log, (std::vector<std::string>{"before TimerBana", "handler", "after TimerBana", "before TimerClock",
                                             "under the box", "after TimerClock"}));
}

// A clock that moves by 7 ms whenever it is read, as a real one may while a handler runs.
class RunningClock final : public ui::Clock {
public:
    std::int64_t now() const override { return time_ += 7; }

private:
    // Mutable because now() is const and yet moves the time on. Two equal readings through an
    // EventClock thus prove that the time was held.
    mutable std::int64_t time_ = 0;
};

TEST(EventClock, StandsStillThroughAnEventAndAWakeUpsEventsShareItsTime)
{
    RunningClock running;
    ui::EventClock clock(running);
    ui::Form form("Form1", clock);
    // The form is built on this clock and is also told to hold it during events; the handlers
    // below read the same clock.
    form.setEventClock(&clock);
    ui::Timer& first = form.createTimer("First", 50);
    ui::Timer& second = form.createTimer("Second", 50);
    std::vector<std::int64_t> seen;
    for (ui::Timer* timer : {&first, &second})
        timer->OnTimer = [&] {
            // Each handler reads twice: within one event both readings must agree, and for timers
            // of one wake-up they must agree across handlers too.
            seen.push_back(clock.now());
            seen.push_back(clock.now());
        };
    form.OnKeyDown = [&](int) {
        seen.push_back(clock.now());
        seen.push_back(clock.now());
    };
    clock.startAtZero(); // reads 7
    form.keyDown(13);    // held at 7
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    first.SetEnabled(true); // due at now + 50
    second.SetEnabled(true);
    seen.clear();
    std::vector<std::int64_t> wakeUps;
    form.beforeWakeUp = [&](std::int64_t time) { wakeUps.push_back(time); };
    // Both timers are long overdue. One wake-up is announced, each timer fires once, and all four
    // readings are 1000, although the underlying clock has moved on by only a few steps of 7.
    form.wakeUp(1000);
    EXPECT_EQ(wakeUps, std::vector<std::int64_t>{1000});
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1000, 1000, 1000, 1000}));
    // Overdue by more than a period, each fired once and went on from the wake-up's grid point.
    EXPECT_GT(*first.due(), 1000);
    EXPECT_LE(*first.due(), 1050);
    form.wakeUp(1001); // nothing due: no wake-up to tell of
    EXPECT_EQ(wakeUps.size(), 1u);
    form.Close();
    form.wakeUp(2000); // due, but the program is ending
    EXPECT_EQ(wakeUps.size(), 1u);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(EventClock, AnEventUnderAnotherOneHasATimeOfItsOwn)
{
    ui::VirtualClock source;
    ui::EventClock clock(source);
    source.set(100);
    // Holds nest like a stack, and each needs its own release. The first event under a wake-up
    // shares the wake-up's time, while an event under another event takes a fresh reading from the
    // source.
    clock.holdForWakeUp(100);
    clock.holdForEvent(); // a timer of the wake-up
    source.set(160);
    EXPECT_EQ(clock.now(), 100);
    clock.holdForEvent(); // an input that came under the timer's box
    EXPECT_EQ(clock.now(), 160);
    clock.release();
    EXPECT_EQ(clock.now(), 100);
    clock.release();
    // The second of these ends the wake-up's hold. With nothing held, the clock follows its source
    // again and reads 160.
    clock.release();
    EXPECT_EQ(clock.now(), 160);
}

TEST_F(FormTest, FailuresWhileAnErrorBoxIsOpenAreNotStacked)
{
    ui::Timer& timer = form.createTimer("TimerBana", 50);
    timer.OnTimer = [] { throw ui::Failure("Play Failed"); };
    int nested = 0;
    platform.onError = [&] {
        // The limit only matters if the rule is broken: were boxes stacked, each would open the
        // next without end. As it is, the second failure opens no box, so this runs once.
        if (nested++ < 3)
            form.fireTimer(timer); // the box's own message loop keeps the timers running
    };
    form.fireTimer(timer);
    EXPECT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(nested, 1);
}

TEST_F(FormTest, AFailedRefreshAfterAnEventIsShownWithAFullStopLikeAHandlersFailure)
{
    // Not a ui::Failure, so this also covers other standard exceptions. The expected text is what
    // the standard library's what() returns, plus the full stop.
    platform.onRefresh = [] { throw std::bad_alloc(); };
    std::optional<std::string> seen;
    form.afterEvent = [&](const ui::Event&, const std::optional<std::string>& error) { seen = error; };
    form.click(ok);
    EXPECT_EQ(log, std::vector<std::string>{"ok click"});
    EXPECT_EQ(platform.errors, std::vector<std::string>{"std::bad_alloc."});
    // The hook sees the refresh's failure, so the refresh has to come before the after hook.
    EXPECT_EQ(seen, "std::bad_alloc.");
}

TEST_F(FormTest, AHandlersFailureIsRefreshedOverAndAFailingRefreshAddsNoSecondBox)
{
    ok.OnClick = [] { throw ui::Failure("Play Failed"); };
    platform.onRefresh = [] { throw ui::Failure("Out of memory"); };
    form.click(ok);
    // The platform counts a refresh before it throws, so the failing one is included. The
    // handler's failure came first and is the one shown.
    EXPECT_EQ(platform.refreshes, 1) << "the screen shows what the failed handler left";
    EXPECT_EQ(platform.errors, std::vector<std::string>{"Play Failed."});
}

TEST_F(FormTest, RefreshFailuresWhileAnErrorBoxIsOpenAreNotStacked)
{
    platform.onRefresh = [] { throw ui::Failure("Out of memory"); };
    // This timer has no handler. Its event still ends in a refresh, and that is where the failure
    // comes from.
    ui::Timer& timer = form.createTimer("TimerBana", 50);
    int nested = 0;
    platform.onError = [&] {
        if (nested++ < 3)
            form.fireTimer(timer);
    };
    form.fireTimer(timer);
    EXPECT_EQ(platform.errors, std::vector<std::string>{"Out of memory."});
    EXPECT_EQ(nested, 1);
}

TEST_F(FormTest, TheBoxGetsAFailuresWholeTextNulBytesIncluded)
{
    // The s suffix keeps the text beyond the NUL byte. Passing it on as a plain C string anywhere
    // along the way would cut it down to '12.
    const std::string text = "'12\0<b>3</b>' is not a valid integer value"s;
    ok.OnClick = [&] { throw ui::Failure(text); };
    form.click(ok);
    EXPECT_EQ(platform.errors, std::vector<std::string>{text + "."});
}

struct FullStopCase {
    // The last character is compared with the full stop by its ASCII code, 46. A space (32), "!"
    // (33), ")" (41) and "-" (45) come before it and add nothing; "/" (47), digits, "?" and
    // letters come after it and get one. An empty text stays empty.
    std::string text;
    std::string shown;
};

class FullStopRule : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopRule, AddsAFullStopUnlessTheTextEndsInOneOrInACharacterBeforeIt)
{
    EXPECT_EQ(ui::withFullStop(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, FullStopRule,
                         ::testing::Values(FullStopCase{"Play Failed", "Play Failed."}, FullStopCase{"Done.", "Done."},
                                           FullStopCase{"I/O error 5", "I/O error 5."}, FullStopCase{"Why?", "Why?."},
                                           FullStopCase{"Stop!", "Stop!"}, FullStopCase{"(note)", "(note)"},
                                           FullStopCase{"a-", "a-"}, FullStopCase{"path/", "path/."},
                                           FullStopCase{"trailing ", "trailing "}, FullStopCase{"", ""}));

TEST(Gauge, ClampsEveryValueIntoItsRange)
{
    ui::Gauge gauge("Gauge3");
    gauge.MaxValue = 200;
    // The lower end is the default minimum, 0, so -15 becomes 0; 250 is cut to the new maximum,
    // and 200 itself is still allowed.
    for (const auto& [given, shown] : std::vector<std::pair<int, int>>{{250, 200}, {-15, 0}, {137, 137}, {200, 200}}) {
        gauge.SetProgress(given);
        EXPECT_EQ(gauge.Progress(), shown) << given;
    }
}

TEST(Gauge, FillsItsShareOfTheBar)
{
    ui::Gauge gauge("Gauge1");
    gauge.SetProgress(25);
    // A quarter of 319 is 79.75, and the part pixel is dropped.
    EXPECT_EQ(gauge.filledWidth(319), 79);
    gauge.SetProgress(100);
    EXPECT_EQ(gauge.filledWidth(319), 319);
}

TEST(Image, AutoSizeTakesThePicturesSizeAndACopiedPictureIsTheSameOne)
{
    // The bitmap is 2 wide and 3 high, so it takes 6 colours.
    const auto picture = std::make_shared<const ui::Bitmap>(2, 3, std::vector<ui::Color>(6, ui::Color::Red));
    ui::Image holder("LG");
    holder.SetPicture(picture);
    ui::Image lamp("L1");
    lamp.AutoSize = true;
    lamp.SetPicture(holder.Picture());
    EXPECT_EQ(lamp.Width, 2);
    EXPECT_EQ(lamp.Height, 3);
    // Compares the shared pointers, not the pixels: a copy with equal colours would fail.
    EXPECT_EQ(lamp.Picture(), holder.Picture());
}

} // namespace

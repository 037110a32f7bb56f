// Keys from Qt to the form: their codes, and that each press acts once, through the form only.

#include "qt_small_form.h"
#include "tests/support/case_printer.h"
#include "ui/qt/key_map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

// One key press as Qt reports it and the code virtualKey() must give for it; the name becomes part
// of the test's name, so it has to be unique.
struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // Empty where no code is expected, as for the exclamation mark in the case "Unknown".
    std::optional<int> virtualKey;
};

class KeyCode : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCode, IsTheWindowsVirtualKey)
{
    EXPECT_EQ(virtualKey(GetParam().qtKey, GetParam().modifiers), GetParam().virtualKey);
}

constexpr auto NoModifier = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// Letters are expected to give one code whatever the modifiers, A being 65 with Shift and without.
// The keypad flag is what separates keys that share a Qt code: Key_Up is 38 without it and 104
// with it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCode,
    ::testing::Values(
        KeyCase{"a", Qt::Key_A, NoModifier, 65}, KeyCase{"ShiftA", Qt::Key_A, Shift, 65},
        KeyCase{"ShiftCapsZ", Qt::Key_Z, Shift | Qt::ControlModifier, 90}, KeyCase{"s", Qt::Key_S, NoModifier, 83},
        KeyCase{"Left", Qt::Key_Left, NoModifier, 37}, KeyCase{"Up", Qt::Key_Up, NoModifier, 38},
        KeyCase{"Right", Qt::Key_Right, NoModifier, 39}, KeyCase{"Down", Qt::Key_Down, NoModifier, 40},
        KeyCase{"Escape", Qt::Key_Escape, NoModifier, 27}, KeyCase{"Return", Qt::Key_Return, NoModifier, 13},
        KeyCase{"Tab", Qt::Key_Tab, NoModifier, 9}, KeyCase{"ShiftTab", Qt::Key_Backtab, Shift, 9},
        KeyCase{"Space", Qt::Key_Space, NoModifier, 32}, KeyCase{"F1", Qt::Key_F1, NoModifier, 112},
        KeyCase{"F12", Qt::Key_F12, NoModifier, 123}, KeyCase{"Digit0", Qt::Key_0, NoModifier, 48},
        KeyCase{"Digit9", Qt::Key_9, NoModifier, 57},
        // The keypad never passes for the arrows or the digits, whatever Num Lock says.
        KeyCase{"Keypad0", Qt::Key_0, Keypad, 96}, KeyCase{"Keypad9", Qt::Key_9, Keypad, 105},
        KeyCase{"KeypadUp", Qt::Key_Up, Keypad, 104}, KeyCase{"KeypadLeft", Qt::Key_Left, Keypad, 100},
        KeyCase{"KeypadDown", Qt::Key_Down, Keypad, 98}, KeyCase{"KeypadRight", Qt::Key_Right, Keypad, 102},
        KeyCase{"KeypadMinus", Qt::Key_Minus, Keypad, 109}, KeyCase{"KeypadSlash", Qt::Key_Slash, Keypad, 111},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Keypad, 13}, KeyCase{"Unknown", Qt::Key_Exclam, Shift, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyPress, ReachesTheFormOnceFromAWidgetDeepInside)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    // The button ignores S, so Qt offers it to the panel and the window in turn.
    QTest::keyClick(&small.widgetOf(small.button), Qt::Key_S);
    // One entry, though several widgets are offered the event: if each of them passed it on to the
    // form, 83 would be listed more than once.
    EXPECT_EQ(small.keys, std::vector<int>{83});
}

TEST(KeyPress, ReachesTheFormOnceWhenNoControlHasTheFocus)
{
    SmallForm small;
    ASSERT_EQ(small.form.focused(), nullptr);
    QTest::keyClick(small.window.get(), Qt::Key_Down);
    EXPECT_EQ(small.keys, std::vector<int>{40});
}

TEST(KeyPress, RepeatsActAsFurtherKeyDowns)
{
    SmallForm small;
    QWidget* target = small.window.get();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    for (int repeat = 0; repeat < 3; ++repeat) { // X sends a release and a press for each repeat
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &release);
        QApplication::sendEvent(target, &again);
    }
    // One press and three repeats make four entries; the releases between them add none.
    EXPECT_EQ(small.keys, (std::vector<int>{38, 38, 38, 38}));
}

// Sends one real press and then `repeats` pairs of release and press marked as auto-repeat, so 3
// repeats make four presses in all. No final release follows. The events are sent directly, so
// they have been handled when this returns.
void pressHeld(QWidget* target, Qt::Key key, int repeats)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &release);
        QApplication::sendEvent(target, &again);
    }
}

// The window's own note over the views, which is none of the form's controls.
bool pauseNoteShown(const QWidget& window)
{
    // Labels of the form may be among the children too, so the note is told by how its text
    // starts. It is isVisible() that makes this a check of what is shown: the note stays a child
    // of the window while hidden.
    const auto notes = window.findChildren<QLabel*>();
    return std::ranges::any_of(
        notes, [](const QLabel* note) { return note->isVisible() && note->text().startsWith("Paused"); });
}

TEST(PauseKey, HeldPausesOnceAndItsRepeatsReachNothing)
{
    // A fresh form for each key, so that the second key does not start from the state the first
    // one left.
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
        SmallForm small;
        small.form.mayPause = [] { return true; };
        // Three repeats on purpose: if each of them switched the pause too, the four presses would
        // cancel out and leave the form running.
        pressHeld(small.window.get(), key, 3);
        EXPECT_TRUE(small.form.paused());
        EXPECT_TRUE(pauseNoteShown(*small.window));
        QTest::keyClick(small.window.get(), Qt::Key_Up);
        EXPECT_TRUE(small.keys.empty()) << "a key reached the form while paused";
        pressHeld(small.window.get(), key, 2);
        EXPECT_FALSE(small.form.paused());
        EXPECT_FALSE(pauseNoteShown(*small.window));
        QTest::keyClick(small.window.get(), Qt::Key_Up);
        // Just the arrow pressed after the pause ended: neither the pause key, nor its repeats,
        // nor the arrow pressed during the pause was recorded.
        EXPECT_EQ(small.keys, std::vector<int>{38});
    }
}

// Finds the note whether it is shown or not, unlike pauseNoteShown(), and gives null if there is
// none. The window owns the label, so the pointer is good only as long as the window.
const QLabel* pauseNote(const QWidget& window)
{
    const auto notes = window.findChildren<QLabel*>();
    const auto note =
        std::ranges::find_if(notes, [](const QLabel* label) { return label->text().startsWith("Paused"); });
    return note == notes.end() ? nullptr : *note;
}

// Its text a 24th of the window's height, in the window's middle: after a resize made while
// paused, and after one made before the pause, when the hidden note was not yet sized.
TEST(PauseKey, NoteLiesInTheMiddleOfTheWindowAsItIsNow)
{
    SmallForm small;
    small.form.mayPause = [] { return true; };
    // Taken before the first pause, so the note must already exist, hidden, by then.
    const QLabel* note = pauseNote(*small.window);
    ASSERT_NE(note, nullptr);
    const auto expectCentred = [&](const char* when) {
        const QRect window = small.window->rect();
        // The two sizes used here give 720 / 24 = 30 and 960 / 24 = 40 pixels; the floor of 12
        // would matter only for a window lower than 288.
        EXPECT_EQ(note->font().pixelSize(), std::max(12, window.height() / 24)) << when;
        // Centres are whole pixels, so an odd and an even length cannot share one exactly; a
        // single pixel of difference in total is allowed for that.
        EXPECT_LE((note->geometry().center() - window.center()).manhattanLength(), 1) << when;
    };
    small.window->resize(960, 720);
    QTest::keyClick(small.window.get(), Qt::Key_P);
    ASSERT_TRUE(pauseNoteShown(*small.window));
    expectCentred("resized before the pause");
    small.window->resize(1200, 960);
    expectCentred("resized while paused");
}

TEST(PauseKey, IsAKeyLikeAnyOtherWhereThereIsNothingToPause)
{
    SmallForm small;
    small.form.mayPause = [] { return false; };
    pressHeld(small.window.get(), Qt::Key_P, 2);
    EXPECT_FALSE(small.form.paused());
    // The press and both repeats arrive as P, 80, because mayPause said no and the window did not
    // keep the key for itself.
    EXPECT_EQ(small.keys, (std::vector<int>{80, 80, 80}));
}

TEST(MuteKey, SwitchesOncePerPressAndStillReachesTheForm)
{
    SmallForm small;
    int switched = 0;
    small.window->setMuteKey([&switched] { ++switched; });
    pressHeld(small.window.get(), Qt::Key_M, 2);
    EXPECT_EQ(switched, 1);
    // All three presses reach the form as M, 77, while the repeats leave the switch count at one.
    EXPECT_EQ(small.keys, (std::vector<int>{77, 77, 77}));
    small.form.moveFocus(small.edit);
    QTest::keyClick(&small.widgetOf(small.edit), Qt::Key_M);
    EXPECT_EQ(switched, 1) << "M typed into a name box is a letter";
    EXPECT_EQ(small.edit.Text, "m");
}

class ButtonKey : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(ButtonKey, ClicksTheFocusedButtonOnceThroughTheForm)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    QTest::keyClick(&small.widgetOf(small.button), GetParam());
    EXPECT_EQ(small.clicks, 1);
    // Only the number of keys is compared, since the code depends on the parameter: 32 for Space,
    // 13 for Return.
    EXPECT_EQ(small.keys.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey, ::testing::Values(Qt::Key_Space, Qt::Key_Return));

TEST(KeyPress, TypesIntoTheFocusedEditAfterTheFormHasSeenIt)
{
    SmallForm small;
    small.form.moveFocus(small.edit);
    QTest::keyClicks(&small.widgetOf(small.edit), "Ab");
    EXPECT_EQ(small.edit.Text, "Ab");
    // The codes do not tell capitals from small letters, though the text does. No modifier is
    // passed to keyClicks(), so QTest sends no press of Shift that would be listed as well.
    EXPECT_EQ(small.keys, (std::vector<int>{65, 66}));
    QTest::keyClick(&small.widgetOf(small.edit), Qt::Key_Backspace);
    EXPECT_EQ(small.edit.Text, "A");
}

TEST(KeyPress, ReplacesTheWholeTextOfAnEditThatHasJustTakenTheFocus)
{
    SmallForm small;
    small.edit.Text = "Player1";
    small.form.moveFocus(small.edit);
    // Taking the focus selects the whole text, so the first letter replaces it; without the
    // selection "Player1" would still be there beside the X.
    QTest::keyClick(&small.widgetOf(small.edit), 'X');
    EXPECT_EQ(small.edit.Text, "X");
}

TEST(KeyPress, TabMovesTheFocusOnceAndTypesNothing)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    QTest::keyClick(&small.widgetOf(small.button), Qt::Key_Tab);
    EXPECT_EQ(small.form.focused(), &small.edit);
    // The form and Qt each keep a focus of their own, and the two must agree after the move.
    EXPECT_EQ(QApplication::focusWidget(), &small.widgetOf(small.edit));
    EXPECT_EQ(small.edit.Text, "");
}

TEST(KeyPress, TabFromNoFocusGoesToTheFirstControlAndShiftTabToTheLast)
{
    SmallForm small;
    ASSERT_EQ(small.form.focused(), nullptr);
    QTest::keyClick(small.window.get(), Qt::Key_Tab);
    EXPECT_EQ(small.form.focused(), &small.button);
    small.button.Visible = false;
    // Makes the form notice that its focused button is hidden and drop the focus. The button is
    // shown again only afterwards, so both controls can be chosen once more and Shift+Tab's choice
    // of the edit means something.
    small.form.controlStateChanged();
    small.button.Visible = true;
    ASSERT_EQ(small.form.focused(), nullptr);
    // X gives Shift+Tab as Qt's Backtab, with Shift held.
    QTest::keyClick(small.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(small.form.focused(), &small.edit);
    // The 16 comes from QTest, which presses Shift itself when given the modifier. Tab and Backtab
    // both count as 9.
    EXPECT_EQ(small.keys, (std::vector<int>{9, 16, 9})) << "Tab, Shift, Tab";
}

TEST(Mouse, ClickOnAButtonTakesTheFocusFromTheEditAndClicksOnce)
{
    SmallForm small;
    // The edit must hold the focus first, or there would be no exit for the click to cause.
    small.form.moveFocus(small.edit);
    QTest::mouseClick(&small.widgetOf(small.button), Qt::LeftButton);
    EXPECT_EQ(small.form.focused(), &small.button);
    EXPECT_EQ(small.exits, 1);
    EXPECT_EQ(small.clicks, 1);
}

TEST(Mouse, ClickIntoTheEditGivesItTheFocus)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    QTest::mouseClick(&small.widgetOf(small.edit), Qt::LeftButton);
    EXPECT_EQ(small.form.focused(), &small.edit);
}

TEST(Mouse, DisabledButtonDoesNotClick)
{
    SmallForm small;
    small.button.Enabled = false;
    // Enabled is set directly on the control, so the window is brought up to date with the form
    // before the mouse is used.
    small.window->refresh();
    QTest::mouseClick(&small.widgetOf(small.button), Qt::LeftButton);
    EXPECT_EQ(small.clicks, 0);
}

} // namespace
} // namespace ui::qt::testing

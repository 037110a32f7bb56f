// Keys from Qt to the form: their codes, and that each press acts once, through the form only.

#include "qt_small_form.h"
#include "ui/qt/key_map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace ui::qt::testing {
namespace {

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::optional<int> virtualKey;
};

class KeyCode : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCode, IsTheWindowsVirtualKey)
{
    EXPECT_EQ(virtualKey(GetParam().qtKey, GetParam().modifiers), GetParam().virtualKey);
}

constexpr auto none = Qt::NoModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto keypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCode,
    ::testing::Values(
        KeyCase{"a", Qt::Key_A, none, 65}, KeyCase{"ShiftA", Qt::Key_A, shift, 65},
        KeyCase{"ShiftCapsZ", Qt::Key_Z, shift | Qt::ControlModifier, 90}, KeyCase{"s", Qt::Key_S, none, 83},
        KeyCase{"Left", Qt::Key_Left, none, 37}, KeyCase{"Up", Qt::Key_Up, none, 38},
        KeyCase{"Right", Qt::Key_Right, none, 39}, KeyCase{"Down", Qt::Key_Down, none, 40},
        KeyCase{"Escape", Qt::Key_Escape, none, 27}, KeyCase{"Return", Qt::Key_Return, none, 13},
        KeyCase{"Tab", Qt::Key_Tab, none, 9}, KeyCase{"ShiftTab", Qt::Key_Backtab, shift, 9},
        KeyCase{"Space", Qt::Key_Space, none, 32}, KeyCase{"F1", Qt::Key_F1, none, 112},
        KeyCase{"F12", Qt::Key_F12, none, 123}, KeyCase{"Digit0", Qt::Key_0, none, 48},
        KeyCase{"Digit9", Qt::Key_9, none, 57},
        // The keypad never passes for the arrows or the digits, whatever Num Lock says.
        KeyCase{"Keypad0", Qt::Key_0, keypad, 96}, KeyCase{"Keypad9", Qt::Key_9, keypad, 105},
        KeyCase{"KeypadUp", Qt::Key_Up, keypad, 104}, KeyCase{"KeypadLeft", Qt::Key_Left, keypad, 100},
        KeyCase{"KeypadDown", Qt::Key_Down, keypad, 98}, KeyCase{"KeypadRight", Qt::Key_Right, keypad, 102},
        KeyCase{"KeypadMinus", Qt::Key_Minus, keypad, 109}, KeyCase{"KeypadSlash", Qt::Key_Slash, keypad, 111},
        KeyCase{"KeypadEnter", Qt::Key_Enter, keypad, 13},
        KeyCase{"Unknown", Qt::Key_Exclam, shift, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyPress, ReachesTheFormOnceFromAWidgetDeepInside)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    // The button ignores S, so Qt offers it to the panel and the window in turn.
    QTest::keyClick(&small.widgetOf(small.button), Qt::Key_S);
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
    EXPECT_EQ(small.keys, (std::vector<int>{38, 38, 38, 38}));
}

class ButtonKey : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(ButtonKey, ClicksTheFocusedButtonOnceThroughTheForm)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    QTest::keyClick(&small.widgetOf(small.button), GetParam());
    EXPECT_EQ(small.clicks, 1);
    EXPECT_EQ(small.keys.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey, ::testing::Values(Qt::Key_Space, Qt::Key_Return));

TEST(KeyPress, TypesIntoTheFocusedEditAfterTheFormHasSeenIt)
{
    SmallForm small;
    small.form.moveFocus(small.edit);
    QTest::keyClicks(&small.widgetOf(small.edit), "Ab");
    EXPECT_EQ(small.edit.Text, "Ab");
    EXPECT_EQ(small.keys, (std::vector<int>{65, 66}));
    QTest::keyClick(&small.widgetOf(small.edit), Qt::Key_Backspace);
    EXPECT_EQ(small.edit.Text, "A");
}

TEST(KeyPress, ReplacesTheWholeTextOfAnEditThatHasJustTakenTheFocus)
{
    SmallForm small;
    small.edit.Text = "Player1";
    small.form.moveFocus(small.edit);
    QTest::keyClick(&small.widgetOf(small.edit), 'X');
    EXPECT_EQ(small.edit.Text, "X");
}

TEST(KeyPress, TabMovesTheFocusOnceAndTypesNothing)
{
    SmallForm small;
    small.form.moveFocus(small.button);
    QTest::keyClick(&small.widgetOf(small.button), Qt::Key_Tab);
    EXPECT_EQ(small.form.focused(), &small.edit);
    EXPECT_EQ(QApplication::focusWidget(), &small.widgetOf(small.edit));
    EXPECT_EQ(small.edit.Text, "");
}

TEST(Mouse, ClickOnAButtonTakesTheFocusFromTheEditAndClicksOnce)
{
    SmallForm small;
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
    small.window->refresh();
    QTest::mouseClick(&small.widgetOf(small.button), Qt::LeftButton);
    EXPECT_EQ(small.clicks, 0);
}

} // namespace
} // namespace ui::qt::testing

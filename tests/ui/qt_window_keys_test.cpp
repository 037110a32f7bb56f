// The window's own keys and the players' bindings in the Qt window: F11 and Alt+Enter take the
// window to the full screen and back and never reach the form, but while a name is typed; a bound
// key reaches the form as the game's code, by its letter or by its place (the key event's native
// scan code).

#include "qt_key_press.h"
#include "qt_small_form.h"
#include "ui/key_bindings.h"
#include "ui/virtual_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ui::qt::testing {
namespace {

TEST(WindowKeys, F11AndAltEnterSwitchToTheFullScreenAndBack)
{
    SmallForm small;
    for (const auto& [key, modifiers] : {std::pair{int{Qt::Key_F11}, Qt::KeyboardModifiers{Qt::NoModifier}},
                                         std::pair{int{Qt::Key_Return}, Qt::KeyboardModifiers{Qt::AltModifier}}}) {
        const Qt::WindowStates before = small.window->windowState();
        press(*small.window, key, modifiers);
        EXPECT_TRUE(small.window->isFullScreen());
        press(*small.window, key, modifiers);
        EXPECT_EQ(small.window->windowState(), before);
    }
    EXPECT_EQ(small.keys, std::vector<int>{});
}

TEST(WindowKeys, AHeldF11SwitchesOnce)
{
    SmallForm small;
    press(*small.window, Qt::Key_F11);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(small.window.get(), &repeat);
    EXPECT_TRUE(small.window->isFullScreen());
    EXPECT_EQ(small.keys, std::vector<int>{});
}

TEST(WindowKeys, AreTheFormsWhileANameIsTyped)
{
    SmallForm small;
    small.form.moveFocus(small.edit);
    press(small.widgetOf(small.edit), Qt::Key_F11);
    press(small.widgetOf(small.edit), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(small.window->isFullScreen());
    EXPECT_EQ(small.keys, (std::vector<int>{ui::VK_F11, ui::VK_RETURN}));
}

TEST(BoundKeys, ReachTheFormAsTheGamesCodes)
{
    SmallForm small;
    constexpr std::array GameKeys{ui::VK_A, ui::VK_Z};
    ui::KeyBindings bindings(GameKeys);
    ASSERT_EQ(bindings.bind('A', ui::VK_A, 1), std::nullopt);
    bindings.bindBy(1, ui::KeysBy::Place);
    small.window->useKeyBindings(&bindings);
    press(*small.window, Qt::Key_Q, Qt::NoModifier, PlaceOfUsA); // Q on a French layout
    press(*small.window, Qt::Key_A, Qt::NoModifier, 24);         // A on a French layout
    press(*small.window, Qt::Key_Z, Qt::NoModifier, 25);
    press(*small.window, Qt::Key_K, Qt::NoModifier, 45);
    EXPECT_EQ(small.keys, (std::vector<int>{ui::VK_A, ui::UnboundKey, ui::UnboundKey, 'K'}));
}

} // namespace
} // namespace ui::qt::testing

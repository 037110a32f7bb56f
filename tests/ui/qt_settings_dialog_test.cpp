// The settings dialog on Qt widgets: F10 opens it but while a name is typed; it pauses a race the
// form may pause while it shows and ends only its own pause; a key's button takes the next key,
// by letter or by place, and hands a refused one's message to the player; every other control
// hands its change to the game at once.

#include "qt_key_press.h"
#include "qt_small_form.h"
#include "ui/qt/settings_dialog.h"
#include "ui/virtual_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ui::qt::testing {
namespace {

// The dialog over a small window, with the game's side written down: each change it hands on
// and each refusal it asks about.
struct Dialog {
    explicit Dialog(std::optional<std::string> refusal = std::nullopt)
        : dialog(small.form, small.window.get(), editing(std::move(refusal)))
    {
    }

    SettingsEditing editing(std::optional<std::string> refusal)
    {
        return {
            .keys = {{&PlayerKeySettings::brake, "brake"}, {&PlayerKeySettings::brakeAlt, "second brake key"}},
            .keyName = [](int code) { return code == VK_LEFT ? std::string("Left") : std::string(1, char(code)); },
            .refusal =
                [this, refusal](const Settings&, int, int PlayerKeySettings::*, std::optional<int> code) {
                    asked.push_back(code);
                    return refusal;
                },
            .change =
                [this](const Settings& settings) {
                    changes.push_back(settings);
                    return std::optional<std::string>();
                },
        };
    }

    template <typename Widget> Widget& named(const QString& name)
    {
        for (Widget* widget : dialog.findChildren<Widget*>())
            if (widget->accessibleName() == name || widget->text() == name)
                return *widget;
        ADD_FAILURE() << "no control named " << name.toStdString();
        return *dialog.findChild<Widget*>();
    }

    QString message() const
    {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->wordWrap())
                return label->text();
        return {};
    }

    SmallForm small;
    std::vector<Settings> changes;
    std::vector<std::optional<int>> asked;
    SettingsDialog dialog;
};

TEST(SettingsDialog, F10OpensItButWhileANameIsTyped)
{
    SmallForm small;
    int opened = 0;
    small.window->onSettingsKey([&opened] { ++opened; });
    press(*small.window, Qt::Key_F10);
    EXPECT_EQ(opened, 1);
    small.form.moveFocus(small.edit);
    press(small.widgetOf(small.edit), Qt::Key_F10);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(small.keys, std::vector<int>{ui::VK_F10});
}

TEST(SettingsDialog, PausesARaceWhileItShowsAndEndsOnlyItsOwnPause)
{
    Dialog open;
    ui::Form& form = open.small.form;
    form.mayPause = [] { return true; };
    open.dialog.showSettings(Settings{});
    EXPECT_TRUE(form.paused());
    open.dialog.close();
    EXPECT_FALSE(form.paused());

    form.pause(); // the player's own
    open.dialog.showSettings(Settings{});
    open.dialog.close();
    EXPECT_TRUE(form.paused());
    form.resume();

    form.mayPause = [] { return false; }; // no human race
    open.dialog.showSettings(Settings{});
    EXPECT_FALSE(form.paused());
}

TEST(SettingsDialog, AKeysButtonTakesTheNextKeyByLetterOrByPlace)
{
    Dialog open;
    Settings settings;
    settings.keys[1].by = KeysBy::Place;
    open.dialog.showSettings(settings);
    auto& player1 = open.named<QPushButton>("Player 1's second brake key: (none)");
    player1.click();
    EXPECT_EQ(player1.accessibleName(), "Player 1's second brake key: Press a key");
    press(player1, Qt::Key_B);
    auto& player2 = open.named<QPushButton>("Player 2's brake: A");
    player2.click();
    press(player2, Qt::Key_Q, Qt::NoModifier, PlaceOfUsA); // Q on a French layout, where a US one has A
    player2.click();
    press(player2, Qt::Key_Escape); // keeps the key, and the dialog stays
    ASSERT_EQ(open.changes.size(), 2U);
    EXPECT_EQ(open.changes[0].keys[0].brakeAlt, 'B');
    EXPECT_EQ(open.changes[1].keys[1].brake, 'A');
    EXPECT_EQ(player1.accessibleName(), "Player 1's second brake key: B");
    EXPECT_EQ(player2.accessibleName(), "Player 2's brake: A");
    EXPECT_TRUE(open.dialog.isVisible());
}

TEST(SettingsDialog, ARefusedKeyChangesNothingAndSaysWhy)
{
    Dialog open("Player 1's brake can't have that key.");
    open.dialog.showSettings(Settings{});
    auto& brake = open.named<QPushButton>("Player 1's brake: Left");
    for (const auto& [key, modifiers] : {std::pair{int{Qt::Key_Tab}, Qt::KeyboardModifiers{Qt::NoModifier}},
                                         std::pair{int{Qt::Key_B}, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
        brake.click();
        press(brake, key, modifiers);
    }
    EXPECT_EQ(open.asked, (std::vector<std::optional<int>>{ui::VK_TAB, std::nullopt}));
    EXPECT_EQ(open.changes.size(), 0U);
    EXPECT_EQ(open.message(), "Player 1's brake can't have that key.");
    EXPECT_EQ(brake.accessibleName(), "Player 1's brake: Left");
}

TEST(SettingsDialog, EveryOtherControlHandsItsChangeOnAtOnce)
{
    Dialog open;
    Settings settings;
    settings.volume = 40;
    settings.keys[0].brake = 'K';
    open.dialog.showSettings(settings);
    open.named<QSpinBox>("Volume").setValue(55);
    open.named<QCheckBox>("Mute").click();
    open.named<QCheckBox>("Play on while another program has the focus").click();
    open.dialog.findChildren<QComboBox*>().at(2)->setCurrentIndex(2);
    open.dialog.findChildren<QComboBox*>().at(1)->setCurrentIndex(1);
    open.named<QPushButton>("Restore defaults").click();
    ASSERT_EQ(open.changes.size(), 6U);
    EXPECT_EQ(open.changes[0].volume, 55);
    EXPECT_TRUE(open.changes[1].muted);
    EXPECT_TRUE(open.changes[2].soundInBackground);
    EXPECT_EQ(open.changes[3].windowMode, WindowMode::FullScreen);
    EXPECT_EQ(open.changes[4].keys[1].by, KeysBy::Place);
    EXPECT_EQ(open.changes[4].keys[0].brake, 'K'); // each change keeps the others
    EXPECT_EQ(open.changes[5], Settings{});
    EXPECT_EQ(open.named<QSpinBox>("Volume").value(), 100); // the defaults shown again
}

// M in the game's window mutes while the dialog shows: the dialog shows it, and its next change
// keeps it.
TEST(SettingsDialog, ShowsAChangeMadeOutsideItAndKeepsItInItsNextChange)
{
    Dialog open;
    open.dialog.showSettings(Settings{});
    Settings muted;
    muted.muted = true;
    open.dialog.showChanged(muted);
    EXPECT_TRUE(open.named<QCheckBox>("Mute").isChecked());
    open.named<QSpinBox>("Volume").setValue(55);
    ASSERT_EQ(open.changes.size(), 1U);
    EXPECT_TRUE(open.changes[0].muted);
    EXPECT_EQ(open.changes[0].volume, 55);
}

} // namespace
} // namespace ui::qt::testing

#pragma once

#include "ui/form.h"
#include "ui/qt/key_button.h"
#include "ui/qt/spoken_message.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QSpinBox>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

// One key of a player's that the dialog offers, by what it is for ("brake", "second brake key").
struct KeyChoice {
    int PlayerKeySettings::*key;
    std::string what;
};

// What the dialog needs of the game around it, which names the keys and keeps the settings.
struct SettingsEditing {
    std::vector<KeyChoice> keys; // each player's, in the order shown
    std::function<std::string(int code)> keyName;
    // Why `player` can't have the key of `code` for `key`, the other keys as `settings` has them;
    // nothing where it can. No code: a key that can't be bound in itself.
    std::function<std::optional<std::string>(const Settings& settings, int player, int PlayerKeySettings::*key,
                                             std::optional<int> code)>
        refusal;
    // Takes the changed settings into the running game and its file; the message where they could
    // not be kept.
    std::function<std::optional<std::string>(const Settings&)> change;
};

// The player's settings in a window of their own, beside the game's: each player's keys (press
// the button, then the new key), whether they go by letter or by place, the volume, mute, the
// sound in the background and how the game starts. Every change goes to the game at once. Not
// modal: the game's own boxes keep their loops, and Esc or "Close" closes it. While it shows, a
// human race is paused, and it goes on when the dialog closes.
class SettingsDialog final : public QDialog {
public:
    SettingsDialog(Form& form, QWidget* parent, SettingsEditing editing);

    // Shows the dialog with `settings` as they are now, or brings it to the front.
    void showSettings(const Settings& settings);
    // The settings changed, by the dialog or by a key of the game's (M): an open dialog shows them.
    void showChanged(const Settings& settings);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct PlayerControls {
        std::vector<KeyButton*> keys; // as editing_.keys
        QComboBox* keysBy = nullptr;
    };

    QWidget* playerBox(int player);
    QWidget* soundBox();
    QWidget* startBox();
    QWidget* buttonRow();
    void showValues();
    void change(const std::function<void(Settings&)>& edit);
    void keyChosen(int player, const KeyChoice& choice, const QKeyEvent& event);

    Form& form_;
    SettingsEditing editing_;
    Settings settings_;
    std::array<PlayerControls, PlayerCount> players_;
    QSpinBox* volume_ = nullptr;
    QCheckBox* muted_ = nullptr;
    QCheckBox* inBackground_ = nullptr;
    QComboBox* start_ = nullptr;
    SpokenMessage* message_ = nullptr;
    bool pausedRace_ = false; // the dialog paused the race, and ends the pause when it closes
};

} // namespace ui::qt

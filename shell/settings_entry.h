#pragma once

// The program entry's settings dialog: opened by F10 and by --settings, its changes going into
// the settings file and into the running game at once.

#include "shell/kept_settings.h"
#include "shell/player_key_bindings.h"
#include "shell/sound_control.h"
#include "ui/form.h"

#include <memory>
#include <optional>
#include <string>

namespace ui::qt {
class MainWindow;
class SettingsDialog;
} // namespace ui::qt

namespace shell {

// Where the game takes a setting: the file, the sound and the players' keys at once; how the game
// starts at its next start.
class SettingsEntry {
public:
    // `keys` are the window's bindings, which a change of keys replaces.
    SettingsEntry(KeptSettings& kept, SoundControl& sound, PlayerKeyBindings& keys, ui::Form& form,
                  ui::qt::MainWindow& window);
    ~SettingsEntry();
    SettingsEntry(const SettingsEntry&) = delete;
    SettingsEntry& operator=(const SettingsEntry&) = delete;

    // Shows the dialog with the settings as they are now.
    void open();

private:
    std::optional<std::string> apply(const Settings& settings);

    KeptSettings& kept_;
    SoundControl& sound_;
    PlayerKeyBindings& keys_;
    ui::Form& form_;
    ui::qt::MainWindow& window_;
    // Made when it is first opened: its widgets and fonts cost the start-up of a game that never
    // opens it.
    std::unique_ptr<ui::qt::SettingsDialog> dialog_;
};

} // namespace shell

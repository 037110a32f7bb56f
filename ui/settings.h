#pragma once

#include "ui/key_bindings.h"
#include "ui/virtual_keys.h"
#include "ui/window_mode.h"

#include <array>
#include <optional>

// The player's settings as plain data: the game's file reads and writes them, the settings dialog
// edits them, and the window, the keys and the sound take them.

namespace ui {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct WindowPlace {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPlace&) const = default;
};

// One player's keys, as key codes; 0 leaves the action without that key.
struct PlayerKeySettings {
    KeysBy by = KeysBy::Letter;
    int brake = 0;
    int brakeAlt = 0;
    int up = 0;
    int upAlt = 0;
    int down = 0;
    int downAlt = 0;
    int esc = 0;
    bool operator==(const PlayerKeySettings&) const = default;
};

inline constexpr int MaxVolume = 100;
inline constexpr int PlayerCount = 2;

// Everything the player can set; a default-made value holds the game's own behaviour.
struct Settings {
    int volume = MaxVolume; // per cent of the full level
    bool muted = false;
    bool soundInBackground = false; // keep playing while no window of the game is active

    WindowMode windowMode = WindowMode::Frameless;
    std::optional<WindowSize> framedSize;   // the framed window's last size; none: the game chooses
    std::optional<WindowPlace> framedPlace; // and its last place on the screen

    std::array<PlayerKeySettings, PlayerCount> keys{{
        {KeysBy::Letter, VK_LEFT, 0, VK_UP, 0, VK_DOWN, 0, VK_ESCAPE},
        {KeysBy::Letter, VK_A, VK_Z, VK_S, VK_D, VK_X, 0, 0},
    }};

    bool operator==(const Settings&) const = default;
};

// The listener's gain for these settings: 0 when muted, else the volume as a fraction.
inline float outputGain(const Settings& settings)
{
    return settings.muted ? 0.0F : static_cast<float>(settings.volume) / MaxVolume;
}

} // namespace ui

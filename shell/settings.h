#pragma once

#include "ui/virtual_keys.h"
#include "ui/window_mode.h"

#include <array>
#include <optional>

namespace shell {

// How the window shows the game at start: the frameless window maximised at its first
// activation, a framed window the window manager decorates, or the full screen.
using WindowMode = ui::WindowMode;

// Whether a player's keys are bound by the letter a key types or by its place on the keyboard,
// named after the key that sits there on a US layout.
enum class KeysBy { Letter, Place };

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
struct PlayerKeys {
    KeysBy by = KeysBy::Letter;
    int brake = 0;
    int brakeAlt = 0;
    int up = 0;
    int upAlt = 0;
    int down = 0;
    int downAlt = 0;
    int esc = 0;
    bool operator==(const PlayerKeys&) const = default;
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

    std::array<PlayerKeys, PlayerCount> keys{{
        {KeysBy::Letter, ui::VK_LEFT, 0, ui::VK_UP, 0, ui::VK_DOWN, 0, ui::VK_ESCAPE},
        {KeysBy::Letter, ui::VK_A, ui::VK_Z, ui::VK_S, ui::VK_D, ui::VK_X, 0, 0},
    }};

    bool operator==(const Settings&) const = default;
};

// The listener's gain for these settings: 0 when muted, else the volume as a fraction.
inline float outputGain(const Settings& settings)
{
    return settings.muted ? 0.0F : static_cast<float>(settings.volume) / MaxVolume;
}

} // namespace shell

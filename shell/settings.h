#pragma once

#include "ui/settings.h"

namespace shell {

// The settings are the window toolkit's plain data, so that the settings dialog below can edit
// them; the shell keeps them in their file and hands them to the window, the keys and the sound.
using ui::KeysBy;
using ui::MaxVolume;
using ui::outputGain;
using ui::PlayerCount;
using PlayerKeys = ui::PlayerKeySettings;
using ui::Settings;
using ui::WindowMode;
using ui::WindowPlace;
using ui::WindowSize;

} // namespace shell

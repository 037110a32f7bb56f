#pragma once

#include "sound/sfx_sounds.h"

namespace sound {

// The game's sounds as read from the library built into the program.
TSfxSounds storedSounds();

} // namespace sound

#pragma once

#include "sound/sfx_sounds.h"

namespace soundlib {

// The game's six sounds as a library: 8-bit unsigned mono PCM at 11025 samples per second,
// centred and at full volume, header bytes without meaning left zero.
sound::TSfxSounds gameLibrary();

} // namespace soundlib

#pragma once

#include "sound/sfx_sounds.h"

namespace sound::testing {

// Pure tones at the stored sounds' format (8-bit unsigned mono, 11025 samples per second), to
// make pitch and timing measurable in a recording.
TSfxSoundEntry toneSound(double hz, double seconds);
// Six sounds, numbered like the game's: each a tone of `hz` lasting `seconds`.
TSfxSounds toneLibrary(double hz, double seconds);

} // namespace sound::testing

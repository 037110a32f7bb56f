#pragma once

#include "sound/sound_output.h"

#include <memory>

namespace sound {

// An output that plays nothing and never fails: the bank's stand-in while the machine's sound
// device is gone, so that the race goes on without sound instead of failing at every sound.
std::unique_ptr<SoundOutput> silentOutput();

} // namespace sound

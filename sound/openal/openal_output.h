#pragma once

#include "sound/sound_output.h"

#include <memory>

namespace sound {

// The machine's sound output through OpenAL Soft: the default device, one OpenAL buffer and one
// source per sound. The device's disconnection is the loss of every buffer. The default device
// starts opening at once, on a thread of its own, and Create() waits for it: make the output
// before any other thread of the program starts. The device pauses while nothing plays.
std::unique_ptr<SoundOutput> openalOutput();

} // namespace sound

#pragma once

#include "sound/output_mix.h"
#include "sound/sound_output.h"

#include <memory>

namespace sound {

// An output whose mix the player controls too.
class MixedOutput : public SoundOutput, public OutputMix {};

// The machine's sound output through OpenAL Soft: the default device, one OpenAL buffer and one
// source per sound. The device's disconnection is the loss of every buffer. The default device
// starts opening at once, on a thread of its own, and Create() waits for it: make the output
// before any other thread of the program starts. The device pauses while nothing plays.
// Its level and hold carry over to a device opened again after a loss.
std::unique_ptr<MixedOutput> openalOutput();

} // namespace sound

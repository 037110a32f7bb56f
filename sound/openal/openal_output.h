#pragma once

#include "sound/sound_output.h"

#include <memory>

namespace sound {

// The machine's sound output through OpenAL Soft: the default device, one OpenAL buffer and one
// source per sound. The device's disconnection is the loss of every buffer.
std::unique_ptr<SoundOutput> openalOutput();

} // namespace sound

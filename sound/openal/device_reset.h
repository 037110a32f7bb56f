#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

namespace sound {

// The race can sound every sound at once; OpenAL Soft then turns the mix down for a moment
// rather than clipping it. A user's own output-limiter setting still wins.
inline constexpr ALCint LimitedOutput[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

// Sets the device up again at `frequency` with a new output stream (ALC_SOFT_HRTF): a reset
// forgets every attribute it is not given, so it asks for the limiter again. A paused device
// stays paused.
bool resetDevice(ALCdevice* device, ALCint frequency);
// The rate the device mixes at now.
ALCint mixFrequency(ALCdevice* device);

} // namespace sound

#pragma once

#include "sound/recording_output.h"
#include "sound/sound_output.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace sound {

// Passes every call on to `output` and logs it in `recorder` as a recording output would log
// it, numbering buffers and calls alike, so the log of a real device reads like a headless
// one. Each call that did not simply succeed goes to `onOutcome` with its number.
using OutcomeObserver = std::function<void(std::uint64_t call, CallOutcome outcome)>;
std::unique_ptr<SoundOutput> observedOutput(std::unique_ptr<SoundOutput> output, OutputRecorder& recorder,
                                            OutcomeObserver onOutcome);

} // namespace sound

#pragma once

#include <AL/al.h>

#include <vector>

namespace sound {

// Holds the sources that are playing where they are, and lets them go on again. Its calls clear
// OpenAL's error state behind them, so the bank's next call checks only its own.
class SoundHold {
public:
    // The sources it may hold; forget one before deleting it.
    void watch(ALuint source) { sources_.push_back(source); }
    void forget(ALuint source);

    bool holding() const { return holding_; }
    void hold();
    // Start the held sources again under the device's lock (OpenAlDevice::awake).
    void release();

private:
    std::vector<ALuint> sources_;
    std::vector<ALuint> held_;
    bool holding_ = false;
};

} // namespace sound

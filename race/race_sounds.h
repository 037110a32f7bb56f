#pragma once

// The race's own: only the files of race/ include this header.

#include "race/race.h"
#include "ui/failure.h"

#include <utility>

namespace race {

// The bank's sounds by number, in stored order.
inline constexpr int SoundCar = 0; // race start
inline constexpr int SoundHitWall = 1;
inline constexpr int SoundPlingPho = 3; // start-light beep
inline constexpr int SoundEngLow = 4;   // player 1's engine
inline constexpr int SoundEngine = 5;   // player 2's engine

// A sound operation of the bank failed; the handler that asked for it ends at that step.
class SoundFailure : public ui::Failure {
public:
    using ui::Failure::Failure;
};

void playSound(Race& race, int number);
// Re-tunes an engine to `samplesPerSec` and starts it again from its beginning.
void replayEngine(Race& race, int number, int samplesPerSec);

// Runs a race handler's steps. A sound failure ends them at the failing step; it is shown the
// first time, while the same failure again in the same race ends its handler silently, so a
// dead sound device gives one error box and not twenty a second. A device gone for good ends
// nothing: the bank plays on silently, and its loss is shown once the steps are done.
template <class Steps> void endingAtSoundFailure(Race& race, Steps&& steps);

template <class Steps> void endingAtSoundFailure(Race& race, Steps&& steps)
{
    try {
        std::forward<Steps>(steps)();
        if (const auto loss = race.SfxAudio.TakeUnreportedLoss())
            throw SoundFailure(*loss);
    } catch (const SoundFailure& failure) {
        std::string& reported = race.ReportedSoundFailure;
        if (reported == failure.what())
            return;
        reported = failure.what();
        throw;
    }
}

} // namespace race

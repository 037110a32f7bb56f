/*
 * Plays the bank's sounds by number and turns a ui::Failure into a SoundFailure, the one type
 * endingAtSoundFailure catches.
 */
#include "race/race_sounds.h"

namespace race {

namespace {

template <class Operation> void soundOperation(Operation&& operation)
{
    try {
        std::forward<Operation>(operation)();
    } catch (const ui::Failure& failure) {
        throw SoundFailure(failure.what());
    }
}

} // namespace

void playSound(Race& race, int number)
{
    soundOperation([&] { race.SfxAudio.Sound(number).Play(); });
}

void replayEngine(Race& race, int number, int samplesPerSec)
{
    soundOperation([&] { race.SfxAudio.Sound(number).SetFrequency(samplesPerSec); });
    // Reached only when the tuning succeeded; otherwise the engine is not restarted.
    soundOperation([&] { race.SfxAudio.Sound(number).Replay(); });
}

} // namespace race

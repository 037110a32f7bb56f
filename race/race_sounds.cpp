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

void playSound(shell::TForm1& form, int number)
{
    soundOperation([&] { form.SfxAudio.Sound(number).Play(); });
}

void replayEngine(shell::TForm1& form, int number, int samplesPerSec)
{
    soundOperation([&] { form.SfxAudio.Sound(number).SetFrequency(samplesPerSec); });
    soundOperation([&] { form.SfxAudio.Sound(number).Replay(); });
}

} // namespace race

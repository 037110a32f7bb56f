/*
 * Folds the settings and the windows' activity into one gain for the output mix: each setter
 * stores its part, then applyGain recomputes the whole.
 */
#include "shell/sound_control.h"

namespace shell {

SoundControl::SoundControl(sound::OutputMix& mix, const Settings& settings) : mix_(mix) { useSettings(settings); }

void SoundControl::useSettings(const Settings& settings)
{
    gain_ = outputGain(settings);
    inBackground_ = settings.soundInBackground;
    applyGain();
}

void SoundControl::setActive(bool active)
{
    everActive_ = everActive_ || active;
    active_ = active;
    applyGain();
}

void SoundControl::applyGain()
{
    // Before any window has been active the sound is heard.
    const bool heard = active_ || !everActive_ || inBackground_;
    mix_.setGain(heard ? gain_ : 0.0F);
}

} // namespace shell

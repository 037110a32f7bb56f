/*
 * Snapshots which watched sources are playing when a hold begins and restarts only those at
 * release, so sources already stopped stay stopped.
 */
#include "sound/openal/sound_hold.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sound {

namespace {

bool isPlaying(ALuint source)
{
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

void SoundHold::forget(ALuint source)
{
    std::erase(sources_, source);
    // A deleted name left here would make alSourcePlayv fail and start none of the list.
    std::erase(held_, source);
}

void SoundHold::hold()
{
    // A repeated hold would find the held sources paused, not playing, and lose them from the
    // list.
    if (std::exchange(holding_, true))
        return;
    held_.clear();
    std::ranges::copy_if(sources_, std::back_inserter(held_), isPlaying);
    if (!held_.empty())
        alSourcePausev(static_cast<ALsizei>(held_.size()), held_.data());
    alGetError();
}

void SoundHold::release()
{
    if (!std::exchange(holding_, false))
        return;
    if (!held_.empty())
        alSourcePlayv(static_cast<ALsizei>(held_.size()), held_.data());
    held_.clear();
    alGetError();
}

} // namespace sound

#include "sound/openal/silence_pause.h"

#include <algorithm>
#include <chrono>

namespace sound {

namespace {

// OpenAL Soft's longest sensible output buffer, with a sound server's own share, is well under
// this; its default is 70 ms and the game's own 17 ms.
constexpr auto LookInterval = std::chrono::milliseconds(250);
// The first silent look may come right after the last sound ended; the ones after it find the
// buffer mixed full of silence.
constexpr int SilentLooksBeforePause = 3;

} // namespace

SilencePause::SilencePause(ALCdevice* device)
    : device_(device),
      pause_(reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"))),
      resume_(reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"))),
      watcher_([this] { watchUntilStopped(); })
{
}

SilencePause::~SilencePause()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    watcher_.join();
}

std::unique_lock<std::mutex> SilencePause::awake()
{
    std::unique_lock lock(mutex_);
    silentLooks_ = 0;
    if (paused_) {
        resume_(device_);
        paused_ = false;
        changed_.notify_one();
    }
    return lock;
}

void SilencePause::watch(ALuint source)
{
    const std::lock_guard lock(mutex_);
    sources_.push_back(source);
}

void SilencePause::forget(ALuint source)
{
    const std::lock_guard lock(mutex_);
    std::erase(sources_, source);
}

void SilencePause::watchUntilStopped()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (paused_) {
            changed_.wait(lock, [this] { return stopping_ || !paused_; });
            continue;
        }
        if (changed_.wait_for(lock, LookInterval, [this] { return stopping_; }))
            break;
        silentLooks_ = anySourcePlaying() ? 0 : silentLooks_ + 1;
        if (silentLooks_ >= SilentLooksBeforePause) {
            pause_(device_);
            paused_ = true;
        }
    }
}

// Asks OpenAL for states only, which never sets the error state the game's own calls check.
bool SilencePause::anySourcePlaying() const
{
    return std::any_of(sources_.begin(), sources_.end(), [](ALuint source) {
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    });
}

} // namespace sound

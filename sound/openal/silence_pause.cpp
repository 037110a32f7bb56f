#include "sound/openal/silence_pause.h"

#include "sound/openal/device_reset.h"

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

// How long the device takes to mix one period, from its refresh rate (frequency / period size).
std::chrono::microseconds outputPeriodOf(ALCdevice* device)
{
    ALCint refresh = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    return std::chrono::microseconds(refresh > 0 ? 1'000'000 / refresh : 0);
}

LPALCGETINTEGER64VSOFT deviceClockOf(ALCdevice* device)
{
    if (!alcIsExtensionPresent(device, "ALC_SOFT_device_clock"))
        return nullptr;
    return reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
}

} // namespace

SilencePause::SilencePause(ALCdevice* device)
    : device_(device),
      pause_(reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"))),
      resume_(reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"))),
      clock_(deviceClockOf(device)),
      outputPeriod_(outputPeriodOf(device)),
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
        resumeAndWaitForTheFirstMix();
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
            pauseWithAnEmptyStream();
            paused_ = true;
        }
    }
}

// A reset that fails marks the device lost, which the next race finds as it would have.
void SilencePause::pauseWithAnEmptyStream()
{
    pause_(device_);
    resetDevice(device_, mixFrequency(device_));
}

// A resumed device first mixes as much as the sound server takes at once, which on an empty
// stream is its whole buffer. A sound started before that mix would play ahead of where a
// running device puts it, behind the two or three periods it holds; started after it, the sound
// comes at most one period later than from a running device. The mix comes within microseconds
// through a sound server, within a period from a device of the machine's own; waiting longer
// than two would only hold the window up on a machine too busy to run the mixer.
void SilencePause::resumeAndWaitForTheFirstMix()
{
    const ALCint64SOFT before = deviceClock();
    resume_(device_);
    if (!clock_)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + 2 * outputPeriod_;
    // Slept, not spun: asking for the clock takes the lock the mixer needs.
    while (deviceClock() == before && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

ALCint64SOFT SilencePause::deviceClock() const
{
    ALCint64SOFT clock = 0;
    if (clock_)
        clock_(device_, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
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

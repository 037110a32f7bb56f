#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sound {

// Pauses an OpenAL Soft device while nothing plays on it, and resumes it when a sound is asked
// for. A running device mixes silence all the time, on a thread of its own; a paused one has no
// mixer thread at all. A watcher looks at the device's sources a few times a second while the
// device runs, and sleeps while it is paused.
//
// The device is paused only once its sources have been silent for longer than its output
// buffer, so that the last sound has been heard to its end. The pause then gives the device a new
// output stream, dropping the silence the old one still held: a resumed stream would play that
// first and bring the next sound late. A sound is only ever started under `awake()`, so that no
// source starts between the watcher's look and the pause.
class SilencePause {
public:
    // Watches `device` (ALC_SOFT_pause_device) from now on; the device must outlive this.
    explicit SilencePause(ALCdevice* device);
    ~SilencePause();
    SilencePause(const SilencePause&) = delete;
    SilencePause& operator=(const SilencePause&) = delete;

    // Resumes the device if it was paused and keeps it running while the lock is held: start
    // the sound under it.
    std::unique_lock<std::mutex> awake();
    // A source whose playing keeps the device running, until it is forgotten (before it is
    // deleted: the watcher must never ask about a source that is gone).
    void watch(ALuint source);
    void forget(ALuint source);

private:
    void watchUntilStopped();
    bool anySourcePlaying() const;
    void pauseWithAnEmptyStream();
    void resumeAndWaitForTheFirstMix();
    ALCint64SOFT deviceClock() const;

    ALCdevice* device_;
    LPALCDEVICEPAUSESOFT pause_;
    LPALCDEVICERESUMESOFT resume_;
    // Without ALC_SOFT_device_clock a resume does not wait for the first mix.
    LPALCGETINTEGER64VSOFT clock_;
    std::chrono::microseconds outputPeriod_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<ALuint> sources_;
    // Looks in a row that found every source silent, since the last sound was asked for.
    int silentLooks_ = 0;
    bool paused_ = false;
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace sound

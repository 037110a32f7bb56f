#pragma once

#include "sound/wave_format.h"

#include "sound/openal/silence_pause.h"
#include "sound/openal/sound_hold.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <mutex>
#include <optional>

namespace sound {

// An open OpenAL device with its one context, made current for the process.
class OpenAlDevice {
public:
    // The default device, or nothing when there is no usable one.
    static std::unique_ptr<OpenAlDevice> open();
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // Asked again (for the same format), each gives the first outcome without doing it again, so
    // the opening thread can do both ahead of the sound bank: through a sound server each one
    // sets up the output stream.
    bool createContext();
    bool setMixFormat(const TWaveFormatEx& format);
    bool connected() const;
    // Its context was made and is the current one.
    bool current() const;

    // Keeps the device mixing while the lock is held; start a sound under it. A device that was
    // paused for want of sound resumes first.
    std::unique_lock<std::mutex> awake() const;
    // The sources whose playing keeps the device from pausing; forget one before deleting it.
    void watch(ALuint source) const;
    void forget(ALuint source) const;

    // The player's level and pause, on the listener and the watched sources (see OutputMix).
    void setGain(float gain) const;
    void setHeld(bool held) const;

private:
    explicit OpenAlDevice(ALCdevice* device);
    bool makeContext();
    bool resetTo(const TWaveFormatEx& format);

    ALCdevice* device_;
    bool reportsDisconnect_;
    ALCcontext* context_ = nullptr;
    std::optional<bool> contextMade_;
    std::optional<TWaveFormatEx> mixFormat_;
    bool mixFormatSet_ = false;
    // Made with the context, and gone before the context and the device.
    std::unique_ptr<SilencePause> silencePause_;
    mutable SoundHold hold_;
};

} // namespace sound

/*
 * Owns an OpenAL device and its context. After open, createContext makes the context that setGain
 * and setHeld need to be current. Sources given to watch are followed by the hold and, where the
 * device can be paused, by the silence pause, whose lock is held during a reset or a release.
 */
#include "sound/openal/openal_device.h"

#include "sound/openal/device_reset.h"

namespace sound {

std::unique_ptr<OpenAlDevice> OpenAlDevice::open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device)
    : device_(device),
      reportsDisconnect_(alcIsExtensionPresent(device, "ALC_EXT_disconnect"))
{
}

OpenAlDevice::~OpenAlDevice()
{
    // Goes first, while the device and context still exist.
    silencePause_.reset();
    if (context_) {
        // A current context can't be destroyed, so it is let go first; another owner's current
        // context is left alone.
        if (alcGetCurrentContext() == context_)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

bool OpenAlDevice::createContext()
{
    // A failure is remembered too, so a later call returns false without trying again.
    if (!contextMade_)
        contextMade_ = makeContext();
    return *contextMade_;
}

bool OpenAlDevice::makeContext()
{
    context_ = alcCreateContext(device_, LimitedOutput);
    // If only the second step fails, context_ stays set for the destructor to destroy.
    if (!context_ || !alcMakeContextCurrent(context_))
        return false;
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device"))
        silencePause_ = std::make_unique<SilencePause>(device_);
    return true;
}

bool OpenAlDevice::setMixFormat(const TWaveFormatEx& format)
{
    // Asking for the same format again returns the first result without another reset.
    if (mixFormat_ != format) {
        mixFormat_ = format;
        mixFormatSet_ = resetTo(format);
    }
    return mixFormatSet_;
}

bool OpenAlDevice::resetTo(const TWaveFormatEx& format)
{
    // A running device can only change its rate through a reset, which must not meet a pause
    // half-way.
    const auto awake = this->awake();
    return resetDevice(device_, static_cast<ALCint>(format.nSamplesPerSec));
}

std::unique_lock<std::mutex> OpenAlDevice::awake() const
{
    // Without a silence pause the lock is empty and holds no mutex.
    return silencePause_ ? silencePause_->awake() : std::unique_lock<std::mutex>();
}

void OpenAlDevice::watch(ALuint source) const
{
    hold_.watch(source);
    if (silencePause_)
        silencePause_->watch(source);
}

void OpenAlDevice::forget(ALuint source) const
{
    hold_.forget(source);
    if (silencePause_)
        silencePause_->forget(source);
}

// The listener's gain scales every source's: the bank's own volumes stay as the bank set them.
void OpenAlDevice::setGain(float gain) const
{
    if (!current())
        return;
    alListenerf(AL_GAIN, gain);
    alGetError(); // the bank's next call checks only its own
}

void OpenAlDevice::setHeld(bool held) const
{
    if (!current() || held == hold_.holding())
        return;
    if (held)
        return hold_.hold();
    // Kept until the release has finished.
    const auto awake = this->awake();
    hold_.release();
}

bool OpenAlDevice::current() const { return context_ && alcGetCurrentContext() == context_; }

bool OpenAlDevice::connected() const
{
    if (!reportsDisconnect_)
        return true;
    // Starts as true, so a query that writes nothing counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

} // namespace sound

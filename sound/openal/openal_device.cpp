#include "sound/openal/openal_device.h"

#include "sound/openal/short_period_config.h"

#include <AL/alext.h>

namespace sound {
namespace {

// The race can sound every sound at once; OpenAL Soft then turns the mix down for a moment
// rather than clipping it. A user's own output-limiter setting still wins.
constexpr ALCint LimitedOutput[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

// OpenAL Soft reads its configuration once, as the first device opens.
ALCdevice* openDefaultDevice()
{
    static bool configurationRead = false;
    if (configurationRead)
        return alcOpenDevice(nullptr);
    configurationRead = true;
    const ShortPeriodConfig shortPeriod;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::open()
{
    ALCdevice* device = openDefaultDevice();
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
    if (context_) {
        if (alcGetCurrentContext() == context_)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

bool OpenAlDevice::createContext()
{
    context_ = alcCreateContext(device_, LimitedOutput);
    return context_ && alcMakeContextCurrent(context_);
}

bool OpenAlDevice::setMixFormat(const TWaveFormatEx& format)
{
    // A running device can only change its rate through the reset of ALC_SOFT_HRTF.
    if (!alcIsExtensionPresent(device_, "ALC_SOFT_HRTF"))
        return false;
    const auto reset = reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(device_, "alcResetDeviceSOFT"));
    const ALCint attributes[] = {ALC_FREQUENCY, static_cast<ALCint>(format.nSamplesPerSec), ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE, 0};
    return reset && reset(device_, attributes);
}

bool OpenAlDevice::current() const { return context_ && alcGetCurrentContext() == context_; }

bool OpenAlDevice::connected() const
{
    if (!reportsDisconnect_)
        return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

} // namespace sound

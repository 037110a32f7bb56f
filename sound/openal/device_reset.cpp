/*
 * Resets a device through an extension call looked up at run time, giving false where the
 * extension or the call is missing, and reads back its mixing rate.
 */
#include "sound/openal/device_reset.h"

namespace sound {

bool resetDevice(ALCdevice* device, ALCint frequency)
{
    if (!alcIsExtensionPresent(device, "ALC_SOFT_HRTF"))
        return false;
    const auto reset = reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(device, "alcResetDeviceSOFT"));
    // The zero ends the attribute list.
    const ALCint attributes[] = {ALC_FREQUENCY, frequency, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return reset && reset(device, attributes);
}

ALCint mixFrequency(ALCdevice* device)
{
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    return frequency;
}

} // namespace sound

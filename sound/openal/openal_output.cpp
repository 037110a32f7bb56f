#include "sound/openal/openal_output.h"

#include "sound/openal/configured_drivers.h"
#include "sound/openal/device_opening.h"
#include "sound/openal/openal_buffer.h"
#include "sound/openal/openal_device.h"

#include <cstdio>

#include <optional>
#include <utility>

namespace sound {

namespace {

// The error box only names the failed step; this line tells a player at a terminal what was
// tried and how to play anyway.
void reportNoDevice()
{
    std::fprintf(stderr,
                 "dunvik: no sound device: OpenAL Soft could not open its default output (drivers tried: %s); "
                 "to play silently, start the game with ALSOFT_DRIVERS=null\n",
                 configuredDrivers().c_str());
}

class OpenAlOutput final : public MixedOutput {
public:
    OpenAlOutput() : opening_(std::in_place) {}

    // The first device was opening since construction; a device opened again opens here.
    bool Create() override
    {
        device_ = opening_ ? opening_->take() : OpenAlDevice::open();
        opening_.reset();
        // A device that stays away is tried again and again; the terminal hears of it once.
        if (!device_ && !std::exchange(lossReported_, true))
            reportNoDevice();
        if (device_)
            lossReported_ = false;
        return device_ != nullptr;
    }
    // OpenAL shares the device with other programs; there is nothing to claim.
    bool SetCooperativeLevel() override { return device_ != nullptr; }
    bool CreatePrimaryBuffer() override
    {
        if (!device_ || !device_->createContext())
            return false;
        device_->setGain(gain_);
        return true;
    }
    bool SetPrimaryFormat(const TWaveFormatEx& format) override
    {
        mixFormat_ = format;
        return device_ && device_->setMixFormat(format);
    }

    std::unique_ptr<OutputBuffer> CreateBuffer(const TWaveFormatEx& format, std::int32_t size) override
    {
        if (!device_)
            return nullptr;
        return OpenAlBuffer::create(*device_, format, size);
    }

    // A disconnected OpenAL device stays dead: the way back is a new one. So is the way on from
    // a device that opened but could not make its context.
    void Restore() override
    {
        if (device_ && device_->connected() && device_->current())
            return;
        device_.reset();
        if (!Create() || !CreatePrimaryBuffer())
            return;
        if (mixFormat_)
            device_->setMixFormat(*mixFormat_);
    }

    void setGain(float gain) override
    {
        gain_ = gain;
        if (device_)
            device_->setGain(gain);
    }
    // A device opened during the hold has nothing playing to hold.
    void setHeld(bool held) override
    {
        if (device_)
            device_->setHeld(held);
    }

private:
    std::optional<DeviceOpening> opening_;
    std::unique_ptr<OpenAlDevice> device_;
    std::optional<TWaveFormatEx> mixFormat_;
    bool lossReported_ = false;
    float gain_ = 1.0F;
};

} // namespace

std::unique_ptr<MixedOutput> openalOutput() { return std::make_unique<OpenAlOutput>(); }

} // namespace sound

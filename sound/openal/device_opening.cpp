#include "sound/openal/device_opening.h"

#include "sound/sound_output.h"

#include <atomic>
#include <utility>

namespace sound {

namespace {

// OpenAL Soft reads its configuration once, as the first device opens.
std::optional<ShortPeriodConfig> settingsOfTheFirstOpening()
{
    static std::atomic<bool> laid = false;
    if (laid.exchange(true))
        return std::nullopt;
    return std::optional<ShortPeriodConfig>(std::in_place);
}

// The device as the sound bank will ask for it, with its context and the bank's mix format.
std::unique_ptr<OpenAlDevice> openedForTheBank()
{
    auto device = OpenAlDevice::open();
    if (device && device->createContext())
        device->setMixFormat(PrimaryFormat);
    return device;
}

} // namespace

DeviceOpening::DeviceOpening()
    : settings_(settingsOfTheFirstOpening()),
      opening_([this] { device_ = openedForTheBank(); })
{
}

DeviceOpening::~DeviceOpening() { join(); }

std::unique_ptr<OpenAlDevice> DeviceOpening::take()
{
    join();
    return std::move(device_);
}

void DeviceOpening::join()
{
    if (opening_.joinable())
        opening_.join();
    settings_.reset();
}

} // namespace sound

#pragma once

#include "sound/openal/openal_device.h"
#include "sound/openal/short_period_config.h"

#include <memory>
#include <optional>
#include <thread>

namespace sound {

// The default device, opened on a thread of its own from construction with its context and the
// sound bank's mix format, so that the time a sound server takes to set up its streams, and
// OpenAL Soft to set up its voices, passes while the window is being built. The first opening in
// the process lays the game's OpenAL Soft settings under the user's before its thread starts
// and takes them away once the thread is done: OpenAL Soft reads them as that first device opens.
class DeviceOpening {
public:
    DeviceOpening();
    ~DeviceOpening();
    DeviceOpening(const DeviceOpening&) = delete;
    DeviceOpening& operator=(const DeviceOpening&) = delete;

    // Waits for the opening: the device, or nothing when there is no usable one. Once only.
    std::unique_ptr<OpenAlDevice> take();

private:
    void join();

    std::optional<ShortPeriodConfig> settings_;
    std::unique_ptr<OpenAlDevice> device_;
    std::thread opening_;
};

} // namespace sound

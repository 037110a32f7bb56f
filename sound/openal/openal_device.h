#pragma once

#include "sound/wave_format.h"

#include <AL/alc.h>

#include <memory>

namespace sound {

// An open OpenAL device with its one context, made current for the process.
class OpenAlDevice {
public:
    // The default device, or nothing when there is no usable one.
    static std::unique_ptr<OpenAlDevice> open();
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    bool createContext();
    bool setMixFormat(const TWaveFormatEx& format);
    bool connected() const;
    // Its context was made and is the current one.
    bool current() const;

private:
    explicit OpenAlDevice(ALCdevice* device);

    ALCdevice* device_;
    bool reportsDisconnect_;
    ALCcontext* context_ = nullptr;
};

} // namespace sound

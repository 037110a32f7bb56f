#pragma once

#include "sound/wave_format.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace sound {

enum class PlayResult { Started, Lost, Failed };

// One static buffer of the sound output with its own playback controls. Destroying it releases it.
class OutputBuffer {
public:
    virtual ~OutputBuffer() = default;

    // The whole buffer from offset 0, to be filled and then unlocked; nothing when it can't be locked.
    virtual std::optional<std::span<std::uint8_t>> Lock() = 0;
    virtual void Unlock() = 0;

    // Starts once from the current position without looping. A buffer that is playing keeps
    // playing; one that has played to its end starts again from the beginning.
    virtual PlayResult Play() = 0;
    // Stops at once and keeps the position for the next Play.
    virtual bool Stop() = 0;
    virtual bool SetCurrentPosition(std::uint32_t bytes) = 0;
    // Samples per second; 0 goes back to the recorded rate.
    virtual bool SetFrequency(std::uint32_t samplesPerSec) = 0;
    // Attenuation in hundredths of a decibel, -10000 to 0.
    virtual bool SetVolume(std::int32_t hundredthsOfDecibel) = 0;
    // -10000 (left only) to 10000 (right only), in hundredths of a decibel off the other side.
    virtual bool SetPan(std::int32_t pan) = 0;
    virtual bool IsPlaying() const = 0;
    // Asks for the buffer's memory back after a loss; the outcome is not reported.
    virtual void Restore() = 0;
};

// The device that mixes the buffers into the machine's sound output. Buffers must not outlive it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The opening steps, in this order.
    virtual bool Create() = 0;
    virtual bool SetCooperativeLevel() = 0;
    virtual bool CreatePrimaryBuffer() = 0;
    virtual bool SetPrimaryFormat(const TWaveFormatEx& format) = 0;

    // A buffer of `size` bytes in `format`, or nothing when the output can't make one.
    virtual std::unique_ptr<OutputBuffer> CreateBuffer(const TWaveFormatEx& format, std::int32_t size) = 0;

    // Brings the device back after it went away (a buffer's Play reports that as Lost). Every
    // buffer of the old device must have been released first.
    virtual void Restore() = 0;
};

// The mix format the bank asks for: CD-quality stereo.
inline constexpr TWaveFormatEx PrimaryFormat = pcmFormat(2, 44100, 16);

} // namespace sound

#pragma once

#include "sound/openal/al_object.h"
#include "sound/openal/openal_device.h"
#include "sound/openal/openal_tail.h"
#include "sound/sound_output.h"

#include <AL/al.h>

#include <memory>
#include <optional>
#include <vector>

namespace sound {

// One sound on OpenAL: a buffer holding the samples, a source that plays only that buffer, and,
// where OpenAL allows one, a tail that lets a stopped playback die away.
class OpenAlBuffer final : public OutputBuffer {
public:
    // Nothing when OpenAL has no format for it or can't make the objects.
    static std::unique_ptr<OpenAlBuffer> create(const OpenAlDevice& device, const TWaveFormatEx& format,
                                                std::int32_t size);
    ~OpenAlBuffer() override;
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;

    std::optional<std::span<std::uint8_t>> Lock() override;
    void Unlock() override;
    PlayResult Play() override;
    bool Stop() override;
    bool SetCurrentPosition(std::uint32_t bytes) override;
    bool SetFrequency(std::uint32_t samplesPerSec) override;
    bool SetVolume(std::int32_t hundredthsOfDecibel) override;
    bool SetPan(std::int32_t pan) override;
    bool IsPlaying() const override;
    void Restore() override {}

private:
    OpenAlBuffer(const OpenAlDevice& device, ALenum format, const TWaveFormatEx& waveFormat, std::int32_t size,
                 AlBuffer buffer, AlSource source, std::optional<OpenAlTail> tail);

    const OpenAlDevice& device_;
    ALenum format_;
    ALsizei samplesPerSec_;
    ALsizei size_;
    // Declared before the source, so that it outlives the source it is attached to.
    AlBuffer buffer_;
    AlSource source_;
    std::optional<OpenAlTail> tail_;
    // OpenAL takes samples in one call, so a lock hands out this copy; the tail reads on in it
    // wherever the sound is stopped.
    std::vector<std::uint8_t> samples_;
};

} // namespace sound

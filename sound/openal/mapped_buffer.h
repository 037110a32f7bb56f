#pragma once

#include "sound/openal/al_object.h"

#include <AL/al.h>

#include <cstdint>
#include <optional>
#include <span>

namespace sound {

// An OpenAL buffer whose samples stay open for writing for as long as it lives, even while a
// source holds it. Rewriting the samples of an ordinary buffer means taking it off its source
// and putting it back, and OpenAL allocates for every such attachment.
class MappedBuffer {
public:
    // `bytes` of samples in `format`; nothing when OpenAL has no persistent mapping.
    static std::optional<MappedBuffer> create(ALenum format, std::size_t bytes, ALsizei samplesPerSec);
    ~MappedBuffer();
    MappedBuffer(MappedBuffer&& other) noexcept;
    MappedBuffer& operator=(MappedBuffer&&) = delete;

    ALuint name() const { return buffer_.name(); }
    // Written only while no source is playing the buffer; then published.
    std::span<std::uint8_t> samples() const { return samples_; }
    void publish() const;

    // The extension's calls, found once.
    struct Calls;

private:
    MappedBuffer(AlBuffer buffer, std::span<std::uint8_t> samples, const Calls& calls);

    AlBuffer buffer_;
    std::span<std::uint8_t> samples_;
    const Calls* calls_;
};

} // namespace sound

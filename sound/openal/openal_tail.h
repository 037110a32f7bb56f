#pragma once

#include "sound/openal/al_object.h"
#include "sound/openal/fade_out.h"
#include "sound/openal/mapped_buffer.h"

#include <AL/al.h>

#include <cstdint>
#include <optional>
#include <span>

namespace sound {

// A second voice for one sound. Cutting a sound off mid-waveform is a step in the output, heard
// as a click; the tail carries on from where the sound was stopped and dies away over a few
// milliseconds instead. Everything it needs is made once, with the sound.
class OpenAlTail {
public:
    // Room for the fade at up to `highestRate` samples per second; nothing when OpenAL can't
    // make the objects.
    static std::optional<OpenAlTail> create(ALenum format, SampleLayout layout, ALsizei samplesPerSec,
                                            std::uint32_t highestRate);

    // Plays on from the position `source` was just stopped at, with its pitch, gain and place,
    // fading out. What the tail can't do goes unreported: the stop itself has happened.
    void fadeOutFrom(ALuint source, std::span<const std::uint8_t> samples);
    ALuint source() const { return source_.name(); }

private:
    OpenAlTail(SampleLayout layout, ALsizei samplesPerSec, MappedBuffer buffer, AlSource source);

    std::size_t fadeFramesAt(ALfloat pitch) const;

    SampleLayout layout_;
    ALsizei samplesPerSec_;
    // Declared before the source, so that it outlives the source it is attached to.
    MappedBuffer buffer_;
    AlSource source_;
};

} // namespace sound

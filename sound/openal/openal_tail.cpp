#include "sound/openal/openal_tail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

namespace {

// Long enough to take the step out of the cut, short enough to go unheard under the restart.
constexpr double FadeSeconds = 0.005;

} // namespace

std::optional<OpenAlTail> OpenAlTail::create(ALenum format, SampleLayout layout, ALsizei samplesPerSec,
                                             std::uint32_t highestRate)
{
    const auto frames = static_cast<std::size_t>(std::ceil(highestRate * FadeSeconds));
    auto buffer = MappedBuffer::create(format, frames * layout.frameBytes(), samplesPerSec);
    AlSource source;
    if (!buffer || !source)
        return std::nullopt;
    alSourcei(source.name(), AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source.name(), AL_BUFFER, static_cast<ALint>(buffer->name()));
    if (alGetError() != AL_NO_ERROR)
        return std::nullopt;
    return OpenAlTail(layout, samplesPerSec, std::move(*buffer), std::move(source));
}

OpenAlTail::OpenAlTail(SampleLayout layout, ALsizei samplesPerSec, MappedBuffer buffer, AlSource source)
    : layout_(layout),
      samplesPerSec_(samplesPerSec),
      buffer_(std::move(buffer)),
      source_(std::move(source))
{
}

void OpenAlTail::fadeOutFrom(ALuint source, std::span<const std::uint8_t> samples)
{
    ALint frame = 0;
    ALfloat pitch = 1.0F;
    ALfloat gain = 1.0F;
    std::array<ALfloat, 3> position{};
    alGetSourcei(source, AL_SAMPLE_OFFSET, &frame);
    alGetSourcef(source, AL_PITCH, &pitch);
    alGetSourcef(source, AL_GAIN, &gain);
    alGetSourcefv(source, AL_POSITION, position.data());
    // The mixer reads the tail's samples only while it plays.
    alSourceStop(source_.name());
    writeFadeOut(samples, layout_, static_cast<std::size_t>(std::max(frame, 0)), fadeFramesAt(pitch),
                 buffer_.samples());
    buffer_.publish();
    alSourcef(source_.name(), AL_PITCH, pitch);
    alSourcef(source_.name(), AL_GAIN, gain);
    alSourcefv(source_.name(), AL_POSITION, position.data());
    alSourcePlay(source_.name());
    // The sound's own calls check OpenAL's error state; a failure here must not show up there.
    alGetError();
}

// The fade lasts the same time at any pitch; the tail is always played whole, silent after it.
std::size_t OpenAlTail::fadeFramesAt(ALfloat pitch) const
{
    const double frames = std::ceil(samplesPerSec_ * static_cast<double>(pitch) * FadeSeconds);
    return std::clamp(static_cast<std::size_t>(frames), std::size_t{1},
                      buffer_.samples().size() / layout_.frameBytes());
}

} // namespace sound

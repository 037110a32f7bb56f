#include "sound/openal/openal_tail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

namespace {

// Long enough to take the step out of the cut, short enough to go unheard under the restart.
constexpr double kFadeSeconds = 0.005;

} // namespace

std::optional<OpenAlTail> OpenAlTail::create(ALenum format, SampleLayout layout,
                                             ALsizei samplesPerSec, std::uint32_t highestRate)
{
    AlBuffer buffer;
    AlSource source;
    if (!buffer || !source)
        return std::nullopt;
    alSourcei(source.name(), AL_SOURCE_RELATIVE, AL_TRUE);
    const auto frames = static_cast<std::size_t>(std::ceil(highestRate * kFadeSeconds));
    return OpenAlTail(format, layout, samplesPerSec, frames, std::move(buffer), std::move(source));
}

OpenAlTail::OpenAlTail(ALenum format, SampleLayout layout, ALsizei samplesPerSec,
                       std::size_t frames, AlBuffer buffer, AlSource source)
    : format_(format), layout_(layout), samplesPerSec_(samplesPerSec), buffer_(std::move(buffer)),
      source_(std::move(source)), tail_(frames * layout.frameBytes())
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
    writeFadeOut(samples, layout_, static_cast<std::size_t>(std::max(frame, 0)),
                 fadeFramesAt(pitch), tail_);
    refill();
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
    const double frames = std::ceil(samplesPerSec_ * static_cast<double>(pitch) * kFadeSeconds);
    return std::clamp(static_cast<std::size_t>(frames), std::size_t{1},
                      tail_.size() / layout_.frameBytes());
}

// OpenAL only takes new samples into a buffer no source holds. The size never changes, so
// OpenAL keeps the storage it has.
void OpenAlTail::refill()
{
    alSourceStop(source_.name());
    alSourcei(source_.name(), AL_BUFFER, 0);
    alBufferData(buffer_.name(), format_, tail_.data(), static_cast<ALsizei>(tail_.size()),
                 samplesPerSec_);
    alSourcei(source_.name(), AL_BUFFER, static_cast<ALint>(buffer_.name()));
}

} // namespace sound

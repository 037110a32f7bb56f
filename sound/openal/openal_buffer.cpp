/*
 * Turns the game's sound calls, with volume and pan in hundredths of a decibel and positions in
 * bytes, into settings of one OpenAL source. Samples are written into a copy in memory after Lock,
 * and Unlock passes them to OpenAL, so both come before the first Play. Stop pauses the source to
 * keep its position and lets the tail fade out from the same copy. The constructor registers the
 * sources with the device and the destructor withdraws them, so the device has to outlive the
 * buffer.
 */
#include "sound/openal/openal_buffer.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace sound {

namespace {

// The ranges the game's platform accepts; anything outside fails as it would there.
constexpr std::uint32_t LowestFrequency = 100;
constexpr std::uint32_t HighestFrequency = 200000;
constexpr std::int32_t SilentVolume = -10000;
constexpr std::int32_t FullVolume = 0;
constexpr std::int32_t PanLimit = 10000;
// Gain is 10^(v / 2000): a value of -2000, or -20 dB, gives 0.1.
constexpr double HundredthsOfDecibelPerDecade = 2000.0;

struct FormatMatch {
    std::uint16_t channels;
    std::uint16_t bitsPerSample;
    ALenum format;
};
constexpr std::array<FormatMatch, 4> Formats{{
    {1, 8, AL_FORMAT_MONO8},
    {1, 16, AL_FORMAT_MONO16},
    {2, 8, AL_FORMAT_STEREO8},
    {2, 16, AL_FORMAT_STEREO16},
}};

ALenum openAlFormat(const TWaveFormatEx& format)
{
    // The block size has to agree with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4.
    if (format.wFormatTag != WaveFormatPcm || format.nBlockAlign != format.nChannels * format.wBitsPerSample / 8)
        return AL_NONE;
    for (const auto& match : Formats)
        if (match.channels == format.nChannels && match.bitsPerSample == format.wBitsPerSample)
            return match.format;
    return AL_NONE;
}

bool playableRate(std::uint32_t samplesPerSec)
{
    return samplesPerSec >= LowestFrequency && samplesPerSec <= HighestFrequency;
}

SampleLayout sampleLayout(const TWaveFormatEx& format)
{
    return {format.nChannels, static_cast<std::size_t>(format.wBitsPerSample / 8)};
}

// Reading the error also clears it, so the answer covers the calls made since the last read.
bool succeeded() { return alGetError() == AL_NO_ERROR; }

ALint sourceState(ALuint source)
{
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

std::unique_ptr<OpenAlBuffer> OpenAlBuffer::create(const OpenAlDevice& device, const TWaveFormatEx& waveFormat,
                                                   std::int32_t size)
{
    const ALenum format = openAlFormat(waveFormat);
    // The format is checked first: a match means nBlockAlign is at least 1, so the remainder can't
    // divide by zero.
    if (format == AL_NONE || !playableRate(waveFormat.nSamplesPerSec) || size <= 0 ||
        size % waveFormat.nBlockAlign != 0)
        return nullptr;
    AlBuffer buffer;
    AlSource source;
    if (!buffer || !source)
        return nullptr;
    // Sized for the highest rate SetFrequency accepts, so a fade fits at any pitch. Where no tail
    // can be made, the sound is still created and just stops without a fade.
    auto tail = OpenAlTail::create(format, sampleLayout(waveFormat), static_cast<ALsizei>(waveFormat.nSamplesPerSec),
                                   HighestFrequency);
    // Pan places the source around the listener, wherever the listener is.
    alSourcei(source.name(), AL_SOURCE_RELATIVE, AL_TRUE);
    return std::unique_ptr<OpenAlBuffer>(
        new OpenAlBuffer(device, format, waveFormat, size, std::move(buffer), std::move(source), std::move(tail)));
}

OpenAlBuffer::OpenAlBuffer(const OpenAlDevice& device, ALenum format, const TWaveFormatEx& waveFormat,
                           std::int32_t size, AlBuffer buffer, AlSource source, std::optional<OpenAlTail> tail)
    : device_(device),
      format_(format),
      samplesPerSec_(static_cast<ALsizei>(waveFormat.nSamplesPerSec)),
      size_(size),
      buffer_(std::move(buffer)),
      source_(std::move(source)),
      tail_(std::move(tail)),
      samples_(static_cast<std::size_t>(size))
{
    device_.watch(source_.name());
    if (tail_)
        device_.watch(tail_->source());
}

OpenAlBuffer::~OpenAlBuffer()
{
    // Withdrawn here because the members, and with them the sources, are destroyed after this
    // body.
    device_.forget(source_.name());
    if (tail_)
        device_.forget(tail_->source());
}

std::optional<std::span<std::uint8_t>> OpenAlBuffer::Lock() { return std::span(samples_); }

void OpenAlBuffer::Unlock()
{
    alBufferData(buffer_.name(), format_, samples_.data(), size_, samplesPerSec_);
    alSourcei(source_.name(), AL_BUFFER, static_cast<ALint>(buffer_.name()));
}

PlayResult OpenAlBuffer::Play()
{
    // A device lost while it was paused is found lost here, after its resume.
    const auto awake = device_.awake();
    if (!device_.connected())
        return PlayResult::Lost;
    // OpenAL restarts a playing source; the game expects it to carry on.
    if (sourceState(source_.name()) == AL_PLAYING)
        return PlayResult::Started;
    // A paused source goes on from where Stop left it; one that played to its end starts over.
    alSourcePlay(source_.name());
    return succeeded() ? PlayResult::Started : PlayResult::Failed;
}

bool OpenAlBuffer::Stop()
{
    // Read before the pause, which would change the answer; a sound that wasn't playing gets no
    // fade.
    const bool wasPlaying = IsPlaying();
    // Pausing keeps the position, as a stopped buffer of the game's platform does.
    alSourcePause(source_.name());
    if (!succeeded())
        return false;
    if (wasPlaying && tail_) {
        // Keeps the device mixing while the tail starts. Whether the tail plays has no bearing on
        // the result.
        const auto awake = device_.awake();
        tail_->fadeOutFrom(source_.name(), samples_);
    }
    return true;
}

bool OpenAlBuffer::SetCurrentPosition(std::uint32_t bytes)
{
    // size_ is positive, as create makes sure, so the cast keeps its value; an offset equal to the
    // size is already past the end.
    if (bytes >= static_cast<std::uint32_t>(size_))
        return false;
    alSourcei(source_.name(), AL_BYTE_OFFSET, static_cast<ALint>(bytes));
    return succeeded();
}

bool OpenAlBuffer::SetFrequency(std::uint32_t samplesPerSec)
{
    // Zero means the rate the sound was made with. Pitch is relative to that rate: 44100 for a
    // 22050 sound gives 2.0.
    const auto rate = samplesPerSec == 0 ? static_cast<std::uint32_t>(samplesPerSec_) : samplesPerSec;
    if (!playableRate(rate))
        return false;
    alSourcef(source_.name(), AL_PITCH, static_cast<ALfloat>(rate) / static_cast<ALfloat>(samplesPerSec_));
    return succeeded();
}

bool OpenAlBuffer::SetVolume(std::int32_t hundredthsOfDecibel)
{
    if (hundredthsOfDecibel < SilentVolume || hundredthsOfDecibel > FullVolume)
        return false;
    // The lowest volume, -10000, gives 0.00001: faint, but not zero.
    const double gain = std::pow(10.0, hundredthsOfDecibel / HundredthsOfDecibelPerDecade);
    alSourcef(source_.name(), AL_GAIN, static_cast<ALfloat>(gain));
    return succeeded();
}

bool OpenAlBuffer::SetPan(std::int32_t pan)
{
    if (pan < -PanLimit || pan > PanLimit)
        return false;
    // The platform's pan attenuates the far side; moving the source round the front from the
    // centre towards that ear is the nearest OpenAL has.
    const double farGain = std::pow(10.0, -std::abs(pan) / HundredthsOfDecibelPerDecade);
    // The point stays on a circle of radius 1, so its distance doesn't change with the pan. A pan
    // of -2000 gives a far gain of 0.1, x = -0.9 and z of about -0.44; a pan of 0 gives (0, 0,
    // -1), straight ahead.
    const double x = (pan < 0 ? -1.0 : 1.0) * (1.0 - farGain);
    alSource3f(source_.name(), AL_POSITION, static_cast<ALfloat>(x), 0.0F,
               static_cast<ALfloat>(-std::sqrt(1.0 - x * x)));
    return succeeded();
}

bool OpenAlBuffer::IsPlaying() const { return sourceState(source_.name()) == AL_PLAYING; }

} // namespace sound

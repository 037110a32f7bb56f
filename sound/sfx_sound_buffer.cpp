/*
 * Turns a stored sound into an output buffer that can be played, and turns the output's failure
 * results into thrown failures. The constructor creates, locks, fills and unlocks the buffer, then
 * sets pan and volume through the same checked setters that callers use. A Play that finds the
 * buffer lost goes through Restore, whose notification may destroy the object, so the caller must
 * fetch the sound again afterwards.
 */
#include "sound/sfx_sound_buffer.h"

#include "ui/failure.h"

#include <algorithm>

namespace sound {

namespace {

void check(bool succeeded, const char* failureText)
{
    if (!succeeded)
        throw ui::Failure(failureText);
}

std::unique_ptr<OutputBuffer> filledBuffer(SoundOutput& output, const TSfxSoundEntry& entry)
{
    auto buffer = output.CreateBuffer(entry.WaveFormat, entry.Size());
    check(buffer != nullptr, "CreateSoundBuffer Failed");
    const auto region = buffer->Lock();
    check(region.has_value(), "DirectSoundSurface Lock Failed");
    // The smaller size bounds the copy: a silent buffer's lock hands out no bytes, so nothing is
    // copied and filling still succeeds.
    std::copy_n(entry.Data.begin(), std::min(entry.Data.size(), region->size()), region->begin());
    buffer->Unlock();
    return buffer;
}

} // namespace

TSfxSoundBuffer::TSfxSoundBuffer(SoundOutput& output, const TSfxSoundEntry& entry, RestoreNotification onRestored)
    : buffer_(filledBuffer(output, entry)),
      onRestored_(std::move(onRestored)),
      size_(entry.Size()),
      channels_(entry.WaveFormat.nChannels),
      bitsPerSample_(entry.WaveFormat.wBitsPerSample)
{
    SetPan(entry.Pan);
    SetVolume(entry.Volume);
}

TSfxSoundBuffer::~TSfxSoundBuffer()
{
    // A moved-from object, such as a growing vector leaves behind, holds no buffer to stop.
    if (buffer_)
        buffer_->Stop();
}

void TSfxSoundBuffer::Play()
{
    switch (buffer_->Play()) {
    case PlayResult::Started:
        return;
    case PlayResult::Lost:
        Restore();
        return;
    case PlayResult::Failed:
        throw ui::Failure("Play Failed");
    }
}

void TSfxSoundBuffer::Stop() { check(buffer_->Stop(), "Stop Failed"); }

void TSfxSoundBuffer::SetPosition(std::int32_t bytes)
{
    check(buffer_->SetCurrentPosition(static_cast<std::uint32_t>(bytes)), "SetPosition Failed");
}

void TSfxSoundBuffer::Replay()
{
    // Stop keeps the position, so the rewind is needed too. Play comes last because it may free
    // this object.
    Stop();
    SetPosition(0);
    Play();
}

void TSfxSoundBuffer::SetFrequency(std::int32_t samplesPerSec)
{
    check(buffer_->SetFrequency(static_cast<std::uint32_t>(samplesPerSec)), "SetFrequency Failed");
}

void TSfxSoundBuffer::SetVolume(std::int32_t value) { check(buffer_->SetVolume(value), "SetVolume Failed"); }

void TSfxSoundBuffer::SetPan(std::int32_t value) { check(buffer_->SetPan(value), "SetPan Failed"); }

void TSfxSoundBuffer::Restore()
{
    buffer_->Restore();
    // The notification rebuilds the bank and so frees this object: it runs from a copy, and
    // nothing of this object is touched once it has run.
    if (const auto notify = onRestored_)
        notify();
}

} // namespace sound

#pragma once

#include "sound/sfx_sound_entry.h"
#include "sound/sound_output.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace sound {

// One playable sound: a static output buffer holding a copy of a stored sound's samples.
// Every operation is one output call and allocates nothing.
class TSfxSoundBuffer {
public:
    using RestoreNotification = std::function<void()>;

    // Creates and fills the buffer and applies the entry's pan and volume.
    TSfxSoundBuffer(SoundOutput& output, const TSfxSoundEntry& entry, RestoreNotification onRestored);
    TSfxSoundBuffer(TSfxSoundBuffer&&) noexcept = default;
    TSfxSoundBuffer& operator=(TSfxSoundBuffer&&) noexcept = default;
    ~TSfxSoundBuffer();

    // A lost buffer is restored instead, and the notification may free this very object: then
    // nothing is played by this call.
    void Play();
    void Stop();
    void SetPosition(std::int32_t bytes);
    void Replay();
    void SetFrequency(std::int32_t samplesPerSec);
    void SetVolume(std::int32_t value);
    void SetPan(std::int32_t value);
    void Restore();
    bool Playing() const { return buffer_->IsPlaying(); }

    std::int32_t Size() const { return size_; }
    std::int32_t Channels() const { return channels_; }
    std::int32_t BitsPerSample() const { return bitsPerSample_; }

private:
    std::unique_ptr<OutputBuffer> buffer_;
    RestoreNotification onRestored_;
    std::int32_t size_ = 0;
    std::int32_t channels_ = 0;
    std::int32_t bitsPerSample_ = 0;
};

} // namespace sound

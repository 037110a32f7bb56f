#pragma once

#include "sound/sfx_sound_buffer.h"
#include "sound/sfx_sound_lib.h"
#include "sound/sound_output.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sound {

// The sound bank: opens the sound output and holds one playable sound per stored sound, in
// stored order, so that the race can trigger them by number.
class TSfxAudio {
public:
    explicit TSfxAudio(std::unique_ptr<SoundOutput> output);
    TSfxAudio(const TSfxAudio&) = delete;
    TSfxAudio& operator=(const TSfxAudio&) = delete;
    ~TSfxAudio();

    // Runs once the window layout has been read: opens the output and builds the bank.
    void Open();

    // Callers fetch the sound for every use and keep no reference: a Play can rebuild the bank.
    TSfxSoundBuffer& Sound(int index);
    std::int32_t Count() const { return static_cast<std::int32_t>(bank_.size()); }

    TSfxSoundLib* SoundLibrary() const { return soundLibrary_; }
    // The library is not owned; pass nullptr when it goes away.
    void SetSoundLibrary(TSfxSoundLib* library);

    std::function<void(TSfxAudio&)> OnInitialize;

private:
    void BuildBank();
    void FreeBank();
    void RebuildBank();

    // Declared first so that it is released last, after every buffer made from it.
    std::unique_ptr<SoundOutput> output_;
    bool open_ = false;
    TSfxSoundLib* soundLibrary_ = nullptr;
    std::vector<TSfxSoundBuffer> bank_;
};

} // namespace sound

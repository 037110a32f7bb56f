#pragma once

#include "sound/sfx_sound_buffer.h"
#include "sound/sfx_sound_lib.h"
#include "sound/sound_output.h"
#include "ui/clock.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sound {

// The sound bank: opens the sound output and holds one playable sound per stored sound, in
// stored order, so that the race can trigger them by number.
//
// When the device goes away and can't be opened again, the bank plays on silently, trying the
// device again at most once a reopen interval, when a sound is wanted. The loss is not thrown at
// the sound that met it, which would end the caller's work half-way: it waits to be taken, once.
class TSfxAudio {
public:
    static constexpr std::int64_t ReopenIntervalMs = 1000;

    TSfxAudio(std::unique_ptr<SoundOutput> output, const ui::Clock& clock);
    TSfxAudio(const TSfxAudio&) = delete;
    TSfxAudio& operator=(const TSfxAudio&) = delete;
    ~TSfxAudio();

    // Runs once the window layout has been read: opens the output and builds the bank.
    void Open();

    // Callers fetch the sound for every use and keep no reference: a Play can rebuild the bank,
    // and so can this fetch while the bank is silent.
    TSfxSoundBuffer& Sound(int index);
    std::int32_t Count() const { return static_cast<std::int32_t>(bank_.size()); }
    // The device is gone and the sounds play nowhere.
    bool Silent() const { return silent_; }
    // The failure that made the bank silent, the first time it is asked for after the loss.
    std::optional<std::string> TakeUnreportedLoss() { return std::exchange(unreportedLoss_, std::nullopt); }

    TSfxSoundLib* SoundLibrary() const { return soundLibrary_; }
    // The library is not owned; pass nullptr when it goes away.
    void SetSoundLibrary(TSfxSoundLib* library);

    std::function<void(TSfxAudio&)> OnInitialize;

private:
    void buildBank(SoundOutput& output);
    void freeBank();
    void rebuildBank();
    void reopenDevice();
    void playSilently();

    // Declared first so that they are released last, after every buffer made from them.
    std::unique_ptr<SoundOutput> output_;
    std::unique_ptr<SoundOutput> silence_;
    const ui::Clock& clock_;
    bool open_ = false;
    bool silent_ = false;
    // Reported since the device was last opened: a device that stays away is reported once.
    bool lossReported_ = false;
    std::optional<std::string> unreportedLoss_;
    std::int64_t nextReopen_ = std::numeric_limits<std::int64_t>::min();
    TSfxSoundLib* soundLibrary_ = nullptr;
    std::vector<TSfxSoundBuffer> bank_;
};

} // namespace sound

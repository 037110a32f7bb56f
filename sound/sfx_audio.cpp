#include "sound/sfx_audio.h"

#include "sound/silent_output.h"
#include "ui/failure.h"

#include <utility>

namespace sound {

TSfxAudio::TSfxAudio(std::unique_ptr<SoundOutput> output, const ui::Clock& clock)
    : output_(std::move(output)),
      silence_(silentOutput()),
      clock_(clock)
{
}

TSfxAudio::~TSfxAudio() { freeBank(); }

void TSfxAudio::Open()
{
    // Buffers must not outlive the device they were made on.
    freeBank();
    open_ = false;
    silent_ = false;
    lossReported_ = false;
    unreportedLoss_.reset();
    if (!output_->Create())
        throw ui::Failure("Failed to Create DirectSound");
    if (!output_->SetCooperativeLevel() || !output_->CreatePrimaryBuffer())
        throw ui::Failure("Failed to set directsound copoperative level");
    // Without the wanted mix format the output's own format stands.
    output_->SetPrimaryFormat(PrimaryFormat);
    open_ = true;
    if (soundLibrary_) {
        buildBank(*output_);
        if (OnInitialize)
            OnInitialize(*this);
    }
}

TSfxSoundBuffer& TSfxAudio::Sound(int index)
{
    if (silent_ && clock_.now() >= nextReopen_)
        rebuildBank();
    if (bank_.empty())
        throw ui::Failure("A library must be assigned to SoundLibrary");
    if (index < 0 || index >= Count())
        throw ui::Failure("Sound index out of range");
    return bank_[static_cast<std::size_t>(index)];
}

void TSfxAudio::SetSoundLibrary(TSfxSoundLib* library)
{
    freeBank();
    soundLibrary_ = library;
    if (open_)
        buildBank(silent_ ? *silence_ : *output_);
}

void TSfxAudio::buildBank(SoundOutput& output)
{
    if (!soundLibrary_ || soundLibrary_->Count() == 0)
        return;
    const auto& sounds = soundLibrary_->Sounds();
    try {
        bank_.reserve(static_cast<std::size_t>(sounds.Count()));
        for (int index = 0; index < sounds.Count(); ++index)
            bank_.emplace_back(output, sounds.GetSound(index), [this] { rebuildBank(); });
    } catch (...) {
        // A half-built bank would hand out sounds that do not exist.
        freeBank();
        throw;
    }
    if (soundLibrary_->LoadedFromFile())
        soundLibrary_->Sounds().Clear();
}

void TSfxAudio::freeBank() { bank_ = std::vector<TSfxSoundBuffer>(); }

// After a lost buffer, and when a silent bank is due to try the device again.
void TSfxAudio::rebuildBank()
{
    // A device that keeps going away is not reopened more often than once an interval.
    if (clock_.now() < nextReopen_) {
        playSilently();
        return;
    }
    nextReopen_ = clock_.now() + ReopenIntervalMs;
    try {
        reopenDevice();
    } catch (const ui::Failure& failure) {
        playSilently();
        // The first failure tells the user the sound is gone; the retries after it are quiet.
        if (!std::exchange(lossReported_, true))
            unreportedLoss_ = failure.what();
    }
}

void TSfxAudio::reopenDevice()
{
    freeBank();
    output_->Restore();
    if (soundLibrary_ && soundLibrary_->LoadedFromFile())
        soundLibrary_->Reload();
    buildBank(*output_);
    silent_ = false;
    lossReported_ = false;
}

void TSfxAudio::playSilently()
{
    freeBank();
    buildBank(*silence_);
    silent_ = true;
}

} // namespace sound

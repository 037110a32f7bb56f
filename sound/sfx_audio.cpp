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

TSfxAudio::~TSfxAudio() { FreeBank(); }

void TSfxAudio::Open()
{
    // Buffers must not outlive the device they were made on.
    FreeBank();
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
        BuildBank(*output_);
        if (OnInitialize)
            OnInitialize(*this);
    }
}

TSfxSoundBuffer& TSfxAudio::Sound(int index)
{
    if (silent_ && clock_.now() >= nextReopen_)
        RebuildBank();
    if (bank_.empty())
        throw ui::Failure("A library must be assigned to SoundLibrary");
    if (index < 0 || index >= Count())
        throw ui::Failure("Sound index out of range");
    return bank_[static_cast<std::size_t>(index)];
}

void TSfxAudio::SetSoundLibrary(TSfxSoundLib* library)
{
    FreeBank();
    soundLibrary_ = library;
    if (open_)
        BuildBank(silent_ ? *silence_ : *output_);
}

void TSfxAudio::BuildBank(SoundOutput& output)
{
    if (!soundLibrary_ || soundLibrary_->Count() == 0)
        return;
    const auto& sounds = soundLibrary_->Sounds();
    try {
        bank_.reserve(static_cast<std::size_t>(sounds.Count()));
        for (int index = 0; index < sounds.Count(); ++index)
            bank_.emplace_back(output, sounds.GetSound(index), [this] { RebuildBank(); });
    } catch (...) {
        // A half-built bank would hand out sounds that do not exist.
        FreeBank();
        throw;
    }
    if (soundLibrary_->LoadedFromFile())
        soundLibrary_->Sounds().Clear();
}

void TSfxAudio::FreeBank() { bank_ = std::vector<TSfxSoundBuffer>(); }

// After a lost buffer, and when a silent bank is due to try the device again.
void TSfxAudio::RebuildBank()
{
    // A device that keeps going away is not reopened more often than once an interval.
    if (clock_.now() < nextReopen_) {
        PlaySilently();
        return;
    }
    nextReopen_ = clock_.now() + ReopenIntervalMs;
    try {
        ReopenDevice();
    } catch (const ui::Failure& failure) {
        PlaySilently();
        // The first failure tells the user the sound is gone; the retries after it are quiet.
        if (!std::exchange(lossReported_, true))
            unreportedLoss_ = failure.what();
    }
}

void TSfxAudio::ReopenDevice()
{
    FreeBank();
    output_->Restore();
    if (soundLibrary_ && soundLibrary_->LoadedFromFile())
        soundLibrary_->Reload();
    BuildBank(*output_);
    silent_ = false;
    lossReported_ = false;
}

void TSfxAudio::PlaySilently()
{
    FreeBank();
    BuildBank(*silence_);
    silent_ = true;
}

} // namespace sound

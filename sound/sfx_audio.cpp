#include "sound/sfx_audio.h"

#include "ui/failure.h"

namespace sound {

TSfxAudio::TSfxAudio(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

TSfxAudio::~TSfxAudio() { FreeBank(); }

void TSfxAudio::Open()
{
    // Buffers must not outlive the device they were made on.
    FreeBank();
    open_ = false;
    if (!output_->Create())
        throw ui::Failure("Failed to Create DirectSound");
    if (!output_->SetCooperativeLevel() || !output_->CreatePrimaryBuffer())
        throw ui::Failure("Failed to set directsound copoperative level");
    // Without the wanted mix format the output's own format stands.
    output_->SetPrimaryFormat(PrimaryFormat);
    open_ = true;
    if (soundLibrary_) {
        BuildBank();
        if (OnInitialize)
            OnInitialize(*this);
    }
}

TSfxSoundBuffer& TSfxAudio::Sound(int index)
{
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
        BuildBank();
}

void TSfxAudio::BuildBank()
{
    if (!soundLibrary_ || soundLibrary_->Count() == 0)
        return;
    const auto& sounds = soundLibrary_->Sounds();
    try {
        bank_.reserve(static_cast<std::size_t>(sounds.Count()));
        for (int index = 0; index < sounds.Count(); ++index)
            bank_.emplace_back(*output_, sounds.GetSound(index), [this] { RebuildBank(); });
    } catch (...) {
        // A half-built bank would hand out sounds that do not exist.
        FreeBank();
        throw;
    }
    if (soundLibrary_->LoadedFromFile())
        soundLibrary_->Sounds().Clear();
}

void TSfxAudio::FreeBank() { bank_ = std::vector<TSfxSoundBuffer>(); }

void TSfxAudio::RebuildBank()
{
    FreeBank();
    output_->Restore();
    if (soundLibrary_ && soundLibrary_->LoadedFromFile())
        soundLibrary_->Reload();
    BuildBank();
}

} // namespace sound

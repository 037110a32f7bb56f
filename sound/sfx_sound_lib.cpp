#include "sound/sfx_sound_lib.h"

#include "ui/failure.h"

namespace sound {

void TSfxSoundLib::LoadFromFile(const std::filesystem::path& FileName)
{
    fileName_.clear();
    sounds_.LoadFromFile(FileName);
    fileName_ = FileName;
}

void TSfxSoundLib::Reload()
{
    if (!LoadedFromFile())
        throw ui::Failure("LoadFromFile must be called first");
    sounds_.LoadFromFile(fileName_);
}

} // namespace sound

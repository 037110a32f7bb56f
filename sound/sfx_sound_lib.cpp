/*
 * Loads the collection from a file and remembers the path, so that Reload can read the same file
 * again.
 */
#include "sound/sfx_sound_lib.h"

#include "ui/failure.h"

namespace sound {

void TSfxSoundLib::LoadFromFile(const std::filesystem::path& fileName)
{
    // Forgotten first, so a load that throws leaves no path to reload.
    fileName_.clear();
    sounds_.LoadFromFile(fileName);
    fileName_ = fileName;
}

void TSfxSoundLib::Reload()
{
    if (!LoadedFromFile())
        throw ui::Failure("LoadFromFile must be called first");
    sounds_.LoadFromFile(fileName_);
}

} // namespace sound

#pragma once

#include "sound/sfx_sounds.h"

#include <cstdint>
#include <filesystem>

namespace sound {

// The library component: the collection the bank is built from, and the file it came from, if
// it came from one (the game's own library comes from the embedded stream and has no file).
class TSfxSoundLib {
public:
    const TSfxSounds& Sounds() const { return sounds_; }
    TSfxSounds& Sounds() { return sounds_; }
    void SetSounds(const TSfxSounds& sounds) { sounds_ = sounds; }

    std::int32_t Count() const { return sounds_.Count(); }
    void LoadFromFile(const std::filesystem::path& fileName);
    bool LoadedFromFile() const { return !fileName_.empty(); }
    void Reload();

private:
    TSfxSounds sounds_;
    std::filesystem::path fileName_;
};

} // namespace sound

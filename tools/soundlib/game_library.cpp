#include "tools/soundlib/game_library.h"

#include "tools/soundlib/game_sounds.h"
#include "tools/soundlib/shaping.h"

namespace soundlib {

sound::TSfxSounds gameLibrary()
{
    sound::TSfxSounds library;
    for (const auto& recipe : GameSounds) {
        sound::TSfxSoundEntry entry;
        entry.WaveFormat = sound::pcmFormat(1, static_cast<std::uint32_t>(Rate), 8);
        entry.SetName(recipe.name);
        entry.Data = toPcm8(recipe.make(recipe.samples));
        library.Add(std::move(entry));
    }
    return library;
}

} // namespace soundlib

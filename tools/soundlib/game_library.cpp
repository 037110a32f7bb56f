#include "tools/soundlib/game_library.h"

#include "tools/soundlib/game_sounds.h"
#include "tools/soundlib/shaping.h"

namespace soundlib {

namespace {

// The race can sound both engines, a crash, a start beep and the race-start sound at once. Each
// sound is stored this far below the level it was made at, so that even then the mix stays
// below full scale; all six alike, so that they keep their balance.
constexpr double MixHeadroom = 0.55;

Signal withHeadroom(Signal signal)
{
    for (double& value : signal)
        value *= MixHeadroom;
    return signal;
}

} // namespace

sound::TSfxSounds gameLibrary()
{
    sound::TSfxSounds library;
    for (const auto& recipe : GameSounds) {
        sound::TSfxSoundEntry entry;
        entry.WaveFormat = sound::pcmFormat(1, static_cast<std::uint32_t>(Rate), 8);
        entry.SetName(recipe.name);
        entry.Data = toPcm8(withHeadroom(recipe.make(recipe.samples)));
        library.Add(std::move(entry));
    }
    return library;
}

} // namespace soundlib

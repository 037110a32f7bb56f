/*
 * Reads and writes a sound's name as a counted field of fixed size, keeping the length and the
 * characters in step.
 */
#include "sound/sfx_sound_entry.h"

#include <algorithm>

namespace sound {

std::string_view TSfxSoundEntry::Name() const
{
    // A stored length of 200 still gives a view of 11 characters.
    return {NameChars.data(), std::min<std::size_t>(NameLength, MaxNameLength)};
}

void TSfxSoundEntry::SetName(std::string_view name)
{
    const auto shown = name.substr(0, MaxNameLength);
    NameChars.fill('\0');
    std::copy(shown.begin(), shown.end(), NameChars.begin());
    NameLength = static_cast<std::uint8_t>(shown.size());
}

} // namespace sound

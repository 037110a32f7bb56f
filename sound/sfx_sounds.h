#pragma once

#include "sound/sfx_sound_entry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <ostream>
#include <vector>

namespace sound {

// The collection of stored sounds and its "SL10" stream format. Copies are deep: every entry owns
// its samples.
class TSfxSounds {
public:
    TSfxSounds() = default;
    TSfxSounds(const TSfxSounds&) = default;
    TSfxSounds(TSfxSounds&&) noexcept = default;
    // An empty source leaves the destination's magic as it was; only sounds carry the magic over.
    TSfxSounds& operator=(const TSfxSounds& other);
    TSfxSounds& operator=(TSfxSounds&& other) noexcept;

    // Replaces the contents with the library at the stream's position. After a failure the
    // collection is empty.
    void LoadFromStream(std::istream& in);
    void SaveToStream(std::ostream& out) const;
    void LoadFromFile(const std::filesystem::path& fileName);
    void Clear();

    // The index must lie in 0 to Count() - 1.
    const TSfxSoundEntry& GetSound(int index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(FSounds.size()); }
    void Add(TSfxSoundEntry entry);

    const std::array<char, 4>& Magic() const { return magic_; }

private:
    std::array<char, 4> magic_{'S', 'L', '1', '0'};
    std::vector<TSfxSoundEntry> FSounds;
};

} // namespace sound

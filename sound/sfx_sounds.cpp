/*
 * Reads and writes the sound library stream: an 8-byte preamble of four magic characters and a
 * little-endian count, then for each sound a header followed by its samples. Loading empties the
 * collection first and gathers the new sounds in a local vector, which is moved in only once the
 * last one has been read. Allocation failures, short reads and bad counts or sizes all reach the
 * caller as ui::Failure.
 */
#include "sound/sfx_sounds.h"

#include "sound/little_endian.h"
#include "sound/readable_file.h"
#include "sound/record_header.h"
#include "sound/stream_reader.h"
#include "ui/failure.h"

#include <algorithm>
#include <cctype>
#include <new>

namespace sound {

namespace {

constexpr std::size_t PreambleSize = 8;
constexpr std::array<char, 4> Magic{'S', 'L', '1', '0'};

bool isLibraryMagic(const std::array<char, 4>& magic)
{
    // Only the stream's side is raised to upper case, so "sl10" passes as well as "SL10". The cast
    // is needed because toupper is undefined for negative char values.
    return std::equal(magic.begin(), magic.end(), Magic.begin(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

void checkCount(std::int32_t count)
{
    // A library must hold at least one sound: zero is refused like a negative count, but with its
    // own text.
    if (count < 0)
        throw ui::Failure("Out of memory");
    if (count == 0)
        throw ui::Failure("TSfxSounds: GemMem Failed for FSounds");
}

void checkSize(std::int32_t size)
{
    if (size < 0)
        throw ui::Failure("Out of memory");
    if (size == 0)
        throw ui::Failure("TSfxSounds: GemMem Failed for Sound.Data");
}

TSfxSoundEntry readEntry(StreamReader& reader)
{
    RecordHeader header;
    reader.read(header);
    TSfxSoundEntry entry;
    const auto size = decodeRecordHeader(header, entry);
    // Checked while still signed: -1 cast to size_t would ask readBlock for an enormous block.
    checkSize(size);
    entry.Data = reader.readBlock(static_cast<std::size_t>(size));
    return entry;
}

} // namespace

TSfxSounds& TSfxSounds::operator=(const TSfxSounds& other)
{
    if (this == &other)
        return *this;
    // The old sounds are freed before the copy is made, so a copy that runs out of memory leaves
    // this collection empty. The self-assignment test must come first, or this would wipe the
    // source.
    Clear();
    if (other.FSounds.empty())
        return *this;
    try {
        auto copy = other.FSounds;
        // Set after the copy has succeeded, so a failed copy leaves the magic as it was.
        magic_ = other.magic_;
        FSounds = std::move(copy);
    } catch (const std::bad_alloc&) {
        throw ui::Failure("Out of memory");
    }
    return *this;
}

TSfxSounds& TSfxSounds::operator=(TSfxSounds&& other) noexcept
{
    if (this == &other)
        return *this;
    Clear();
    if (other.FSounds.empty())
        return *this;
    magic_ = other.magic_;
    FSounds = std::move(other.FSounds);
    return *this;
}

void TSfxSounds::LoadFromStream(std::istream& in)
{
    Clear();
    try {
        StreamReader reader(in);
        std::array<std::uint8_t, PreambleSize> preamble;
        reader.read(preamble);
        std::array<char, 4> magic;
        std::copy_n(preamble.begin(), magic.size(), magic.begin());
        if (!isLibraryMagic(magic))
            throw ui::Failure("Not a valid Sound Library File");
        // The count follows the magic, at offset 4: the bytes 06 00 00 00 there give 6.
        const auto count = readLittleEndian<std::int32_t>(preamble, magic.size());
        checkCount(count);
        // The entries grow as they are read, never by the count alone, so a count that the
        // stream cannot hold runs into its end instead of into an allocation.
        std::vector<TSfxSoundEntry> sounds;
        for (std::int32_t index = 0; index < count; ++index)
            sounds.push_back(readEntry(reader));
        // Kept in the case it was read in, so that a save writes the same four characters back.
        magic_ = magic;
        FSounds = std::move(sounds);
    } catch (const std::bad_alloc&) {
        throw ui::Failure("Out of memory");
    } catch (const std::ios_base::failure&) {
        // A stream set to throw on a short read says so in its own way.
        throw ui::Failure("Stream read error");
    }
}

void TSfxSounds::SaveToStream(std::ostream& out) const
{
    std::array<std::uint8_t, PreambleSize> preamble;
    std::copy(magic_.begin(), magic_.end(), preamble.begin());
    writeLittleEndian(preamble, magic_.size(), Count());
    out.write(reinterpret_cast<const char*>(preamble.data()), preamble.size());
    for (const auto& entry : FSounds) {
        const auto header = encodeRecordHeader(entry);
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
        out.write(reinterpret_cast<const char*>(entry.Data.data()), static_cast<std::streamsize>(entry.Data.size()));
    }
    // One test after all the writes is enough, since a stream that has failed stays failed and
    // ignores later writes.
    if (!out)
        throw ui::Failure("Stream write error");
}

void TSfxSounds::LoadFromFile(const std::filesystem::path& fileName)
{
    auto file = openReadableFile(fileName);
    LoadFromStream(file);
}

// Assigning a new vector gives the sample and entry memory back, where clear() would keep the
// vector's capacity.
void TSfxSounds::Clear() { FSounds = std::vector<TSfxSoundEntry>(); }

const TSfxSoundEntry& TSfxSounds::GetSound(int index) const
{
    if (index < 0 || index >= Count())
        throw ui::Failure("Sound index out of range");
    return FSounds[static_cast<std::size_t>(index)];
}

void TSfxSounds::Add(TSfxSoundEntry entry) { FSounds.push_back(std::move(entry)); }

} // namespace sound

/*
 * Builds the bytes of a sound library in memory, field by field, so that tests can make both
 * well-formed and deliberately inconsistent ones. The constructor writes the start of the library,
 * and the chained calls append to the same buffer in the order they are made.
 */
#include "tests/sound/library_bytes.h"

#include <algorithm>

namespace sound::testing {

LibraryBytes::LibraryBytes(std::string_view magic, std::int32_t count)
{
    bytes_.insert(bytes_.end(), magic.begin(), magic.end());
    append(static_cast<std::uint32_t>(count), 4);
}

// The declared size is separate from any sample data, so it can disagree with the bytes that
// follow.
LibraryBytes& LibraryBytes::header(const RecordFields& f, std::int32_t declaredSize)
{
    append(f.formatTag, 2);
    append(f.channels, 2);
    append(f.samplesPerSec, 4);
    append(f.avgBytesPerSec, 4);
    append(f.blockAlign, 2);
    append(f.bitsPerSample, 2);
    append(f.extraSize, 2);
    bytes_.insert(bytes_.end(), std::begin(f.reserved), std::end(f.reserved));
    bytes_.push_back(f.nameLength);
    bytes_.insert(bytes_.end(), std::begin(f.nameChars), std::end(f.nameChars));
    append(static_cast<std::uint32_t>(f.pan), 4);
    append(static_cast<std::uint32_t>(f.volume), 4);
    append(static_cast<std::uint32_t>(declaredSize), 4);
    return *this;
}

LibraryBytes& LibraryBytes::record(const RecordFields& fields, const std::vector<std::uint8_t>& samples)
{
    header(fields, static_cast<std::int32_t>(samples.size()));
    return raw(samples);
}

LibraryBytes& LibraryBytes::raw(const std::vector<std::uint8_t>& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Writes the low byte first, whatever the machine: 0x1234 in two bytes gives 0x34, 0x12.
void LibraryBytes::append(std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Fields other than the name keep their defaults.
RecordFields namedRecord(std::string_view name)
{
    RecordFields fields;
    fields.nameLength = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), fields.nameChars);
    return fields;
}

} // namespace sound::testing

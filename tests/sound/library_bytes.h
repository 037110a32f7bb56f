#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sound::testing {

// Library streams written out by hand, byte by byte, to check the reader against the format
// rather than against the writer.
struct RecordFields {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 11025;
    std::uint32_t avgBytesPerSec = 11025;
    std::uint16_t blockAlign = 1;
    std::uint16_t bitsPerSample = 8;
    std::uint16_t extraSize = 0;
    std::uint8_t reserved[2] = {0, 0};
    std::uint8_t nameLength = 0;
    char nameChars[11] = {};
    std::int32_t pan = 0;
    std::int32_t volume = 0;
};

class LibraryBytes {
public:
    LibraryBytes(std::string_view magic, std::int32_t count);
    // A record whose size field matches its samples.
    LibraryBytes& record(const RecordFields& fields, const std::vector<std::uint8_t>& samples);
    // A record header announcing `declaredSize` bytes, followed by no samples.
    LibraryBytes& header(const RecordFields& fields, std::int32_t declaredSize);
    LibraryBytes& raw(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void append(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> bytes_;
};

RecordFields namedRecord(std::string_view name);

} // namespace sound::testing

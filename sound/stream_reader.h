#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <vector>

namespace sound {

// Reads exact byte counts from a stream and fails with "Stream read error" when the stream ends
// first. Sizes come from the stream itself, so a block is never allocated beyond what the stream
// can still deliver: a seekable stream is measured up front, any other is read in bounded chunks.
class StreamReader {
public:
    explicit StreamReader(std::istream& in);

    void read(std::span<std::uint8_t> into);
    std::vector<std::uint8_t> readBlock(std::size_t size);

private:
    std::istream& in_;
    // Bytes left, when the stream can tell.
    std::optional<std::uint64_t> remaining_;
};

} // namespace sound

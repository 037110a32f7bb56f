/*
 * Hands out exact byte counts from a stream and throws when it runs short. The constructor
 * measures the bytes left, read takes what it delivers off that number, and readBlock uses it to
 * refuse an oversized block before allocating.
 */
#include "sound/stream_reader.h"

#include "ui/failure.h"

#include <algorithm>

namespace sound {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

[[noreturn]] void failShortRead() { throw ui::Failure("Stream read error"); }

std::optional<std::uint64_t> measureRemaining(std::istream& in)
{
    const auto here = in.tellg();
    if (here == std::istream::pos_type(-1)) {
        in.clear();
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    // Cleared before going back, since a stream left in a failed state would not seek.
    in.clear();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here || !in) {
        in.clear();
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end - here);
}

} // namespace

StreamReader::StreamReader(std::istream& in) : in_(in), remaining_(measureRemaining(in)) {}

void StreamReader::read(std::span<std::uint8_t> into)
{
    if (remaining_ && *remaining_ < into.size())
        failShortRead();
    in_.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
    if (static_cast<std::size_t>(in_.gcount()) != into.size())
        failShortRead();
    if (remaining_)
        *remaining_ -= into.size();
}

std::vector<std::uint8_t> StreamReader::readBlock(std::size_t size)
{
    if (remaining_ && *remaining_ < size)
        failShortRead();
    std::vector<std::uint8_t> block;
    if (remaining_)
        block.reserve(size);
    while (block.size() < size) {
        const auto done = block.size();
        // An unmeasured stream thus grows the block by one chunk at a time: 150000 bytes come as
        // 65536, 65536 and 18928.
        block.resize(done + std::min(ChunkSize, size - done));
        read(std::span(block).subspan(done));
    }
    return block;
}

} // namespace sound

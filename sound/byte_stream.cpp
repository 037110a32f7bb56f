/*
 * Presents a span of bytes as an input stream by pointing the stream buffer's get area straight at
 * them. Reads and seeks only move pointers within that area, so the bytes must outlive the stream.
 */
#include "sound/byte_stream.h"

namespace sound {

ByteStream::Buffer::Buffer(std::span<const std::uint8_t> bytes)
{
    // The get area is only ever read; std::streambuf just wants non-const pointers.
    auto* begin = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data()));
    setg(begin, begin, begin + bytes.size());
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekoff(off_type offset, std::ios::seekdir direction,
                                                         std::ios::openmode which)
{
    if (!(which & std::ios::in))
        return pos_type(off_type(-1));
    const off_type base = direction == std::ios::beg   ? 0
                          : direction == std::ios::cur ? gptr() - eback()
                                                       : egptr() - eback();
    // With 10 bytes, -4 from the end lands on 6; 10 itself is allowed as the end position, 11
    // fails and moves nothing.
    const off_type target = base + offset;
    if (target < 0 || target > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekpos(pos_type position, std::ios::openmode which)
{
    return seekoff(off_type(position), std::ios::beg, which);
}

// The base is built before buffer_ exists, so it starts with null; rdbuf then attaches the buffer
// and clears the error state.
ByteStream::ByteStream(std::span<const std::uint8_t> bytes) : std::istream(nullptr), buffer_(bytes) { rdbuf(&buffer_); }

} // namespace sound

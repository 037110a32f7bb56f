#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <streambuf>

namespace sound {

// A seekable input stream over bytes that stay where they are (the embedded library), so they
// can be read with LoadFromStream without a copy.
class ByteStream : public std::istream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes);

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::span<const std::uint8_t> bytes);

    protected:
        pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which) override;
        pos_type seekpos(pos_type position, std::ios::openmode which) override;
    };

    Buffer buffer_;
};

} // namespace sound

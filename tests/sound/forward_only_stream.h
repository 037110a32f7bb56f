#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <span>
#include <streambuf>

namespace sound::testing {

// An input stream that cannot seek or tell its position, like a pipe, handing out the bytes a
// few at a time.
class ForwardOnlyStream : public std::istream {
public:
    explicit ForwardOnlyStream(std::span<const std::uint8_t> bytes) : std::istream(nullptr), buffer_(bytes)
    {
        rdbuf(&buffer_);
    }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    protected:
        int_type underflow() override
        {
            if (next_ == bytes_.size())
                return traits_type::eof();
            const auto piece = std::min<std::size_t>(Piece, bytes_.size() - next_);
            auto* begin = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes_.data())) + next_;
            setg(begin, begin, begin + piece);
            next_ += piece;
            return traits_type::to_int_type(*begin);
        }

    private:
        static constexpr std::size_t Piece = 7;
        std::span<const std::uint8_t> bytes_;
        std::size_t next_ = 0;
    };

    Buffer buffer_;
};

} // namespace sound::testing

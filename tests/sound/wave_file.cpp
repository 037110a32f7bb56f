/*
 * Reads a wave file into memory and reduces it to one mono float track. readWaveFile walks the
 * chunks, takes the layout from "fmt " and returns as soon as it has decoded the first "data"
 * chunk, so the format has to come first. Malformed or unsupported input ends in
 * std::runtime_error.
 */
#include "tests/sound/wave_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sound::testing {

namespace {

constexpr std::uint16_t Pcm = 1;
constexpr std::uint16_t Float = 3;
constexpr std::uint16_t Extensible = 0xFFFE;

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int samplesPerSec = 0;
    int bitsPerSample = 0;
};

// Checks the bounds before every read, so a truncated file throws. Copying with memcpy permits
// unaligned offsets; the value keeps the host's byte order, which must be little-endian to match
// the file.
template <typename T> T at(const std::vector<char>& bytes, std::size_t offset)
{
    if (offset + sizeof(T) > bytes.size())
        throw std::runtime_error("wave file cut short");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

Format readFormat(const std::vector<char>& bytes, std::size_t offset)
{
    Format format{at<std::uint16_t>(bytes, offset), at<std::uint16_t>(bytes, offset + 2),
                  static_cast<int>(at<std::uint32_t>(bytes, offset + 4)), at<std::uint16_t>(bytes, offset + 14)};
    // The extensible form names the real sample type in the first bytes of its sub-format.
    if (format.tag == Extensible)
        format.tag = at<std::uint16_t>(bytes, offset + 24);
    return format;
}

// Float samples pass unchanged. 16-bit ones are scaled to -1.0 up to just below 1.0, so 16384
// becomes 0.5.
float sampleAt(const std::vector<char>& bytes, std::size_t offset, const Format& format)
{
    if (format.tag == Float && format.bitsPerSample == 32)
        return at<float>(bytes, offset);
    if (format.tag == Pcm && format.bitsPerSample == 16)
        return static_cast<float>(at<std::int16_t>(bytes, offset)) / 32768.0F;
    throw std::runtime_error("unexpected sample format");
}

} // namespace

Recording readWaveFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened yields no bytes and is rejected here too. The length test must
    // come first, because the views read 12 bytes in.
    if (bytes.size() < 12 || std::string_view(bytes.data(), 4) != "RIFF" ||
        std::string_view(bytes.data() + 8, 4) != "WAVE")
        throw std::runtime_error("not a wave file: " + path.string());
    Format format;
    std::size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const std::string_view id(bytes.data() + offset, 4);
        const std::size_t size = at<std::uint32_t>(bytes, offset + 4);
        const std::size_t body = offset + 8;
        if (id == "fmt ")
            format = readFormat(bytes, body);
        if (id == "data") {
            // Zero channels means no format has been read yet; going on would divide by zero when
            // averaging.
            if (format.channels == 0)
                throw std::runtime_error("data before format");
            // A writer that was cut off leaves the size unset; the samples run to the end.
            const auto end = size == 0 || body + size > bytes.size() ? bytes.size() : body + size;
            // Bytes for one sample of every channel: 2 channels of 16 bits take 4. The loop below
            // drops an incomplete frame at the end.
            const auto frame = static_cast<std::size_t>(format.channels * format.bitsPerSample / 8);
            Recording recording{format.samplesPerSec, {}};
            for (std::size_t pos = body; pos + frame <= end; pos += frame) {
                float sum = 0.0F;
                for (int c = 0; c < format.channels; ++c)
                    sum += sampleAt(bytes, pos + static_cast<std::size_t>(c * format.bitsPerSample / 8), format);
                recording.mono.push_back(sum / static_cast<float>(format.channels));
            }
            return recording;
        }
        // Chunks are padded to an even length that the size field leaves out, so a 7-byte body
        // advances by 8.
        offset = body + size + (size & 1);
    }
    throw std::runtime_error("no samples in " + path.string());
}

} // namespace sound::testing

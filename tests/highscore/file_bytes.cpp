/*
 * Reads and writes whole files as raw bytes, in binary mode so that line ends stay as they are,
 * and throws std::runtime_error with the path when the file stream fails.
 */
#include "file_bytes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace highscore::testing {

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void writeRepeated(const std::filesystem::path& path, const std::string& piece, std::size_t size)
{
    std::string block;
    // The block holds whole copies of the piece, so consecutive blocks carry the pattern on
    // without a seam. The piece must not be empty, or the block never grows.
    while (block.size() < (1u << 20))
        block += piece;
    std::ofstream file(path, std::ios::binary);
    for (std::size_t left = size; left > 0 && file;) {
        const auto part = std::min(left, block.size());
        file.write(block.data(), static_cast<std::streamsize>(part));
        left -= part;
    }
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace highscore::testing

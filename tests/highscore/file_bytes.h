#pragma once

#include <filesystem>
#include <string>

namespace highscore::testing {

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
// A file of `size` bytes made of `piece` over and over, the last copy cut short, written without
// ever holding the whole file in memory.
void writeRepeated(const std::filesystem::path& path, const std::string& piece, std::size_t size);

} // namespace highscore::testing

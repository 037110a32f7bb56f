#pragma once

#include <filesystem>
#include <fstream>

namespace sound {

// Opens a file for binary reading only, or fails with the game's file error text for the cause.
std::ifstream openReadableFile(const std::filesystem::path& fileName);

} // namespace sound

#pragma once

#include <filesystem>
#include <string>

namespace highscore::testing {

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace highscore::testing

#pragma once

#include <string>
#include <string_view>

namespace highscore {

// The high-score file holds Windows-1252 bytes, the name box UTF-8 text.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// control characters of the same number, so a file read and written again keeps them.
std::string cp1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold, and any byte sequence that is not valid UTF-8,
// is written as "?".
std::string utf8ToCp1252(std::string_view text);

} // namespace highscore

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace highscore {

// The list line for a new row: the time, " ms" (two spaces up to 999, so that three- and
// four-digit times line up in the fixed-pitch list), three spaces and the name as typed.
// Control characters in the name become spaces: a CR, LF or Ctrl-Z would split or cut the
// line in the file and shift every row after it. A text longer than the file's longest line
// (MaxLineLength characters) is cut to it, so that whatever is saved can be loaded again.
std::string rowText(std::int32_t t, std::string_view name);

} // namespace highscore

#pragma once

#include "highscore/high_table.h"

#include <cstdint>

namespace highscore::testing {

// Table number n differs from every other one in every row and in its length, so a file
// mixing two saves, or cut short, cannot pass for a table of the series. Its first time is n.
HighTable numberedTable(std::int32_t n);

} // namespace highscore::testing

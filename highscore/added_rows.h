#pragma once

#include "highscore/high_table.h"
#include "highscore/save_result.h"

#include <span>

namespace highscore {

// Inserts each row, in the order the entries made them, by the table's own rule, as a name entry
// inserts one.
void insertAll(HighTable& table, std::span<const AddedRow> rows);

} // namespace highscore

#pragma once

#include "highscore/high_table.h"
#include "ui/failure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace highscore {

// The bytes of the file that a reader takes in (its used bytes), as this copy last read or wrote
// them; nothing where it found no table.
using SeenBytes = std::optional<std::string>;

// A row that a name entry put into this copy's table.
struct AddedRow {
    std::int32_t time = 0;
    std::string name;
};

// What a save needs to take in the rows that another copy of the game saved meanwhile: what this
// copy last saw of the file and the rows it has added since.
struct SaveBasis {
    SeenBytes seen;
    std::vector<AddedRow> added;
};

// The outcome of one save, in one place: the table it saved (another copy's rows included where
// it merged, or the reset defaults where the file it saw had been cleared) or the failure for the
// error box, and what the file then holds.
struct SaveResult {
    HighTable table;
    std::optional<ui::Failure> error;
    bool merged = false;
    SeenBytes seen;
};

} // namespace highscore

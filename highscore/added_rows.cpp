/*
 * Feeds the rows one by one to the table's own insert.
 */
#include "highscore/added_rows.h"

namespace highscore {

void insertAll(HighTable& table, std::span<const AddedRow> rows)
{
    for (const auto& row : rows)
        insert(table, row.time, row.name);
}

} // namespace highscore

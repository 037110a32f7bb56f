/*
 * Builds the list from the table's place, so a followed link's temporary, lock and kept names lie
 * beside its target.
 */
#include "highscore/table_file_names.h"

#include "highscore/high_file.h"
#include "highscore/table_place.h"

namespace highscore {

std::vector<TableFileName> tableFileNames(const std::filesystem::path& dir)
{
    const auto place = tablePlace(dir);
    // The first two paths are equal unless a link is followed.
    std::vector<TableFileName> names{
        {dir / FileName, "the high-score table"},
        {place.file, "the high-score table"},
        {place.temp, "the high-score table's temporary file"},
        {place.dir / LockFileName, "the high-score lock file"},
    };
    // Inclusive, as n = 0 is the unnumbered name: 100 names.
    for (int n = 0; n <= NumberedCopies; ++n)
        names.push_back({keptCopyName(place, n), "a kept copy of the high-score table"});
    return names;
}

} // namespace highscore

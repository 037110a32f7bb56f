#pragma once

#include "highscore/high_file.h"
#include "highscore/high_table.h"
#include "highscore/save_result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace highscore {

// Where the table is kept between runs: the file in the high-score directory, or a stand-in
// that records what the file did or plays a recording of it back.
class TableFile {
public:
    virtual ~TableFile() = default;
    // As highscore::load.
    virtual LoadedTable load() = 0;
    // As highscore::saveMerging.
    virtual SaveResult save(const HighTable& table, const SaveBasis& basis,
                            const std::function<void()>& whileWaiting) = 0;
    // As highscore::clear.
    virtual void clear(const std::function<void()>& whileWaiting) = 0;
};

// The file "dunvik.qwe" in `dir`; without a directory there is no table at start-up, and each
// save fails as for a folder that does not exist.
std::unique_ptr<TableFile> tableFileIn(std::optional<std::filesystem::path> dir);

} // namespace highscore

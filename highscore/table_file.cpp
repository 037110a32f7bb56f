/*
 * Forwards each load, save and clear to the free functions for one directory, and gives its own
 * answer where there is none.
 */
#include "highscore/table_file.h"

#include "ui/io_failure.h"

#include <cerrno>

namespace highscore {

namespace {

class FileInDirectory final : public TableFile {
public:
    explicit FileInDirectory(std::optional<std::filesystem::path> dir) : dir_(std::move(dir)) {}

    // The qualifier is needed: a plain `load` would find this member, which takes no argument.
    LoadedTable load() override { return dir_ ? highscore::load(*dir_) : LoadedTable{{startupDefaults(), {}}, {}}; }
    SaveResult save(const HighTable& table, const SaveBasis& basis, const std::function<void()>& whileWaiting) override
    {
        // The caller's table comes back unmerged, with nothing counted as seen.
        if (!dir_)
            return {table, ui::ioFailure(ENOENT), false, std::nullopt};
        return saveMerging(*dir_, table, basis, whileWaiting);
    }
    void clear(const std::function<void()>& whileWaiting) override
    {
        if (dir_)
            highscore::clear(*dir_, whileWaiting);
    }

private:
    std::optional<std::filesystem::path> dir_;
};

} // namespace

std::unique_ptr<TableFile> tableFileIn(std::optional<std::filesystem::path> dir)
{
    return std::make_unique<FileInDirectory>(std::move(dir));
}

} // namespace highscore

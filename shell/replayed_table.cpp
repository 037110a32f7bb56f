/*
 * Sorts a recording's commands into one queue for loads and one for saves, and answers each call
 * from the front of its queue. Where an outcome carries bytes, they go into the folder's file, so
 * that later calls find what the session found. Once a queue is empty, the ordinary high-score
 * functions work on the folder.
 */
#include "shell/replayed_table.h"

#include "highscore/high_file.h"
#include "ui/failure.h"

#include <fstream>

namespace shell {

ReplayedTable::ReplayedTable(std::filesystem::path dir, const std::vector<ui::Command>& outcomes) : dir_(std::move(dir))
{
    for (const ui::Command& command : outcomes) {
        if (command.kind == ui::CommandKind::Table)
            tables_.push_back(command);
        else if (command.kind == ui::CommandKind::Save)
            saves_.push_back(command);
    }
}

// The folder's file holds `bytes`, as the session's did.
void ReplayedTable::holds(const std::string& bytes) const
{
    std::ofstream file(dir_ / highscore::FileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file.flush())
        throw ui::Failure("The recorded high-score table could not be written to " + dir_.string());
}

highscore::LoadedTable ReplayedTable::load()
{
    if (!tables_.empty()) {
        // Moved out first, since pop_front destroys the element.
        const ui::Command table = std::move(tables_.front());
        tables_.pop_front();
        if (table.name == "failed")
            return {{highscore::startupDefaults(), ui::Failure(table.text)}, {}};
        // Removed even when no bytes follow, so that an outcome with another name makes the load
        // below find no file.
        std::filesystem::remove(dir_ / highscore::FileName);
        if (table.name == "bytes")
            holds(table.text);
    }
    return highscore::load(dir_);
}

highscore::SaveResult ReplayedTable::save(const highscore::HighTable& table, const highscore::SaveBasis& basis,
                                          const std::function<void()>& whileWaiting)
{
    if (!saves_.empty()) {
        const ui::Command outcome = std::move(saves_.front());
        saves_.pop_front();
        if (outcome.name == "failed") // the session's file stayed as it was
            return {table, ui::Failure(outcome.text), false, std::nullopt};
        if (outcome.name == "merged") {
            // The file and the returned table come from the same recorded bytes; the caller's
            // table is not written.
            holds(outcome.text);
            return {highscore::parse(outcome.text).table, std::nullopt, true, outcome.text};
        }
    }
    return highscore::saveMerging(dir_, table, basis, whileWaiting);
}

void ReplayedTable::clear(const std::function<void()>& whileWaiting) { highscore::clear(dir_, whileWaiting); }

} // namespace shell

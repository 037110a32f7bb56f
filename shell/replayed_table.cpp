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

highscore::LoadResult ReplayedTable::load()
{
    if (!tables_.empty()) {
        const ui::Command table = std::move(tables_.front());
        tables_.pop_front();
        if (table.name == "failed")
            return {highscore::startupDefaults(), ui::Failure(table.text)};
        const auto path = dir_ / highscore::FileName;
        std::filesystem::remove(path);
        if (table.name == "bytes") {
            std::ofstream file(path, std::ios::binary);
            file.write(table.text.data(), static_cast<std::streamsize>(table.text.size()));
            if (!file.flush())
                throw ui::Failure("The recorded high-score table could not be written to " + dir_.string());
        }
    }
    return highscore::load(dir_);
}

void ReplayedTable::save(const highscore::HighTable& table)
{
    if (!saves_.empty()) {
        const ui::Command outcome = std::move(saves_.front());
        saves_.pop_front();
        if (outcome.name == "failed")
            throw ui::Failure(outcome.text); // the session's file stayed as it was
    }
    highscore::save(dir_, table);
}

void ReplayedTable::clear() { highscore::clear(dir_); }

} // namespace shell

#include "shell/recorded_table.h"

#include "highscore/high_file.h"
#include "ui/failure.h"
#include "ui/replay_script.h"

namespace shell {

RecordedTable::RecordedTable(std::unique_ptr<highscore::TableFile> file, std::filesystem::path dir,
                             std::function<void(const std::string&)> writeLine)
    : file_(std::move(file)),
      dir_(std::move(dir)),
      writeLine_(std::move(writeLine))
{
}

highscore::LoadResult RecordedTable::load()
{
    const auto stored = highscore::readStoredTable(dir_);
    if (stored.failure)
        writeLine_("table failed " + ui::escapedBytes(stored.failure->text()));
    else if (stored.bytes)
        writeLine_("table bytes " + ui::escapedBytes(*stored.bytes));
    else
        writeLine_("table none");
    return file_->load();
}

void RecordedTable::save(const highscore::HighTable& table)
{
    try {
        file_->save(table);
    } catch (const ui::Failure& failure) {
        writeLine_("save failed " + ui::escapedBytes(failure.text()));
        throw;
    }
    writeLine_("save done");
}

} // namespace shell

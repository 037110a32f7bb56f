/*
 * Passes load and save on to the wrapped file, then writes one line telling how the call ended and
 * hands the result back unchanged.
 */
#include "shell/recorded_table.h"

#include "ui/replay_script.h"

namespace shell {

RecordedTable::RecordedTable(std::unique_ptr<highscore::TableFile> file,
                             std::function<void(const std::string&)> writeLine)
    : file_(std::move(file)),
      writeLine_(std::move(writeLine))
{
}

highscore::LoadedTable RecordedTable::load()
{
    auto loaded = file_->load();
    // Bytes that were seen win over an error: a load that reports both is written as "table
    // bytes".
    if (loaded.seen)
        writeLine_("table bytes " + ui::escapedBytes(*loaded.seen));
    else if (loaded.error)
        writeLine_("table failed " + ui::escapedBytes(loaded.error->text()));
    else
        writeLine_("table none");
    return loaded;
}

highscore::SaveResult RecordedTable::save(const highscore::HighTable& table, const highscore::SaveBasis& basis,
                                          const std::function<void()>& whileWaiting)
{
    auto saved = file_->save(table, basis, whileWaiting);
    // Here the error comes first, so a failed save is never written as merged. A merge without
    // seen bytes is written from an empty string.
    if (saved.error)
        writeLine_("save failed " + ui::escapedBytes(saved.error->text()));
    else if (saved.merged)
        writeLine_("save merged " + ui::escapedBytes(saved.seen.value_or(std::string())));
    else
        writeLine_("save done");
    return saved;
}

} // namespace shell

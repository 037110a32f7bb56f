#pragma once

#include "highscore/table_file.h"

#include <functional>
#include <memory>
#include <string>

namespace shell {

// The high-score file of a session being recorded: what start-up read and how each save ended,
// with what it found another copy had saved, go into the recording as lines; the file itself is
// left to `file`.
class RecordedTable final : public highscore::TableFile {
public:
    RecordedTable(std::unique_ptr<highscore::TableFile> file, std::function<void(const std::string&)> writeLine);

    highscore::LoadedTable load() override;
    highscore::SaveResult save(const highscore::HighTable& table, const highscore::SaveBasis& basis,
                               const std::function<void()>& whileWaiting) override;
    void clear(const std::function<void()>& whileWaiting) override { file_->clear(whileWaiting); }

private:
    std::unique_ptr<highscore::TableFile> file_;
    std::function<void(const std::string&)> writeLine_;
};

} // namespace shell

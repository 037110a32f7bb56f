#pragma once

#include "highscore/table_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace shell {

// The high-score file of a session being recorded: what start-up read and how each save ended
// go into the recording as lines, and the file itself is left to `file`.
class RecordedTable final : public highscore::TableFile {
public:
    RecordedTable(std::unique_ptr<highscore::TableFile> file, std::filesystem::path dir,
                  std::function<void(const std::string&)> writeLine);

    highscore::LoadResult load() override;
    void save(const highscore::HighTable& table) override;
    void clear() override { file_->clear(); }

private:
    std::unique_ptr<highscore::TableFile> file_;
    std::filesystem::path dir_;
    std::function<void(const std::string&)> writeLine_;
};

} // namespace shell

#pragma once

#include "highscore/table_file.h"
#include "ui/replay_script.h"

#include <deque>
#include <filesystem>

namespace shell {

// The high-score file of a recorded session, played back in a private folder: the start-up load
// reads the recorded bytes through the game's own load, and each save ends as it ended in the
// session, writing the folder's file when it was done there. Loads and saves past what the
// recording holds go to the folder's file as they are.
class ReplayedTable final : public highscore::TableFile {
public:
    // `outcomes`: the recording's table and save commands, in order.
    ReplayedTable(std::filesystem::path dir, const std::vector<ui::Command>& outcomes);

    highscore::LoadResult load() override;
    void save(const highscore::HighTable& table) override;
    void clear() override;

private:
    std::filesystem::path dir_;
    std::deque<ui::Command> tables_;
    std::deque<ui::Command> saves_;
};

} // namespace shell

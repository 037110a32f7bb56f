#pragma once

#include "highscore/table_file.h"
#include "ui/replay_script.h"

#include <deque>
#include <filesystem>
#include <vector>

namespace shell {

// The high-score file of a recorded session, played back in a private folder: the start-up load
// reads the recorded bytes through the game's own load, and each save ends as it ended in the
// session: failed, leaving the file alone; merged with another copy's rows, leaving the file as
// the session found it after; or done, in the folder's file. Loads and saves past what the
// recording holds go to the folder's file as they are.
class ReplayedTable final : public highscore::TableFile {
public:
    // `outcomes`: the recording's table and save commands, in order.
    ReplayedTable(std::filesystem::path dir, const std::vector<ui::Command>& outcomes);

    highscore::LoadedTable load() override;
    highscore::SaveResult save(const highscore::HighTable& table, const highscore::SaveBasis& basis,
                               const std::function<void()>& whileWaiting) override;
    void clear(const std::function<void()>& whileWaiting) override;

private:
    void holds(const std::string& bytes) const;

    std::filesystem::path dir_;
    std::deque<ui::Command> tables_;
    std::deque<ui::Command> saves_;
};

} // namespace shell

#pragma once

#include "highscore/high_table.h"
#include "highscore/save_result.h"
#include "highscore/table_file.h"
#include "ui/bound.h"
#include "ui/button.h"
#include "ui/deep_const.h"
#include "ui/edit.h"
#include "ui/failure.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/menu_item.h"
#include "ui/panel.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace highscore {

// The high-score table, the file it is kept in and the window's panel that shows it and takes a
// fast finisher's name: what the handlers of the table and of the name entry work on.
struct HighScores {
    // Binds to the panel's controls in `window`, which its layout has built. The table is kept
    // in `highScoreDir`; without one the game goes on with no file, and each save fails.
    HighScores(ui::Form& window, std::optional<std::filesystem::path> highScoreDir);

    // A read-only table reads its controls and changes none.
    ui::Bound<ui::Form> window;
    ui::Bound<ui::Panel> PanelHigh;
    ui::Bound<ui::Edit> HighText;
    ui::Bound<ui::ListBox> HighList;
    ui::Bound<ui::Button> OK2;
    ui::Bound<ui::Button> Save;
    ui::Bound<ui::MenuItem> Game1;

    // HighTimes[1..10] are High.times[0..9], the list lines its texts.
    HighTable High;
    const std::optional<std::filesystem::path> HighScoreDir;
    ui::DeepConst<std::unique_ptr<TableFile>> file; // in HighScoreDir
    bool HighForPlayer1 = false;                    // whose entry is open
    // What this copy last saw of the file and the rows it put in since, so that a save takes in
    // the rows another copy of the game saved meanwhile.
    SaveBasis sinceFile;
};

// Fills the table from the file; a damaged file gives the start-up defaults and its error.
std::optional<ui::Failure> loadHighScores(HighScores& scores);
// Opens the name entry of player 1 or 2, with that player's default name.
void openHighEntry(HighScores& scores, int player);
// Enter in the name box moves the focus on, which confirms the name.
void nameBoxKeyDown(HighScores& scores, int key);
// Puts `time` with the typed name into the table and the file and closes the entry; the table
// shown is the one saved, with any rows another copy saved meanwhile. A failed save is handed
// back, so that it is reported once the game has moved on from the entry.
[[nodiscard]] std::optional<ui::Failure> closeHighEntry(HighScores& scores, std::int32_t time);
void viewHighScores(HighScores& scores);
void closeHighScores(HighScores& scores);
// Removes the file and shows the table that "Clear" puts in place.
void clearHighScores(HighScores& scores);

} // namespace highscore

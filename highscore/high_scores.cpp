#include "highscore/high_scores.h"

namespace highscore {

HighScores::HighScores(ui::Form& window, std::optional<std::filesystem::path> highScoreDir)
    : window(window),
      PanelHigh(window.get<ui::Panel>("PanelHigh")),
      HighText(window.get<ui::Edit>("HighText")),
      HighList(window.get<ui::ListBox>("HighList")),
      OK2(window.get<ui::Button>("OK2")),
      Save(window.get<ui::Button>("Save")),
      Game1(*window.findMenuItem("Game1")),
      HighScoreDir(std::move(highScoreDir))
{
}

} // namespace highscore

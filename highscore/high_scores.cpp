// The high scores on the window's panel: the binding to its controls and its handlers, viewing
// and clearing the table, and the name entry after a fast finish.

#include "highscore/high_scores.h"
#include "ui/virtual_keys.h"

namespace highscore {

HighScores::HighScores(ui::Form& window, std::optional<std::filesystem::path> highScoreDir)
    : window(window),
      PanelHigh(window.get<ui::Panel>("PanelHigh")),
      HighText(window.get<ui::Edit>("HighText")),
      HighList(window.get<ui::ListBox>("HighList")),
      OK2(window.get<ui::Button>("OK2")),
      Save(window.get<ui::Button>("Save")),
      Game1(*window.findMenuItem("Game1")),
      HighScoreDir(std::move(highScoreDir)),
      file(tableFileIn(HighScoreDir))
{
}

namespace {

void showHighTable(HighScores& scores)
{
    scores.HighList->Items.assign(scores.High.texts.begin(), scores.High.texts.end());
}

std::function<void()> repaintWhileWaiting(HighScores& scores)
{
    return [&scores] { scores.window->repaintWhileWaiting(); };
}

SaveResult saveEntry(HighScores& scores)
{
    return scores.file->save(scores.High, scores.sinceFile, repaintWhileWaiting(scores));
}

} // namespace

std::optional<ui::Failure> loadHighScores(HighScores& scores)
{
    auto loaded = scores.file->load();
    scores.High = std::move(loaded.table);
    scores.sinceFile = {std::move(loaded.seen), {}};
    showHighTable(scores);
    return loaded.error;
}

void openHighEntry(HighScores& scores, int player)
{
    scores.HighForPlayer1 = player == 1;
    scores.HighText->Enabled = true;
    scores.Save->Visible = true;
    scores.Game1->Enabled = false;
    scores.HighText->Text = scores.HighForPlayer1 ? "Player1" : "Player2";
    scores.PanelHigh->Visible = true;
    scores.window->SetFocus(*scores.HighText);
}

void nameBoxKeyDown(HighScores& scores, int key)
{
    if (key == ui::VK_RETURN)
        scores.window->SetFocus(*scores.OK2);
}

std::optional<ui::Failure> closeHighEntry(HighScores& scores, std::int32_t time)
{
    insert(scores.High, time, scores.HighText->Text.get());
    scores.sinceFile.added.push_back({time, scores.HighText->Text.get()});
    showHighTable(scores);

    // A failed save must not leave the player stuck in an entry that cannot be saved: the entry
    // closes as usual and the failure goes back to be reported once, at the end. Its rows stay
    // for the next save to take in.
    auto saved = saveEntry(scores);
    if (!saved.error) {
        scores.sinceFile = {std::move(saved.seen), {}};
        if (saved.merged) {
            scores.High = std::move(saved.table);
            showHighTable(scores);
        }
    }

    scores.HighText->Text = "";
    scores.Game1->Enabled = true;
    scores.Save->Visible = false;
    scores.HighText->Enabled = false;
    return saved.error;
}

void closeHighScores(HighScores& scores) { scores.PanelHigh->Visible = false; }

void viewHighScores(HighScores& scores)
{
    scores.PanelHigh->Visible = true;
    scores.HighText->Enabled = false;
    scores.HighText->Text = "";
}

void clearHighScores(HighScores& scores)
{
    scores.file->clear(repaintWhileWaiting(scores));
    scores.sinceFile = {};
    scores.High = resetDefaults();
    showHighTable(scores);
}

} // namespace highscore

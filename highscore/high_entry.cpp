// The high-score panel's handlers: viewing and clearing the table, and the name entry after a
// fast finish.

#include "highscore/high_file.h"
#include "shell/form1.h"
#include "ui/numbers.h"
#include "ui/virtual_keys.h"

namespace shell {

std::optional<ui::Failure> TForm1::LoadHighScores()
{
    auto loaded = highscore::load(HighScoreDir);
    High = std::move(loaded.table);
    showHighTable();
    return loaded.error;
}

void TForm1::showHighTable()
{
    HighList.Items.assign(High.texts.begin(), High.texts.end());
}

void TForm1::OpenHighEntry(int player)
{
    HighForPlayer1 = player == 1;
    HighText.Enabled = true;
    Save.Visible = true;
    Game1.Enabled = false;
    HighText.Text = HighForPlayer1 ? "Player1" : "Player2";
    PanelHigh.Visible = true;
    SetFocus(HighText);
}

void TForm1::HighTextKeyDown(int Key)
{
    if (Key == ui::VK_RETURN)
        SetFocus(OK2);
}

// Anything that takes the focus from the name box confirms the entry.
void TForm1::HighTextExit()
{
    const ui::Label& clock = HighForPlayer1 ? KlockT : KlockTy;
    highscore::insert(High, ui::rounded(ui::numberFromText(clock.Caption)), HighText.Text);
    showHighTable();

    // A failed save must not leave the player stuck in an entry that cannot be saved: the entry
    // closes as usual and the failure is reported once, at the end.
    std::optional<ui::Failure> saveFailure;
    try {
        highscore::save(HighScoreDir, High);
    } catch (const ui::Failure& failure) {
        saveFailure = failure;
    }

    HighText.Text.clear();
    Game1.Enabled = true;
    Save.Visible = false;
    HighText.Enabled = false;
    KeyPreview = true;

    const bool player2Qualifies = HighForPlayer1 &&
                                  highscore::beatsTenth(High, ui::numberFromText(KlockTy.Caption)) &&
                                  Goal.Left < Bil6.Left + Bil6.Width;
    if (player2Qualifies) {
        KeyPreview = false;
        OpenHighEntry(2);
    } else {
        Panelval.Visible = true;
        New.Visible = true;
        TimerDemo.SetEnabled(true);
    }
    if (saveFailure)
        throw *saveFailure;
}

void TForm1::OK2Click()
{
    PanelHigh.Visible = false;
}

void TForm1::HighScore1Click()
{
    PanelHigh.Visible = true;
    HighText.Enabled = false;
    HighText.Text.clear();
}

void TForm1::ClearClick()
{
    highscore::clear(HighScoreDir);
    High = highscore::resetDefaults();
    showHighTable();
}

} // namespace shell

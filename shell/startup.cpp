// Start-up, the window's own events, the demo mode and the small menu commands.

#include "shell/form1.h"

namespace shell {

void TForm1::FormCreate()
{
    WasActivated = 0;
    const auto loadFailure = LoadHighScores();
    MaxSpeed = 15.0;
    DemoMode = true; // so the set-up of the demo below stays silent and keeps the menu
    Demo1Click();
    // A damaged high-score file is reported, but only once the game is up and running.
    if (loadFailure)
        throw *loadFailure;
}

void TForm1::FormActivate()
{
    if (WasActivated == 0) {
        SetWindowState(ui::WindowState::Maximized);
        WasActivated = 1;
    }
}

void TForm1::FormResize()
{
    Panelmain.Left = Width / 2 - Panelmain.Width / 2;
    Panelmain.Top = Height / 2 - Panelmain.Height / 2;
}

void TForm1::TimerDemoTimer() { Demo1Click(); }

void TForm1::Help1Click() { PanelHelp.Visible = true; }

void TForm1::OKClick() { PanelHelp.Visible = false; }

void TForm1::About1Click()
{
    ShowMessage("Dunvik V2\nA race for one or two players at one keyboard, by the Dunvik team.");
}

void TForm1::Quit1Click() { Close(); }

bool TForm1::tabEntersControls() const { return Panelval->Visible; }

} // namespace shell

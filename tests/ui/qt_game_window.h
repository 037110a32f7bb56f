#pragma once

#include "shell/form1.h"
#include "sound/recording_output.h"
#include "ui/clock.h"
#include "ui/qt/main_window.h"

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace ui::qt::testing {

// The game's real window on the recording sound output, its high scores in a fresh directory,
// created and shown. Its clock only moves when a test moves it.
class GameWindow {
public:
    // At the largest whole scale that fits the screen, the form's own size centred on it.
    GameWindow();
    // The directory holds a "dunvik.qwe" with these bytes before the game starts up.
    explicit GameWindow(const std::string& highScoreFile);
    // The window by `rule`, such as a whole number of screen pixels per layout pixel.
    explicit GameWindow(ui::ScaleRule rule);

    shell::TForm1& form() { return form_; }
    MainWindow& window() { return window_; }

    // What the window shows now, after bringing it up to date with the form.
    QImage grab();
    // Where a point of `control` (relative to its top-left corner, in layout pixels) lies in
    // `grab()`.
    QPoint at(const ui::Control& control, int x = 0, int y = 0);

private:
    struct HighScoreDir {
        explicit HighScoreDir(const std::optional<std::string>& file);
        QTemporaryDir dir;
    };
    GameWindow(const std::optional<std::string>& highScoreFile, ui::ScaleRule rule);

    HighScoreDir dir_;
    ui::VirtualClock clock_;
    sound::OutputRecorder recorder_;
    shell::TForm1 form_;
    MainWindow window_;
};

QRgb rgbOf(ui::Color color);

// Takes a window by the fitting rule from the maximised one it first comes up as to 1200 x 836,
// where the layout is drawn at a scale that is not whole; false if it does not get there.
bool resizeToAScaleNotWhole(GameWindow& game);

} // namespace ui::qt::testing

/*
 * Builds the game's form and main window for a test and reads back what they draw. The public
 * constructors all lead to the private one, which makes the high-score directory first, then the
 * form that is given its path, then the window over that form. grab() gives an image of the client
 * area and at() turns a control's layout point into window coordinates, so tests use the two
 * together.
 */
#include "qt_game_window.h"

#include "shell/pictures.h"
#include "ui/control_place.h"
#include "ui/qt/qt_color.h"

#include <QTest>

#include <fstream>

namespace ui::qt::testing {

GameWindow::HighScoreDir::HighScoreDir(const std::optional<std::string>& file)
{
    // No file leaves the directory empty, while an empty string still makes a file of no bytes.
    // The stream is a temporary that closes with the statement, so the bytes are written before
    // the form is built.
    if (file)
        std::ofstream(dir.filePath("dunvik.qwe").toStdString(), std::ios::binary) << *file;
}

GameWindow::GameWindow() : GameWindow(std::nullopt, ui::ScaleRule::whole()) {}

GameWindow::GameWindow(const std::string& highScoreFile)
    : GameWindow(std::optional(highScoreFile), ui::ScaleRule::whole())
{
}

GameWindow::GameWindow(ui::ScaleRule rule) : GameWindow(std::nullopt, rule) {}

GameWindow::GameWindow(const std::optional<std::string>& highScoreFile, ui::ScaleRule rule)
    : dir_(highScoreFile),
      form_(clock_, sound::recordingOutput(recorder_), dir_.dir.path().toStdString()),
      window_(form_, pictures::icon(), rule)
{
    form_.created();
    window_.show();
}

QImage GameWindow::grab()
{
    window_.refresh();
    return window_.client().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint GameWindow::at(const ui::Control& control, int x, int y)
{
    const ui::Point origin = ui::clientOrigin(control.parent());
    return window_.scale().toWindow(QPoint(origin.x + control.Left + x, origin.y + control.Top + y));
}

QRgb rgbOf(ui::Color color) { return qtColor(color).rgb(); }

bool resizeToAScaleNotWhole(GameWindow& game)
{
    MainWindow& window = game.window();
    if (!QTest::qWaitFor([&window] { return window.isMaximized(); })) // the first activation has come and gone
        return false;
    window.showNormal();
    window.resize(1200, 836);
    return QTest::qWaitFor([&window] { return window.size() == QSize(1200, 836); }) && !window.scale().ratio.isWhole();
}

} // namespace ui::qt::testing

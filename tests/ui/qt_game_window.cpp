#include "qt_game_window.h"

#include "shell/pictures.h"
#include "ui/qt/qt_color.h"

#include <fstream>

namespace ui::qt::testing {

GameWindow::HighScoreDir::HighScoreDir(const std::optional<std::string>& file)
{
    if (file)
        std::ofstream(dir.filePath("dunvik.qwe").toStdString(), std::ios::binary) << *file;
}

GameWindow::GameWindow() : GameWindow(std::nullopt, std::nullopt) {}

GameWindow::GameWindow(const std::string& highScoreFile) : GameWindow(std::optional(highScoreFile), std::nullopt) {}

GameWindow::GameWindow(int forcedScale) : GameWindow(std::nullopt, forcedScale) {}

GameWindow::GameWindow(const std::optional<std::string>& highScoreFile, std::optional<int> forcedScale)
    : dir_(highScoreFile),
      form_(clock_, sound::recordingOutput(recorder_), dir_.dir.path().toStdString()),
      window_(form_, pictures::icon(), forcedScale)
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
    const QWidget* parent = window_.widgets().clientOf(control.parent());
    return parent->mapTo(&window_.client(), QPoint(control.Left + x, control.Top + y) * window_.scale());
}

QRgb rgbOf(ui::Color color) { return qtColor(color).rgb(); }

} // namespace ui::qt::testing

// The program entry: builds the main window from its layout, runs its create handler, shows it
// and runs the message loop until the window is closed.

#include "shell/form1.h"
#include "shell/pictures.h"
#include "sound/openal/openal_output.h"
#include "ui/failure.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/steady_clock.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// DUNVIK_EXIT_AFTER_FIRST_FRAME=1, for the start-up benchmark: once the first frame is on the
// screen, print the steady clock's time in microseconds and quit.
class FirstFrameProbe final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { // after the paint has been flushed to the screen
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame-us %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

std::unique_ptr<shell::TForm1> createForm1(const ui::Clock& clock)
{
    try {
        return std::make_unique<shell::TForm1>(clock, sound::openalOutput(), ".");
    } catch (const std::exception& failure) {
        ui::qt::showErrorBox(nullptr, ui::errorText(failure));
        return nullptr;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Whole-number scale factors only, so the pixel art stays sharp on a high-DPI screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Dunvik");

    FirstFrameProbe probe;
    if (const char* flag = std::getenv("DUNVIK_EXIT_AFTER_FIRST_FRAME"); flag && *flag == '1')
        application.installEventFilter(&probe);

    const ui::qt::SteadyClock clock;
    const auto Form1 = createForm1(clock);
    if (!Form1)
        return EXIT_FAILURE; // the window could not be created; the error box has said why
    ui::qt::MainWindow window(*Form1, pictures::icon());
    Form1->created();
    window.showActive();
    return QApplication::exec();
}

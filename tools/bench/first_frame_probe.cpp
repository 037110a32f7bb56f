// Built into the game's own program entry for the start-up benchmark (dunvik-first-frame): once
// the first frame is on the screen, it prints the steady clock's time in microseconds and quits.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class FirstFrameProbe final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { reportAndQuit(); }); // after the paint has been flushed to the screen
        }
        return false;
    }

private:
    static void reportAndQuit()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame-us %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

// Runs as the program's application object is made, before the window exists.
void installFirstFrameProbe()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrameProbe); // lives as long as the program
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)

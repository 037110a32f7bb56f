// The floor the game's start-up is measured against: a bare Qt 6 window that draws one line of
// text, at the size given (bare_window [WIDTH HEIGHT]; 640 x 480 without), with the game's own
// first-frame report. With DUNVIK_EXIT_AFTER_FIRST_FRAME=1 it prints
// "first-frame-us N" (the steady clock, in microseconds) once its first frame is on the screen
// and quits; without, it stays up until it is closed.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class LineOfText final : public QWidget {
public:
    explicit LineOfText(bool exitAfterFirstFrame) : exitAfterFirstFrame_(exitAfterFirstFrame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(rect(), Qt::AlignCenter, "Dunvik");
        if (!exitAfterFirstFrame_ || reported_)
            return;
        reported_ = true;
        QTimer::singleShot(0, [] { // after the paint has been flushed to the screen
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-frame-us %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool exitAfterFirstFrame_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const char* flag = std::getenv("DUNVIK_EXIT_AFTER_FIRST_FRAME");
    LineOfText window(flag && *flag == '1');
    window.resize(argc == 3 ? std::atoi(argv[1]) : 640, argc == 3 ? std::atoi(argv[2]) : 480);
    window.show();
    return QApplication::exec();
}

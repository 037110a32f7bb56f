#include "ui/qt/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>

namespace ui::qt {

namespace {

constexpr std::array EndingSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe through which the handler tells the event loop that a signal came: a handler may do
// little more than write to it.
volatile sig_atomic_t signalWriteEnd = -1;
int signalReadEnd = -1;

extern "C" void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int each : EndingSignals)
        ::sigaction(each, &action, nullptr);
}

} // namespace

EndSignals::EndSignals()
{
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return; // out of descriptors: the signals keep their default actions
    signalReadEnd = ends[0];
    signalWriteEnd = ends[1];
    handleWith(noteSignal);
}

EndSignals::~EndSignals()
{
    if (signalReadEnd < 0)
        return;
    handleWith(SIG_DFL);
    ::close(signalReadEnd);
    ::close(static_cast<int>(signalWriteEnd));
    signalReadEnd = -1;
    signalWriteEnd = -1;
}

void EndSignals::endWith(std::function<void()> quit) const
{
    if (signalReadEnd < 0)
        return;
    // The application's own, so it goes with the application, before the pipe does.
    auto* notifier = new QSocketNotifier(signalReadEnd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        std::array<char, 16> bytes{};
        while (::read(signalReadEnd, bytes.data(), bytes.size()) > 0) {
        }
        quit();
        QCoreApplication::exit(0); // every loop, a box's included
    });
}

} // namespace ui::qt

// The game's window with its pads, as the program builds it, on a sound output that only records
// (the real one's mixing thread would drown the pads' share): the CPU
// the whole process takes over 10 s with no pad attached and then with one of SDL's virtual pads
// attached. A virtual pad has no device file to watch, so SDL is asked about it on the timer: the
// dearest case. No game timer runs, as in the menu after a race, so what is left is the pads'.

#include "shell/form1.h"
#include "shell/pad_bindings.h"
#include "shell/pictures.h"
#include "sound/recording_output.h"
#include "ui/qt/game_pads.h"
#include "ui/qt/main_window.h"
#include "ui/steady_clock.h"

#include <SDL.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int WindowMs = 10000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The event loop alone, for `ms`: QTest::qWait would wake every 10 ms of its own.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core over the window, the event loop running.
double cpuShare()
{
    const double before = cpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    runEventLoop(WindowMs);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    return (cpuSeconds() - before) / elapsed.count();
}

// One of SDL's virtual pads, plugged in; SDL must be running.
void plugVirtualPad()
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    if (SDL_JoystickAttachVirtualEx(&desc) < 0)
        std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const QTemporaryDir dir;
    const ui::SteadyClock clock;
    sound::OutputRecorder recorder;
    shell::TForm1 form(clock, sound::recordingOutput(recorder), dir.path().toStdString());
    ui::qt::MainWindow window(form, pictures::icon());
    ui::qt::GamePads pads(form, window, shell::padKeyMap(), {.delay = 500, .interval = 30},
                          [&] { shell::padStart(form); });
    form.created();
    window.showActive();
    pads.start();
    for (auto& timer : form.scheduler().timers())
        timer->SetEnabled(false);
    window.refresh();
    runEventLoop(2000); // start-up's own work is done
    const double without = cpuShare();
    plugVirtualPad();
    runEventLoop(1500); // until the hotplug look has seen it
    const double with = cpuShare();
    std::printf("CPU over %d s of the idle offscreen window: %.2f%% of one core without a pad, %.2f%% "
                "with one that has no device file (SDL asked every %d ms)\n",
                WindowMs / 1000, 100 * without, 100 * with, pads.pollInterval());
    return 0;
}

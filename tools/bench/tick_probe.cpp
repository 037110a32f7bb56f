// Measures the race's 50 ms ticks as the real window runs them: every TimerCars tick is stamped on
// the steady clock while races run one after another, as a player would start them, and the
// periods are compared with 50 ms. Usage: tick_probe [SECONDS]
// Runs anywhere Qt can open a window: tools/bench/measure-ticks uses the offscreen platform and
// OpenAL Soft's silent output.

#include "shell/form1.h"
#include "shell/pictures.h"
#include "sound/openal/openal_output.h"
#include "ui/qt/main_window.h"
#include "ui/steady_clock.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double TickMs = 50.0;

// The tick times of each stretch in which TimerCars ran without being stopped: each race set-up
// stops it and its fourth start light starts it on a fresh period.
class TickLog {
public:
    void startRun() { runs_.emplace_back(); }
    void tick() { runs_.back().push_back(Clock::now()); }

    // Signed differences between each period and 50 ms, in milliseconds.
    std::vector<double> periodErrors() const
    {
        std::vector<double> errors;
        for (const auto& run : runs_)
            for (std::size_t i = 1; i < run.size(); ++i)
                errors.push_back(milliseconds(run[i] - run[i - 1]) - TickMs);
        return errors;
    }

    // How far each run's last tick lies from where n periods of exactly 50 ms would put it.
    std::vector<double> drifts() const
    {
        std::vector<double> drifts;
        for (const auto& run : runs_)
            if (run.size() > 1)
                drifts.push_back(milliseconds(run.back() - run.front()) - TickMs * static_cast<double>(run.size() - 1));
        return drifts;
    }

private:
    static double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    std::vector<std::vector<Clock::time_point>> runs_{1};
};

double largestMagnitude(const std::vector<double>& values)
{
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    return largest;
}

// The magnitude below which the share `q` of the values lie.
double quantileOfMagnitude(std::vector<double> values, double q)
{
    for (double& v : values)
        v = std::abs(v);
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

void startRace(shell::TForm1& form, TickLog& log)
{
    log.startRun();
    form.click(*form.New);
}

// Keeps a race running as a player would: confirms a name entry with its default name, and clicks
// "New Race" once a race is over, before the demo takes over.
void keepRacing(shell::TForm1& form, TickLog& log)
{
    if (form.Save->Visible) { // a name entry is open
        form.moveFocus(*form.OK2);
        return;
    }
    if (!form.TimerStart->Enabled() && !form.TimerCars->Enabled())
        startRace(form, log);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    char pattern[] = "/tmp/dunvik-ticks-XXXXXX";
    const std::filesystem::path workdir = mkdtemp(pattern);

    const ui::SteadyClock clock;
    shell::TForm1 form(clock, sound::openalOutput(), workdir);
    ui::qt::MainWindow window(form, pictures::icon());
    TickLog log;
    auto carsTick = std::move(form.TimerCars->OnTimer);
    form.TimerCars->OnTimer = [&] {
        log.tick();
        carsTick();
    };
    form.created();
    window.showActive();

    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] { keepRacing(form, log); });
    player.start(1000);
    startRace(form, log); // over the demo race that start-up began
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [] { QApplication::quit(); });
    QApplication::exec();
    std::filesystem::remove_all(workdir);

    const auto errors = log.periodErrors();
    const auto drifts = log.drifts();
    if (errors.empty()) {
        std::fprintf(stderr, "tick_probe: no race tick was measured\n");
        return 1;
    }
    std::printf("50 ms race ticks in the window over %d s (%zu periods in %zu races): period error p50 %.3f ms, "
                "p99 %.3f ms, max %.3f ms (target p99 < 2 ms)\n",
                seconds, errors.size(), drifts.size(), quantileOfMagnitude(errors, 0.5),
                quantileOfMagnitude(errors, 0.99), largestMagnitude(errors));
    for (std::size_t race = 0; race < drifts.size(); ++race)
        std::printf("drift of race %zu: %+.3f ms (last tick - first - n x 50 ms; target: no drift)\n", race + 1,
                    drifts[race]);
    return 0;
}

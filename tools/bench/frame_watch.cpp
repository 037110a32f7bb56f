// Watches a program's window from the X server's side, as the start-up and idle benchmarks see it:
// starts COMMAND and prints, on the steady clock in microseconds, when it was started and when its
// first frame reached the screen (the first damage to its top-level window after that window was
// mapped), with the window's size; then, with --damage SECONDS, each rectangle the window redrew
// over that many seconds, after --settle SECONDS more, as lines "damage MS X Y W H" (MS since the
// first of them), and ends the program.
//   frame-watch [--settle SECONDS] [--damage SECONDS] -- COMMAND [ARGS...]
// The display must hold no other client that maps windows.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long steadyMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

pid_t start(char** command)
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return child;
}

bool waitForEvent(Display* display, int timeoutMs)
{
    const long long until = steadyMicroseconds() + 1000LL * timeoutMs;
    while (XPending(display) == 0) {
        if (steadyMicroseconds() > until)
            return false;
        usleep(200);
    }
    return true;
}

struct Watched {
    Window window = 0;
    int width = 0;
    int height = 0;
};

// The first top-level window mapped. Every top-level window gets its damage reported from its
// creation, so no frame drawn between the map and our asking is missed; Qt makes windows of its
// own beside the program's that are never mapped.
bool firstFrame(Display* display, int damageEvent, Watched& watched, long long& frameAt)
{
    std::vector<Watched> created;
    while (waitForEvent(display, 60000)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            created.push_back({event.xcreatewindow.window, event.xcreatewindow.width, event.xcreatewindow.height});
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == ConfigureNotify) {
            for (Watched& window : created)
                if (window.window == event.xconfigure.window)
                    window = {window.window, event.xconfigure.width, event.xconfigure.height};
        } else if (event.type == MapNotify && watched.window == 0) {
            for (const Watched& window : created)
                if (window.window == event.xmap.window)
                    watched = window;
        } else if (event.type == damageEvent + XDamageNotify && watched.window != 0 &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == watched.window) {
            frameAt = steadyMicroseconds();
            return true;
        }
    }
    return false;
}

// Reads and drops the events of `seconds`.
void settle(Display* display, double seconds)
{
    const long long until = steadyMicroseconds() + static_cast<long long>(seconds * 1e6);
    while (steadyMicroseconds() < until)
        if (waitForEvent(display, 50)) {
            XEvent event;
            XNextEvent(display, &event);
        }
}

void recordDamage(Display* display, int damageEvent, Window window, double seconds)
{
    const long long until = steadyMicroseconds() + static_cast<long long>(seconds * 1e6);
    long long first = -1;
    while (steadyMicroseconds() < until) {
        if (!waitForEvent(display, 50))
            continue;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify)
            continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (damage.drawable != window)
            continue;
        const long long now = steadyMicroseconds();
        if (first < 0)
            first = now;
        std::printf("damage %lld %d %d %d %d\n", (now - first) / 1000, damage.area.x, damage.area.y, damage.area.width,
                    damage.area.height);
    }
}

} // namespace

int main(int argc, char** argv)
{
    double settleSeconds = 0;
    double damageSeconds = 0;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0 && argv[at][2] != '\0'; at += 2) {
        if (std::strcmp(argv[at], "--settle") == 0)
            settleSeconds = std::atof(argv[at + 1]);
        else if (std::strcmp(argv[at], "--damage") == 0)
            damageSeconds = std::atof(argv[at + 1]);
        else
            break;
    }
    if (at >= argc || std::strcmp(argv[at], "--") != 0 || at + 1 >= argc) {
        std::fprintf(stderr, "usage: frame-watch [--settle SECONDS] [--damage SECONDS] -- COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "frame-watch: no X display with the DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const long long startedAt = steadyMicroseconds();
    const pid_t child = start(argv + at + 1);
    Watched watched;
    long long frameAt = 0;
    const bool framed = firstFrame(display, damageEvent, watched, frameAt);
    if (framed) {
        std::printf("started-us %lld\nfirst-frame-us %lld\nwindow %d %d\n", startedAt, frameAt, watched.width,
                    watched.height);
        std::fflush(stdout);
        settle(display, settleSeconds);
        if (damageSeconds > 0)
            recordDamage(display, damageEvent, watched.window, damageSeconds);
    }
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!framed)
        std::fprintf(stderr, "frame-watch: %s showed no frame within 60 s\n", argv[at + 1]);
    return framed ? 0 : 1;
}

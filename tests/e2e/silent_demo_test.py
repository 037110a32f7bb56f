#!/usr/bin/env python3
"""The demo and the menu cost the sound nothing: once the game is up, over 10 s of its silent
demo race the threads other than the window's take no more than a few ticks of CPU, counted in
/proc for the whole process (a thread that ended within them counts too), and a game that may not
have a real-time priority says nothing about one on stderr. No thread of Qt's pool runs at all in
them: the repaints keep to the raster engine's fast paths, which never hand work to the pool.

Usage: silent_demo_test.py GAME_BINARY, with ALSOFT_DRIVERS naming the sound output to use (null
by default; "pulse" inside with-private-pulse).
"""

import os
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import GameScreen  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, run_test, wait_until  # noqa: E402

# The sound device pauses within a second of its last sound; the demo's set-up plays none.
SETTLE_SECONDS = 2.0
MEASURED_SECONDS = 10.0
# A running mixer alone takes 14 or more ticks in 10 s; Qt's own helper threads wake now and then,
# and take a tick or two more on a busy machine, where every thread pays for its lost caches.
OTHER_THREADS_TICKS = 7
# What Qt names the threads of its pool, which the raster engine hands fills and blits to when it
# leaves its fast paths.
POOLED_THREAD = "Thread (pooled)"


def ticks(stat_path):
    """User plus system CPU ticks of a process or thread, from its stat file."""
    stat = Path(stat_path).read_text()
    fields = stat[stat.rfind(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def pooled_run_times(pid):
    """Nanoseconds on the CPU of each live thread of Qt's thread pool, by thread id."""
    times = {}
    for task in Path("/proc/%d/task" % pid).iterdir():
        try:
            if (task / "comm").read_text().strip() == POOLED_THREAD:
                times[task.name] = int((task / "schedstat").read_text().split()[0])
        except OSError:
            pass  # the thread ended meanwhile
    return times


def without_real_time_rights(binary):
    """The command that runs the game as a user who may not have a real-time priority: no
    real-time limit, and for root no right to raise priorities either."""
    command = ["prlimit", "--rtprio=0:0"]
    if os.geteuid() == 0:
        command += ["setpriv", "--bounding-set=-sys_nice", "--inh-caps=-sys_nice"]
    return command + [str(binary)]


def play(binary, folder):
    drivers = os.environ.get("ALSOFT_DRIVERS", "null")
    command = without_real_time_rights(binary)
    with VirtualDisplay() as display, \
            RunningGame(display, command[0], folder, folder, "game", args=command[1:],
                        env={"ALSOFT_DRIVERS": drivers}) as game:
        game.wait_for_window()
        screen = GameScreen(game.geometry())
        wait_until(lambda: screen.panel_shown(display.grab(), "Panelval"), PATIENCE, what="the menu")
        time.sleep(SETTLE_SECONDS)
        pid = game.process.pid
        process, window = "/proc/%d/stat" % pid, "/proc/%d/task/%d/stat" % (pid, pid)
        before = ticks(process) - ticks(window)
        pooled_before = pooled_run_times(pid)
        time.sleep(MEASURED_SECONDS)
        other = ticks(process) - ticks(window) - before
        pooled = [tid for tid, ran in pooled_run_times(pid).items() if ran > pooled_before.get(tid, 0)]
        print("threads other than the window's, %s output: %d ticks in %.0f s"
              % (drivers, other, MEASURED_SECONDS))
        if other > OTHER_THREADS_TICKS:
            raise Failure("the other threads took %d ticks of CPU in %.0f s of silence (at most %d)"
                          % (other, MEASURED_SECONDS, OTHER_THREADS_TICKS))
        if pooled:
            raise Failure("%d threads of Qt's pool ran in %.0f s of the demo: a repaint left the raster "
                          "engine's fast paths" % (len(pooled), MEASURED_SECONDS))
    if "SetRTPriority" in game.log():
        raise Failure("the game asked for a real-time priority it may not have")


if __name__ == "__main__":
    sys.exit(run_test(play, ["Xvfb", "prlimit", "setpriv"], "dunvik-silent-demo-"))

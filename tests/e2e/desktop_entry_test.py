#!/usr/bin/env python3
"""The installed game started the way a desktop starts it.

Installs the build into a temporary prefix and launches its menu entry with `gio launch` from the
working directory / and a fresh home: a race to the goal, a name typed, the row in
~/.local/share/dunvik/dunvik.qwe, and a second launch that shows it. (Started from a terminal,
the game keeps dunvik.qwe in its working directory: play_through_test.py plays that.)
Usage: desktop_entry_test.py BUILD_DIR
"""

import ctypes
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player, check, check_high_score_file, race_to_a_finish  # noqa: E402
from xsession import Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

APP_ID = "io.github.dunvik.Dunvik"
_PR_SET_CHILD_SUBREAPER = 36


class AdoptedProcess:
    """A process that another one started and left to this one (its subreaper), with the part of
    subprocess.Popen's interface that the game's session uses."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        if self.returncode is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.returncode = os.waitstatus_to_exitcode(status)
        return self.returncode

    def wait(self, timeout=None):
        deadline = None if timeout is None else time.monotonic() + timeout
        while self.poll() is None:
            if deadline is not None and time.monotonic() > deadline:
                raise subprocess.TimeoutExpired("dunvik", timeout)
            time.sleep(0.05)
        return self.returncode

    def terminate(self):
        self._signal(signal.SIGTERM)

    def kill(self):
        self._signal(signal.SIGKILL)

    def _signal(self, number):
        if self.poll() is None:
            os.kill(self.pid, number)


def adopted_children(name):
    """The pids of this process's children called `name`."""
    found = []
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text()
        except OSError:
            continue  # gone meanwhile
        command = fields[fields.index("(") + 1:fields.rindex(")")]
        parent = int(fields[fields.rindex(")") + 2:].split()[1])
        if command == name and parent == os.getpid():
            found.append(int(stat.parent.name))
    return found


class LaunchedGame(RunningGame):
    """The game as `gio launch` starts it from its desktop entry: gio runs the entry's Exec line
    through PATH and leaves, and the game is adopted by this process."""

    def __init__(self, display, entry, prefix, home, logdir, name):
        super().__init__(display, "gio", "/", logdir, name)
        self._args = ["gio", "launch", str(entry)]
        self._env["HOME"] = str(home)
        self._env.pop("XDG_DATA_HOME", None)
        self._env["PATH"] = "%s:%s" % (prefix / "games", os.environ["PATH"])

    def __enter__(self):
        super().__enter__()
        launcher = self.process
        status = launcher.wait(30)
        if status != 0:
            raise Failure("gio launch exited with %d: %s" % (status, self.log()))
        pids = wait_until(lambda: adopted_children("dunvik"), 10.0, what="the game that gio launched")
        self.process = AdoptedProcess(pids[0])
        return self


def install(build, prefix):
    done = subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure("cmake --install failed: %s%s" % (done.stdout, done.stderr))


def entry_keys(entry):
    return dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)


def check_window_class(game, entry):
    """An X11 desktop tells the entry's windows by their class, as Wayland does by the app id."""
    wanted = entry_keys(entry)["StartupWMClass"]
    found = game.display.xdotool("search", "--class", "^%s$" % wanted).split()
    check(game.window in found, "the window's class is not the entry's StartupWMClass %r" % wanted)


def play_session(game, shots, race, entry=None):
    """Starts up, shows the table and, if `race`, races to the goal; quits. Returns the player and
    the table it saw last. With `entry`, the window must belong to that desktop entry."""
    shots.mkdir()
    player = Player(game, shots)
    player.start_up()
    if entry:
        check_window_class(game, entry)
    table = player.show_table("table")
    if race:
        table = race_to_a_finish(player, table)
    player.quit()
    return player, table


def check_unusable_data_directory(display, entry, prefix, root):
    """A home where the high scores' directory cannot be made: the error box says so first, and
    once it is closed the game goes on to its menu."""
    home = root / "home-is-a-file"
    home.write_text("")
    with LaunchedGame(display, entry, prefix, home, root, "menu-unusable-home") as game:
        box = game.wait_for_window()
        _, _, width, height = game.geometry()
        check(width < 640 and height < 300, "the first window is %dx%d, not the error box" % (width, height))
        display.xdotool("key", "Return")
        wait_until(lambda: box not in display.xdotool("search", "--onlyvisible", "--name", "^Dunvik$").split(),
                   10.0, what="the error box to close")
        shots = root / "shots-unusable-home"
        shots.mkdir()
        player = Player(game, shots)
        player.start_up()
        player.quit()


def play(build, root):
    prefix, home = root / "prefix", root / "home"
    home.mkdir()
    install(build, prefix)
    entry = prefix / "share" / "applications" / (APP_ID + ".desktop")
    scores = home / ".local" / "share" / "dunvik" / "dunvik.qwe"
    root_had_scores = Path("/dunvik.qwe").exists()
    with VirtualDisplay() as display:
        with LaunchedGame(display, entry, prefix, home, root, "menu-first") as game:
            player, entered = play_session(game, root / "shots-menu-first", race=True, entry=entry)
        check_high_score_file(scores, player.names)
        check(Path("/dunvik.qwe").exists() == root_had_scores, "the game wrote dunvik.qwe into /")
        with LaunchedGame(display, entry, prefix, home, root, "menu-second") as game:
            _, shown = play_session(game, root / "shots-menu-second", race=False)
        check(shown == entered, "the second launch from the menu does not show the row entered in the first")
        check_unusable_data_directory(display, entry, prefix, root)


def main():
    # gio launch leaves the game behind as an orphan; this process takes it in, so that it can be
    # waited for and stopped like any child.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1)
    return run_test(play, ("Xvfb", "xdotool", "import", "gio"), "dunvik-desktop-e2e-", argument="BUILD_DIR")


if __name__ == "__main__":
    sys.exit(main())

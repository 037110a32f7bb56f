#!/usr/bin/env python3
"""The real window while a save waits for another copy's lock, and a start with no home.

Races until a name entry opens, holds the save lock on the game's folder as another copy of the
game would, and confirms the name. While the save waits, another X window covers part of the
game and goes away again: the uncovered part must show what it showed before, before the error
box comes. Then the game is started with --xdg-data and neither HOME nor XDG_DATA_HOME: it shows
its box and goes on to its menu. Usage: save_lock_test.py GAME_BINARY
"""

import ctypes
import fcntl
import os
import struct
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import RACE_ATTEMPTS, Player, check  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

IN_OPEN, IN_ISDIR, IN_NONBLOCK = 0x20, 0x40000000, 0o4000
COVER = (20, 20, 240, 120)  # left, top, width, height inside the game window


class DirectoryOpens:
    """Tells when a process opens the folder itself, as a save does to take its lock."""

    def __init__(self, folder):
        libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self._fd = libc.inotify_init1(IN_NONBLOCK)
        if self._fd < 0 or libc.inotify_add_watch(self._fd, str(folder).encode(), IN_OPEN) < 0:
            raise Failure("inotify: %s" % os.strerror(ctypes.get_errno()))

    def seen(self):
        try:
            events = os.read(self._fd, 4096)
        except BlockingIOError:
            return False
        at = 0
        while at < len(events):
            _, mask, _, length = struct.unpack_from("iIII", events, at)
            if mask & IN_ISDIR:
                return True
            at += 16 + length
        return False


def visible(display, *search):
    """The visible windows that match; none is no failure here."""
    try:
        return display.xdotool("search", "--onlyvisible", *search).split()
    except Failure:
        return []


def open_entry(player):
    for attempt in range(1, RACE_ATTEMPTS + 1):
        end, _ = player.race(attempt)
        if player.screen.panel_shown(end, "PanelHigh") and player.screen.name_box_enabled(end):
            return
        if player.screen.panel_shown(end, "PanelHigh"):
            player.close_table()
    raise Failure("no name entry opened in %d races" % RACE_ATTEMPTS)


def region(image, left, top, width, height):
    return [image.row(y, left, left + width) for y in range(top, top + height)]


def boxes_shown(game):
    return [w for w in visible(game.display, "--name", "^Dunvik$") if w != game.window]


def check_repaint_while_waiting(game, player, work, shots):
    display = game.display
    left, top, _, _ = game.geometry()
    area = (left + COVER[0], top + COVER[1], COVER[2], COVER[3])
    cover = subprocess.Popen(["xlogo", "-geometry", "%dx%d+%d+%d" % (area[2], area[3], area[0], area[1])],
                             env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: visible(display, "--class", "xlogo"), PATIENCE, what="the covering window")[0]
        display.xdotool("windowunmap", "--sync", window)
        display.xdotool("windowfocus", "--sync", game.window)
        display.xdotool("type", "--delay", "40", "Locked Out")
        before = region(display.grab(), *area)

        opens = DirectoryOpens(work)
        folder = os.open(work, os.O_RDONLY | os.O_DIRECTORY)
        fcntl.flock(folder, fcntl.LOCK_EX)  # another copy of the game, saving for good
        try:
            display.press("Return")
            wait_until(opens.seen, PATIENCE, what="the save to open the folder for its lock")
            display.xdotool("windowmap", "--sync", window)
            display.xdotool("windowunmap", "--sync", window)

            def repainted():
                shown = region(display.grab(), *area)
                check(not boxes_shown(game), "the error box came before the uncovered part was repainted")
                return shown == before
            wait_until(repainted, PATIENCE, interval=0.02, what="the uncovered part to be repainted")
            player.shot("lock-1-uncovered-while-waiting")
            box = wait_until(lambda: boxes_shown(game), PATIENCE, what="the error box after the wait")[0]
            player.shot("lock-2-error-box")
            display.xdotool("windowfocus", "--sync", box)
            display.xdotool("key", "Return")
            wait_until(lambda: not boxes_shown(game), PATIENCE, what="the error box to close")
        finally:
            os.close(folder)
    finally:
        cover.kill()
        cover.wait()
    check(not (work / "dunvik.qwe").exists(), "a save that waited in vain left a table")
    check(not (work / "dunvik.$$$").exists(), "a save that waited in vain left its temporary file")


def check_start_without_home(display, binary, root):
    work = root / "no-home"
    work.mkdir()
    game = RunningGame(display, binary, work, root, "no-home", args=["--xdg-data"])
    game._env.pop("HOME", None)
    game._env.pop("XDG_DATA_HOME", None)
    with game:
        game.wait_for_window()
        _, _, width, height = game.geometry()
        check(width < 640 and height < 300, "the first window is %dx%d, not the error box" % (width, height))
        box = game.window
        display.xdotool("key", "Return")
        wait_until(lambda: box not in visible(display, "--name", "^Dunvik$"), PATIENCE,
                   what="the error box to close")
        shots = root / "shots-no-home"
        shots.mkdir()
        player = Player(game, shots)
        player.start_up()
        player.quit()
    check(sorted(p.name for p in work.iterdir()) == [], "the game without a home wrote into its working folder")


def play(binary, root):
    work, shots = root / "work", root / "shots"
    work.mkdir()
    shots.mkdir()
    with VirtualDisplay() as display:
        with RunningGame(display, binary, work, root, "locked-out") as game:
            player = Player(game, shots)
            player.start_up()
            open_entry(player)
            check_repaint_while_waiting(game, player, work, shots)
        check_start_without_home(display, binary, root)


if __name__ == "__main__":
    sys.exit(run_test(play, ("Xvfb", "xdotool", "import", "xlogo"), "dunvik-lock-e2e-"))

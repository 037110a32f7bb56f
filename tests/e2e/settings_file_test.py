#!/usr/bin/env python3
"""The real game over hostile settings files, and two copies saving one file.

Each hostile file (unknown keys, bad values, binary junk, a sparse gigabyte, a FIFO, a directory)
gives one error box at start-up, then the menu as without the file; the file stays as it was, and
the high-score table keeps every byte. A good file gives no box. Two copies open at once on one
settings folder, each pressing M in turn, leave a whole file that holds the last copy's settings,
which the next start reads without a box. Usage: settings_file_test.py GAME_BINARY
"""

import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import GameScreen  # noqa: E402
from play_through_test import Player, check  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

TABLE = b"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n" + b"kept\r\n" * 10
BOX_LARGEST = (640, 300)  # an error box is smaller than this; the game's window is not


def write(path, data):
    path.write_bytes(data)


def gigabyte(path):
    write(path, b"[sound]\nvolume = 20\n")
    os.truncate(path, 1 << 30)


HOSTILE = [
    ("unknown-keys", lambda path: write(path, b"[sound]\nvolume = 20\nreverb = lots\n")),
    ("bad-values", lambda path: write(path, b"[sound]\nvolume = -1\nmuted = maybe\n")),
    ("binary-junk", lambda path: write(path, bytes(range(256)) * 4)),
    ("gigabyte", gigabyte),
    ("fifo", lambda path: os.mkfifo(path)),
    ("directory", lambda path: path.mkdir()),
]


def visible(display, *search):
    try:
        return display.xdotool("search", "--onlyvisible", *search).split()
    except Failure:
        return []


def what_is_at(path):
    if path.is_fifo():
        return "fifo"
    if path.is_dir():
        return "directory"
    return (path.stat().st_size, path.read_bytes()[:1 << 16])


class Start:
    """The game started in `work` with its settings in `config`."""

    def __init__(self, display, binary, root, name, work, config):
        self.game = RunningGame(display, binary, work, root, name, env={"XDG_CONFIG_HOME": str(config)})
        self.display = display

    def __enter__(self):
        self.game.__enter__()
        return self

    def __exit__(self, *exc):
        self.game.__exit__(*exc)

    def windows(self):
        return visible(self.display, "--all", "--pid", str(self.game.process.pid), "--name", "^Dunvik$")

    def first_window_is_a_box(self):
        """Its first window, given the keyboard focus: a box or the game's own."""
        self.game.window = wait_until(self.windows, PATIENCE, what="a window of the game")[0]
        self.display.xdotool("windowfocus", "--sync", self.game.window)
        _, _, width, height = self.game.geometry()
        return width < BOX_LARGEST[0] and height < BOX_LARGEST[1]

    def close_the_box(self):
        box = self.game.window
        self.display.xdotool("key", "Return")
        wait_until(lambda: box not in self.windows(), PATIENCE, what="the error box to close")

    def player(self, shots):
        """The game's own window once it shows the menu, with no other box of the game's."""
        window = wait_until(self.windows, PATIENCE, what="the game's window")[0]
        player = Player(self.game, shots)
        self.game.window = window
        self.display.xdotool("windowfocus", "--sync", window)
        player.screen = GameScreen(self.game.geometry())
        player.move_mouse_away()
        wait_until(player.menu_image, PATIENCE, what="the menu")
        check(self.windows() == [window], "a second box came: %s, not %s" % (self.windows(), window))
        return player


def check_hostile_files(display, binary, root, work):
    for name, plant in HOSTILE:
        config = root / ("config-" + name)
        (config / "dunvik").mkdir(parents=True)
        settings = config / "dunvik" / "dunvik.conf"
        plant(settings)
        before = what_is_at(settings)
        shots = root / ("shots-" + name)
        shots.mkdir()
        with Start(display, binary, root, name, work, config) as start:
            check(start.first_window_is_a_box(), "%s: no error box at start-up" % name)
            start.close_the_box()
            start.player(shots).quit()
        check(what_is_at(settings) == before, "%s: the settings file changed" % name)
        check(not (config / "dunvik" / "dunvik.conf.bad").exists(), "%s: a copy was kept without a save" % name)
        check((work / "dunvik.qwe").read_bytes() == TABLE, "%s: the high-score table changed" % name)
        print("%s: one box, then the menu; the file and the table untouched" % name)


def bring_up(start):
    """Without a window manager the copies' windows lie one over the other: this one on top."""
    start.display.xdotool("windowraise", start.game.window)
    start.display.xdotool("windowfocus", "--sync", start.game.window)


def press_m(start):
    bring_up(start)
    start.display.press("m")


def check_two_copies(display, binary, root, work):
    config = root / "config-shared"
    (config / "dunvik").mkdir(parents=True)
    settings = config / "dunvik" / "dunvik.conf"
    shots = root / "shots-shared"
    shots.mkdir()
    with Start(display, binary, root, "first-copy", work, config) as first, \
            Start(display, binary, root, "second-copy", work, config) as second:
        check(not first.first_window_is_a_box(), "the first copy showed a box without a file")
        check(not second.first_window_is_a_box(), "the second copy showed a box without a file")
        players = [first.player(shots), second.player(shots)]
        presses = [first, second, first, second, second]
        for start in presses:
            press_m(start)
            wait_until(lambda: settings.exists(), PATIENCE, what="the settings file")
        # The second copy pressed M three times from the default: its last save says muted.
        wait_until(lambda: "\nmuted = yes\n" in settings.read_text(), PATIENCE, what="the last copy's save")
        for start, player in zip((first, second), players):
            bring_up(start)
            player.quit()
    check(sorted(p.name for p in (config / "dunvik").iterdir()) == ["dunvik.conf"],
          "the saves left more than the file behind: %s" % sorted(p.name for p in (config / "dunvik").iterdir()))
    with Start(display, binary, root, "after-copies", work, config) as start:
        check(not start.first_window_is_a_box(), "the file both copies saved does not read cleanly")
        start.player(shots).quit()
    check((work / "dunvik.qwe").read_bytes() == TABLE, "two copies: the high-score table changed")
    print("two copies: %d saves left one whole file with the last copy's settings" % len(presses))


def play(binary, root):
    work = root / "work"
    work.mkdir()
    (work / "dunvik.qwe").write_bytes(TABLE)
    with VirtualDisplay() as display:
        check_hostile_files(display, binary, root, work)
        check_two_copies(display, binary, root, work)


if __name__ == "__main__":
    sys.exit(run_test(play, ("Xvfb", "xdotool"), "dunvik-e2e-settings-"))

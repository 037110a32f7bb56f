#!/usr/bin/env python3
"""The game played from the keyboard alone, in a real window: xdotool keys, no click.

From the start-up demo Tab gives the focus to "New Race" and Shift+Tab goes back; Enter starts a
race, in which Tab and Space reach no button. After the race (its name entries typed and
confirmed with Enter, the table closed with Enter on its OK) Tab reaches "HighScore", whose Enter
opens the table, and then its OK; Shift+Tab goes back to "Quit", and Enter quits. Each focused
button shows the focus mark, a dotted ring inside its bevel (looked at, at scale 1, pixel by pixel),
and no other button does; the New button's caption is white. The session is recorded and traced:
dunvik-replay of the recording prints the window's trace, Shift+Tab included.

usage: keyboard_test.py GAME_BINARY (dunvik-replay lies beside it)
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import WHITE, GameScreen  # noqa: E402
from recording_test import replay_recording  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

# Buttons in Panelmain (left, top, width, height), from the layout.
BUTTONS = {
    "New": (366, 257, 75, 24),
    "Button1": (589, 58, 65, 25),
    "Button2": (589 + 128, 58, 65, 25),
    "Button3": (589 + 65, 58, 65, 25),
    "Button4": (589, 58 + 24, 98, 25),
    "Button5": (589 + 98, 58 + 24, 95, 25),
    "OK2": (297 + 15 + 23, 153 + 205 + 7, 75, 25),
    "Clear": (297 + 15 + 132, 153 + 205 + 7, 75, 25),
}
MARK_INSET = 3  # the focus mark lies this far inside the button's edge, at scale 1
SHOWN_PANELVAL, SHOWN_PANELHIGH = 1, 4  # places in the trace's "shown" list
# A race without a driver ends when player 1's car is wrecked and the computer's has finished;
# how long that takes in real time is up to the machine.
RACE_PATIENCE = 600.0
# The menu's demo starts again every 20 s of the game's time, and hiding the menu for it takes the
# focus from its buttons: the menu's steps start at a restart and run again if one came between.
DEMO_PERIOD = 20.0
ATTEMPTS = 3
NAME = "Keys %d"
# The trace line of each key the test presses: xdotool's Shift+Tab is Shift, then Tab with Shift.
TRACED_KEY = {"Tab": ("key", 9), "shift+Tab": ("shift+key", 9), "Return": ("key", 13), "space": ("key", 32)}


def check(condition, message):
    if not condition:
        raise Failure(message)


def inverse(rgb):
    return tuple(channel ^ 0xFF for channel in rgb)


def shows_mark(image, screen, box):
    """The dotted ring inside the bevel: every other pixel of it, counted from its top left
    corner across and down, is the inverse of the button's face, and the pixels between are not
    (they show the face, or the caption where it reaches the ring)."""
    left, top, width, height = screen.rect_of(box)
    mark = inverse(image.pixel(left + width // 2, top + MARK_INSET + 1))  # the face, above the caption
    x0, y0 = left + MARK_INSET, top + MARK_INSET
    x1, y1 = left + width - MARK_INSET - 1, top + height - MARK_INSET - 1
    ring = {(x, y) for x in range(x0, x1 + 1) for y in (y0, y1)} | {(x, y) for x in (x0, x1) for y in range(y0, y1 + 1)}
    return all((image.pixel(x, y) == mark) == ((x - x0 + y - y0) % 2 == 0) for x, y in ring)


def marked_buttons(image, screen):
    return [name for name, box in BUTTONS.items() if shows_mark(image, screen, box)]


class Trace:
    """The window's --trace, read as it grows, each whole line once."""

    def __init__(self, path):
        self.path = path
        self._read = 0
        self._lines = []

    def lines(self):
        if self.path.exists():
            with open(self.path, "rb") as trace:
                trace.seek(self._read)
                grown = trace.read()
            whole = grown[:grown.rfind(b"\n") + 1]
            self._read += len(whole)
            self._lines += [json.loads(line) for line in whole.decode("utf-8").splitlines()]
        return self._lines

    def last(self):
        lines = self.lines()
        return lines[-1] if lines else None


class KeyboardPlayer:
    def __init__(self, game, trace):
        self.game = game
        self.display = game.display
        self.trace = trace

    def start_up(self):
        self.game.wait_for_window()
        self.screen = GameScreen(self.game.geometry(), scale=1)
        self.display.xdotool("mousemove", "0", "0")  # a button under the pointer is drawn highlighted
        wait_until(lambda: self.screen.panel_shown(self.display.grab(), "Panelval"), PATIENCE,
                   what="the menu over the demo race")

    def key(self, key):
        """Presses the key and returns its trace line, once the window has handled it."""
        before = len(self.trace.lines())
        self.display.xdotool("key", key)
        return wait_until(lambda: self.traced(key, before), PATIENCE, what="the window to handle %s" % key)

    def traced(self, key, since):
        """The trace line of `key`, if it has come after the first `since` lines."""
        found = [line for line in self.trace.lines()[since:] if (line["event"], line["arg"]) == TRACED_KEY[key]]
        return found[0] if found else None

    def tab_to(self, key, button):
        """One Tab or Shift+Tab, which must give `button` the focus; returns the screen that
        shows its mark."""
        line = self.key(key)
        check(line["focus"] == button, "%s gave the focus to %s, not %s" % (key, line["focus"], button))
        return self.wait_for_mark(button)

    def wait_for_mark(self, button):
        def marked():
            image = self.display.grab()
            return image if marked_buttons(image, self.screen) == [button] else None
        return wait_until(marked, PATIENCE, what="the focus mark on %s alone" % button)

    def demo_restarts(self, since):
        return [line for line in self.trace.lines()[since:] if line["event"] == "TimerDemo"]

    def wait_for_state(self, condition, what, timeout=PATIENCE):
        return wait_until(lambda: (lambda line: line if line and condition(line) else None)(self.trace.last()),
                          timeout, what=what)


def in_one_demo_period(player, steps):
    """Runs `steps` from the start of a demo period, again where a demo restart came between
    them and took the focus away."""
    for attempt in range(1, ATTEMPTS + 1):
        start = len(player.trace.lines())
        wait_until(lambda: player.demo_restarts(start), DEMO_PERIOD + PATIENCE, what="a demo restart")
        begun = len(player.trace.lines())
        try:
            return steps(player)
        except Failure as failure:
            if not player.demo_restarts(begun) or attempt == ATTEMPTS:
                raise
            print("attempt %d: the demo restarted under the keys (%s); again" % (attempt, failure))
    return None


def check_new_caption_white(image, screen):
    left, top, width, height = screen.rect_of(BUTTONS["New"])
    inside = [image.pixel(x, y) for y in range(top + 4, top + height - 4) for x in range(left + 4, left + width - 4)]
    check(sum(rgb == WHITE for rgb in inside) >= 30, "the New button's caption is not white")
    check(not any(rgb == (0, 0, 0) for rgb in inside), "the New button's caption has black in it")


def menu_keys(player):
    """From the start-up demo, where no control has the focus."""
    image = player.display.grab()
    check(marked_buttons(image, player.screen) == [], "a button shows the focus mark before any key")
    check_new_caption_white(image, player.screen)
    image = player.tab_to("Tab", "New")
    check_new_caption_white(image, player.screen)
    player.tab_to("Tab", "Button1")
    player.tab_to("shift+Tab", "New")
    player.key("Return")
    player.wait_for_state(lambda line: not line["shown"][SHOWN_PANELVAL], "the race set-up after Enter")


def race_keys(player):
    """In a human race Tab from no focus gives it to nobody, and Space clicks nothing."""
    for key in ("Tab", "space"):
        line = player.key(key)
        check(line["focus"] is None, "%s in the race gave the focus to %s" % (key, line["focus"]))
    check(not any(line["event"] == "click" for line in player.trace.lines()), "a key in the race clicked")


def name_entries(player):
    """Types a name into each entry the race opened, confirms it with Enter, and closes the
    table with Enter on its OK; ends with the menu up and no focus."""
    line = player.wait_for_state(lambda line: line["shown"][SHOWN_PANELVAL] or line["focus"] == "HighText",
                                 "the end of the race", timeout=RACE_PATIENCE)
    entries = 0
    while line["focus"] == "HighText":
        entries += 1
        player.display.xdotool("type", "--delay", "40", NAME % entries)
        line = player.key("Return")
        check(line["focus"] in ("OK2", "HighText"), "Enter in the name box gave the focus to %s" % line["focus"])
    if line["focus"] == "OK2":
        line = player.key("Return")
    check(line["shown"][SHOWN_PANELVAL] and not line["shown"][SHOWN_PANELHIGH] and line["focus"] is None,
          "after the race the menu is not up alone with no focus: %s, focus %s" % (line["shown"], line["focus"]))
    print("name entries after the race: %d" % entries)


def menu_keys_after_the_race(player):
    """From the menu with no focus (a table left open by an earlier attempt is closed first):
    Tab reaches HighScore, Enter opens the table, Tab reaches its OK past the New button under
    it, Shift+Tab goes back to Quit, and Enter quits."""
    if player.trace.last()["shown"][SHOWN_PANELHIGH]:
        for key in ("Tab", "Tab", "Return"):
            player.key(key)
    for button in ("New", "Button1", "Button2"):
        player.tab_to("Tab", button)
    line = player.key("Return")
    check(line["shown"][SHOWN_PANELHIGH], "Enter on HighScore did not open the table")
    wait_until(lambda: player.screen.panel_shown(player.display.grab(), "PanelHigh"), PATIENCE,
               what="the high-score panel")
    for button in ("Button3", "Button4", "Button5"):
        player.tab_to("Tab", button)
    # The New button lies under the open table, and keeps its place in the focus order.
    check(player.key("Tab")["focus"] == "New", "Tab from Quit did not reach New")
    player.tab_to("Tab", "OK2")
    check(player.key("shift+Tab")["focus"] == "New", "Shift+Tab from OK did not go back to New")
    player.tab_to("shift+Tab", "Button5")
    player.display.xdotool("key", "Return")
    check(player.game.exit_status() == 0, "Enter on Quit did not end the game well")


def check_trace(trace):
    """Tab from no focus gave it to New, and a Shift+Tab took it from Button1 back to New."""
    lines = trace.lines()
    moves = [(before["focus"], line["event"], line["focus"]) for before, line in zip(lines, lines[1:])
             if line["event"] in ("key", "shift+key") and line["arg"] == 9]
    check((None, "key", "New") in moves, "no Tab from no focus to New in the trace: %s" % moves)
    check(("Button1", "shift+key", "New") in moves, "no Shift+Tab from Button1 to New in the trace: %s" % moves)
    check(not any(line["event"] == "click" for line in lines), "the trace holds a click")
    return len(lines)


def session(binary, root):
    work, replay_dir = root / "work", root / "replay"
    work.mkdir()
    replay_dir.mkdir()
    recording, trace_path = root / "session.recording", root / "session.trace"
    trace = Trace(trace_path)
    with VirtualDisplay() as display:
        with RunningGame(display, binary, work, root, "keyboard",
                         args=("--scale", "1", "--record", str(recording), "--trace", str(trace_path))) as game:
            player = KeyboardPlayer(game, trace)
            player.start_up()
            in_one_demo_period(player, menu_keys)
            race_keys(player)
            name_entries(player)
            in_one_demo_period(player, menu_keys_after_the_race)
    lines = check_trace(trace)
    check("key 9 shift" in recording.read_text().splitlines(), "the recording holds no Shift+Tab")
    replayed = replay_recording(binary.parent / "dunvik-replay", recording, replay_dir)
    check(replayed == trace_path.read_bytes(), "dunvik-replay of the recording differs from the window's trace")
    print("a keyboard-only session of %d trace lines replays to the window's trace" % lines)


def main():
    return run_test(session, ("Xvfb", "xdotool", "import"), "dunvik-e2e-keyboard-")


if __name__ == "__main__":
    sys.exit(main())

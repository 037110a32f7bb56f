#!/usr/bin/env python3
"""The whole game in a real X server, played with real key presses and mouse clicks.

Starts the game into its demo, looks at the high-score table, races to the goal steering and
braking, enters a name, quits, starts the game again and finds the new row in the table.
Screenshots of every stage go to the test's temporary directory, which is kept when a check
fails (and with DUNVIK_E2E_KEEP=1). Usage: play_through_test.py GAME_BINARY
"""

import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import BUTTONS, GameScreen  # noqa: E402
from race_driver import Driver  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

NAME = "E2E Driver %d"  # typed into the n-th name entry
# The computer's car 6 gets the time "999" (99.9 s), which qualifies too when it has passed the
# goal: after player 1's entry, or alone when player 1's car was wrecked.
COMPUTER_TIME = 999
RACE_ATTEMPTS = 4  # a race can go wrong (a wrecked car); the test then starts another
# Screenshots in which player 1 holds the brake (five Left presses in each) before the test gives
# up on seeing the car slow down.
BRAKE_SCREENSHOTS = 20
DEFAULT_TIMES = [5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600]


def check(condition, message):
    if not condition:
        raise Failure(message)


class Player:
    """Plays one running game through its window."""

    def __init__(self, game, shots):
        self.game = game
        self.display = game.display
        self.shots = shots
        self.names = []  # typed into the name entries, in order

    def start_up(self):
        self.game.wait_for_window()
        self.screen = GameScreen(self.game.geometry())
        self.move_mouse_away()
        image = wait_until(self.menu_image, PATIENCE, what="the menu over the demo race")
        check(self.screen.caption_shown(image), "the demo race shows no \"Demo\" caption")
        check(not self.screen.panel_shown(image, "PanelHigh"), "the high-score panel is open at start-up")

    def menu_image(self):
        image = self.display.grab()
        return image if self.screen.panel_shown(image, "Panelval") else None

    def click(self, button):
        x, y = self.screen.point(BUTTONS[button])
        self.display.xdotool("mousemove", str(x), str(y), "click", "1")
        self.move_mouse_away()

    def move_mouse_away(self):
        # A button under the pointer is drawn highlighted, which would hide its face colour.
        self.display.xdotool("mousemove", "0", "0")

    def shot(self, name):
        self.display.screenshot(self.shots / (name + ".png"))

    def list_pixels(self, image):
        left, top, width, height = self.screen.rect("HighList")
        return [image.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def show_table(self, name):
        """Opens the high-score panel from the menu, returns what its list shows and closes it."""
        self.click("HighScore")
        image = wait_until(lambda: self.image_with("PanelHigh"), PATIENCE, what="the high-score panel")
        self.shot(name)
        shown = self.list_pixels(image)
        self.close_table()
        return shown

    def close_table(self):
        self.click("OK2")
        wait_until(lambda: not self.screen.panel_shown(self.display.grab(), "PanelHigh"), PATIENCE,
                   what="the high-score panel to close")

    def image_with(self, panel):
        image = self.display.grab()
        return image if self.screen.panel_shown(image, panel) else None

    def quit(self):
        self.click("Quit")
        status = self.game.exit_status()
        check(status == 0, "the game exited with status %s after Quit" % status)

    def race(self, attempt):
        """One human race from "New Race" to its end: the screen at its end and whether the race
        went as a steered race should (player 1 steered, seen braking and past the goal)."""
        wait_until(lambda: self.screen.lamps(self.display.grab()) == [None] * 4, PATIENCE,
                   what="the demo's start lights to go out")
        self.click("New Race")
        self.watch_start_lights(attempt)
        return self.drive(attempt)

    def watch_start_lights(self, attempt):
        """Checks every screenshot from the set-up until the light panel has gone: each shows a
        step of the count-down, the steps never go back, and the player captions stand from the
        first green lamp to the last. How many steps a screenshot skips is up to the machine."""
        image = wait_until(self.set_up_image, PATIENCE, what="the race set-up after New Race")
        self.shot("race%d-1-set-up" % attempt)
        steps = []
        while True:
            step = self.screen.countdown_step(image)
            if step is None:
                check(self.screen.lamps(image) == [None] * 4,
                      "start lights after New Race: %s" % self.screen.lamps(image))
                break
            if steps:
                check(step >= steps[-1], "the start lights went back from step %d to %d" % (steps[-1], step))
            check(self.screen.caption_shown(image) == (1 <= step <= 3),
                  "the view caption %s at start-light step %d"
                  % ("shown" if self.screen.caption_shown(image) else "missing", step))
            if not steps or step != steps[-1]:
                self.shot("race%d-2-lights-%d" % (attempt, step))
            steps.append(step)
            image = self.display.grab()
        print("race %d: start-light steps seen: %s" % (attempt, sorted(set(steps))))

    def set_up_image(self):
        """The screen once the set-up has hidden the menu: the lights count, or have counted."""
        image = self.display.grab()
        return None if self.screen.panel_shown(image, "Panelval") else image

    def drive(self, attempt):
        """Steers until the race ends, braking at top speed; returns the screen at the end and
        whether the race went right."""
        driver = Driver(self.display, self.screen)
        braked = False
        progress = Progress()
        next_shot = time.monotonic()
        while True:
            image = self.display.grab()
            if self.screen.panel_shown(image, "PanelHigh") or self.screen.panel_shown(image, "Panelval"):
                return image, self.went_right(attempt, image, driver, braked)
            top = driver.steer(image)
            if not braked and driver.in_band(top) and self.screen.speed_gauge(image) > 0.95:
                braked = self.brake(image, driver, attempt)
            progress.check(self.screen.distance_gauge(image))
            if time.monotonic() >= next_shot:
                self.shot("race%d-3-driving-%02d" % (attempt, len(driver.tops)))
                next_shot += 5.0

    def brake(self, image, driver, attempt):
        """Five Left presses take 5.0 off the speed, which builds up again by a factor of about
        1.04 a tick. Pressing them again in every screenshot brings the car down to a crawl
        however slowly the screenshots come, until one shows the speed gauge well below full.
        True when one did."""
        before = self.screen.speed_gauge(image)
        for _ in range(BRAKE_SCREENSHOTS):
            for _ in range(5):
                self.display.press("Left")
            image = self.display.grab()
            driver.steer(image)
            if self.screen.speed_gauge(image) < before - 0.15:
                self.shot("race%d-4-braked" % attempt)
                return True
        print("race %d: no screenshot of %d showed the car braking" % (attempt, BRAKE_SCREENSHOTS))
        return False

    def went_right(self, attempt, image, driver, braked):
        # Left alone, the car drifts from wall to wall, and every wall costs it speed and
        # condition until it is wrecked; steered, it reaches the goal. How near the walls it
        # comes depends on how fast the screenshots come, so the rows are only reported.
        low, high = (min(driver.tops), max(driver.tops)) if driver.tops else (None, None)
        finished = self.screen.player1_finished(image)
        print("race %d: %d screenshots of the car, rows %s to %s, presses %s, braked %s, finished %s, "
              "condition %.2f" % (attempt, len(driver.tops), low, high, driver.presses, braked, finished,
                                  self.screen.condition_gauge(image)))
        return finished and braked and min(driver.presses.values()) >= 3

    def enter_names(self):
        """Types a name into each entry that opens until the menu is back; returns the list."""
        listed = self.list_pixels(self.display.grab())
        for _ in range(2):  # player 1's entry, then player 2's
            name = NAME % (len(self.names) + 1)
            self.shot("entry%d-1-opened" % (len(self.names) + 1))
            self.display.xdotool("type", "--delay", "40", name)
            self.confirm_name()
            self.names.append(name)
            image = wait_until(lambda: self.after_entry(listed), PATIENCE,
                               what="the row of %r and then the menu or the next entry" % name)
            listed = self.list_pixels(image)
            self.shot("entry%d-2-confirmed" % len(self.names))
            if self.screen.panel_shown(image, "Panelval"):
                check(self.screen.panel_shown(image, "PanelHigh"), "the table is not shown after the entry")
                check(not self.screen.name_box_enabled(image), "the name box is still enabled")
                return listed
        raise Failure("a name entry opened after player 2's")

    def confirm_name(self):
        self.display.xdotool("key", "Return")

    def after_entry(self, listed):
        """The screen once the confirmed entry's row shows in the list (until then the screen may
        still show the entry as it was) and the menu or player 2's entry has come."""
        image = self.display.grab()
        if self.list_pixels(image) == listed:
            return None
        if self.screen.panel_shown(image, "Panelval"):
            return image
        # Player 2's entry opens with the name box enabled again.
        if self.screen.panel_shown(image, "PanelHigh") and self.screen.name_box_enabled(image):
            return image
        return None


class Progress:
    """A race is stuck when its distance gauge has not moved for a long time."""

    STUCK = 120.0

    def __init__(self):
        self._distance = None
        self._since = time.monotonic()

    def check(self, distance):
        if distance != self._distance:
            self._distance, self._since = distance, time.monotonic()
        check(time.monotonic() - self._since < self.STUCK,
              "the race made no progress for %.0f s" % self.STUCK)


def check_high_score_file(path, names):
    """Twenty CR LF lines: a row for each name entered, and the start-up defaults without the
    rows those displaced. Returns the times of the new rows."""
    check(path.exists(), "no %s after the name entry" % path.name)
    data = path.read_bytes()
    lines = data.split(b"\r\n")
    check(len(lines) == 21 and lines[-1] == b"", "%s is not twenty CR LF lines: %r" % (path.name, data))
    times = [int(line) for line in lines[:10]]
    texts = [line.decode("latin-1") for line in lines[10:20]]
    new_rows = []
    for name in names:
        rows = [row for row, text in enumerate(texts) if text.endswith("   " + name)]
        check(len(rows) == 1, "%r is not in exactly one row: %r" % (name, texts))
        row = rows[0]
        unit = " ms" if times[row] > 999 else "  ms"  # three and four digits line up
        check(texts[row] == "%d%s   %s" % (times[row], unit, name),
              "row %d has time %d and text %r" % (row + 1, times[row], texts[row]))
        new_rows.append(row)
    others = [(t, text) for r, (t, text) in enumerate(zip(times, texts)) if r not in new_rows]
    check(others == [(t, "%d h   Vintok" % t) for t in DEFAULT_TIMES[:10 - len(names)]],
          "the other rows are not the defaults without the last: %r" % others)
    check(times == sorted(times), "the times are not in order: %s" % times)
    return [times[row] for row in new_rows]


def race_to_a_finish(player, table):
    """Races until a race went right, typing a name into every entry that opens;
    returns the table shown after the last entry (the given one if none opened)."""
    for attempt in range(1, RACE_ATTEMPTS + 1):
        end, went_right = player.race(attempt)
        player.shot("race%d-5-end" % attempt)
        if player.screen.panel_shown(end, "PanelHigh"):
            table = player.enter_names()
        if went_right:
            break
        if player.screen.panel_shown(end, "PanelHigh"):
            player.close_table()  # the next race set-up leaves it open
    else:
        raise Failure("no race of %d went right: player 1 steered with Up and Down, seen braking "
                      "and past the goal" % RACE_ATTEMPTS)
    check(player.names, "no name entry opened after player 1 passed the goal")
    return table


def play(binary, root):
    work, shots = root / "work", root / "shots"
    work.mkdir()
    shots.mkdir()
    with VirtualDisplay() as display:
        play_two_sessions(display, binary, work, shots, root)
    leftovers = sorted(p.name for p in work.iterdir())
    check(leftovers == ["dunvik.qwe"], "the game left %s in its working directory" % leftovers)


def play_two_sessions(display, binary, work, shots, root):
    with RunningGame(display, binary, work, root, "first-run") as game:
        player = Player(game, shots)
        player.start_up()
        player.shot("01-start-up-demo")
        default_table = player.show_table("02-default-table")
        entered_table = race_to_a_finish(player, default_table)
        times = check_high_score_file(work / "dunvik.qwe", player.names)
        check(any(t != COMPUTER_TIME for t in times), "only the computer's car got a row: %s" % times)
        print("times saved in dunvik.qwe (clock ticks): %s" % times)
        check(entered_table != default_table, "the table on the screen did not change")
        player.quit()
    with RunningGame(display, binary, work, root, "second-run") as game:
        player = Player(game, shots)
        player.start_up()
        restarted_table = player.show_table("03-table-after-restart")
        check(restarted_table == entered_table, "after a restart the table differs from the one entered")
        player.quit()


def main():
    return run_test(play, ("Xvfb", "xdotool", "import"), "dunvik-e2e-")


if __name__ == "__main__":
    sys.exit(main())

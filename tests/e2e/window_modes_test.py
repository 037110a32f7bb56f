#!/usr/bin/env python3
"""The game's window under a window manager (openbox): --windowed gives a framed window of a whole
scale, which shows the whole game centred and in proportion when the window manager sizes it to
1000 x 700 and to 400 x 300; F11 takes it to the full screen (the window covers the screen, in the
full-screen state) and F11 again brings back the framed window as it was, whose size the settings
file keeps for the next start. Started with --fullscreen it covers the screen, and F11 gives a
framed window; without a window manager F11 still takes the screen and gives it back. Started
without options the window is maximised, and the window manager's "restore" gives a window of the
game's own proportions, centred; Alt+Enter takes that one to the full screen and back to the
maximised window.
Usage: window_modes_test.py GAME_BINARY
"""

import sys
from contextlib import nullcontext
from fractions import Fraction
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import FORM_SIZE, OLIVE, GameScreen  # noqa: E402
from xsession import Failure, RunningGame, VirtualDisplay, WindowManager, run_test, wait_until  # noqa: E402

SCREEN = (1280, 1024)
FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN"
MAXIMIZED = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")
WAIT = 30.0
# The top view's olive track, in Panelmain: its first and last column and row.
TRACK = (0, 50, 792, 249)
NEAR = 3  # screen pixels a picture's edge may lie from where the scale puts it


def check(condition, message):
    if not condition:
        raise Failure(message)


def settled(game, wanted, what):
    """The window's geometry once it satisfies wanted(geometry) and the window manager's states."""
    return wait_until(lambda: (lambda geometry: geometry if wanted(geometry) else None)(game.display.geometry(game.window)), WAIT,
                      what=what)


def track_box(image, screen):
    """The first and last olive column across the top view's middle row, and the first and last
    olive row down a column of it that no car reaches: (left, top, right, bottom), or None."""
    left, top, width, height = screen.window
    row = screen.y(150)
    columns = [x for x in range(left, left + width) if image.pixel(x, row) == OLIVE]
    column = screen.x(540)  # left of the menu, right of the caption
    rows = [y for y in range(top, top + height) if image.pixel(column, y) == OLIVE]
    if not columns or not rows:
        return None
    # The top view's rows: those down to the distance strip, beyond which the bottom view's begin;
    # a sand dot makes a gap of a few rows only.
    strip = max(8, 10 * screen.scale)
    last = next((rows[i] for i in range(len(rows) - 1) if rows[i + 1] > rows[i] + strip), rows[-1])
    return columns[0], rows[0], columns[-1], last


def misdrawn(image, screen):
    """What is wrong with the picture of the whole game at the scale that fits the window, centred
    in it: None when the top view's track lies where that scale puts it, in proportion."""
    box = track_box(image, screen)
    if box is None:
        return "no track where the scale %.3f puts it" % float(screen.scale)
    left, top, right, bottom = box
    wanted = (screen.x(TRACK[0]), screen.y(TRACK[1]), screen.x(TRACK[2] + 1) - 1, screen.y(TRACK[3] + 1) - 1)
    if any(abs(got - want) > NEAR for got, want in zip(box, wanted)):
        return "the track spans %s, not %s at scale %.3f" % (box, wanted, float(screen.scale))
    ratio = Fraction(right - left + 1, bottom - top + 1)
    layout = Fraction(TRACK[2] - TRACK[0] + 1, TRACK[3] - TRACK[1] + 1)
    if abs(ratio / layout - 1) >= Fraction(3, 100):
        return "the track is %.3f across for each row, not %.3f" % (float(ratio), float(layout))
    return None


def check_whole_game(display, game, name):
    """The whole game is in the window, centred, at the scale that fits it, in proportion: Panelmain
    lies inside the window with even margins, and the window shows the top view's track where the
    scale puts it (once the window has drawn itself at its new size)."""
    window = display.geometry(game.window)
    screen = GameScreen(window)
    panel = screen.rect_of((0, 0, 800, 545))
    inside = (panel[0] >= window[0] and panel[1] >= window[1] and panel[0] + panel[2] <= window[0] + window[2]
              and panel[1] + panel[3] <= window[1] + window[3])
    check(inside, "%s: the game at %s does not fit the window at %s" % (name, panel, window))
    margins = (panel[0] - window[0], window[0] + window[2] - panel[0] - panel[2],
               panel[1] - window[1], window[1] + window[3] - panel[1] - panel[3])
    check(abs(margins[0] - margins[1]) <= NEAR and abs(margins[2] - margins[3]) <= NEAR + 1,
          "%s: margins %s around the game are not even" % (name, margins))
    last = []

    def drawn():
        image = display.grab()
        last[:] = [misdrawn(image, screen)]
        return last[0] is None

    try:
        wait_until(drawn, WAIT, what="%s: the whole game drawn" % name)
    except Failure as failure:
        display.screenshot(game.shots / ("%s.png" % name))
        raise Failure("%s: %s" % (name, last[0])) from failure
    display.screenshot(game.shots / ("%s.png" % name))


def is_whole_scale(size):
    return size[0] % FORM_SIZE[0] == 0 and size[1] % FORM_SIZE[1] == 0 and \
        size[0] // FORM_SIZE[0] == size[1] // FORM_SIZE[1]


def full_screen(display, game, name):
    """F11 or Alt+Enter has taken the window to the full screen."""
    settled(game, lambda geometry: geometry == (0, 0, *SCREEN) and FULL_SCREEN in display.window_state(game.window),
            "%s: the full screen" % name)
    check_whole_game(display, game, name)


def framed(display, game, shots):
    window = game.wait_for_window()
    geometry = settled(game, lambda geometry: geometry[2] > 0, "the framed window")
    check(is_whole_scale(geometry[2:]), "--windowed: a window of %dx%d, not the game's size at a whole scale" %
          geometry[2:])
    check(geometry[1] > 0, "--windowed: no room for a title bar above the window at %s" % (geometry,))
    check(not display.window_state(window) & {FULL_SCREEN, *MAXIMIZED}, "--windowed: states %s" %
          display.window_state(window))
    check_whole_game(display, game, "windowed")
    for size in ((1000, 700), (400, 300)):
        display.xdotool("windowsize", window, str(size[0]), str(size[1]))
        before = settled(game, lambda geometry: geometry[2:] == size, "the window sized to %dx%d" % size)
        check_whole_game(display, game, "windowed-%dx%d" % size)
    # Once the player's resize has settled, the settings file keeps it.
    wait_until(lambda: "%dx%d" % before[2:] in saved_settings(game), WAIT, what="the window's size in the settings file")
    display.press("F11")
    full_screen(display, game, "windowed-F11")
    display.press("F11")
    back = settled(game, lambda geometry: geometry == before, "the framed window back as it was, %s" % (before,))
    check(not display.window_state(window) & {FULL_SCREEN, *MAXIMIZED}, "F11 again: states %s" %
          display.window_state(window))
    check_whole_game(display, game, "windowed-F11-F11")
    return back


def saved_settings(game):
    path = game.config / "dunvik" / "dunvik.conf"
    return path.read_text() if path.exists() else ""


def frameless(display, game, shots):
    window = game.wait_for_window()
    settled(game, lambda geometry: set(MAXIMIZED) <= display.window_state(window), "the maximised window")
    display.change_state(window, False, *MAXIMIZED)
    restored = settled(game, lambda geometry: not set(MAXIMIZED) & display.window_state(window) and
                       geometry[2] < SCREEN[0], "the restored window")
    check(is_whole_scale(restored[2:]), "restored: a window of %dx%d, not of the game's proportions" % restored[2:])
    check(abs(2 * restored[0] + restored[2] - SCREEN[0]) <= 1 and abs(2 * restored[1] + restored[3] - SCREEN[1]) <= 1,
          "restored: the window at %s is not centred" % (restored,))
    check_whole_game(display, game, "restored")
    display.change_state(window, True, *MAXIMIZED)
    settled(game, lambda geometry: set(MAXIMIZED) <= display.window_state(window) and geometry[2] == SCREEN[0],
            "the window maximised again")
    display.xdotool("keydown", "alt", "key", "Return", "keyup", "alt")
    full_screen(display, game, "alt-enter")
    display.xdotool("keydown", "alt", "key", "Return", "keyup", "alt")
    settled(game, lambda geometry: set(MAXIMIZED) <= display.window_state(window) and
            FULL_SCREEN not in display.window_state(window), "Alt+Enter again: the maximised window")


def started_full(display, game, shots):
    """--fullscreen covers the screen; F11 leaves it for a framed window of a whole scale."""
    window = game.wait_for_window()
    full_screen(display, game, "fullscreen")
    display.press("F11")
    framed_window = settled(game, lambda geometry: geometry[2] < SCREEN[0] and
                            FULL_SCREEN not in display.window_state(window), "F11: a framed window")
    check(is_whole_scale(framed_window[2:]) and framed_window[1] > 0,
          "--fullscreen, F11: a window at %s, not a framed one of a whole scale" % (framed_window,))
    check_whole_game(display, game, "fullscreen-F11")


def bare_server(display, game, shots):
    """Without a window manager the window takes the screen itself at F11, and gives it back."""
    game.wait_for_window()
    before = settled(game, lambda geometry: geometry[2] > 0, "the framed window")
    display.press("F11")
    settled(game, lambda geometry: geometry == (0, 0, *SCREEN), "F11 without a window manager: the whole screen")
    check_whole_game(display, game, "bare-F11")
    display.press("F11")
    settled(game, lambda geometry: geometry == before, "F11 again: the window back as it was, %s" % (before,))


def reopened(display, game, shots):
    """The framed window opens where the player left it, at the size the player gave it."""
    game.wait_for_window()
    return settled(game, lambda geometry: geometry[2] > 0, "the framed window opened again")


def play(binary, folder):
    def run(name, args, steps, config, managed=True):
        with VirtualDisplay(SCREEN) as display, WindowManager(display, folder) if managed else nullcontext():
            with RunningGame(display, binary, folder, folder, name, args,
                             env={"XDG_CONFIG_HOME": str(folder / config)}) as game:
                game.shots = folder
                game.config = folder / config
                return steps(display, game, folder)

    left = run("windowed", ["--windowed"], framed, "windowed-config")
    saved = (folder / "windowed-config" / "dunvik" / "dunvik.conf").read_text()
    check("400x300" in saved, "the full screen changed the framed window's size in the settings file:\n%s" % saved)
    again = run("windowed-again", ["--windowed"], reopened, "windowed-config")
    check(again == left, "the framed window opened again at %s, not where it was left, %s" % (again, left))
    run("fullscreen", ["--fullscreen"], started_full, "fullscreen-config")
    run("bare", ["--windowed"], bare_server, "bare-config", managed=False)
    check(not (folder / "bare-config").exists(), "the full screen wrote the framed window's size")
    run("frameless", [], frameless, "frameless-config")
    check(not (folder / "frameless-config").exists(), "the frameless window wrote a settings file")
    print("window modes: --windowed at a whole scale, sized to 1000x700 and 400x300, F11 and back; "
          "--fullscreen and F11; F11 without a window manager; the maximised window restored to the game's proportions, Alt+Enter and back")


def main():
    return run_test(play, ("Xvfb", "xdotool", "xprop", "import", "openbox"), "dunvik-window-modes-")


if __name__ == "__main__":
    sys.exit(main())

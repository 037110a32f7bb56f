#!/usr/bin/env python3
"""The game on screens of today's sizes, in a real X server: drawn at the largest whole scale that
fits, every pixel of the pixel art a solid block at the expected place, buttons that answer clicks
where they are drawn, and buttons and panels of one look.

The picture at 1280 x 1024 is the reference: at 2560 x 1440 and 3840 x 2160 every layout pixel
outside the texts and the buttons must be a scale x scale block of the reference pixel's colour,
and with --scale 1 the 3840 x 2160 screen must show the reference picture itself. The pictures
are taken while the start lights count down, when nothing else on the screen moves.
Usage: scaling_test.py GAME_BINARY
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import BUTTONS, PANELMAIN_SIZE, GameScreen  # noqa: E402
from xsession import Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

FORM_SIZE = (801, 558)
COUNTDOWN_TIMEOUT = 70.0  # the demo, and its count-down, comes back every 20 s
FACE = (212, 208, 200)
LIGHT = (255, 255, 255)
DARK = {(128, 128, 128), (0, 0, 0)}

# The start lights, which step on during a count-down.
START_LIGHTS = [(389, 217, 32, 103)]
# Places in Panelmain whose pixels are not pixel art: texts drawn in fonts of the scaled size,
# and the buttons' captions.
NOT_ART = START_LIGHTS + [
    (0, 0, 62, 50), (0, 488, 62, 57),  # the HUD rows' labels
    (455, 14, 140, 34), (455, 500, 140, 34),  # "MSec" and "Place"
    (413, 9, 49, 29), (413, 498, 49, 29),  # the place numbers
    (495, 6, 63, 23), (494, 496, 63, 23),  # the clocks
    (605, 2, 195, 44),  # the title
    (280, 110, 240, 80), (280, 348, 240, 80),  # the view captions
    (230, 250, 340, 35),  # the distance strip's caption
    (589, 58, 196, 55),  # the menu buttons
    (366, 257, 75, 24),  # the "New Race" button
]


def check(condition, message):
    if not condition:
        raise Failure(message)


def expected_scale(screen):
    return max(1, min(screen[0] // FORM_SIZE[0], screen[1] // FORM_SIZE[1]))


class Shot:
    """One count-down picture of the game and where its Panelmain lies in it."""

    def __init__(self, image, screen):
        self.image = image
        self.screen = screen


def art_spans(y, excluded):
    """The columns of layout row y outside the excluded rectangles, as (start, end) pairs."""
    cut = sorted((left, left + width) for left, top, width, height in excluded if top <= y < top + height)
    spans, x = [], 0
    for start, end in cut:
        if start > x:
            spans.append((x, start))
        x = max(x, end)
    if x < PANELMAIN_SIZE[0]:
        spans.append((x, PANELMAIN_SIZE[0]))
    return spans


def compare_blocks(reference, scaled, excluded):
    """Every layout pixel outside `excluded` is, in `scaled`, a solid block of its colour in
    `reference`; returns the first one that is not, or None."""
    k = scaled.screen.scale
    for y in range(PANELMAIN_SIZE[1]):
        for start, end in art_spans(y, excluded):
            ref_x, ref_y = reference.screen.origin[0] + start, reference.screen.origin[1] + y
            pixels = reference.image.row(ref_y, ref_x, ref_x + end - start)
            wanted = b"".join(pixels[i:i + 3] * k for i in range(0, len(pixels), 3))
            left = scaled.screen.origin[0] + k * start
            for dy in range(k):
                got = scaled.image.row(scaled.screen.origin[1] + k * y + dy, left, left + k * (end - start))
                if got != wanted:
                    offset = next(i for i in range(0, len(got), 3) if got[i:i + 3] != wanted[i:i + 3])
                    x = start + offset // 3 // k
                    return "layout pixel (%d, %d): %s instead of %s" % (
                        x, y, tuple(got[offset:offset + 3]), tuple(wanted[offset:offset + 3]))
    return None


class Session:
    def __init__(self, binary, workdir):
        self.binary = binary
        self.workdir = workdir

    def run(self, size, name, args=(), env=None, resources=None, then=None):
        """Starts the game on a screen of `size`, with X `resources` such as the desktop's Xft.dpi,
        and returns its count-down picture; `then` gets the running game and its screen mapping
        for more checks."""
        with VirtualDisplay(size) as display:
            if resources:
                subprocess.run(["xrdb", "-merge"], input=resources.encode(), env=display.env, check=True,
                               timeout=10)
            game = RunningGame(display, self.binary, self.workdir, self.workdir, name, args, env)
            with game:
                game.wait_for_window()
                scale = expected_scale(size) if "--scale" not in args else int(args[args.index("--scale") + 1])
                geometry = game.geometry()
                width, height = FORM_SIZE[0] * scale, FORM_SIZE[1] * scale
                check(geometry[2:] == (width, height),
                      "%s: window %dx%d, not the form's size at scale %d" % (name, *geometry[2:], scale))
                check(abs(2 * geometry[0] + width - size[0]) <= 1 and abs(2 * geometry[1] + height - size[1]) <= 1,
                      "%s: window at %d, %d is not centred on the screen" % (name, *geometry[:2]))
                screen = GameScreen(geometry, scale)
                display.xdotool("mousemove", "0", "0")
                shot = Shot(self.countdown(display, screen, name), screen)
                display.screenshot(self.workdir / (name + ".png"))
                if then:
                    then(game, screen, self.workdir)
                return shot

    def countdown(self, display, screen, name):
        def grab_counting():
            image = display.grab()
            return image if screen.lamps(image)[3] == "red" else None
        return wait_until(grab_counting, COUNTDOWN_TIMEOUT, what="%s: the start lights' count-down" % name)


def click(game, screen, button):
    x, y = screen.point(BUTTONS[button])
    game.display.xdotool("mousemove", str(x), str(y), "click", "1")
    game.display.xdotool("mousemove", "0", "0")


def new_race_starts(game, screen, shots):
    click(game, screen, "New Race")
    wait_until(lambda: not screen.panel_shown(game.display.grab(), "Panelval"), 10.0,
               what="the menu to go at the click on the scaled \"New Race\"")
    wait_until(lambda: screen.lamps(game.display.grab())[3] == "red", 10.0,
               what="the race's start lights at scale %d" % screen.scale)


def raised(image, screen, box, name):
    """A raised box of the face colour: light top and left edges, dark bottom and right ones, each
    line of the bevel one layout pixel thick."""
    left, top, width, height = screen.rect_of(box)
    inside = image.pixel(left + 4 * screen.scale, top + height // 2)  # left of any caption
    check(inside == FACE, "%s: face %s, not the panels' %s" % (name, inside, FACE))
    k = screen.scale
    edge = [image.pixel(left + width // 2, top + i) for i in range(k + 1)]
    check(edge == [LIGHT] * k + [FACE], "%s: top edge %s, not %d light pixels on the face" % (name, edge, k))
    check(image.pixel(left, top + height // 2) == LIGHT, "%s: no light left edge" % name)
    check(image.pixel(left + width // 2, top + height - 1) in DARK, "%s: no dark bottom edge" % name)
    check(image.pixel(left + width - 1, top + height // 2) in DARK, "%s: no dark right edge" % name)


def one_look(game, screen, shots):
    """A menu button, the help panel and its OK button: one face colour, one raised bevel."""
    raised(game.display.grab(), screen, (589, 58 + 24, 98, 25), "Button4")  # Button1 lies under it
    click(game, screen, "Help / About")
    image = wait_until(lambda: (lambda shot: shot if screen.panel_shown(shot, "PanelHelp") else None)(
        game.display.grab()), 10.0, what="the help panel")
    game.display.screenshot(shots / ("help-at-scale-%d.png" % screen.scale))
    raised(image, screen, (305, 105, 249, 328), "PanelHelp")
    raised(image, screen, (305 + 7 + 84, 105 + 285 + 6, 75, 25), "OK")
    click(game, screen, "OK")
    wait_until(lambda: not screen.panel_shown(game.display.grab(), "PanelHelp"), 10.0, what="the help panel to close")


def one_look_then_new_race(game, screen, shots):
    one_look(game, screen, shots)
    new_race_starts(game, screen, shots)


def play(game, workdir):
    session = Session(game, workdir)
    reference = session.run((1280, 1024), "1280x1024", then=one_look)
    # The desktop's own scale, by Qt's variable or by the X resource, is part of the fit.
    for size, name, env, resources in [((2560, 1440), "2560x1440", None, None),
                                       ((3840, 2160), "3840x2160", None, None),
                                       ((3840, 2160), "3840x2160-qt-scale-2", {"QT_SCALE_FACTOR": "2"}, None),
                                       ((3840, 2160), "3840x2160-xft-dpi-192", None, "Xft.dpi: 192\n")]:
        shot = session.run(size, name, env=env, resources=resources,
                           then=one_look_then_new_race if name == "3840x2160" else new_race_starts)
        check(shot.screen.scale == expected_scale(size), "%s: scale %d" % (name, shot.screen.scale))
        mismatch = compare_blocks(reference, shot, NOT_ART)
        check(mismatch is None, "%s at scale %d: %s" % (name, shot.screen.scale, mismatch))
    shot = session.run((3840, 2160), "3840x2160-scale-1", ("--scale", "1"))
    mismatch = compare_blocks(reference, shot, START_LIGHTS)
    check(mismatch is None, "--scale 1 on 3840x2160 differs from 1280x1024: %s" % mismatch)
    print("scaling: 1280x1024, 2560x1440, 3840x2160 (also at a desktop scale of 2) and --scale 1")


def main():
    return run_test(play, ("Xvfb", "xdotool", "import", "xrdb"), "dunvik-scaling-")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game on screens of today's sizes, in a real X server: by default as large as the screen
allows and sharp, with --scale whole at the largest whole scale that fits, every pixel of the
pixel art a block at the expected place, buttons that answer clicks where they are drawn, and
buttons and panels of one look.

The picture at 1280 x 1024 with --scale whole (scale 1) is the reference: at a whole scale every
layout pixel outside the texts and the buttons must be a scale x scale block of the reference
pixel's colour, and with --scale 1 or --scale whole at 1920 x 1080 the screen must show the
reference picture itself. By default the picture fills the screen's height or width, centred,
each layout pixel of the track and the cars its own colour with at most one blended pixel towards
each neighbour, and text drawn at the final size. The pictures are taken while the start lights
count down, when nothing else on the screen moves.
Usage: scaling_test.py GAME_BINARY
"""

import subprocess
import sys
from fractions import Fraction
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import BUTTONS, FORM_SIZE, OLIVE, PANELMAIN_SIZE, RECTS, WHITE, GameScreen, fitting_scale  # noqa: E402
from xsession import Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

COUNTDOWN_TIMEOUT = 70.0  # the demo, and its count-down, comes back every 20 s
FACE = (212, 208, 200)
LIGHT = (255, 255, 255)
DARK = {(128, 128, 128), (0, 0, 0)}

# The start lights, which step on during a count-down.
START_LIGHTS = [(389, 217, 32, 103)]
# The sand dot that every set-up puts 600 pixels into each view keeps the height of wherever it
# last lay, so a later demo race than the reference's (a busy machine can miss a count-down) shows
# it elsewhere in its column.
SAND_DOT_COLUMNS = [(596, 50, 9, 200), (595, 288, 10, 200)]
UNSTEADY = START_LIGHTS + SAND_DOT_COLUMNS
# Places in Panelmain whose pixels are not pixel art: texts drawn in fonts of the scaled size,
# and the buttons' captions.
NOT_ART = UNSTEADY + [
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


def scale_of(args, size):
    """The scale the game is to take by its --scale option; None: the default, which fits."""
    if "--scale" not in args:
        return None
    rule = args[args.index("--scale") + 1]
    return expected_scale(size) if rule == "whole" else int(rule)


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
    k = int(scaled.screen.scale)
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
                scale = scale_of(args, size)
                geometry = game.geometry()
                if scale is None:
                    # Without a window manager the screen stands in for the maximised window.
                    check(geometry == (0, 0, *size), "%s: window at %s, not over the whole screen" % (name, geometry))
                    screen = GameScreen(geometry)
                else:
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
               what="the race's start lights at scale %s" % screen.scale)


def raised(image, screen, box, name):
    """A raised box of the face colour: light top and left edges, dark bottom and right ones, each
    line of the bevel the whole number of screen pixels nearest to a layout pixel."""
    left, top, width, height = screen.rect_of(box)
    k = screen.bevel
    inside = image.pixel(left + 4 * k, top + height // 2)  # left of any caption
    check(inside == FACE, "%s: face %s, not the panels' %s" % (name, inside, FACE))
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


TOLERANCE = 40  # of a channel: a pixel this near a colour shows that colour
# The top view, its caption left out: the olive track, the start line and the cars on it.
TOP_VIEW = (0, 50, 793, 200)


def near(a, b):
    return max(abs(p - q) for p, q in zip(a, b)) <= TOLERANCE


def blend_of(pixel, colours):
    return all(min(c[i] for c in colours) - TOLERANCE <= pixel[i] <= max(c[i] for c in colours) + TOLERANCE
               for i in range(3))


def side(position, first, last):
    """-1 for a block's first pixel, 1 for its last, 0 inside it; a one-pixel block's may blend
    either way."""
    return (-1, 1) if first == last else (-1,) if position == first else (1,) if position == last else (0,)


def compare_sharp(reference, shot, box, excluded):
    """Every layout pixel of `box` outside `excluded` is a block of screen pixels of the
    reference's colour but for its outermost pixels, which may be a blend with the neighbours on
    their side only; returns the first place where that fails, or None."""
    ref, screen = reference.screen, shot.screen
    left, top, width, height = box

    def colour(x, y):
        return reference.image.pixel(*ref.point((x, y)))

    for y in range(top, top + height):
        rows = (screen.y(y), screen.y(y + 1) - 1)
        for start, end in art_spans(y, excluded):
            for x in range(max(start, left), min(end, left + width)):
                wanted, columns = colour(x, y), (screen.x(x), screen.x(x + 1) - 1)
                for row in range(rows[0], rows[1] + 1):
                    for column in range(columns[0], columns[1] + 1):
                        got = shot.image.pixel(column, row)
                        if near(got, wanted):
                            continue
                        if not any(blend_of(got, {wanted, colour(x + h, y), colour(x, y + v), colour(x + h, y + v)})
                                   for h in side(column, *columns) for v in side(row, *rows) if h or v):
                            return "layout pixel (%d, %d): %s at %d, %d, not %s" % (x, y, got, column, row, wanted)
    return None


def white_box(shot, place):
    """The screen rows and columns of the white pixels (a caption's letters) in a place of Panelmain."""
    left, top, width, height = shot.screen.rect_of(place)
    xs, ys = [], []
    for y in range(top, top + height):
        for x in range(left, left + width):
            if shot.image.pixel(x, y) == WHITE:
                xs.append(x)
                ys.append(y)
    check(xs, "no caption in %s" % (place,))
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def olive_rows(shot, place_x):
    """The first and last screen row of the olive track in a column of Panelmain."""
    x = shot.screen.x(place_x) + 1
    rows = [y for y in range(shot.screen.window[1], shot.screen.window[1] + shot.screen.window[3])
            if shot.image.pixel(x, y) == OLIVE]
    check(rows, "no track in column %d" % place_x)
    return rows[0], rows[-1]


def check_fills(reference, shot, size, name):
    """The picture fills the screen's height or its width within 2 pixels, keeps the layout's
    proportions and is centred; its letters are drawn at the final size."""
    screen = shot.screen
    scale = fitting_scale(size)
    check(screen.scale == scale, "%s: scale %s, not %s" % (name, screen.scale, scale))
    layout = (screen.to_screen(FORM_SIZE[0]), screen.to_screen(FORM_SIZE[1]))
    check(abs(layout[0] - size[0]) <= 2 or abs(layout[1] - size[1]) <= 2,
          "%s: the layout takes %s of %s" % (name, layout, size))
    # Across the middle row the distance strip spans the views' width, all of Panelmain but the
    # black at its right.
    middle = size[1] // 2
    columns = [x for x in range(size[0]) if shot.image.pixel(x, middle) != (0, 0, 0)]
    left, right = columns[0], columns[-1] + 1
    view_right = TOP_VIEW[0] + TOP_VIEW[2]
    check(abs(left - screen.x(0)) <= 2 and abs(right - screen.x(view_right)) <= 2,
          "%s: the picture spans %d-%d, not %d-%d" % (name, left, right, screen.x(0), screen.x(view_right)))
    margins = (left, size[0] - (right + screen.x(PANELMAIN_SIZE[0]) - screen.x(view_right)))
    check(abs(margins[0] - margins[1]) <= 2, "%s: %d pixels left and %d right of the picture" % (name, *margins))
    ref_top, ref_bottom = olive_rows(reference, 700)
    top, bottom = olive_rows(shot, 700)
    ref_ratio = Fraction(view_right, ref_bottom - ref_top + 1)
    ratio = Fraction(right - left, bottom - top + 1)
    check(abs(ratio / ref_ratio - 1) < Fraction(1, 100),
          "%s: %s across for each row, not the layout's %s" % (name, float(ratio), float(ref_ratio)))
    ref_text, text = white_box(reference, RECTS["view caption"]), white_box(shot, RECTS["view caption"])
    check(abs(text[1] - ref_text[1] * scale) <= 3 and abs(text[0] - ref_text[0] * scale) <= 3 * scale + 3,
          "%s: the caption is %s, not %s at scale %.3f" % (name, text, ref_text, float(scale)))
    mismatch = compare_sharp(reference, shot, TOP_VIEW, NOT_ART)
    check(mismatch is None, "%s: %s" % (name, mismatch))


def play(game, workdir):
    session = Session(game, workdir)
    whole = ("--scale", "whole")
    reference = session.run((1280, 1024), "1280x1024-whole", whole, then=one_look)
    # The desktop's own scale, by Qt's variable or by the X resource, is part of the fit.
    for size, name, env, resources in [((2560, 1440), "2560x1440-whole", None, None),
                                       ((3840, 2160), "3840x2160-whole", None, None),
                                       ((3840, 2160), "3840x2160-whole-qt-scale-2", {"QT_SCALE_FACTOR": "2"}, None),
                                       ((3840, 2160), "3840x2160-whole-xft-dpi-192", None, "Xft.dpi: 192\n")]:
        shot = session.run(size, name, whole, env=env, resources=resources,
                           then=one_look_then_new_race if name == "3840x2160-whole" else new_race_starts)
        check(shot.screen.scale == expected_scale(size), "%s: scale %s" % (name, shot.screen.scale))
        mismatch = compare_blocks(reference, shot, NOT_ART)
        check(mismatch is None, "%s at scale %s: %s" % (name, shot.screen.scale, mismatch))
    for size, name, args in [((3840, 2160), "3840x2160-scale-1", ("--scale", "1")),
                             ((1920, 1080), "1920x1080-whole", whole)]:
        shot = session.run(size, name, args)
        mismatch = compare_blocks(reference, shot, UNSTEADY)
        check(mismatch is None, "%s differs from 1280x1024 at scale 1: %s" % (name, mismatch))
    for size, then in [((1920, 1080), one_look_then_new_race), ((1280, 1024), None), ((3840, 2160), None)]:
        name = "%dx%d" % size
        check_fills(reference, session.run(size, name, then=then), size, name)
    print("scaling: whole scales at 1280x1024, 2560x1440, 3840x2160 (also at a desktop scale of 2), --scale 1 "
          "and --scale whole at 1920x1080; filling 1920x1080, 1280x1024 and 3840x2160")


def main():
    return run_test(play, ("Xvfb", "xdotool", "import", "xrdb"), "dunvik-scaling-")


if __name__ == "__main__":
    sys.exit(main())

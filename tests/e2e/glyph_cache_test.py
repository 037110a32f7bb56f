#!/usr/bin/env python3
"""Texts that did not change are not rendered again: in a real X server at scale 3, the demo race
comes to STEADY seconds in which FreeType loads no glyph, counted by a small library preloaded
into the game (it counts the calls of FT_Load_Glyph in a file the test reads), while every frame
repaints the captions under and beside the moving cars. A text that does change is still drawn
anew: during a human race the clock on the screen moves on.
Usage: glyph_cache_test.py GAME_BINARY COUNTER_LIBRARY
"""

import struct
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

# At scale 3 the larger captions are past the size up to which Qt keeps rendered glyphs itself:
# a caption drawn again is rendered again, unless the game keeps it.
SCREEN = (2560, 1800)
ARGS = ("--scale", "3")
STEADY = 5.0  # seconds without a glyph load
# The demo's places show texts the warm-up may not have met yet, and a new text is rendered once;
# there are only a few, so a steady stretch comes within a demo race or two.
QUIET_PATIENCE = 90.0
CLOCK = (495, 6, 63, 23)  # player 1's clock panel in Panelmain


def check(condition, message):
    if not condition:
        raise Failure(message)


def glyph_loads(path):
    return struct.unpack("<Q", path.read_bytes()[:8])[0]


def clock_pixels(display, screen):
    left, top, width, height = screen.rect_of(CLOCK)
    image = display.grab()
    return b"".join(image.row(y, left, left + width) for y in range(top, top + height))


def wait_for_quiet(counter):
    """Whether STEADY seconds pass without a glyph load within QUIET_PATIENCE seconds."""
    started = time.monotonic()
    last_count, last_load = glyph_loads(counter), started
    while time.monotonic() - started < QUIET_PATIENCE:
        time.sleep(0.1)
        count = glyph_loads(counter)
        if count != last_count:
            last_count, last_load = count, time.monotonic()
        elif time.monotonic() - last_load >= STEADY:
            return True
    return False


def play(binary, root, library):
    counter = root / "glyph-loads"
    counter.write_bytes(bytes(8))
    (root / "work").mkdir()
    env = {"LD_PRELOAD": str(library), "DUNVIK_GLYPH_COUNT": str(counter)}
    with VirtualDisplay(SCREEN) as display, \
            RunningGame(display, binary, root / "work", root, "game", ARGS, env) as game:
        player = Player(game, root)
        player.start_up()
        check(glyph_loads(counter) > 0, "the preloaded counter counted no glyph: is it loaded?")
        quiet = wait_for_quiet(counter)
        check(quiet, "FreeType loaded glyphs in every %.0f s of %.0f s of steady demo" % (STEADY, QUIET_PATIENCE))
        player.click("New Race")
        first = wait_until(lambda: clock_pixels(display, player.screen), PATIENCE, what="the clock")
        wait_until(lambda: clock_pixels(display, player.screen) != first, PATIENCE,
                   what="the race clock to show a new time")
    print("glyphs: none loaded over %.0f s of steady demo; the race clock is drawn anew" % STEADY)


def main():
    if len(sys.argv) != 3:
        print("usage: glyph_cache_test.py GAME_BINARY COUNTER_LIBRARY", file=sys.stderr)
        return 2
    library = Path(sys.argv.pop()).resolve()
    return run_test(lambda binary, root: play(binary, root, library), ("Xvfb", "xdotool", "import"),
                    "dunvik-glyphs-")


if __name__ == "__main__":
    sys.exit(main())

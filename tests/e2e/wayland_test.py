#!/usr/bin/env python3
"""The game as a native Wayland client, through Qt's own Wayland platform, of a headless weston
with its desktop shell and panel: its window takes the area the compositor gives it, the output
less the panel, and draws the demo race, and the game writes nothing to its standard error: no
warning of Qt's about the compositor, no missing plugin. A screenshot of the output shows the
whole picture below the panel.

The game's side of the protocol is traced (WAYLAND_DEBUG) to see the window's title, the sizes the
compositor configures, its buffers and frames; every other line on its standard error is a warning.
Usage: wayland_test.py GAME_BINARY
"""

import os
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from xsession import PATIENCE, Failure, die_with_parent, run_test, wait_until  # noqa: E402

OUTPUT = (1920, 1080)
SOCKET = "dunvik-test"
FRAMES = 20  # frames the window shows after its title is set: a second of the demo race
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\] ")
BUFFER = re.compile(r"create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),")
CONFIGURE = re.compile(r"xdg_toplevel@\d+\.configure\((\d+), (\d+),")
# The shell's colours, each unlike anything the game draws, so a screenshot tells them apart.
WESTON_INI = """[core]
idle-time=0
[shell]
background-color=0xffff00ff
panel-color=0xff0000ff
panel-position=top
clock-format=none
"""
PANEL = (0, 0, 255)
OLIVE = (128, 128, 0)  # the track views
# Rows of Panelmain, the picture the game keeps centred in its window: the track views' olive
# insides run from the top view's first row to the bottom view's last.
PANELMAIN_HEIGHT = 545
OLIVE_ROWS = (51, 487)


def check(condition, message):
    if not condition:
        raise Failure(message)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def frames_shown(trace):
    """How many buffers the game's window has shown since it was named."""
    text = trace.read_text(errors="replace")
    named = text.find('set_title("Dunvik")')
    return 0 if named < 0 else len(re.findall(r"wl_surface@\d+\.attach\(wl_buffer@", text[named:]))


def wait_for_frames(trace, game):
    """Whether the window shows FRAMES frames before the game ends or the patience runs out."""
    try:
        wait_until(lambda: frames_shown(trace) >= FRAMES or game.poll() is not None, PATIENCE)
    except Failure:
        return False
    return frames_shown(trace) >= FRAMES


def start_weston(root, env):
    """With the pixman renderer, which keeps pixels for a screenshot, and the debug protocols,
    which offer the screenshooter."""
    (root / "weston.ini").write_text(WESTON_INI)
    weston = subprocess.Popen(
        ["weston", "--config=%s" % (root / "weston.ini"), "--backend=headless-backend.so", "--use-pixman",
         "--debug", "--socket=" + SOCKET, "--width=%d" % OUTPUT[0], "--height=%d" % OUTPUT[1]],
        env=env, stdout=open(root / "weston.log", "wb"), stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
    socket = Path(env["XDG_RUNTIME_DIR"]) / SOCKET
    wait_until(lambda: socket.exists() or weston.poll() is not None, PATIENCE, what="weston's socket")
    check(weston.poll() is None, "weston ended at start-up with status %s" % weston.returncode)
    return weston


def screenshot(root, env):
    """The output's pixels as rows of (r, g, b), taken by weston-screenshooter."""
    shots = root / "shots"
    shots.mkdir()
    subprocess.run(["weston-screenshooter"], cwd=shots, env=dict(env, WAYLAND_DISPLAY=SOCKET), check=True,
                   timeout=PATIENCE, stdout=subprocess.DEVNULL)
    shot = next(shots.glob("*.png"))
    width, height = (int(n) for n in
                     subprocess.run(["identify", "-format", "%w %h", str(shot)], capture_output=True, text=True,
                                    check=True, timeout=PATIENCE).stdout.split())
    pixels = subprocess.run(["convert", str(shot), "rgb:-"], capture_output=True, check=True, timeout=PATIENCE).stdout
    rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
    return [list(zip(row[0::3], row[1::3], row[2::3])) for row in rows]


def check_whole_picture(rows):
    """The panel along the top, and below it the whole of Panelmain, none of it under the panel or
    past the output's bottom: where it lies follows from the track views' olive rows."""
    middle = len(rows[0]) // 2
    panel = next(y for y, row in enumerate(rows) if row[middle] != PANEL)
    check(panel > 0, "the screenshot shows no panel along the top")
    # Across most of their row: the distance gauges' olive bars are much shorter.
    olive = [y for y, row in enumerate(rows) if row.count(OLIVE) > len(row) // 2]
    check(olive, "the screenshot shows no track view")
    scale = (olive[-1] - olive[0] + 1) / (OLIVE_ROWS[1] - OLIVE_ROWS[0] + 1)
    top = olive[0] - OLIVE_ROWS[0] * scale
    bottom = top + PANELMAIN_HEIGHT * scale
    print("wayland: the panel is %d rows high; the picture runs from row %.1f to %.1f of %d" %
          (panel, top, bottom, len(rows)))
    check(top >= panel - 1, "the picture's top, row %.1f, is under the %d-row panel" % (top, panel))
    check(bottom <= len(rows) + 1, "the picture's bottom, row %.1f, is off the %d-row output" % (bottom, len(rows)))


def play(binary, root):
    runtime = root / "runtime"
    runtime.mkdir(mode=0o700)
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = str(runtime)
    weston = start_weston(root, env)
    trace = root / "game.stderr"
    (root / "work").mkdir()
    game_env = dict(env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", ALSOFT_DRIVERS="null",
                    WAYLAND_DEBUG="client")
    try:
        game = subprocess.Popen([str(binary)], cwd=root / "work", env=game_env, stdout=open(root / "game.log", "wb"),
                                stderr=open(trace, "wb"), preexec_fn=die_with_parent)
        try:
            shown = wait_for_frames(trace, game)
            ended = game.poll()
            rows = screenshot(root, env) if shown and ended is None else None
        finally:
            stop(game)
    finally:
        stop(weston)
    lines = trace.read_text(errors="replace").splitlines()
    warnings = [line for line in lines if not PROTOCOL_LINE.match(line)]
    check(not warnings, "the game wrote on its standard error:\n" + "\n".join(warnings[:20]))
    check(ended is None, "the game ended with status %s" % ended)
    check(shown, "the game's window showed fewer than %d frames in %.0f s" % (FRAMES, PATIENCE))
    sizes = [tuple(int(n) for n in match) for match in BUFFER.findall("\n".join(lines))]
    given = [size for size in (tuple(int(n) for n in match) for match in CONFIGURE.findall("\n".join(lines)))
             if size != (0, 0)]
    check(given, "the compositor configured no size for the window")
    check(given[-1][0] == OUTPUT[0] and given[-1][1] < OUTPUT[1],
          "the compositor gave %dx%d, not the %dx%d output less its panel" % (*given[-1], *OUTPUT))
    check(sizes and sizes[-1] == given[-1], "the window's buffers are %s, not the %dx%d it was given" % (sizes, *given[-1]))
    check_whole_picture(rows)
    print("wayland: the window fills the %dx%d it was given and draws, with nothing on the standard error" % given[-1])


def main():
    return run_test(play, ("weston", "weston-screenshooter", "convert", "identify"), "dunvik-wayland-")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game as a native Wayland client, through Qt's own Wayland platform, of a headless weston:
its window comes up maximised, at the size weston gives it on the output, and draws the demo race, and the game writes nothing to
its standard error: no warning of Qt's about the compositor, no missing plugin.

The game's side of the protocol is traced (WAYLAND_DEBUG) to see the window's title, buffers and
frames; every other line on its standard error is a warning.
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
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--width=%d" % OUTPUT[0],
         "--height=%d" % OUTPUT[1], "--idle-time=0"],
        env=env, stdout=open(root / "weston.log", "wb"), stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
    socket = Path(env["XDG_RUNTIME_DIR"]) / SOCKET
    wait_until(lambda: socket.exists() or weston.poll() is not None, PATIENCE, what="weston's socket")
    check(weston.poll() is None, "weston ended at start-up with status %s" % weston.returncode)
    return weston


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
    # The maximised window takes what weston gives it: the output but for its panel.
    given = [size for size in (tuple(int(n) for n in match) for match in CONFIGURE.findall("\n".join(lines)))
             if size != (0, 0)]
    check(given and given[-1][0] == OUTPUT[0] and given[-1][1] <= OUTPUT[1],
          "weston gave the window %s, not the output's width" % given)
    check(sizes and sizes[-1] == given[-1], "the window's buffers are %s, not the %dx%d weston gave it" % (
        sizes, *given[-1]))
    print("wayland: the window fills the %dx%d weston gives it on the output and draws, with nothing on the "
          "standard error" % given[-1])


def main():
    return run_test(play, ("weston",), "dunvik-wayland-")


if __name__ == "__main__":
    sys.exit(main())

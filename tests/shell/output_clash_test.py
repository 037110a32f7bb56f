#!/usr/bin/env python3
"""Outputs of --record and --trace that are a file the game reads or keeps are refused.

Each refusal is tried by the file's name, through a symbolic link and through "..": the program
must exit with status 2 before it opens anything for writing, naming both files, and leave every
file's bytes as they were, making none. Usage: output_clash_test.py GAME_BINARY
"""

import os
import subprocess
import sys
import tempfile

TABLE = b"".join(b"%d\r\n" % t for t in range(5500, 6500, 100)) + \
    b"".join(b"%d ms   Vintok\r\n" % t for t in range(5500, 6500, 100))

# (what the output would overwrite, the options besides the output, the output's option, the file
# it clashes with, the role the message names). Present or not, each is a file of the game's.
CLASHES = [
    ("table", [], "--record", "d/dunvik.qwe", "the high-score table"),
    ("temporary", [], "--trace", "d/dunvik.$$$", "the high-score table's temporary file"),
    ("kept copy", [], "--record", "d/dunvik.qwe.bad", "a kept copy of the high-score table"),
    ("numbered kept copy", [], "--trace", "d/dunvik.qwe.bad.5", "a kept copy of the high-score table"),
    ("lock file", [], "--record", "d/dunvik.lock", "the high-score lock file"),
    ("recording", ["--play", "r.recording"], "--trace", "r.recording", "the recording being played"),
    ("other output", ["--record", "out"], "--trace", "out", "the --record file"),
    ("other output, a FIFO", ["--record", "fifo"], "--trace", "fifo", "the --record file"),
]


def lay_out(folder):
    """The player's folder: a table with a kept copy beside it, a recording and a FIFO."""
    os.mkdir(os.path.join(folder, "d"))
    os.mkdir(os.path.join(folder, "sub"))
    for name, data in (("d/dunvik.qwe", TABLE), ("d/dunvik.qwe.bad", b"58OO\r\n"),
                       ("r.recording", b"recording\nwait 100\n")):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    os.mkfifo(os.path.join(folder, "fifo"))


def ways(path):
    """The output named as the file is, through a link made for it, and through ".."."""
    return [("by name", path, None), ("through a link", "link", path), ("through ..", "sub/../" + path, None)]


def snapshot(folder):
    """Every name in the folder with its bytes, a link's target or a FIFO's kind."""
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                found[path] = ("link", os.readlink(path))
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    found[path] = ("file", f.read())
            else:
                found[path] = ("other", os.stat(path).st_mode)
    return found


def environment():
    """No display and no platform that needs none: a program not refused stops at once."""
    hidden = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
    return {key: value for key, value in os.environ.items() if key not in hidden}


def run(game, folder, arguments):
    return subprocess.run([game, "--data-dir", "d"] + arguments, cwd=folder, env=environment(), capture_output=True,
                          text=True, timeout=60, stdin=subprocess.DEVNULL)


def check_refusal(game, what, options, option, clashes_with, role):
    failures = []
    for way, given, link_to in ways(clashes_with):
        with tempfile.TemporaryDirectory(prefix="dunvik-clash-") as folder:
            lay_out(folder)
            if link_to:
                os.symlink(link_to, os.path.join(folder, given))
            before = snapshot(folder)
            done = run(game, folder, options + [option, given])
            wanted = "dunvik: %s %s is the same file as %s %s; name another file\n" % (option, given, role,
                                                                                       clashes_with)
            if done.returncode != 2 or done.stderr != wanted:
                failures.append("%s %s: status %d, stderr %r (wanted %r)" % (what, way, done.returncode, done.stderr,
                                                                         wanted))
            if snapshot(folder) != before:
                failures.append("%s %s: the files changed" % (what, way))
    return failures


def check_devices_take_both(game):
    """Not refused: the program goes on to look for a display, which there is none of."""
    with tempfile.TemporaryDirectory(prefix="dunvik-clash-") as folder:
        lay_out(folder)
        before = snapshot(folder)
        done = run(game, folder, ["--record", "/dev/null", "--trace", "/dev/null"])
        if done.returncode != 1 or not done.stderr.startswith("dunvik: no display"):
            return ["/dev/null for both outputs: status %d, stderr %r" % (done.returncode, done.stderr)]
        if snapshot(folder) != before:
            return ["/dev/null for both outputs: the files changed"]
    return []


def main():
    if len(sys.argv) != 2:
        print("usage: output_clash_test.py GAME_BINARY", file=sys.stderr)
        return 2
    game = os.path.abspath(sys.argv[1])
    failures = check_devices_take_both(game)
    for clash in CLASHES:
        failures += check_refusal(game, *clash)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print("passed" if not failures else "%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real program's answers to its command line, with no display to open a window on.

Usage: command_line_program_test.py GAME_BINARY VERSION
"""

import os
import subprocess
import sys

USAGE = ("Usage: dunvik [--data-dir DIR | --xdg-data] [--scale fit|whole|N] [--windowed | --fullscreen]\n"
         "              [--record FILE | --play FILE] [--trace FILE] [--settings] [--help] [--version]\n")


def cases(version):
    """(arguments, environment changes, exit status, stdout test, stderr test)"""
    return [
        (["--help"], {}, 0, lambda out: out.startswith(USAGE) and "--scale N" in out, lambda err: err == ""),
        (["--version"], {}, 0, lambda out: out == "dunvik %s\n" % version, lambda err: err == ""),
        (["--data-dir", "/nonexistent/x", "--version"], {}, 0, lambda out: out.startswith("dunvik "),
         lambda err: err == ""),
        (["--fast"], {}, 2, lambda out: out == "", lambda err: err == "dunvik: unknown option '--fast'\n" + USAGE),
        (["--scale", "9"], {}, 2, lambda out: out == "",
         lambda err: err == "dunvik: --scale wants fit, whole or a whole number from 1 to 8, not '9'\n" + USAGE),
        (["scores"], {}, 2, lambda out: out == "", lambda err: err.startswith("dunvik: unexpected argument 'scores'\n")),
        # No display to open the window on: one line, and the usual failure status.
        ([], {}, 1, lambda out: out == "", lambda err: err.startswith("dunvik: no display") and err.count("\n") == 1),
        (["--record", "/nonexistent/dir/a.recording"], {}, 2, lambda out: out == "",
         lambda err: err.startswith("dunvik: cannot write /nonexistent/dir/a.recording: ")),
        (["--play", "/nonexistent/a.recording"], {}, 2, lambda out: out == "",
         lambda err: err == "dunvik: cannot open the recording /nonexistent/a.recording\n"),
        (["--xdg-data"], {"HOME": None, "XDG_DATA_HOME": None}, 1, lambda out: out == "",
         lambda err: err.startswith("dunvik: no display") and err.count("\n") == 1),
    ]


def environment(changes):
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update({key: value for key, value in changes.items() if value is not None})
    for key in (key for key, value in changes.items() if value is None):
        env.pop(key, None)
    return env


def main():
    if len(sys.argv) != 3:
        print("usage: command_line_program_test.py GAME_BINARY VERSION", file=sys.stderr)
        return 2
    game, version = sys.argv[1:]
    failures = 0
    for arguments, changes, status, out_ok, err_ok in cases(version):
        done = subprocess.run([game] + arguments, env=environment(changes), capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL)
        if done.returncode != status or not out_ok(done.stdout) or not err_ok(done.stderr):
            failures += 1
            print("FAILED: dunvik %s gave %d (wanted %d)\nstdout: %r\nstderr: %r"
                  % (" ".join(arguments), done.returncode, status, done.stdout, done.stderr), file=sys.stderr)
    print("passed" if failures == 0 else "%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

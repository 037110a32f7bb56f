#!/usr/bin/env python3
"""A table the player may not read: the game keeps it beside and saves one its owner can read.

usage: unreadable_table_test.py REPLAY_TOOL SCRIPT_DIR
As root the game runs as an unprivileged user (through setpriv) in a folder that user owns,
since root reads a file of any mode; as anyone else it runs as that user on a file of their own.
"""

import json
import os
import stat
import subprocess
import sys
import tempfile

NOBODY = 65534
TABLE = b"".join(b"%d\r\n" % t for t in (5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600)) + \
    b"".join(b"%d ms   Vintok\r\n" % t for t in (5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600))


def fail(message):
    sys.exit(f"unreadable table: {message}")


def as_player():
    if os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "--"]


def replay(tool, script, folder):
    run = subprocess.run(as_player() + [tool, script], cwd=folder, capture_output=True, timeout=600)
    if run.returncode != 0:
        fail(f"{os.path.basename(script)} exited with {run.returncode}: {run.stderr.decode(errors='replace')}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def check(tool, script_dir, left_by_root):
    with tempfile.TemporaryDirectory(prefix="dunvik-unreadable-") as folder:
        os.chmod(folder, 0o755)  # the tool must reach it as the player, too
        table = os.path.join(folder, "dunvik.qwe")
        with open(table, "wb") as f:
            f.write(TABLE)
        if os.geteuid() == 0:
            os.chown(folder, NOBODY, NOBODY)
        if os.geteuid() == 0 and not left_by_root:
            os.chown(table, NOBODY, NOBODY)
        os.chmod(table, 0o600 if left_by_root else 0)
        player = NOBODY if os.geteuid() == 0 else os.geteuid()

        lines = replay(tool, os.path.join(script_dir, "name_entry.replay"), folder)
        if lines[0]["high"][1][0] != "5500 h   Vintok" or lines[0]["error"] is not None:
            fail("start-up should show the start-up defaults, silently")
        errors = [line["error"] for line in lines if line["error"] is not None]
        if errors:
            fail(f"the saves reported {errors}")

        kept = os.path.join(folder, "dunvik.qwe.bad")
        os.chmod(kept, 0o400)  # kept as it was, mode and all; its owner may look again
        with open(kept, "rb") as f:
            if f.read() != TABLE:
                fail("the unreadable table is not kept beside, byte for byte")
        status = os.stat(table)
        if status.st_uid != player or not status.st_mode & stat.S_IRUSR:
            fail(f"the new table (mode {stat.S_IMODE(status.st_mode):o}) cannot be read by its owner")

        restarted = replay(tool, os.path.join(script_dir, "restart.replay"), folder)[0]
        if restarted["error"] is not None or restarted["high"] != lines[-1]["high"][:2] + restarted["high"][2:]:
            fail("the next start-up does not load the table the game saved")
        if not any(text.endswith("   Ann") for text in restarted["high"][1]):
            fail("the next start-up does not show the row typed in")
    print(("a root-owned 0600 table" if left_by_root else "a mode-000 table") +
          ": kept beside, saved readable, loaded again" + (" (as an unprivileged user)" if as_player() else ""))


def main():
    tool, script_dir = (os.path.abspath(arg) for arg in sys.argv[1:3])
    check(tool, script_dir, left_by_root=False)
    if os.geteuid() == 0:  # the file a sudo run leaves in the player's folder
        check(tool, script_dir, left_by_root=True)


main()

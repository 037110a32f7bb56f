#!/usr/bin/env python3
"""Cases for .githooks/commit-msg: each writes one message and runs the hook on it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

HOOK = pathlib.Path(__file__).resolve().parents[2] / ".githooks" / "commit-msg"

# (message, whether the hook refuses it)
CASES = [
    ("A" * 72 + "\n\nBody lines may be as long as they need to be, " + "x" * 100 + "\n", False),
    ("A" * 73 + "\n", True),
    ("Ä" * 72 + "\n", False),  # characters, not bytes
    ("# a comment git strips\n" + "B" * 73 + "\n", True),
    ("Merge branch '" + "c" * 80 + "'\n", False),
    ('Revert "' + "d" * 80 + '"\n', False),
    ("fixup! " + "e" * 80 + "\n", False),
    ("", False),
]


class CommitMsgHook(unittest.TestCase):
    def test_cases(self):
        for message, refused in CASES:
            with self.subTest(message=message[:40]), tempfile.NamedTemporaryFile("w", encoding="utf-8") as f:
                f.write(message)
                f.flush()
                run = subprocess.run([str(HOOK), f.name], capture_output=True, text=True,
                                     env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
                self.assertEqual(run.returncode != 0, refused, run.stderr)
                if refused:
                    self.assertIn("72", run.stderr)


if __name__ == "__main__":
    sys.exit(unittest.main())

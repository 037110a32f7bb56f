#!/usr/bin/env python3
"""Cases for link_floors.py: each links one target of one folder to one library of another."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import link_floors  # noqa: E402

# (the linking target's folder, its CMake type, the linked library's folder, whether it is refused)
CASES = [
    ("race", "STATIC_LIBRARY", "highscore", False),
    ("race", "STATIC_LIBRARY", "race", False),
    ("sound", "STATIC_LIBRARY", "ui", False),
    ("ui/qt", "STATIC_LIBRARY", "ui/sdl", False),
    ("shell", "EXECUTABLE", "ui/qt", False),
    ("shell", "EXECUTABLE", "sound/openal", False),
    ("shell", "EXECUTABLE", "ui/sdl", False),
    ("tools/replay", "STATIC_LIBRARY", "shell", False),
    ("tests/race", "EXECUTABLE", "tools/replay", False),
    ("ui", "STATIC_LIBRARY", "race", True),
    ("highscore", "STATIC_LIBRARY", "sound", True),
    ("sound", "STATIC_LIBRARY", "highscore", True),
    ("race", "STATIC_LIBRARY", "shell", True),
    ("shell", "STATIC_LIBRARY", "ui/qt", True),
    ("shell", "STATIC_LIBRARY", "tools/replay", True),
    ("ui/sdl", "STATIC_LIBRARY", "ui/qt", True),
    ("race", "STATIC_LIBRARY", "tests/support", True),
]


def tree(folder, kind, linked_folder):
    """A linking target and the library it links, as link_floors.targets_of reads them."""
    return {
        "linking": {"folder": link_floors.folder_of(folder), "type": kind, "links": ["linked"]},
        "linked": {"folder": link_floors.folder_of(linked_folder), "type": "STATIC_LIBRARY", "links": []},
    }


class LinkFloors(unittest.TestCase):
    def test_cases(self):
        for folder, kind, linked_folder, refused in CASES:
            with self.subTest(folder=folder, kind=kind, linked=linked_folder):
                found = list(link_floors.problems(tree(folder, kind, linked_folder)))
                self.assertEqual(bool(found), refused, found)
                for problem in found:
                    self.assertTrue(problem.startswith("linking "), problem)


if __name__ == "__main__":
    unittest.main()

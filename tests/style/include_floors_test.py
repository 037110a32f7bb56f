#!/usr/bin/env python3
"""Cases for include_floors.py: each writes one file with one include into a fresh tree."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import include_floors  # noqa: E402

# (file, its include line, whether that include is refused)
CASES = [
    ("race/cars_tick.cpp", '#include "ui/control.h"', False),
    ("race/race.h", '#include "highscore/high_scores.h"', False),
    ("race/finish.cpp", '#include "race/menu.h"', False),
    ("race/finish.cpp", '#include "menu.h"', False),
    ("tools/replay/trace.cpp", '#include "shell/form1.h"', False),
    ("shell/main.cpp", '#include "ui/qt/main_window.h"', False),
    ("shell/main.cpp", "#include <QApplication>", False),
    ("ui/qt/main_window.h", "#include <QWidget>", False),
    ("sound/openal/openal_device.h", "#include <AL/alc.h>", False),
    ("race/race.h", "#include <string>", False),
    ("ui/qt/game_pads.h", '#include "ui/sdl/sdl_pads.h"', False),
    ("ui/sdl/sdl_pads.h", "#include <SDL.h>", False),
    ("ui/form.cpp", '#include "race/race.h"', True),
    ("ui/form.cpp", '#include "ui/qt/key_map.h"', True),
    ("highscore/high_scores.cpp", '#include "race/arithmetic.h"', True),
    ("highscore/high_scores.cpp", '#include "sound/sfx_audio.h"', True),
    ("sound/sfx_audio.cpp", '#include "highscore/high_file.h"', True),
    ("sound/sfx_audio.cpp", '#include "sound/openal/openal_output.h"', True),
    ("race/track_tick.cpp", '#include "shell/form1.h"', True),
    ("race/track_tick.cpp", '#include "tests/support/temp_dir.h"', True),
    ("shell/form1.cpp", '#include "ui/qt/main_window.h"', True),
    ("shell/form1.cpp", '#include "tools/replay/trace.h"', True),
    ("race/track_tick.cpp", "#include <QString>", True),
    ("sound/sfx_audio.cpp", "#  include <AL/al.h>", True),
    ("ui/sdl/sdl_pads.cpp", '#include "ui/qt/key_map.h"', True),
    ("race/keyboard.cpp", '#include "ui/sdl/sdl_pads.h"', True),
    ("ui/pad_keys.cpp", "#include <SDL.h>", True),
    ("shell/pad_bindings.cpp", '#include "race/player_keys.h"', False),
    ("shell/form1.cpp", '#include "race/finish.h"', True),
    ("tools/replay/trace.cpp", '#include "race/hud_values.h"', True),
]

BUTTON = '#include "ui/control.h"\nclass Button final : public Control {};\n'
VISIT = '#include "ui/button.h"\n#include "ui/control.h"\n'
# The base control's files and the classes built on it: (the files of a tree, the one checked,
# whether its include is refused).
BASE_CASES = [
    ({"ui/control.cpp": '#include "ui/button.h"\n', "ui/button.h": BUTTON}, "ui/control.cpp", True),
    ({"ui/control.h": '#include "ui/button.h"\n', "ui/button.h": BUTTON}, "ui/control.h", True),
    ({"ui/control.cpp": '#include "ui/control_visit.h"\n', "ui/control_visit.h": VISIT, "ui/button.h": BUTTON},
     "ui/control.cpp", True),
    ({"ui/control.cpp": '#include "ui/form.h"\n', "ui/form.h": '#include "ui/control.h"\nclass Button;\n',
      "ui/control.h": "class Control {};\n"}, "ui/control.cpp", False),
    ({"ui/form.cpp": '#include "ui/button.h"\n', "ui/button.h": BUTTON}, "ui/form.cpp", False),
    ({"ui/control_look.cpp": '#include "ui/control_visit.h"\n', "ui/control_visit.h": VISIT, "ui/button.h": BUTTON},
     "ui/control_look.cpp", False),
]


class IncludeFloors(unittest.TestCase):
    def test_cases(self):
        for relative, line, refused in CASES:
            with self.subTest(file=relative, include=line), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root) / relative
                path.parent.mkdir(parents=True)
                path.write_text(f"// one include\n{line}\n", encoding="utf-8")
                found = list(include_floors.problems(pathlib.Path(root)))
                self.assertEqual(bool(found), refused, found)
                for problem in found:
                    self.assertTrue(problem.startswith(f"{relative}:2: "), problem)

    def test_base_control_includes_no_class_built_on_it(self):
        for files, checked, refused in BASE_CASES:
            with self.subTest(file=checked, tree=sorted(files)), tempfile.TemporaryDirectory() as root:
                for relative, text in files.items():
                    (pathlib.Path(root) / relative).parent.mkdir(parents=True, exist_ok=True)
                    (pathlib.Path(root) / relative).write_text(text, encoding="utf-8")
                found = list(include_floors.problems(pathlib.Path(root)))
                self.assertEqual(bool(found), refused, found)
                for problem in found:
                    self.assertTrue(problem.startswith(f"{checked}:1: "), problem)

    def test_exit_status_tells_a_clean_tree_from_a_broken_one(self):
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "ui").mkdir()
            (pathlib.Path(root) / "ui" / "form.cpp").write_text('#include "ui/form.h"\n', encoding="utf-8")
            self.assertEqual(include_floors.main(["include_floors.py", root]), 0)
            (pathlib.Path(root) / "ui" / "form.h").write_text('#include "shell/form1.h"\n', encoding="utf-8")
            self.assertEqual(include_floors.main(["include_floors.py", root]), 1)


if __name__ == "__main__":
    unittest.main()

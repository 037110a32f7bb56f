#!/usr/bin/env python3
"""Fails when a source file includes from a folder above its own.

usage: include_floors.py SOURCE_DIR
The game's folders are floors: a file may include from its own folder and from the folders
below it, never from above or from a folder beside it on the same floor. Outside libraries
have their own rooms: Qt only in ui/qt/, OpenAL only in sound/openal/, and both in the program
entries, which put the game together. A folder's own headers (OWN_HEADERS) serve its files alone,
and a base class's files (BASE_CLASSES) include none of the classes built on it, however far.
"""

import pathlib
import re
import sys

BELOW_SOUND = {"ui"}
BELOW_RACE = {"ui", "sound", "highscore"}
BELOW_SHELL = BELOW_RACE | {"race"}
# Each folder and the folders it may include from, itself among them.
FLOORS = {
    "ui": {"ui"},
    "ui/sdl": {"ui", "ui/sdl"},
    "ui/qt": {"ui", "ui/sdl", "ui/qt"},
    "sound": BELOW_SOUND | {"sound"},
    "sound/openal": BELOW_SOUND | {"sound", "sound/openal"},
    "highscore": {"ui", "highscore"},
    "race": BELOW_RACE | {"race"},
    "shell": BELOW_SHELL | {"shell"},
    "tools": BELOW_SHELL | {"shell", "ui/sdl", "ui/qt", "sound/openal", "tools"},
}
# The programs' entries put the game on the real window and the real sound output.
PROGRAMS = FLOORS["shell"] | {"ui/qt", "sound/openal"}
ENTRY_POINTS = {"shell/main.cpp": PROGRAMS, "shell/play_entry.cpp": PROGRAMS, "shell/settings_entry.cpp": PROGRAMS,
                "shell/write_icon.cpp": PROGRAMS}
# Outside headers by library: the pattern of their include and the folders and files that may use them.
LIBRARIES = {
    "Qt": (re.compile(r"<Q"), {"ui/qt", "tools"}, set(ENTRY_POINTS)),
    "OpenAL": (re.compile(r"<AL/"), {"sound/openal", "tools"}, set(ENTRY_POINTS)),
    "SDL": (re.compile(r"<SDL"), {"ui/sdl", "tools"}, set()),
}
# Headers a folder keeps to itself: only its own files include them.
OWN_HEADERS = {
    "race": {"contact.h", "finish.h", "flash_sprites.h", "hud_values.h", "menu.h", "race_sounds.h", "track_lines.h"},
}
# A base class's own files (its header and source, by their path without the suffix) include no
# class built on it, neither directly nor through another header: how such a class is declared.
BASE_CLASSES = {
    "ui/control": re.compile(r"\b(class|struct)\s+\w+\s+(final\s+)?:\s*public\s+(ui::)?Control\b"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*("([^"]+)"|<[^>]+>)')
SOURCE_SUFFIXES = {".h", ".cpp"}


def folder_of(path):
    """The floor a repository-relative path lies on: the longest folder of FLOORS it is in."""
    found = None
    for folder in FLOORS:
        if (path == folder or path.startswith(folder + "/")) and (found is None or len(folder) > len(found)):
            found = folder
    return found


def includes_in(root, relative):
    """(line number, include match, the repository path of a quoted include or None) of a file."""
    text = (root / relative).read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if match:
            included = match.group(2)
            if included is not None and "/" not in included:  # a header beside the file
                included = str(pathlib.PurePosixPath(relative).parent / included)
            yield number, match, included


def reached_from(root, header):
    """The repository's headers that including `header` brings in, itself among them."""
    reached, waiting = set(), [header]
    while waiting:
        relative = waiting.pop()
        if relative in reached or not (root / relative).is_file():
            continue
        reached.add(relative)
        waiting.extend(included for _, _, included in includes_in(root, relative) if included is not None)
    return reached


def built_on_base(root, relative, included):
    """The first header `included` brings into a base class's own file that declares a class built on it."""
    derived = BASE_CLASSES.get(str(pathlib.PurePosixPath(relative).with_suffix("")))
    if derived is None:
        return None
    for header in sorted(reached_from(root, included)):
        if derived.search((root / header).read_text(encoding="utf-8", errors="replace")):
            return header
    return None


def problems_in(root, relative):
    folder = folder_of(relative)
    allowed = ENTRY_POINTS.get(relative, FLOORS[folder])
    for number, match, included in includes_in(root, relative):
        where = f"{relative}:{number}"
        if included is not None:
            target = folder_of(included)
            if target is None:
                yield f"{where}: includes {match.group(2)}, from a folder on no floor"
            elif target not in allowed:
                yield f"{where}: {folder}/ includes {match.group(2)} from {target}/, which is not below it"
            elif folder != target and pathlib.PurePosixPath(included).name in OWN_HEADERS.get(target, ()):
                yield f"{where}: includes {match.group(2)}, which {target}/ keeps to itself"
            elif (derived := built_on_base(root, relative, included)) is not None:
                yield f"{where}: includes {match.group(2)}, which brings in {derived}, where a class derives from the one this file holds"
        else:
            for library, (pattern, folders, files) in LIBRARIES.items():
                if pattern.match(match.group(1)) and folder not in folders and relative not in files:
                    yield f"{where}: {library} header {match.group(1)} outside {', '.join(sorted(folders))}"


def problems(root):
    for top in sorted({folder.split("/")[0] for folder in FLOORS}):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield from problems_in(root, path.relative_to(root).as_posix())


def main(argv):
    if len(argv) != 2:
        print("usage: include_floors.py SOURCE_DIR", file=sys.stderr)
        return 2
    found = list(problems(pathlib.Path(argv[1])))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

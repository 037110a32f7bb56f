#!/usr/bin/env python3
"""Fails when a library or program of the game links a library from a folder above its own.

usage: link_floors.py CMAKE SOURCE_DIR [CMAKE_OPTION...]
The floors are include_floors.py's: a target may link the libraries of its own folder and of the
folders below it; the program entries in shell/ also link the real window and sound output. The
targets and what each links, directly or through another, come from CMake's file API: the game is
configured afresh, with the options given, in a scratch folder that asks for the code model.
Tests link whatever they test.
"""

import json
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from include_floors import FLOORS, PROGRAMS, folder_of  # noqa: E402


# A program links the real window and sound output, and with them what lies below them.
PROGRAM_LINKS = set().union(*(FLOORS[folder] for folder in PROGRAMS))


def allowed_floors(target):
    if target["type"] == "EXECUTABLE" and target["folder"] == "shell":
        return PROGRAM_LINKS
    return FLOORS[target["folder"]]


def problems(targets):
    """`targets` maps a target's name to its folder, its CMake type and the names it links."""
    for name, target in sorted(targets.items()):
        if target["folder"] is None:
            continue
        for linked in target["links"]:
            folder = targets[linked]["folder"]
            if folder not in allowed_floors(target):
                yield f"{name} ({target['folder']}/) links {linked} ({folder or 'no floor'}), which is not below it"


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


def configure(cmake, source_dir, options, build_dir):
    query = build_dir / ".cmake" / "api" / "v1" / "query"
    query.mkdir(parents=True)
    (query / "codemodel-v2").touch()
    done = subprocess.run([cmake, "-S", source_dir, "-B", str(build_dir), *options], capture_output=True,
                          text=True, timeout=600)
    if done.returncode != 0:
        sys.exit(f"configuring the game failed:\n{done.stderr}")


def targets_of(build_dir):
    reply = build_dir / ".cmake" / "api" / "v1" / "reply"
    indexes = sorted(reply.glob("index-*.json"))
    if not indexes:
        sys.exit(f"no CMake file API reply in {reply}")
    codemodel = read_json(reply / read_json(indexes[-1])["reply"]["codemodel-v2"]["jsonFile"])
    entries = codemodel["configurations"][0]["targets"]
    names = {entry["id"]: entry["name"] for entry in entries}
    targets = {}
    for entry in entries:
        detail = read_json(reply / entry["jsonFile"])
        targets[entry["name"]] = {
            "folder": folder_of(detail["paths"]["source"]),
            "type": detail["type"],
            "links": [names[dependency["id"]] for dependency in detail.get("dependencies", [])],
        }
    return targets


def main(argv):
    if len(argv) < 3:
        print("usage: link_floors.py CMAKE SOURCE_DIR [CMAKE_OPTION...]", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="dunvik-links-") as build_dir:
        configure(argv[1], argv[2], argv[3:], pathlib.Path(build_dir))
        found = list(problems(targets_of(pathlib.Path(build_dir))))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Runs cppcheck over the game's sources as cppcheck.conf says, and fails on any finding.

usage: static_analysis.py CPPCHECK SOURCE_DIR
"""

import pathlib
import subprocess
import sys

SOURCE_FOLDERS = ["ui", "sound", "highscore", "race", "shell", "tools"]
CONFIGURATION = pathlib.Path(__file__).with_name("cppcheck.conf")


def options(configuration):
    """The cppcheck options of each setting in the configuration, comments left out."""
    for number, row in enumerate(configuration.read_text(encoding="utf-8").splitlines(), start=1):
        setting = row.split("#", 1)[0].split()
        if not setting:
            continue
        if len(setting) != 2 or setting[0] not in ("enable", "suppress"):
            sys.exit(f"{configuration.name}:{number}: expected 'enable CATEGORY' or 'suppress ID:FILE'")
        yield f"--{setting[0]}={setting[1]}"


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} CPPCHECK SOURCE_DIR")
    cppcheck, source_dir = sys.argv[1:]
    command = [cppcheck, "--quiet", "--std=c++20", "--language=c++", "--error-exitcode=1", "-j2",
               "--template={file}:{line}: {severity}: {message} [{id}]", "-I."]
    command += list(options(CONFIGURATION)) + SOURCE_FOLDERS
    done = subprocess.run(command, cwd=source_dir, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        sys.exit(f"cppcheck found {len(done.stderr.splitlines())} problem(s):\n{done.stderr}")
    print(f"cppcheck: no findings in {', '.join(SOURCE_FOLDERS)}")


if __name__ == "__main__":
    main()

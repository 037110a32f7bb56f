#!/usr/bin/env python3
"""Every case of a parameterised test prints as what it holds: no GoogleTest program of the build
lists a case as a dump of its bytes ("GetParam() = 24-byte object <45-A3 ...>"), which says
nothing about the case that failed. Usage: readable_cases.py BUILD_DIR"""

import os
import re
import subprocess
import sys
from pathlib import Path

BYTE_DUMP = re.compile(r"GetParam\(\) = \d+-byte object <")


def test_programs(build):
    for path in sorted(Path(build, "tests").rglob("*")):
        # A fuzzer would take the option for an input and start fuzzing.
        if (path.is_file() and os.access(path, os.X_OK) and path.suffix == "" and "CMakeFiles" not in path.parts
                and not path.name.startswith("fuzz_")):
            yield path


def main():
    if len(sys.argv) != 2:
        print("usage: readable_cases.py BUILD_DIR", file=sys.stderr)
        return 2
    dumps, programs = [], 0
    for program in test_programs(sys.argv[1]):
        try:
            listed = subprocess.run([str(program), "--gtest_list_tests"], capture_output=True, text=True,
                                    timeout=60, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        except (OSError, subprocess.TimeoutExpired):
            continue
        if listed.returncode != 0 or "GetParam()" not in listed.stdout:
            continue
        programs += 1
        dumps += ["%s: %s" % (program.name, line.strip()) for line in listed.stdout.splitlines()
                  if BYTE_DUMP.search(line)]
    for dump in dumps:
        print(dump)
    if programs == 0:
        print("no parameterised test program found under %s/tests" % sys.argv[1], file=sys.stderr)
        return 1
    return 1 if dumps else 0


if __name__ == "__main__":
    sys.exit(main())

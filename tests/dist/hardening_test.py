#!/usr/bin/env python3
"""The game as it ships is hardened as a Debian package is: every compile command carries the
hardening flags of dpkg-buildflags, the program binds every symbol at start-up behind read-only
relocations, and Debian's own hardening-check finds nothing missing.

usage: hardening_test.py BUILD_DIR GAME_BINARY
"""

import json
import os
import shlex
import subprocess
import sys

SKIP = 77
COMPILE_FLAGS = ["-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-Werror=format-security",
                 "-fstack-clash-protection", "-fcf-protection"]


def fail(message):
    sys.exit(f"FAILED: {message}")


def wanted_flags():
    env = dict(os.environ, DEB_BUILD_MAINT_OPTIONS="hardening=+all")
    flags = subprocess.run(["dpkg-buildflags", "--get", "CXXFLAGS"], env=env, capture_output=True, text=True,
                           check=True).stdout.split()
    more = [flag for flag in flags if flag.startswith("-f") and "prefix-map" not in flag]
    return COMPILE_FLAGS + [flag for flag in more if flag not in COMPILE_FLAGS]


def check_compile_commands(build):
    wanted = wanted_flags()
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    if not commands:
        fail("no compile commands")
    for entry in commands:
        words = shlex.split(entry["command"])
        missing = [flag for flag in wanted if flag not in words]
        if missing:
            fail(f"{entry['file']} is compiled without {missing}")
        levels = [word for word in words if word.startswith("-O")]
        if not levels or levels[-1] not in ("-O2", "-O3"):
            fail(f"{entry['file']} is compiled at {levels[-1:] or 'no optimisation'}, too low to fortify")
    print(f"{len(commands)} compile commands carry {' '.join(wanted)}")


def check_binary(game):
    dynamic = subprocess.run(["readelf", "--dynamic", game], capture_output=True, text=True, check=True).stdout
    if "BIND_NOW" not in dynamic:
        fail(f"{game} does not bind its symbols at start-up:\n{dynamic}")
    segments = subprocess.run(["readelf", "--segments", "--wide", game], capture_output=True, text=True,
                              check=True).stdout
    if "GNU_RELRO" not in segments:
        fail(f"{game} has no read-only relocations segment")
    # Debian 12's C start files (crti.o, crtn.o) carry no CET marking, so the linker leaves the
    # IBT/SHSTK note off every program built there, this one compiled with -fcf-protection too.
    check = subprocess.run(["hardening-check", "--nocfprotection", game], capture_output=True, text=True)
    print(check.stdout, end="")
    if check.returncode != 0:
        fail(f"hardening-check: {check.stdout}{check.stderr}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, game = sys.argv[1:]
    for tool in ("dpkg-buildflags", "readelf", "hardening-check"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode != 0:
            print(f"skipped: {tool} not installed")
            return SKIP
    check_compile_commands(build)
    check_binary(game)
    print("passed")
    return 0


sys.exit(main())

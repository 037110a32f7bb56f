#!/usr/bin/env python3
"""The end-to-end test on a busy machine: two CPUs, each with two busy programs of the normal
priority, and the game below them (niceness 10), so the game gets a small share of the CPUs and
the screenshots come at whatever pace the machine allows.

Usage: busy_machine.py GAME_BINARY [TEST], TEST an end-to-end test beside this script
(play_through_test.py by default). The busy programs end with this script on every way out,
killed by the kernel if it dies first.
"""

import os
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from xsession import GAME_NICENESS, die_with_parent  # noqa: E402

CPUS = 2
LOADERS_PER_CPU = 2
GAME_NICENESS_ON_A_BUSY_MACHINE = 10


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: busy_machine.py GAME_BINARY [TEST]", file=sys.stderr)
        return 2
    test_name = sys.argv[2] if len(sys.argv) == 3 else "play_through_test.py"
    cpus = sorted(os.sched_getaffinity(0))[:CPUS]

    def on_those_cpus():
        die_with_parent()
        os.sched_setaffinity(0, cpus)

    loaders = [subprocess.Popen(["yes"], stdout=subprocess.DEVNULL, preexec_fn=on_those_cpus)
               for _ in range(LOADERS_PER_CPU * len(cpus))]
    try:
        print("CPUs %s, %d busy programs, the game at niceness %d"
              % (cpus, len(loaders), GAME_NICENESS_ON_A_BUSY_MACHINE), flush=True)
        env = dict(os.environ, **{GAME_NICENESS: str(GAME_NICENESS_ON_A_BUSY_MACHINE)})
        test = Path(__file__).resolve().parent / test_name
        return subprocess.run([sys.executable, str(test), sys.argv[1]], env=env,
                              preexec_fn=on_those_cpus).returncode
    finally:
        for loader in loaders:
            loader.kill()
            loader.wait()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A handler or control the window is bound to by name stops the build when the name is wrong.

usage: binding_faults_test.py CXX SOURCE_DIR
Compiles the real source files as they are, which must build, and copies of them with one fault
each, which must stop at the check's own message rather than at some other error.
"""

import pathlib
import re
import subprocess
import sys
import tempfile

HANDLER_FAULT = "the layout names a handler that the window does not have"
COUNT_FAULT = "the table lists a different number of values than its count"
# The last name of the first name list the race binds its images with.
LAST_IMAGE_NAME = re.compile(r'(images<\w+>\(\s*\w+,\s*\{[^{}]*?),\s*"[^"]*"\s*\}')

# (file, what goes wrong, the fault as a pattern and its replacement, the message it must give)
FAULTS = [
    ("shell/layout.cpp", "a handler name with no handler", (r'"OKClick"', '"OKClik"'), HANDLER_FAULT),
    ("shell/layout.cpp", "a key handler on an event that takes no key", (r'"HighTextExit"', '"HighTextKeyDown"'),
     HANDLER_FAULT),
    ("race/race.cpp", "a name list one name short", (LAST_IMAGE_NAME.pattern, r"\1}"), COUNT_FAULT),
]


def compile_errors(cxx, source_dir, relative, text):
    """The compiler's errors for `text` put in `relative`'s place; None when it builds."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / relative
        copy.parent.mkdir(parents=True)
        copy.write_text(text, encoding="utf-8")
        run = subprocess.run([cxx, "-std=c++20", "-fsyntax-only", f"-I{source_dir}", str(copy)],
                             capture_output=True, text=True, check=False)
        return None if run.returncode == 0 else run.stderr


def problems(cxx, source_dir):
    for relative in sorted({fault[0] for fault in FAULTS}):
        errors = compile_errors(cxx, source_dir, relative, (source_dir / relative).read_text(encoding="utf-8"))
        if errors is not None:
            yield f"{relative} as it stands should build:\n{errors}"
    for relative, fault, (pattern, replacement), message in FAULTS:
        original = (source_dir / relative).read_text(encoding="utf-8")
        broken, count = re.subn(pattern, replacement, original, count=1)
        if count == 0:
            yield f"{relative} no longer holds what the case '{fault}' breaks: /{pattern}/"
            continue
        errors = compile_errors(cxx, source_dir, relative, broken)
        if errors is None or message not in errors:
            yield f"{relative} with {fault} should stop the build with \"{message}\":\n{errors}"


def main(argv):
    if len(argv) != 3:
        print("usage: binding_faults_test.py CXX SOURCE_DIR", file=sys.stderr)
        return 2
    found = list(problems(argv[1], pathlib.Path(argv[2])))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

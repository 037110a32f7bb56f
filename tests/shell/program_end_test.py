#!/usr/bin/env python3
"""How the real program ends a playback and what it leaves behind, on Qt's offscreen platform.

An empty file is refused at once; a recording with no commands plays nothing and ends at once,
in the window and in dunvik-replay; SIGTERM, SIGINT and SIGHUP end a playback as Esc does, its
private folder removed; a folder that a killed copy left is removed at the next start, one that
a running copy holds is not; --record to a FIFO without a reader says that it waits for one, and
a game ended by SIGTERM leaves its recording whole; a huge recording with a bad last line is
refused by that line's number in bounded memory.

Usage: program_end_test.py GAME_BINARY REPLAY_BINARY
"""

import os
import pathlib
import resource
import signal
import subprocess
import sys
import tempfile
import time

PATIENCE = 60.0  # seconds that anything here may take on a busy machine
PRIVATE_PREFIX = "dunvik-private-"
LONG_RECORDING = "recording\nactivate\nwake 500\nwake 600000\n"  # ten minutes of nothing
HUGE_LINE = b"typed HighText " + b"A" * 200 + b"\n"
HUGE_LINES = 1_950_000  # about 420 MB, within the command limit
RESIDENT_LIMIT = 64 << 20  # bytes that refusing it may hold resident beyond a small file's


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"waited {PATIENCE:.0f} s for {what}")


class Programs:
    def __init__(self, game, replay, work):
        self.game = game
        self.replay = replay
        self.work = work
        self.temporary = work / "tmp"
        self.temporary.mkdir()
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TMPDIR=str(self.temporary),
                        XDG_RUNTIME_DIR=str(work), ALSOFT_DRIVERS="null")

    def file(self, name, text):
        path = self.work / name
        path.write_bytes(text if isinstance(text, bytes) else text.encode("utf-8"))
        return path

    def run(self, arguments, program=None):
        return subprocess.run([program or self.game, *map(str, arguments)], env=self.env, cwd=self.work,
                              capture_output=True, text=True, timeout=PATIENCE, stdin=subprocess.DEVNULL)

    def start(self, arguments):
        return subprocess.Popen([self.game, *map(str, arguments)], env=self.env, cwd=self.work,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def private_folders(self):
        return sorted(p for p in self.temporary.iterdir() if p.name.startswith(PRIVATE_PREFIX))


def refuses_what_holds_nothing(programs):
    for name, text in (("empty.recording", ""), ("comments.recording", "# nothing here\n\n")):
        done = programs.run(["--play", programs.file(name, text)])
        check(done.returncode == 2 and "holds nothing to play" in done.stderr and name in done.stderr,
              f"--play of {name}: exit status {done.returncode}, stderr {done.stderr!r}")


def ends_a_recording_without_commands(programs):
    header = programs.file("header.recording", "recording\n")
    played = programs.run(["--play", header, "--trace", programs.work / "header.trace"])
    check(played.returncode == 0, f"--play of a bare recording: exit status {played.returncode}: {played.stderr!r}")
    replayed = programs.run([header], program=programs.replay)
    check(replayed.returncode == 0, f"dunvik-replay of a bare recording: exit status {replayed.returncode}")
    shown = (programs.work / "header.trace").read_text(encoding="utf-8")
    check(shown == replayed.stdout and shown.count("\n") == 1,
          "a bare recording's trace is its start line, in the window as headless")
    check(programs.private_folders() == [], "a bare recording's private folder is left behind")


def ends_on_signals(programs):
    recording = programs.file("long.recording", LONG_RECORDING)
    for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        game = programs.start(["--play", recording])
        folder = wait_until(programs.private_folders, "the playback's private folder")
        game.send_signal(ending)
        game.wait(timeout=PATIENCE)
        check(game.returncode == 0, f"{ending.name} during --play: exit status {game.returncode}")
        check(not folder[0].exists(), f"{ending.name} during --play left {folder[0].name} behind")


def removes_what_killed_copies_left(programs):
    recording = programs.file("long.recording", LONG_RECORDING)
    killed = programs.start(["--play", recording])
    left = wait_until(programs.private_folders, "the killed playback's folder")[0]
    killed.kill()
    killed.wait(timeout=PATIENCE)
    running = programs.start(["--play", recording])
    held = wait_until(lambda: [p for p in programs.private_folders() if p != left], "the running playback's folder")[0]
    an_hour_ago = time.time() - 3600
    for folder in (left, held):
        os.utime(folder, (an_hour_ago, an_hour_ago))
    done = programs.run(["--play", programs.file("header.recording", "recording\n")])
    check(done.returncode == 0, f"the next start: exit status {done.returncode}")
    check(not left.exists(), "the folder of the killed copy is still there after the next start")
    check(held.exists(), "the next start removed the folder of a copy still running")
    running.send_signal(signal.SIGTERM)
    running.wait(timeout=PATIENCE)
    check(programs.private_folders() == [], "folders are left behind")


def says_it_waits_for_a_reader(programs):
    fifo = programs.work / "session.fifo"
    os.mkfifo(fifo)
    game = programs.start(["--record", fifo])
    os.set_blocking(game.stderr.fileno(), False)
    said = []

    def saying():
        try:
            said.append(os.read(game.stderr.fileno(), 4096))
        except BlockingIOError:
            pass
        return b"waiting for something to read it" in b"".join(said)

    wait_until(saying, "the game to say it waits for a reader of the FIFO")
    with open(fifo, "rb") as reader:
        started = reader.readline() + reader.readline()  # the header, then the table start-up read
        game.send_signal(signal.SIGTERM)
        rest = reader.read()
    game.wait(timeout=PATIENCE)
    check(game.returncode == 0, f"SIGTERM during a recorded game: exit status {game.returncode}")
    lines = (started + rest).decode("utf-8").split("\n")
    check(lines[0] == "recording" and lines[-1] == "", f"the recording is not whole: {lines[-3:]!r}")


def refuses_a_huge_recording_in_bounded_memory(programs):
    small = programs.file("small.recording", "recording\nfly 3\n")
    huge = programs.work / "huge.recording"
    with open(huge, "wb") as out:
        out.write(b"recording\n")
        block = HUGE_LINE * 10_000
        for _ in range(HUGE_LINES // 10_000):
            out.write(block)
        out.write(b"fly 3\n")
    try:
        peaks = []
        for recording, line in ((small, 2), (huge, HUGE_LINES + 2)):
            game = programs.start(["--play", recording])
            _, stderr = game.communicate(timeout=PATIENCE * 5)
            _, _, usage = os.wait4(game.pid, os.WNOHANG) if game.returncode is None else (0, 0, None)
            check(game.returncode == 2 and f"line {line}: unknown command 'fly'" in stderr,
                  f"--play {recording.name}: exit status {game.returncode}: {stderr!r}")
            peaks.append(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024)
        check(peaks[1] - peaks[0] < RESIDENT_LIMIT,
              f"refusing the huge recording took {(peaks[1] - peaks[0]) >> 20} MiB more than a small one")
    finally:
        huge.unlink()


CHECKS = (refuses_what_holds_nothing, ends_a_recording_without_commands, ends_on_signals,
          removes_what_killed_copies_left, says_it_waits_for_a_reader, refuses_a_huge_recording_in_bounded_memory)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: program_end_test.py GAME_BINARY REPLAY_BINARY")
    game, replay = sys.argv[1:]
    failed = 0
    for each in CHECKS:
        with tempfile.TemporaryDirectory(prefix="dunvik-program-end-") as work:
            try:
                each(Programs(game, replay, pathlib.Path(work)))
                print(f"{each.__name__}: passed")
            except Failure as failure:
                failed += 1
                print(f"{each.__name__}: FAILED: {failure}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

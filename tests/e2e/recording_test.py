#!/usr/bin/env python3
"""A session in the real window, recorded and traced, then replayed headless and played back.

The session: a human race steered from the screen to its finish, the names typed and confirmed,
the demo restarting after its 20 seconds, Esc over the demo, and Quit. It runs with --record and
--trace; dunvik-replay must print the window's trace from the recording, byte for byte. Then
--play shows the recording in the window, whose --trace must be the same trace again, while the
player's high-score folder keeps every byte.

usage: recording_test.py GAME_BINARY (dunvik-replay lies beside it). With DUNVIK_E2E_SAVE_FAILS=1
a directory stands where the high-score table goes, so every save fails and its error box, with
the timers running under it, is part of the session.
"""

import os
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player, race_to_a_finish  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, wait_until, run_test  # noqa: E402

SAVE_FAILS = os.environ.get("DUNVIK_E2E_SAVE_FAILS") == "1"
DEMO_PERIOD = 20.0  # seconds from the last name entry to the demo's restart
SAVE_FAILURE = "File access denied."


def check(condition, message):
    if not condition:
        raise Failure(message)


class RecordedPlayer(Player):
    """Plays as the end-to-end test does, pausing the first race in its start lights with Pause
    and as it starts with P, and closes the error box of each failed save."""

    paused = 0

    def watch_start_lights(self, attempt):
        if attempt == 1:
            self.pause("Pause")
        super().watch_start_lights(attempt)

    def drive(self, attempt):
        if attempt == 1:
            self.pause("p")
        return super().drive(attempt)

    def standing_still(self):
        """The screen, where it is the same a moment later, longer than the start lights' step:
        a busy machine may be slow to show the pause."""
        before = self.display.grab()
        time.sleep(0.7)
        return before if self.display.grab().same_as(before) else None

    def pause(self, key):
        """Held, the game stands still on the screen, and a key pressed meanwhile changes nothing."""
        self.display.press(key)
        held = wait_until(self.standing_still, PATIENCE, what="the paused game to stand still")
        self.display.press("Down")
        time.sleep(1.0)
        self.shot("paused-%d" % self.paused)
        check(self.display.grab().same_as(held), "the screen changed while the game was paused")
        self.display.press(key)
        wait_until(lambda: not self.display.grab().same_as(held), PATIENCE, what="the note to go")
        self.paused += 1

    def confirm_name(self):
        super().confirm_name()
        if SAVE_FAILS:
            self.close_box()

    def visible_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dunvik$"],
                               env=self.display.env, capture_output=True, text=True, timeout=PATIENCE)
        return found.stdout.split()

    def close_box(self):
        """The error box is a window of its own, named like the game's; without a window manager
        it gets the keyboard only when given it."""
        box = wait_until(lambda: [w for w in self.visible_windows() if w != self.game.window], PATIENCE,
                         what="the error box of the failed save")[0]
        self.shot("save-failed-box-%d" % len(self.names))
        time.sleep(1.0)  # the timers run on under the box
        self.display.xdotool("windowfocus", "--sync", box)
        self.display.xdotool("key", "Return")
        wait_until(lambda: box not in self.visible_windows(), PATIENCE, what="the error box to close")
        self.display.xdotool("windowfocus", "--sync", self.game.window)


def folder_bytes(folder):
    return {path.relative_to(folder).as_posix(): (path.read_bytes() if path.is_file() else None)
            for path in sorted(folder.rglob("*"))}


def trace_lines(path):
    import json
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines()]


def check_session_trace(trace):
    lines = trace_lines(trace)
    events = [(line["event"], line["arg"]) for line in lines]
    # The start-up handler runs at the session's first millisecond, or later where building the
    # window took longer: a recording keeps whichever it was.
    check(events and events[0] == ("start", None), "the trace starts with the start line")
    check(("click", "Button1") in events, "the trace holds the New Race click")
    typed = [line for line in lines if line["event"] == "text"]
    check(typed and typed[-1]["arg"].startswith("E2E Driver"), "the trace holds the typed names")
    check(any(line["event"] == "key" and line["arg"] == 27 for line in lines), "the trace holds Esc")
    demo_restarts = [line for line in lines if line["event"] == "TimerDemo"]
    check(demo_restarts, "the demo restarted in the session")
    errors = [line["error"] for line in lines if line["error"]]
    if SAVE_FAILS:
        check(errors and all(error == SAVE_FAILURE for error in errors),
              "every failed save shows %r, got %s" % (SAVE_FAILURE, errors))
    else:
        check(not errors, "the session showed errors: %s" % errors)
    return len(lines)


def replay_recording(tool, recording, workdir):
    done = subprocess.run([str(tool), str(recording)], cwd=workdir, capture_output=True, timeout=600)
    check(done.returncode == 0, "dunvik-replay failed with %d: %s" % (done.returncode, done.stderr.decode()))
    check(not any(workdir.iterdir()), "dunvik-replay of a recording wrote into its working directory")
    return done.stdout


def record_session(display, binary, work, root):
    recording, trace = root / "session.recording", root / "session.trace"
    with RunningGame(display, binary, work, root, "recorded",
                     args=("--record", str(recording), "--trace", str(trace))) as game:
        player = RecordedPlayer(game, root / "shots")
        player.start_up()
        race_to_a_finish(player, None)
        menu = wait_until(player.menu_image, PATIENCE, what="the menu after the entries")
        check(menu, "no menu after the entries")
        time.sleep(DEMO_PERIOD + 3.0)  # the demo comes back and starts again
        player.game.display.press("Escape")
        time.sleep(1.0)
        player.quit()
    return recording, trace


def play_back(display, binary, recording, work, root):
    trace = root / "played.trace"
    before = folder_bytes(work)
    with RunningGame(display, binary, work, root, "played", args=("--play", str(recording), "--trace", str(trace))) \
            as game:
        game.wait_for_window()
        display.press("Left")  # the player's keys are not the recording's
        status = game.exit_status(timeout=900)
    check(status == 0, "--play exited with status %s" % status)
    check(folder_bytes(work) == before, "--play changed the player's high-score folder")
    return trace


def session(binary, root):
    tool = binary.parent / "dunvik-replay"
    work, replay_dir = root / "work", root / "replay"
    for folder in (work, replay_dir, root / "shots"):
        folder.mkdir()
    if SAVE_FAILS:
        (work / "dunvik.qwe").mkdir()
    with VirtualDisplay() as display:
        recording, trace = record_session(display, binary, work, root)
        lines = check_session_trace(trace)
        replayed = replay_recording(tool, recording, replay_dir)
        said = recording.read_text().splitlines()
        check(said.count("pause") == 2 and said.count("resume") == 2, "the recording holds both pauses")
        check(replayed == trace.read_bytes(),
              "dunvik-replay of the recording differs from the window's trace (%d lines)" % lines)
        print("recording of %d lines replays to the window's trace of %d lines"
              % (len(recording.read_text().splitlines()), lines))
        played = play_back(display, binary, recording, work, root)
        check(played.read_bytes() == trace.read_bytes(), "--play of the recording traced another session")


def main():
    return run_test(session, ("Xvfb", "xdotool", "import"), "dunvik-e2e-recording-")


if __name__ == "__main__":
    sys.exit(main())

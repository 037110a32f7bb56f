#!/usr/bin/env python3
"""The race's sound falls silent while another program has the focus, and comes back with it.

Under a window manager (openbox) on Xvfb, through a private sound server's null sink whose
monitor parec records: a human race plays; another program's window (xcalc) is activated, and
the monitor hears nothing from the game; the game's window is activated again, and the race is
heard again. Then P holds the race's sound and P again lets it go on, and M mutes and unmutes it,
writing the setting into the settings file. The session is recorded and traced: replayed without
its second activation, the recording gives the window's trace byte for byte (the window's
activations are no lines of the trace), so muting and pausing asked nothing of the sound output
that the trace counts. With "background = yes" in the settings file the race plays on while
xcalc has the focus.

usage: background_sound_test.py GAME_BINARY, inside with-private-pulse (dunvik-replay lies beside
the game).
"""

import array
import json
import math
import os
import shutil
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player  # noqa: E402
from xsession import (PATIENCE, Failure, RunningGame, VirtualDisplay, WindowManager,  # noqa: E402
                      die_with_parent, run_test, wait_until)

SAMPLE_BYTES = 4  # 16-bit stereo
HEARD = 100.0  # RMS, in 16-bit units, of a chunk the race is heard in; a race plays far louder
SILENT = 2  # the largest sample of silence, in 16-bit units
SETTLE = 0.6  # seconds from a change of focus, a key or a pause to what the monitor gives after it
PHASE = 1.5  # seconds each phase is listened to


def check(condition, message):
    if not condition:
        raise Failure(message)


class Monitor:
    """parec on the null sink's monitor; each chunk it gives is kept with the time it came."""

    def __init__(self):
        self.chunks = []
        self.process = subprocess.Popen(
            ["parec", "--device=dunvik_null.monitor", "--format=s16le", "--rate=44100", "--channels=2",
             "--latency-msec=20", "--raw"], stdout=subprocess.PIPE, preexec_fn=die_with_parent)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            chunk = self.process.stdout.read1(4096)
            if not chunk:
                return
            self.chunks.append((time.monotonic(), chunk))

    def stop(self):
        self.process.terminate()
        self.process.wait(PATIENCE)
        self.reader.join(PATIENCE)

    def samples(self, start, end):
        data = b"".join(chunk for when, chunk in list(self.chunks) if start <= when < end)
        values = array.array("h")
        values.frombytes(data[:len(data) - len(data) % SAMPLE_BYTES])
        return values

    def loudness(self, start, end, quiet_sink=False):
        """The RMS and the largest sample the monitor gave from `start` to `end`. A sink with no
        stream playing gives nothing, which is silence where `quiet_sink` allows for it."""
        values = self.samples(start, end)
        if quiet_sink and not values:
            return 0.0, 0
        check(len(values) > 0, "the monitor gave nothing from %.1f s to %.1f s" % (start, end))
        return math.sqrt(sum(v * v for v in values) / len(values)), max(abs(v) for v in values)

    def heard_since(self, start):
        return any(when >= start and self.loudness(when, when + 0.001)[0] > HEARD for when, _ in list(self.chunks))


def other_program(display, log):
    clock = subprocess.Popen(["xcalc", "-geometry", "+10+10"], env=display.env, stdout=log,
                             stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
    window = wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "xcalc"],
                                               env=display.env, capture_output=True, timeout=PATIENCE).stdout.split(),
                        PATIENCE, what="xcalc's window")[0]
    return clock, window


def activate(display, window):
    display.xdotool("windowactivate", "--sync", window.decode() if isinstance(window, bytes) else window)


def listen_through_a_focus_change(display, game, monitor, folder):
    """Races, gives the focus to xcalc and back; the loudness of the three phases."""
    player = Player(game, folder)
    player.start_up()
    player.click("New Race")
    clicked = time.monotonic()
    wait_until(lambda: monitor.heard_since(clicked + 2.5), PATIENCE, what="the race to be heard")
    focused = time.monotonic()
    time.sleep(PHASE)
    with open(folder / "xcalc.log", "wb") as log:
        clock, window = other_program(display, log)
        try:
            activate(display, window)
            away = time.monotonic()
            time.sleep(SETTLE + PHASE)
            returning = time.monotonic()
            activate(display, game.window)
            back = time.monotonic()
            time.sleep(SETTLE + PHASE)
        finally:
            clock.terminate()
            clock.wait(PATIENCE)
    return player, [monitor.loudness(focused, focused + PHASE), monitor.loudness(away + SETTLE, returning),
                    monitor.loudness(back + SETTLE, back + SETTLE + PHASE)]


def listen_through(monitor, step, quiet_sink=False):
    """Takes `step`; the loudness the monitor gives after it."""
    step()
    start = time.monotonic() + SETTLE
    time.sleep(SETTLE + PHASE)
    return monitor.loudness(start, start + PHASE, quiet_sink)


def pause_and_mute(display, monitor, settings_file):
    """P holds every sound of the race, and P again lets it go on; M mutes the race and writes
    the setting into the settings file, and M again unmutes it."""
    paused = listen_through(monitor, lambda: display.press("p"), quiet_sink=True)
    resumed = listen_through(monitor, lambda: display.press("p"))
    muted = listen_through(monitor, lambda: display.press("m"))
    check("\nmuted = yes\n" in settings_file.read_text(), "M wrote no muted = yes into the settings file")
    unmuted = listen_through(monitor, lambda: display.press("m"))
    check("\nmuted = no\n" in settings_file.read_text(), "M again wrote no muted = no into the settings file")
    print("paused %.0f/%d, resumed %.0f/%d, muted %.0f/%d, unmuted %.0f/%d"
          % (*paused, *resumed, *muted, *unmuted))
    check(paused[1] <= SILENT and muted[1] <= SILENT, "the race was heard while paused or muted")
    check(resumed[0] > HEARD and unmuted[0] > HEARD, "the race was not heard after the pause or the mute")


def race_with_focus_changes(display, binary, folder, name, settings, args=(), then=None):
    config = folder / (name + "-config")
    (config / "dunvik").mkdir(parents=True)
    if settings:
        (config / "dunvik" / "dunvik.conf").write_text(settings)
    work = folder / (name + "-work")
    work.mkdir()
    monitor = Monitor()
    try:
        with RunningGame(display, binary, work, folder, name, args=args,
                         env={"ALSOFT_DRIVERS": "pulse", "XDG_CONFIG_HOME": str(config)}) as game:
            player, phases = listen_through_a_focus_change(display, game, monitor, folder)
            if then:
                then(display, monitor, config / "dunvik" / "dunvik.conf")
            display.press("Escape")
            wait_until(player.menu_image, PATIENCE, what="the menu after Esc")
            player.click("Quit")
            status = game.exit_status()
    finally:
        monitor.stop()
    print("%s: RMS and peak focused %.0f/%d, in the background %.0f/%d, focused again %.0f/%d"
          % (name, *phases[0], *phases[1], *phases[2]))
    return phases, status


def without_second_activation(lines):
    activations = [i for i, line in enumerate(lines) if line == "activate"]
    return [line for i, line in enumerate(lines) if i not in activations[1:]]


def check_trace_is_unmuted(binary, folder, recording, trace):
    """The recording replayed without its later activations is the window's trace without them."""
    said = recording.read_text().splitlines()
    check(said.count("activate") >= 2, "the game's window was activated again: %d activations"
          % said.count("activate"))
    kept = folder / "kept-focus.recording"
    kept.write_text("\n".join(without_second_activation(said)) + "\n")
    replay_dir = folder / "replay"
    replay_dir.mkdir()
    done = subprocess.run([str(binary.parent / "dunvik-replay"), str(kept)], cwd=replay_dir, capture_output=True,
                          timeout=600)
    check(done.returncode == 0, "dunvik-replay failed with %d: %s" % (done.returncode, done.stderr.decode()))
    check(done.stdout == trace.read_bytes(), "the session's trace is not that of the session that kept the focus")
    sounds = sum(len(json.loads(line)["sounds"]) for line in trace.read_text().splitlines())
    check(sounds > 0, "the trace holds no sounds")
    print("the trace's %d sounds are those of the session without the focus change" % sounds)


def play(binary, folder):
    if not os.environ.get("PULSE_SERVER"):
        raise Failure("run inside with-private-pulse")
    with VirtualDisplay() as display, WindowManager(display, folder):
        recording, trace = folder / "session.recording", folder / "session.trace"
        (focused, away, back), status = race_with_focus_changes(
            display, binary, folder, "muted", None, args=("--record", str(recording), "--trace", str(trace)),
            then=pause_and_mute)
        check(status == 0, "the game exited with status %s" % status)
        check(focused[0] > HEARD, "the race was not heard while the game had the focus")
        check(away[1] <= SILENT, "the race was heard (peak %d) while xcalc had the focus" % away[1])
        check(back[0] > HEARD, "the race was not heard again once the game had the focus back")
        check_trace_is_unmuted(binary, folder, recording, trace)
        (focused, away, back), status = race_with_focus_changes(
            display, binary, folder, "background", "[sound]\nbackground = yes\n")
        check(status == 0, "the game exited with status %s" % status)
        check(min(focused[0], away[0], back[0]) > HEARD,
              "with the sound kept on in the background, the race was not heard throughout")


if __name__ == "__main__":
    sys.exit(run_test(play, ("Xvfb", "xdotool", "openbox", "xcalc", "parec"), "dunvik-e2e-background-"))

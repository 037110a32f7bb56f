#!/usr/bin/env python3
"""A race as a blind player hears it: the real Orca reads the game on a private desktop bus, under
Xvfb, speaking through speech-dispatcher into a private PulseAudio null sink (run it under
tests/sound/with-private-pulse). Orca's debug file holds each sentence it spoke.

The window is read as the frame "Dunvik". The demo race behind the menu says nothing. Player 1
steers from the screen until a race went right and types each name entry's name and Enter on the
keyboard. Each race is heard as its "Go", then player 1's finish with place and time or its
wreck, then each name entry it opened, once each; no gauge is ever heard as an unnamed "Progress
bar", and no gauge value or clock is spoken by itself. Last, Orca's review of the screen reads
the gauges and clocks with what they are ("Player1 speed, 62 percent").
Usage: orca_speech_test.py GAME_BINARY
"""

import re
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player, race_to_a_finish  # noqa: E402
from session_bus import SessionBus  # noqa: E402
from xsession import (PATIENCE, Failure, RunningGame, VirtualDisplay, _stop, die_with_parent,  # noqa: E402
                      run_test, wait_until)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'")
GO = "notification Go."
FINISH = re.compile(r"^notification Player 1 (finished \d+(st|nd|rd|th), \d+(\.\d)? seconds|wrecked)\.$")
ENTRY = re.compile(r"^notification New high score for Player [12], place \d+\. Type your name, then Enter\.$")
# A value heard by itself: a gauge's "62 percent." or a clock's "324". Orca echoes a typed key as
# the key and a space, which this leaves alone.
VALUE_ALONE = re.compile(r"^(\d+ percent\.?|\d+|W\.O\.)$")
REVIEWED = [re.compile(r"Player1 speed, \d+ percent"), re.compile(r"Player[12] time, \d+")]
REVIEW_LINES = 30  # more than the window has
QUIET = 1.0  # seconds without a line in Orca's debug file: it has caught up with the game


def check(condition, message):
    if not condition:
        raise Failure(message)


class Orca:
    """The screen reader, with its debug file, on the bus and display given."""

    def __init__(self, env, folder):
        self.debug = folder / "orca-debug.txt"
        self._env = env

    def __enter__(self):
        self._launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self._env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                          preexec_fn=die_with_parent)
        self._orca = subprocess.Popen(["orca", "--replace", "--debug-file", str(self.debug)], env=self._env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        wait_until(lambda: "Screen reader on." in self.spoken(), PATIENCE, interval=0.2,
                   what='Orca to say "Screen reader on."')
        return self

    def __exit__(self, *exc):
        _stop(self._orca)
        _stop(self._launcher)

    def spoken(self):
        """Every sentence spoken so far, in order."""
        if not self.debug.exists():
            return []
        return [match.group(1) for line in self.debug.read_text(errors="replace").splitlines()
                if (match := SPOKEN.search(line))]

    def wait_for(self, sentence, what):
        return wait_until(lambda: sentence in self.spoken(), PATIENCE, interval=0.2, what=what)

    def wait_until_caught_up(self):
        """Until Orca has handled every event it has been sent: its debug file, which grows with
        each, stands still."""
        last = {"size": -1, "since": time.monotonic()}

        def still():
            size = self.debug.stat().st_size
            if size != last["size"]:
                last.update(size=size, since=time.monotonic())
            return time.monotonic() - last["since"] >= QUIET
        wait_until(still, PATIENCE, interval=0.1, what="Orca to catch up with the game")


class OrcaPlayer(Player):
    """Plays as the end-to-end test does, and lets Orca catch up at the end of a race and around
    each Enter of a name entry, as a player who listens to it would. More than 50 events behind
    (on a busy machine, with a name typed at once) Orca drops every notification it has not read
    yet."""

    def __init__(self, game, shots, orca):
        super().__init__(game, shots)
        self.orca = orca

    def race(self, attempt):
        end = super().race(attempt)
        self.orca.wait_until_caught_up()
        return end

    def confirm_name(self):
        self.orca.wait_until_caught_up()
        super().confirm_name()
        self.orca.wait_until_caught_up()


def check_race_speech(spoken, names):
    check(not [s for s in spoken if "progress bar" in s.lower()],
          "Orca said a progress bar: %s" % [s for s in spoken if "progress bar" in s.lower()])
    alone = [s for s in spoken if VALUE_ALONE.match(s)]
    check(not alone, "Orca spoke values by themselves: %s" % alone)
    moments = [s for s in spoken if s.startswith("notification")]
    races = []
    for sentence in moments:
        if sentence == GO:
            races.append([])
        else:
            check(races, "%r before any race's green light: %s" % (sentence, moments))
            races[-1].append(sentence)
    for race in races:
        check(race and FINISH.match(race[0]),
              "a race was heard as %s, not Go and player 1's finish: %s" % (race, moments))
        check(all(ENTRY.match(s) for s in race[1:]), "a race's last sentences were %s: %s" % (race[1:], moments))
    entries = sum(len(race) - 1 for race in races)
    check(entries == len(names), "%d name entries heard, %d names typed: %s" % (entries, len(names), moments))
    return races


def review_the_screen(display, orca):
    """Orca's flat review from the window's top line down, line by line; returns the lines heard
    that read a gauge or clock with what it is."""
    start = len(orca.spoken())
    for key in ["KP_7"] * REVIEW_LINES + ["KP_9"] * REVIEW_LINES:
        display.xdotool("key", key)
        time.sleep(0.1)  # Orca takes keys in turn; the pace only spares its queue

    def read_with_names():
        heard = orca.spoken()[start:]
        found = [s for s in heard if any(p.search(s) for p in REVIEWED)]
        return found if all(any(p.search(s) for s in found) for p in REVIEWED) else None
    lines = wait_until(read_with_names, PATIENCE, interval=0.5,
                       what="the review to read %s" % [p.pattern for p in REVIEWED])
    unnamed = [s for s in orca.spoken()[start:] if "progress bar" in s.lower()]
    check(not unnamed, "the review read %s" % unnamed)
    return start, lines


def play(game, folder):
    with SessionBus() as bus, VirtualDisplay() as display:
        env = dict(display.env, DBUS_SESSION_BUS_ADDRESS=bus.address)
        with Orca(env, folder) as orca:
            game_env = {"DBUS_SESSION_BUS_ADDRESS": bus.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
            work = folder / "work"
            work.mkdir()
            with RunningGame(display, game, work, folder, "game", env=game_env) as running:
                player = OrcaPlayer(running, folder, orca)
                player.start_up()
                orca.wait_for("Dunvik frame.", 'Orca to read the window as "Dunvik frame."')
                # The demo races behind the menu from its last start light on.
                wait_until(lambda: player.screen.lamps(display.grab()) == [None] * 4, PATIENCE,
                           what="the demo's start lights to go out")
                time.sleep(3.0)
                demo = orca.spoken()[orca.spoken().index("Dunvik frame.") + 1:]
                check(demo == [], "Orca spoke over the demo race: %s" % demo)
                race_to_a_finish(player, None)
                # Orca may be behind the game on a busy machine, and its file behind Orca.
                wait_until(lambda: len([s for s in orca.spoken() if ENTRY.match(s)]) >= len(player.names),
                           PATIENCE, interval=0.5, what="Orca to speak the %d name entries" % len(player.names))
                review_start, review = review_the_screen(display, orca)
        spoken = orca.spoken()
    races = check_race_speech(spoken[:review_start], player.names)
    print("heard: %s; reviewed: %s" % (races, review))


def main():
    return run_test(play, ("Xvfb", "dbus-daemon", "xdotool", "orca", "speech-dispatcher", BUS_LAUNCHER),
                    "dunvik-orca-")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A player's own keys in the real window, on a French (AZERTY) and a US layout: player 2's brake
bound in the settings file to the key labelled Q on a French keyboard (A on a US one). Bound by
place, that key brakes car 6 under both layouts; bound by letter ("Q"), under the French layout
only. The old brake keys A and Z no longer brake. The window's trace shows the code each press
arrived as and car 6's speed; a recording of the session replays headless, without the bindings,
to the window's trace byte for byte.
Usage: key_bindings_test.py GAME_BINARY
"""

import json
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from game_screen import GameScreen  # noqa: E402
from play_through_test import Player  # noqa: E402
from xsession import PATIENCE, Failure, RunningGame, VirtualDisplay, run_test, wait_until  # noqa: E402

# X key codes: the keys by their place, whatever the layout prints on them.
RIGHT_OF_CAPS_LOCK = 38  # A on a US keyboard, Q on a French one
BELOW_TAB = 24  # Q on a US keyboard, A on a French one
RIGHT_OF_THAT = 25  # W on a US keyboard, Z on a French one
LEFT_OF_X = 52  # Z on a US keyboard, W on a French one
VK_A = 65  # the game's code for player 2's brake
VK_ESCAPE = 27
CAR6 = 6
FAST = 2.6  # car 6's speed at which a brake shows: it brakes by 1 down to no less than 1.5
BETWEEN_PRESSES = 0.4

# (layout, key code, whether it brakes) for each rule.
PRESSES = {
    "place": [("fr", RIGHT_OF_CAPS_LOCK, True), ("fr", BELOW_TAB, False), ("fr", RIGHT_OF_THAT, False),
              ("us", RIGHT_OF_CAPS_LOCK, True), ("us", LEFT_OF_X, False)],
    "letter": [("fr", RIGHT_OF_CAPS_LOCK, True), ("fr", BELOW_TAB, False), ("fr", RIGHT_OF_THAT, False),
               ("us", RIGHT_OF_CAPS_LOCK, False), ("us", LEFT_OF_X, False)],
}
SETTINGS = {
    "place": "[player2]\nkeys_by = place\nbrake = A\nbrake_alt =\n",
    "letter": "[player2]\nkeys_by = letter\nbrake = Q\nbrake_alt =\n",
}


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_race(player):
    player.game.wait_for_window()
    player.screen = GameScreen(player.game.geometry())
    player.move_mouse_away()
    wait_until(player.menu_image, PATIENCE, what="the menu over the demo race")
    wait_until(lambda: player.screen.lamps(player.display.grab()) == [None] * 4, PATIENCE,
               what="the demo's start lights to go out")
    player.click("New Race")
    wait_until(lambda: player.screen.lamps(player.display.grab())[3] == "red", PATIENCE, what="the start lights")
    wait_until(lambda: player.screen.lamps(player.display.grab()) == [None] * 4, PATIENCE,
               what="the race to start")


def car6_speed(trace):
    """Car 6's speed after the last event the window has traced (each line is flushed whole)."""
    lines = trace.read_text(encoding="utf-8").splitlines()
    return json.loads(lines[-1])["speed"][CAR6] if lines else 0.0


def press_all(display, trace, presses):
    layout = None
    for wanted, code, brakes in presses:
        if wanted != layout:
            display.run("setxkbmap", wanted)
            layout = wanted
            time.sleep(1.0)  # for the game to take the new keymap
        # A press that is to brake waits until car 6 is fast enough to show it, however busy the
        # machine is.
        if brakes:
            wait_until(lambda: car6_speed(trace) > FAST, PATIENCE, what="car 6 at speed %.1f" % FAST)
        display.press_code(code)
        time.sleep(BETWEEN_PRESSES)


def check_presses(trace, presses, rule):
    lines = [json.loads(line) for line in trace.read_text(encoding="utf-8").splitlines()]
    keys = [i for i, line in enumerate(lines) if line["event"] == "key"]
    check(len(keys) == len(presses) + 1 and lines[keys[-1]]["arg"] == VK_ESCAPE,
          "%s: key-downs %s in the trace for %d presses and Esc" % (rule, [lines[i]["arg"] for i in keys],
                                                                   len(presses)))
    for index, (layout, code, brakes) in zip(keys, presses):
        line, before = lines[index], lines[index - 1]
        drop = before["speed"][CAR6] - line["speed"][CAR6]
        what = "%s: key code %d under %s" % (rule, code, layout)
        if brakes:
            check(line["arg"] == VK_A and abs(drop - 1.0) < 1e-9,
                  "%s arrived as %s and took car 6 from %.3f to %.3f, not as player 2's brake" % (
                      what, line["arg"], before["speed"][CAR6], line["speed"][CAR6]))
        else:
            check(line["arg"] != VK_A and drop == 0, "%s arrived as %s and changed car 6's speed by %.3f" % (
                what, line["arg"], -drop))
    return lines


def session(binary, folder, rule):
    config = folder / ("config-" + rule)
    (config / "dunvik").mkdir(parents=True)
    (config / "dunvik" / "dunvik.conf").write_text(SETTINGS[rule])
    work = folder / ("work-" + rule)
    work.mkdir()
    trace, recording = folder / (rule + ".trace"), folder / (rule + ".recording")
    with VirtualDisplay() as display:
        display.run("setxkbmap", "fr")
        with RunningGame(display, binary, work, folder, rule, ("--trace", str(trace), "--record", str(recording)),
                         env={"XDG_CONFIG_HOME": str(config)}) as game:
            player = Player(game, folder)
            start_race(player)
            press_all(display, trace, PRESSES[rule])
            display.press("Escape")
            wait_until(player.menu_image, PATIENCE, what="the menu after Esc")
            player.quit()
    check_presses(trace, PRESSES[rule], rule)
    replay_dir = folder / ("replay-" + rule)
    replay_dir.mkdir()
    done = subprocess.run([str(binary.parent / "dunvik-replay"), str(recording)], cwd=replay_dir, capture_output=True,
                          timeout=600)
    check(done.returncode == 0, "dunvik-replay failed with %d: %s" % (done.returncode, done.stderr.decode()))
    check(done.stdout == trace.read_bytes(), "%s: the recording replays to another trace than the window's" % rule)


def play(binary, folder):
    for rule in ("place", "letter"):
        session(binary, folder, rule)
    print("key bindings: player 2's brake by place under fr and us, by letter under fr only; A and Z unbound")


def main():
    return run_test(play, ("Xvfb", "xdotool", "setxkbmap"), "dunvik-key-bindings-")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The settings dialog in the real window under Xvfb, with the keyboard alone and as a screen
reader sees it through AT-SPI on a private session bus.

In a human race, F10 opens the dialog and the race stands still (player 1's clock does not move)
while it is open. Every control of the dialog has a name in the AT-SPI tree and takes the focus.
Tab goes to player 1's second brake key, Enter makes it wait for a key and B binds it: the
settings file holds it at once. S, which player 2 steers with, is refused with a message that
says so, shown as a notification that a screen reader speaks by itself, and the file keeps B. Esc closes the dialog, the race goes on, and B now brakes in the
running game: the window's trace shows it arriving as player 1's brake (Left), and no key of the
dialog's reached the game. Started with --settings, the game shows the dialog at once, and the
dialog opened and closed writes no settings file.
Usage: settings_dialog_test.py GAME_BINARY (with the system Python, whose gi has AT-SPI)
"""

import json
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from accessibility_test import Events, Tree, atspi_missing, find_game, load_atspi, press  # noqa: E402
from session_bus import SessionBus  # noqa: E402
from xsession import PATIENCE, SKIP, Failure, RunningGame, VirtualDisplay, run_test, wait_until  # noqa: E402

CONTROL_ROLES = ("push button", "check box", "combo box", "spin button")
# Names a screen reader must find, among all the dialog's controls.
NAMES = ["Player 1's brake: Left", "Player 1's second brake key: (none)", "Player 1's Esc: Escape",
         "Player 2's brake: A", "Player 2's second steer up key: D", "Volume", "Mute", "Play on while another program has the focus", "Restore defaults", "Close"]
# On Linux a combo box's name is the choice it shows; the label it is labelled by says what it is.
COMBO_LABELS = ["Keys go by", "Keys go by", "The game starts in"]
BOUND = "Player 1's second brake key: B"
REFUSAL = "Player 1's second brake key can't have the key S: Player 2's steer up has it already."
VK_LEFT = 37  # player 1's brake, as the game's handlers know it
TENTHS_OF_A_SECOND = 10
STILL = 1.0  # seconds the clock must stand still while the dialog is open


def check(condition, message):
    if not condition:
        raise Failure(message)


def settings_file(config):
    return config / "dunvik" / "dunvik.conf"


def player1_keys(config):
    """Player 1's section of the settings file, as key = value pairs."""
    path = settings_file(config)
    if not path.exists():
        return {}
    section, keys = None, {}
    for line in path.read_text().splitlines():
        if line.startswith("["):
            section = line.strip("[]")
        elif section == "player1" and "=" in line and not line.startswith("#"):
            key, value = (part.strip() for part in line.split("=", 1))
            keys[key] = value
    return keys


def dialog_shows(display):
    # xdotool's search fails when it finds nothing.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Settings"], env=display.env,
                           capture_output=True, text=True, timeout=PATIENCE)
    return found.stdout.split()


def wait_for_dialog(display):
    return wait_until(lambda: dialog_shows(display), PATIENCE, interval=0.2, what="the settings dialog")


def wait_for_dialog_gone(display):
    wait_until(lambda: not dialog_shows(display), PATIENCE, interval=0.2, what="the settings dialog to close")


def subtree(node):
    nodes = [node]
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            nodes.extend(subtree(child))
    return nodes


def dialog_controls(atspi, events):
    """The dialog's controls, found afresh: the dialog is a window of its own."""
    application = find_game(atspi, events)
    dialogs = [node for node in subtree(application) if node.get_role_name() == "dialog"
               and node.get_name() == "Settings"]
    check(len(dialogs) == 1, "%d dialogs named Settings in the AT-SPI tree" % len(dialogs))
    return [node for node in subtree(dialogs[0]) if node.get_role_name() in CONTROL_ROLES]


def check_names(atspi, controls):
    unnamed = [node.get_role_name() for node in controls if not node.get_name()]
    check(not unnamed, "controls without a name: %s" % unnamed)
    unfocusable = [node.get_name() for node in controls
                   if not node.get_state_set().contains(atspi.StateType.FOCUSABLE)]
    check(not unfocusable, "controls the keyboard can't reach: %s" % unfocusable)
    names = [node.get_name() for node in controls]
    missing = [name for name in NAMES if name not in names]
    check(not missing, "no control named %s among %s" % (missing, names))
    labels = [label_of(atspi, node) for node in controls if node.get_role_name() == "combo box"]
    check(labels == COMBO_LABELS, "the combo boxes are labelled %s" % labels)


def label_of(atspi, node):
    for relation in node.get_relation_set():
        if relation.get_relation_type() == atspi.RelationType.LABELLED_BY and relation.get_n_targets() > 0:
            return relation.get_target(0).get_name()
    return None


def focused_name(atspi, events):
    focused = [node for node in dialog_controls(atspi, events)
               if node.get_state_set().contains(atspi.StateType.FOCUSED)]
    return focused[0].get_name() if focused else None


def clock_of(tree):
    tree.refresh()
    counted = tree.one("label", description="Player1 time").get_name()
    return int(counted) if counted.isdigit() else None


def race(tree):
    press(tree, "New Race")
    wait_until(lambda: (clock_of(tree) or 0) >= TENTHS_OF_A_SECOND, PATIENCE, interval=0.1,
               what="a second of racing on player 1's clock")


def bind_by_keyboard(display, atspi, events, config):
    display.press("Tab")
    wait_until(lambda: focused_name(atspi, events) == "Player 1's second brake key: (none)", PATIENCE,
               interval=0.2, what="Tab to take the focus to player 1's second brake key")
    display.press("Return")
    wait_until(lambda: focused_name(atspi, events) == "Player 1's second brake key: Press a key", PATIENCE,
               interval=0.2, what="the button to wait for a key")
    display.press("b")
    wait_until(lambda: player1_keys(config).get("brake_alt") == "B", PATIENCE, interval=0.2,
               what="the settings file to hold B as player 1's second brake key")
    check(focused_name(atspi, events) == BOUND, "the button reads %r after B" % focused_name(atspi, events))
    # A key another action has is refused, with a message a screen reader speaks by itself.
    display.press("Return")
    display.press("s")

    def refusals():
        events.pump()
        return [name for _, name in events.notifications if name == REFUSAL]
    wait_until(refusals, PATIENCE, interval=0.2, what="the message that S is player 2's, shown as a notification")
    check(player1_keys(config).get("brake_alt") == "B", "the refused S changed the file: %s" % player1_keys(config))


def keys_in_trace(trace):
    lines = [json.loads(line) for line in trace.read_text(encoding="utf-8").splitlines()]
    return [line["arg"] for line in lines if line["event"] == "key"]


def dialog_in_a_race(binary, folder, bus, atspi, events):
    config = folder / "config"
    work = folder / "work"
    work.mkdir()
    trace = folder / "race.trace"
    env = {"DBUS_SESSION_BUS_ADDRESS": bus.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
           "XDG_CONFIG_HOME": str(config)}
    with VirtualDisplay((1280, 1024)) as display:
        with RunningGame(display, binary, work, folder, "race", ("--trace", str(trace)), env=env) as game:
            game.wait_for_window()
            tree = Tree(atspi, find_game(atspi, events))
            race(tree)

            display.press("F10")
            wait_for_dialog(display)
            paused_at = clock_of(tree)
            time.sleep(STILL)
            check(clock_of(tree) == paused_at, "player 1's clock went from %s to %s with the dialog open" % (
                paused_at, clock_of(tree)))
            check(not settings_file(config).exists(), "opening the dialog wrote the settings file")

            check_names(atspi, dialog_controls(atspi, events))
            check(focused_name(atspi, events) == "Player 1's brake: Left",
                  "the dialog opens with the focus on %r" % focused_name(atspi, events))
            bind_by_keyboard(display, atspi, events, config)

            display.press("Escape")
            wait_for_dialog_gone(display)
            wait_until(lambda: (clock_of(tree) or 0) > paused_at, PATIENCE, interval=0.1,
                       what="the race to go on after the dialog closed")
            display.press("b")
            wait_until(lambda: keys_in_trace(trace), PATIENCE, interval=0.2, what="B in the window's trace")
            check(keys_in_trace(trace) == [VK_LEFT],
                  "the game's key-downs were %s, not B as player 1's brake alone" % keys_in_trace(trace))


def dialog_at_start(binary, folder, bus, atspi, events):
    config = folder / "config-start"
    work = folder / "work-start"
    work.mkdir()
    env = {"DBUS_SESSION_BUS_ADDRESS": bus.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
           "XDG_CONFIG_HOME": str(config)}
    with VirtualDisplay() as display:
        with RunningGame(display, binary, work, folder, "start", ("--settings",), env=env):
            wait_for_dialog(display)
            wait_until(lambda: focused_name(atspi, events) == "Player 1's brake: Left", PATIENCE, interval=0.2,
                       what="the dialog at the start to have the focus")
            display.press("Escape")
            wait_for_dialog_gone(display)
            check(not settings_file(config).exists(), "the dialog opened and closed wrote the settings file")


def play(binary, folder):
    with SessionBus() as bus:
        atspi, glib = load_atspi(bus)
        events = Events(atspi, glib)
        dialog_in_a_race(binary, folder, bus, atspi, events)
        dialog_at_start(binary, folder, bus, atspi, events)
    print("settings dialog: F10 paused the race, B bound by keyboard alone and kept, S refused, Esc closed it")


def main():
    if atspi_missing():
        print("skipped: the AT-SPI bindings (gir1.2-atspi-2.0, python3-gi) are not installed")
        return SKIP
    return run_test(play, ("Xvfb", "xdotool", "dbus-daemon"), "dunvik-settings-dialog-")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game as a screen reader sees it, through AT-SPI on a private session bus under Xvfb.

The tree must hold what the window paints itself, by its current text: the clocks, the places,
the view captions, the start lights, the gauges with their values, the help text and the name
box by its label, where they lie on the screen and, when hidden, as not showing. The help line
over the top view says how to reach the menu; in a playback, and only there, it says how to end
the playback instead. A race is
started through the "New Race" button's action, as a screen reader user would; after a second
of racing the distance gauge has moved, and the change events of its value, of the clock's and
the view caption's names and of the start lights' showing have arrived on the bus.
Usage: accessibility_test.py GAME_BINARY (with the system Python, whose gi has AT-SPI)
"""

import os
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from session_bus import SessionBus  # noqa: E402
from xsession import PATIENCE, SKIP, Failure, RunningGame, VirtualDisplay, run_test, wait_until  # noqa: E402

DEMO_TIMEOUT = 70.0  # the demo comes back every 20 s
GAME_HELP_LINE = "Press ESC for menu"
PLAYBACK_HELP_LINE = "ESC ends playback"
LONG_RECORDING = "recording\nactivate\nwake 500\nwake 600000\n"  # ten minutes of the demo
HELP_TEXT = ["Help - Dunvik", "Player1 Use:", "Steer with UP and DOWN ARROW", "Brake with LEFT ARROW",
             "Player2 Use:", "Steer with the keys 'S' or 'D' (up) and 'X' (down)", "Brake with 'A' or 'Z'",
             "Look Out For:", "Other Cars and the Walls", "About - Dunvik"]
# Gauges by name, with their ranges.
GAUGES = {"Player1 speed": 100, "Player1 distance": 100, "Player1 condition": 200,
          "Player2 speed": 100, "Player2 distance": 100, "Player2 condition": 200}
FORM_SIZE = (801, 558)
CLOCK_SIZE = (61, 21)  # in layout pixels, 1 pixel inside its box's bevel
LIGHT = re.compile(r"^Start light [1-4]: (red|green|grey)$")
TENTHS_OF_A_SECOND = 10


def check(condition, message):
    if not condition:
        raise Failure(message)


def atspi_missing():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        return True
    return False


def load_atspi(bus):
    # The library reads the bus address once, when first used.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    from gi.repository import Atspi, GLib
    return Atspi, GLib


class Tree:
    """The game's accessible objects, found once (the window's controls never change), read
    afresh at every look."""

    def __init__(self, atspi, application):
        self.atspi = atspi
        self.application = application
        self.nodes = []
        self._collect(application)

    def _collect(self, node):
        self.nodes.append(node)
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                self._collect(child)

    def refresh(self):
        self.application.clear_cache()

    def find(self, role, name=None, description=None):
        return [node for node in self.nodes if node.get_role_name() == role
                and (name is None or node.get_name() == name)
                and (description is None or node.get_description() == description)]

    def one(self, role, **wanted):
        found = self.find(role, **wanted)
        check(len(found) == 1, "%d %s objects with %s, not one" % (len(found), role, wanted))
        return found[0]

    def showing(self, node):
        return node.get_state_set().contains(self.atspi.StateType.SHOWING)

    def extents(self, node):
        box = node.get_extents(self.atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height


class Events:
    """The change events the game sends, by the path of the object they come from."""

    VALUE, NAME, SHOWING = KINDS = ("object:property-change:accessible-value", "object:property-change:accessible-name",
                                    "object:state-changed:showing")

    def __init__(self, atspi, glib):
        self._context = glib.MainContext.default()
        self.seen = {kind: set() for kind in self.KINDS}
        self._listener = atspi.EventListener.new(self._heard)
        for kind in self.KINDS:
            self._listener.register(kind)

    def _heard(self, event):
        if event.source is not None:
            self.seen[event.type].add(event.source.path)

    def pump(self):
        while self._context.iteration(False):
            pass


def find_game(atspi, events):
    def application():
        events.pump()
        # Asked afresh at every look: what this side's cache holds of an application that
        # registered before its window was made is not always renewed by the change events.
        desktop = atspi.get_desktop(0)
        desktop.clear_cache()
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "dunvik" and child.get_child_count() > 0:
                return child
        return None
    return wait_until(application, PATIENCE, interval=0.2, what="the game on the accessibility bus")


def check_help_line(tree, shown, hidden):
    check(tree.showing(tree.one("label", name=shown)), "the help line %r does not show" % shown)
    check(not tree.find("label", name=hidden), "the help line says %r" % hidden)


def check_still_texts(tree):
    for text in HELP_TEXT:
        label = tree.one("label", name=text)
        check(not tree.showing(label), "the help line %r shows while help is closed" % text)
    name_box = tree.one("text", name="Name")
    check(not tree.showing(name_box), "the name box shows outside a name entry")
    for name, maximum in GAUGES.items():
        gauge = tree.one("progress bar", name=name)
        check((gauge.get_minimum_value(), gauge.get_maximum_value()) == (0, maximum),
              "%s ranges from %s to %s" % (name, gauge.get_minimum_value(), gauge.get_maximum_value()))
        check(tree.showing(gauge), "%s does not show" % name)


def wait_for_demo_captions(tree, events):
    def captions():
        events.pump()
        tree.refresh()
        return all(tree.find("panel", name="Demo", description=view) for view in ("Player1 view", "Player2 view"))
    wait_until(captions, DEMO_TIMEOUT, interval=0.2, what='the views captioned "Demo"')


def check_clock_geometry(tree, window, clock):
    """A clock lies one layout pixel inside its box's bevel, at the window's scale, whole or not."""
    _, _, window_width, window_height = tree.extents(window)
    scale = min(window_width / FORM_SIZE[0], window_height / FORM_SIZE[1])
    x, y, width, height = tree.extents(clock)
    box_x, box_y, _, _ = tree.extents(clock.get_parent())
    expected = (scale, scale, CLOCK_SIZE[0] * scale, CLOCK_SIZE[1] * scale)
    found = (x - box_x, y - box_y, width, height)
    check(all(abs(a - b) <= 1.5 for a, b in zip(found, expected)),
          "the clock lies at %+d%+d in its box, %d x %d pixels, at scale %.3f" % (*found, scale))


def press(tree, button_name):
    button = next((node for node in tree.find("push button", name=button_name) if tree.showing(node)), None)
    check(button is not None, "no %r button shows" % button_name)
    check(button.do_action(0), "the %r button did not take its action" % button_name)


def race_and_listen(tree, events):
    clock = tree.one("label", description="Player1 time")
    distance = tree.one("progress bar", name="Player1 distance")
    view = tree.one("panel", description="Player1 view")

    def raced_a_second():
        events.pump()
        tree.refresh()
        counted = clock.get_name()
        return counted.isdigit() and int(counted) >= TENTHS_OF_A_SECOND
    wait_until(raced_a_second, PATIENCE, interval=0.1, what="a second of racing on player 1's clock")

    check(distance.get_current_value() > 0, "the distance gauge has not moved after a second of racing")
    place = tree.one("label", description="Player1 place").get_name()
    check(place.isdigit() and 1 <= int(place) <= 12, "player 1's place reads %r" % place)
    check(view.get_name() == "", "the top view's caption reads %r during the race" % view.get_name())
    # The race runs once the last light is green; the lights' box is hidden again.
    lights = [node for node in tree.find("image") if LIGHT.match(node.get_name() or "")]
    check(len(lights) == 4, "%d start lights, not 4" % len(lights))
    for light in lights:
        check(light.get_name().endswith(": green"), "%r after the count-down" % light.get_name())
        check(not tree.showing(light), "%r shows during the race" % light.get_name())
    check_clock_geometry(tree, tree.application.get_child_at_index(0), clock)

    for source, kind, what in [(distance, Events.VALUE, "the distance gauge's value change"),
                               (clock, Events.NAME, "the clock's name change"),
                               (view, Events.NAME, "the view caption's change"),
                               (lights[0], Events.SHOWING, "the start light's show or hide")]:
        wait_until(lambda: events.pump() or source.path in events.seen[kind], PATIENCE, what=what)


def play(game, workdir):
    with SessionBus() as bus, VirtualDisplay((1920, 1080)) as display:
        atspi, glib = load_atspi(bus)
        events = Events(atspi, glib)
        env = {"DBUS_SESSION_BUS_ADDRESS": bus.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        with RunningGame(display, game, workdir, workdir, "game", env=env):
            tree = Tree(atspi, find_game(atspi, events))
            check_still_texts(tree)
            check_help_line(tree, GAME_HELP_LINE, PLAYBACK_HELP_LINE)
            wait_for_demo_captions(tree, events)
            press(tree, "New Race")
            race_and_listen(tree, events)
        recording = workdir / "long.recording"
        recording.write_text(LONG_RECORDING)
        with RunningGame(display, game, workdir, workdir, "playback", args=("--play", str(recording)), env=env):
            tree = Tree(atspi, find_game(atspi, events))
            check_help_line(tree, PLAYBACK_HELP_LINE, GAME_HELP_LINE)


def main():
    if atspi_missing():
        print("skipped: the AT-SPI bindings (gir1.2-atspi-2.0, python3-gi) are not installed")
        return SKIP
    return run_test(play, ("Xvfb", "dbus-daemon"), "dunvik-accessibility-")


if __name__ == "__main__":
    sys.exit(main())

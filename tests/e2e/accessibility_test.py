#!/usr/bin/env python3
"""The game as a screen reader sees it, through AT-SPI on a private session bus under Xvfb.

The tree must hold what the window paints itself, by its current text: the clocks, the places,
the view captions, the start lights, the gauges with their values, the help text and the name
box by its label, where they lie on the screen and, when hidden, as not showing. The help line
over the top view says how to reach the menu; in a playback, and only there, it says how to end
the playback instead. The window is a frame named "Dunvik" and the menu a group of its buttons.
A race is started through the "New Race" button's action, as a screen reader user would; after
a second of racing the distance gauge has moved, and the change events of the view caption's
name and of the start lights' showing have arrived on the bus. Then player 1's car is held
against the wall until the race ends, and player 1 steers from the screen until a race went
right, and types each name entry's name and Enter on the keyboard alone.

All along, nothing speaks by itself but the race's moments: no gauge sends its value and no clock
or place its name (a review of the screen reads them, with what they are, from their text), the
demo race shows no notification, and each human race shows, once each, a notification of its
green light, of player 1's finish or wreck, as the race's place and clock show it, and of each
name entry it opens.
Usage: accessibility_test.py GAME_BINARY (with the system Python, whose gi has AT-SPI)
"""

import os
import re
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the helpers are imported from the source tree; leave it clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from play_through_test import Player, race_to_a_finish  # noqa: E402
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
WRECK_TIMEOUT = 180.0  # a race lasts about half a minute; a wrecked car stands still before that
MENU = ["New Race", "Demo", "HighScore", "Help / About", "Quit"]
# What the clocks and places are; none of them may send its name.
COUNTERS = ["Player1 time", "Player2 time", "Player1 place", "Player2 place"]
GO = "Go"
FINISH = re.compile(r"^Player 1 finished (\d+)(st|nd|rd|th), (\d+(\.\d)?) seconds$")
WRECKED = "Player 1 wrecked"
ENTRY = re.compile(r"^New high score for Player ([12]), place (\d+)\. Type your name, then Enter\.$")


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
    """The game's accessible objects, found afresh at every look, and read afresh: the name box's
    own object takes its place in the tree as the box first shows, and the window's notifications
    come and go."""

    def __init__(self, atspi, application):
        from gi.repository import GLib  # loaded with the bus's address, as load_atspi does
        self.atspi = atspi
        self.glib = GLib
        self.application = application

    @property
    def nodes(self):
        found = []
        self._collect(self.application, found)
        return found

    def _collect(self, node, found):
        try:
            count = node.get_child_count()
        except self.glib.GError:  # gone since its parent listed it
            return
        found.append(node)
        for index in range(count):
            child = node.get_child_at_index(index)
            if child is not None:
                self._collect(child, found)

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
    """The change events the game sends, by the path of the object they come from, and the
    notifications it shows, in order."""

    VALUE, NAME, SHOWING = KINDS = ("object:property-change:accessible-value", "object:property-change:accessible-name",
                                    "object:state-changed:showing")

    def __init__(self, atspi, glib):
        self._glib = glib
        self._context = glib.MainContext.default()
        self.seen = {kind: set() for kind in self.KINDS}
        self.notifications = []  # (path, name) of each notification that showed
        self._listener = atspi.EventListener.new(self._heard)
        for kind in self.KINDS:
            self._listener.register(kind)

    def _heard(self, event):
        if event.source is None:
            return
        self.seen[event.type].add(event.source.path)
        if event.type != self.SHOWING or not event.detail1:
            return
        try:
            role, name = event.source.get_role_name(), event.source.get_name()
        except self._glib.GError:  # gone before its event was read
            return
        if role == "notification":
            self.notifications.append((event.source.path, name))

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
def reading(tree, node):
    """What a review of the screen reads of a label or gauge: its text, asked afresh."""
    return tree.atspi.Text.get_text(node, 0, -1)


def percent_of(gauge, maximum):
    return int(gauge.get_current_value() * 100 // maximum)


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
        # The demo may move the gauge between the two questions; it stands still most of the time.
        wait_until(lambda: reading(tree, gauge) == "%s, %d percent" % (name, percent_of(gauge, maximum)),
                   PATIENCE, what="a review to read %r with its value" % name)
    for counter in COUNTERS:
        label = tree.one("label", description=counter)

        def read_with_its_text():
            tree.refresh()
            return reading(tree, label) == "%s, %s" % (counter, label.get_name())
        wait_until(read_with_its_text, PATIENCE, what="a review to read %r with its text" % counter)


def check_frame_and_menu(tree):
    window = tree.application.get_child_at_index(0)
    check((window.get_role_name(), window.get_name()) == ("frame", "Dunvik"),
          "the window reads as %s %r" % (window.get_role_name(), window.get_name()))
    menu = tree.one("panel", name="Menu")
    buttons = [menu.get_child_at_index(i) for i in range(menu.get_child_count())]
    check(sorted((b.get_role_name(), b.get_name()) for b in buttons) == sorted(("push button", b) for b in MENU),
          "the menu holds %s" % [(b.get_role_name(), b.get_name()) for b in buttons])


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

    for source, kind, what in [(view, Events.NAME, "the view caption's change"),
                               (lights[0], Events.SHOWING, "the start light's show or hide")]:
        wait_until(lambda: events.pump() or source.path in events.seen[kind], PATIENCE, what=what)


def check_nothing_said_by_itself(tree, events):
    events.pump()
    for gauge in tree.find("progress bar"):
        check(gauge.path not in events.seen[Events.VALUE], "%s sent its value" % gauge.get_name())
    for counter in COUNTERS:
        check(tree.one("label", description=counter).path not in events.seen[Events.NAME],
              "%s sent its name" % counter)


def ordinal(place):
    return "%d%s" % (place, "th" if place % 100 // 10 == 1 else {1: "st", 2: "nd", 3: "rd"}.get(place % 10, "th"))


def check_finish_sentence(tree, sentence):
    """Player 1's finish, by the place and clock the race ended with."""
    place = tree.one("label", description="Player1 place").get_name()
    clock = int(tree.one("label", description="Player1 time").get_name())
    seconds = "%d" % (clock // 10) if clock % 10 == 0 else "%d.%d" % (clock // 10, clock % 10)
    expected = "Player 1 finished %s, %s seconds" % (ordinal(int(place)), seconds)
    check(sentence == expected, "the finish was told as %r, the race ended with %r" % (sentence, expected))


def check_moments(notifications, names):
    """Each human race: its green light, player 1's finish or wreck, then one notification for
    each name entry it opened; every notification shows once."""
    paths = [path for path, _ in notifications]
    check(len(set(paths)) == len(paths), "a notification showed twice: %s" % notifications)
    sentences = [sentence for _, sentence in notifications]
    races = []
    for sentence in sentences:
        if sentence == GO:
            races.append([])
        else:
            check(races, "%r before any race's green light: %s" % (sentence, sentences))
            races[-1].append(sentence)
    entries = 0
    for race in races:
        check(race and (FINISH.match(race[0]) or race[0] == WRECKED),
              "a race told %s after its green light, not player 1's finish: %s" % (race[:1], sentences))
        for sentence in race[1:]:
            check(ENTRY.match(sentence), "%r after a finish: %s" % (sentence, sentences))
        entries += len(race) - 1
    check(entries == len(names), "%d name entries were told, %d names typed: %s" % (entries, len(names), sentences))
    first_entry = next(ENTRY.match(s) for s in sentences if ENTRY.match(s))
    check(first_entry.group(2) == "1", "the first entry takes place 1 of the start-up table: %s" % first_entry.group(0))
    return races


def wreck_the_started_race(player, display):
    """Holds player 1's car against the bottom wall, whatever the pace of the presses, until the
    race ends: the menu or a name entry (the computer's car may reach the goal) is back."""
    started = time.monotonic()
    while not any(player.screen.panel_shown(display.grab(), panel) for panel in ("Panelval", "PanelHigh")):
        check(time.monotonic() - started < WRECK_TIMEOUT, "the wrecked car's race did not end")
        display.press("Down")
        time.sleep(0.1)


def check_race_end_told(tree, events):
    """The first thing told after the last green light is player 1's end as the race shows it."""
    events.pump()
    sentences = [sentence for _, sentence in events.notifications]
    check(GO in sentences, "no green light was told: %s" % sentences)
    after_go = sentences[len(sentences) - sentences[::-1].index(GO):]
    check(after_go, "nothing was told after the green light")
    tree.refresh()
    if tree.one("label", description="Player1 place").get_name() == "W.O.":
        check(after_go[0] == WRECKED, "the wreck was told as %r" % after_go[0])
    else:
        check_finish_sentence(tree, after_go[0])
    return after_go[0]


def play(game, workdir):
    with SessionBus() as bus, VirtualDisplay((1920, 1080)) as display:
        atspi, glib = load_atspi(bus)
        events = Events(atspi, glib)
        env = {"DBUS_SESSION_BUS_ADDRESS": bus.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        with RunningGame(display, game, workdir, workdir, "game", env=env) as running:
            tree = Tree(atspi, find_game(atspi, events))
            check_frame_and_menu(tree)
            check_still_texts(tree)
            check_help_line(tree, GAME_HELP_LINE, PLAYBACK_HELP_LINE)
            player = Player(running, workdir)
            player.start_up()
            wait_for_demo_captions(tree, events)
            events.pump()
            check(events.notifications == [], "the demo race told %s" % events.notifications)
            press(tree, "New Race")
            race_and_listen(tree, events)
            wreck_the_started_race(player, display)
            print("the first race ended with %r" % check_race_end_told(tree, events))
            if player.screen.panel_shown(display.grab(), "PanelHigh"):
                player.enter_names()
                player.close_table()
            race_to_a_finish(player, None)
            events.pump()
            check_nothing_said_by_itself(tree, events)
            races = check_moments(events.notifications, player.names)
            print("told: %s" % races)
        recording = workdir / "long.recording"
        recording.write_text(LONG_RECORDING)
        with RunningGame(display, game, workdir, workdir, "playback", args=("--play", str(recording)), env=env):
            tree = Tree(atspi, find_game(atspi, events))
            check_help_line(tree, PLAYBACK_HELP_LINE, GAME_HELP_LINE)


def main():
    if atspi_missing():
        print("skipped: the AT-SPI bindings (gir1.2-atspi-2.0, python3-gi) are not installed")
        return SKIP
    return run_test(play, ("Xvfb", "dbus-daemon", "xdotool"), "dunvik-accessibility-")


if __name__ == "__main__":
    sys.exit(main())

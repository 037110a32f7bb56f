#!/usr/bin/env python3
"""Replays scripts with dunvik-replay and checks the behaviours that their traces show.

usage: replay_checks.py TOOL SCRIPT_DIR CHECK
       replay_checks.py TOOL SCRIPT_DIR --write-digests
Each check runs the tool in a fresh working directory (the high-score file lives there) and
fails with a message naming the first trace line that breaks the rule. --write-digests writes
the digest table afresh, for a change that is meant to change a trace.
"""

import hashlib
import json
import pathlib
import resource
import subprocess
import sys
import tempfile

KEYS = ["t", "event", "arg", "seed", "speed", "dir", "damage", "cars", "carsy", "lines", "sand",
        "sandy", "flash", "markers", "lights", "gauges", "captions", "timers", "flags", "shown",
        "high", "focus", "sounds", "error"]
TIMERS = ["TimerCars", "TimerBana", "TimerStart", "TimerClock", "TimerDemo"]  # creation order
INTERVAL = {"TimerCars": 50, "TimerBana": 50, "TimerStart": 500, "TimerClock": 100, "TimerDemo": 20000}
ESC, S_KEY = 27, 83
# Indexes into the trace's lists.
CARS, BANA, START, CLOCK, DEMO = range(5)
KEY_PREVIEW, DEMO_MODE, PLAYER2_CPU, START_TICK, HIGH_FOR_PLAYER1 = range(5)
PLACE, PLACEY, KLOCKT, KLOCKTY = range(4)
TIMES, LIST, HIGH_TEXT, HIGH_TEXT_ENABLED, GAME1_ENABLED = range(5)
GOAL_LEFT = 2
DAMAGE_LIMIT = 200
CAR_WIDTH = 28
ENTER, UP = 13, 38
STOPPED_PLACE, STOPPED_CLOCK = "W.O.", "998"
WALL_SOUND = "Play 1"
DIGESTS = "trace_digests.txt"
PANEL_START, PANELVAL, NEW, PANEL_HELP, PANEL_HIGH, SAVE = range(6)
PLAYER_CAPTIONS = slice(4, 6)
RACE_TIMERS = (CARS, BANA, CLOCK)
# Commands that run the race set-up, which restarts TimerDemo's period when it enables it again.
SET_UP_COMMANDS = {("click", "New"), ("click", "Button1"), ("click", "New1"), ("click", "Demo1"),
                   ("click", "Button3"), ("key", ESC)}


class CheckFailed(Exception):
    pass


def expect(condition, message, line=None):
    if not condition:
        where = f" (trace line at t={line['t']}, {line['event']} {line['arg']})" if line else ""
        raise CheckFailed(message + where)


class Run:
    def __init__(self, returncode, stdout, stderr, workdir):
        self.returncode = returncode
        self.stderr = stderr
        self.workdir = workdir
        self.lines = [json.loads(text) for text in stdout.splitlines()]

    def events(self, event, arg=None):
        return [(i, line) for i, line in enumerate(self.lines)
                if line["event"] == event and (arg is None or line["arg"] == arg)]

    def only(self, event, arg=None):
        found = self.events(event, arg)
        expect(len(found) == 1, f"expected one {event} {arg} line, found {len(found)}")
        return found[0]


class Replayer:
    def __init__(self, tool, script_dir, workdir):
        self.tool = str(pathlib.Path(tool).resolve())
        self.script_dir = pathlib.Path(script_dir).resolve()
        self.workdir = pathlib.Path(workdir)

    def run(self, script_name=None, text=None, limited=False):
        script = self.script_dir / script_name if script_name else self.workdir / "inline.replay"
        if text is not None:
            script.write_bytes(text.encode("utf-8") if isinstance(text, str) else text)
        done = subprocess.run([self.tool, str(script)], cwd=self.workdir, capture_output=True,
                              text=True, timeout=120 if limited else 600)
        if text is not None:
            script.unlink()
        if limited:
            check_memory()
        return Run(done.returncode, done.stdout, done.stderr, self.workdir)

    def replay(self, script_name):
        run = self.run(script_name)
        expect(run.returncode == 0, f"{script_name}: exit status {run.returncode}: {run.stderr}")
        check_format(run)
        return run


MEMORY_LIMIT = 1 << 30  # bytes of memory that a replay of a damaged recording may take at most


def check_memory():
    """The largest resident size of any replay so far, sanitizers' shadow memory included."""
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    expect(peak < MEMORY_LIMIT, f"a replay took {peak >> 20} MiB")


def rounded(value):
    return round(value)  # Python rounds halves to even, like the game


def check_format(run):
    expect(run.lines and run.lines[0]["event"] == "start" and run.lines[0]["t"] == 0,
           "the first line must be the start event at t=0")
    previous_t = 0
    for line in run.lines:
        expect(list(line) == KEYS, f"keys out of order: {list(line)}", line)
        expect(line["t"] >= previous_t, "time went backwards", line)
        previous_t = line["t"]
        expect(0 <= line["seed"] < 2 ** 32, "the seed is not an unsigned 32-bit value", line)
        expect(len(line["speed"]) == 12 and len(line["cars"]) == 12 and len(line["markers"]) == 12,
               "every car must be listed", line)
        expect(all(isinstance(s, str) for s in line["sounds"]), "sounds must be texts", line)


def check_timer_schedule(run, end):
    """Every due time is dispatched at its own instant, in time order, ties in creation order;
    a timer enabled at t first falls due at t + interval; enabling an enabled timer changes
    nothing; disabling drops the due time. A race set-up disables TimerDemo, so a demo
    command that enables it again starts its period anew."""
    due = {name: None for name in TIMERS}
    for line in run.lines:
        t, fired = line["t"], line["event"]
        if fired in due:
            expect(due[fired] == t, f"{fired} fired, but it was due at {due[fired]}", line)
            earlier = [n for n in TIMERS if due[n] is not None and
                       (due[n] < t or (due[n] == t and TIMERS.index(n) < TIMERS.index(fired)))]
            expect(not earlier, f"{earlier} should have fired before {fired}", line)
        else:
            expect(fired == "start" or all(d is None or d > t for d in due.values()),
                   "a command ran before the due timers", line)
        if (fired, line["arg"]) in SET_UP_COMMANDS:
            due["TimerDemo"] = None
        for index, name in enumerate(TIMERS):
            enabled = line["timers"][index]
            if not enabled:
                due[name] = None
            elif due[name] is None or name == fired:
                due[name] = t + INTERVAL[name]
    missed = {n: d for n, d in due.items() if d is not None and d <= end}
    expect(not missed, f"timers due by the end of the script never fired: {missed}")


def check_silent(run, first=0):
    for line in run.lines[first:]:
        expect(line["sounds"] == [], f"a demo plays no sound, got {line['sounds']}", line)


def check_demo_started(line):
    expect(line["flags"][DEMO_MODE], "a demo start sets DemoMode", line)
    expect(line["timers"][DEMO] and line["timers"][START], "a demo start runs TimerDemo and TimerStart", line)
    expect(not any(line["timers"][i] for i in RACE_TIMERS), "a demo start stops the race timers", line)
    expect(line["captions"][PLAYER_CAPTIONS] == ["Demo", "Demo"], "the views read Demo", line)
    expect(line["shown"][PANELVAL] and line["shown"][NEW], "the menu and New show over a demo", line)
    expect(line["lights"] == ["LV"] * 4 and line["flags"][START_TICK] == 0, "the lights start red", line)


def check_human_race_set_up(line):
    expect(not line["flags"][DEMO_MODE] and line["flags"][PLAYER2_CPU] and line["flags"][KEY_PREVIEW],
           "a human race: DemoMode off, car 6 by the computer, key preview on", line)
    expect(not line["timers"][DEMO] and line["timers"][START], "the set-up stops TimerDemo and runs the lights",
           line)
    expect(not line["shown"][PANELVAL] and not line["shown"][NEW], "the set-up hides the menu and New", line)
    expect(line["lights"] == ["LV"] * 4 and line["captions"][:4] == ["12", "12", "000", "000"],
           "red lights, place 12, clocks 000", line)


def check_start_lights(run, set_up_index, sound):
    """The four steps at 500 ms from the set-up line, lamps green from the bottom up, the race
    timers on at the fourth and the light panel hidden at the fifth."""
    set_up = run.lines[set_up_index]
    steps = [line for line in run.lines[set_up_index + 1:] if line["event"] == "TimerStart"][:5]
    expect(len(steps) == 5, "five start-light steps", set_up)
    for number, line in enumerate(steps, start=1):
        expect(line["t"] == set_up["t"] + 500 * number, f"start-light step {number} at 500 ms steps", line)
        expect(line["flags"][START_TICK] == number, f"StartTick {number}", line)
        lit = min(number, 4)
        expect(line["lights"] == ["LG"] * lit + ["LV"] * (4 - lit), "lamps turn green from L1 up", line)
        expect(line["sounds"] == ([sound] if sound and number <= 4 else []), "the beep of each step", line)
        race_runs = number >= 4
        expect(all(line["timers"][i] == race_runs for i in RACE_TIMERS), "race timers start at the fourth step",
               line)
        expect(line["shown"][PANEL_START] == (number < 5) and line["timers"][START] == (number < 5),
               "the fifth step hides the lights and stops TimerStart", line)
    fourth = steps[3]
    expect(fourth["t"] - set_up["t"] == 2000, "the race starts 2.0 s after the set-up", fourth)
    first_ticks = {name: next(l["t"] for l in run.lines if l["event"] == name and l["t"] > fourth["t"])
                   for name in ("TimerCars", "TimerBana", "TimerClock")}
    expect(first_ticks == {"TimerCars": fourth["t"] + 50, "TimerBana": fourth["t"] + 50,
                           "TimerClock": fourth["t"] + 100}, f"race timers start a fresh period: {first_ticks}")


def check_engine_sounds(run, first, last):
    """In a human race each track tick re-tunes and restarts the engine of each player car that
    goes faster than 1.0; car 6's only once player 2 drives it. A demo's ticks are silent."""
    for index in range(first, last):
        line, before = run.lines[index], run.lines[index - 1]
        if line["event"] != "TimerBana":
            continue
        if before["flags"][DEMO_MODE]:
            expect(line["sounds"] == [], "a demo's track tick is silent", line)
            continue
        expected = []
        if before["speed"][0] > 1.0:
            expected += [f"SetFrequency 4 {rounded(before['speed'][0] * 1200)}", "Replay 4"]
        if not before["flags"][PLAYER2_CPU] and before["speed"][6] > 1.0:
            expected += [f"SetFrequency 5 {rounded(before['speed'][6] * 1500)}", "Replay 5"]
        expect(line["sounds"][:len(expected)] == expected, f"engine sounds {expected}, got {line['sounds']}", line)
        expect(set(line["sounds"][len(expected):]) <= {"Play 1"}, "after the engines only the wall sound", line)


def demo_restart(replayer):
    run = replayer.replay("demo_restart.replay")
    check_timer_schedule(run, end=43000)
    check_silent(run)
    check_demo_started(run.lines[0])
    restarts = run.events("TimerDemo")
    expect([line["t"] for _, line in restarts] == [20000, 40000], "a fresh demo every 20 seconds")
    for index, line in restarts:
        before = run.lines[index - 1]
        expect(all(before["timers"][i] for i in RACE_TIMERS), "the replaced demo race was still running", before)
        check_demo_started(line)
        check_start_lights(run, index, sound=None)
    expect(run.lines[0]["lights"] == ["LV"] * 4, "start-up shows a demo at its red lights", run.lines[0])
    check_start_lights(run, 0, sound=None)


def waits_in_steps(replayer):
    whole = replayer.replay("demo_restart.replay")
    steps = replayer.replay("demo_restart_in_steps.replay")
    expect(steps.lines == whole.lines, "waiting in pieces must give the same trace as one wait")


def new_race(replayer):
    run = replayer.replay("new_race.replay")
    check_timer_schedule(run, end=8000)
    index, first = run.only("click", "New")
    expect(first["t"] == 1000 and first["sounds"] == [], "New over a demo plays nothing", first)
    check_human_race_set_up(first)
    check_start_lights(run, index, sound="Play 3")
    expect(run.lines[index + 1]["captions"][PLAYER_CAPTIONS] == ["Player1", "Player2"],
           "the first light shows the player captions", run.lines[index + 1])

    key_index, key = run.only("key", S_KEY)
    expect(not key["flags"][PLAYER2_CPU], "S hands car 6 to player 2", key)
    second_index, second = run.only("click", "New1")
    expect(second["sounds"] == ["Play 0"], "New over a human race plays the race-start sound", second)
    expect(second["flags"][PLAYER2_CPU], "every set-up gives car 6 back to the computer", second)
    check_human_race_set_up(second)
    check_start_lights(run, second_index, sound="Play 3")

    check_engine_sounds(run, index + 1, len(run.lines))
    expect(any("Replay 4" in line["sounds"] for line in run.lines[index:second_index]),
           "player 1's engine sounds once the race runs")
    expect(any("Replay 5" in line["sounds"] for line in run.lines[key_index:second_index]),
           "player 2's engine sounds once player 2 drives")
    expect(not any("Replay 5" in line["sounds"] for line in run.lines[:key_index]),
           "no engine sound for a computer-driven car 6")
    clock = next(line for line in run.lines[second_index:] if line["event"] == "TimerClock")
    expect(clock["t"] == second["t"] + 2100 and clock["captions"][2] == "1", "the clock's first tick reads 1",
           clock)


def esc_and_demo(replayer):
    run = replayer.replay("esc_and_demo.replay")
    check_timer_schedule(run, end=28500)
    commands = [(i, line) for i, line in enumerate(run.lines) if line["event"] in ("key", "click")]
    expected = [("New", [], False), (ESC, ["Play 0"], True), (ESC, [], True), ("Button1", [], False),
                ("Demo1", ["Play 0"], True), ("Button3", [], True)]
    expect([line["arg"] for _, line in commands] == [arg for arg, _, _ in expected], "every command is traced")
    for (index, line), (arg, sounds, demo) in zip(commands, expected):
        expect(line["sounds"] == sounds, f"{arg} should play {sounds}", line)
        if demo:
            check_demo_started(line)
        else:
            check_human_race_set_up(line)
    last_demo = commands[-1][1]
    restart = run.only("TimerDemo")[1]
    expect(restart["t"] == last_demo["t"] + 20000, "each demo start restarts the 20-second period", restart)


def quits(replayer):
    for script, command in (("quit_button.replay", "Button5"), ("quit_menu.replay", "Quit1")):
        run = replayer.replay(script)
        expect(run.lines[-1]["event"] == "click" and run.lines[-1]["arg"] == command,
               f"{script}: the trace ends with the Quit click", run.lines[-1])
        expect(run.lines[-1]["error"] is None, "Quit shows no error", run.lines[-1])


def past_goal(line, car):
    return line["lines"][GOAL_LEFT] < line["cars"][car][0] + CAR_WIDTH


def check_entry_open(line, player):
    high = line["high"]
    expect(line["shown"][PANEL_HIGH] and line["shown"][SAVE], "the entry shows the high-score panel and Save", line)
    expect(high[HIGH_TEXT] == f"Player{player}" and high[HIGH_TEXT_ENABLED] and line["focus"] == "HighText",
           f"the name box offers Player{player} and has the focus", line)
    expect(line["flags"][HIGH_FOR_PLAYER1] == (player == 1) and not high[GAME1_ENABLED],
           "the entry is the player's and the Game menu is off", line)
    expect(not line["flags"][KEY_PREVIEW] and not line["timers"][DEMO], "no race keys and no demo", line)
    expect(not line["shown"][PANELVAL] and not line["shown"][NEW], "the menu stays hidden", line)


def check_row_inserted(line, time, name):
    times, texts = line["high"][TIMES], line["high"][LIST]
    expect(times == sorted(times) and time in times, f"time {time} sorted into the table", line)
    row = times.index(time)
    expect(texts[row].startswith(str(time)) and texts[row].endswith(name), f"row {row + 1} is {name}'s", line)


def check_file_holds(run, line):
    """The file as the run left it, against the table of a line after which nothing changed it."""
    stored = (run.workdir / "dunvik.qwe").read_bytes().decode("cp1252").split("\r\n")
    expect(stored[:10] == [str(t) for t in line["high"][TIMES]] and stored[10:20] == line["high"][LIST],
           "dunvik.qwe holds the table as shown", line)


def name_entry(replayer):
    run = replayer.replay("name_entry.replay")
    check_timer_schedule(run, end=90500)
    race_start = run.only("click", "New")[0]
    check_engine_sounds(run, race_start + 1, len(run.lines))
    finish_index, finish = next((i, line) for i, line in enumerate(run.lines[race_start:], start=race_start)
                                if line["event"] == "TimerBana" and not line["timers"][BANA])
    expect(past_goal(finish, 0) and int(finish["captions"][KLOCKT]) < finish["high"][TIMES][9],
           "the script's race ends with player 1 past the goal in a time for the table", finish)
    check_entry_open(finish, player=1)
    expect(not any(finish["timers"][i] for i in RACE_TIMERS), "the race timers stop", finish)
    expect(finish["captions"][KLOCKTY] == "999", "player 2's clock reads 999 for the computer's car", finish)

    key = next(line for line in run.lines[finish_index:] if line["event"] == "key")
    expect(key["arg"] == UP and key["dir"] == run.lines[run.lines.index(key) - 1]["dir"],
           "a key in the name box steers no car", key)
    typed = run.only("text", "Ann")[1]
    expect(typed["high"][HIGH_TEXT] == "Ann", "the name box holds the typed name", typed)

    first_index, first = run.only("key", ENTER)
    check_row_inserted(first, int(finish["captions"][KLOCKT]), "Ann")
    expect(past_goal(first, 6) and 999 < first["high"][TIMES][9],
           "the script's race has car 6 past the goal too, so player 2 qualifies", first)
    check_entry_open(first, player=2)

    last_index, last = run.only("focus", "OK2")
    check_row_inserted(last, 999, "Bea")
    check_file_holds(run, last)
    expect(last["shown"][PANELVAL] and last["shown"][NEW] and last["timers"][DEMO], "the menu comes back", last)
    expect(last["flags"][KEY_PREVIEW] and last["high"][GAME1_ENABLED], "race keys and the Game menu back", last)
    expect(not last["high"][HIGH_TEXT_ENABLED] and last["high"][HIGH_TEXT] == "" and not last["shown"][SAVE],
           "the name box closes", last)
    demos = [line for line in run.lines[finish_index:] if line["event"] == "TimerDemo"]
    expect(demos and demos[0]["t"] == last["t"] + 20000, "the demo comes back 20 s after the last entry")
    expect(demos[0]["sounds"] == ["Play 0"], "a demo after a human race starts with the race-start sound",
           demos[0])
    check_demo_started(demos[0])

    restart = replayer.replay("restart.replay")
    expect(restart.lines[0]["high"][:2] == last["high"][:2], "a restart shows the rows from the file",
           restart.lines[0])


def damaged_file(replayer):
    (replayer.workdir / "dunvik.qwe").write_bytes(b"fast\r\n")
    run = replayer.replay("restart.replay")
    start = run.lines[0]
    expect(start["error"] == "'fast' is not a valid integer value.", "start-up reports the damaged file", start)
    check_demo_started(start)
    expect(start["sounds"] == [], "start-up is silent", start)
    expect((replayer.workdir / "dunvik.qwe").read_bytes() == b"fast\r\n", "the damaged file is left alone")


def stopped(line, place, clock):
    return line["captions"][place] == STOPPED_PLACE and line["captions"][clock] == STOPPED_CLOCK


def first_index(run, condition, what):
    found = next((i for i, line in enumerate(run.lines) if condition(line)), None)
    expect(found is not None, f"the trace never shows {what}")
    return found


def check_wreck(run, car, place, clock):
    """A player's car driven into a wall: the wall sound, damage past the limit, then it stands
    and its place and clock read W.O. and 998 from then until the race ends."""
    hit = first_index(run, lambda line: line["damage"][car] > 0, f"a wall contact of car {car}")
    expect(WALL_SOUND in run.lines[hit]["sounds"], f"car {car}'s wall contact plays the wall sound", run.lines[hit])
    stop = first_index(run, lambda line: stopped(line, place, clock), f"car {car} stopped")
    expect(run.lines[stop]["speed"][car] == 0 and run.lines[stop]["damage"][car] > DAMAGE_LIMIT,
           f"car {car} stands wrecked when its place reads W.O.", run.lines[stop])
    race_end = first_index(run, lambda line: line["event"] == "TimerBana" and not line["timers"][BANA],
                           "the end of the race")
    expect(all(stopped(line, place, clock) for line in run.lines[stop:race_end + 1]),
           f"car {car}'s W.O. and 998 stay until the race ends")
    return stop


def wrecks(replayer):
    run = replayer.replay("wrecks.replay")
    check_timer_schedule(run, end=34500)
    key = run.events("key")[0][1]
    expect(not key["flags"][PLAYER2_CPU], "player 2's first key takes car 6", key)
    player2_stop = check_wreck(run, 6, PLACEY, KLOCKTY)
    player1_stop = check_wreck(run, 0, PLACE, KLOCKT)
    expect(player2_stop < player1_stop, "player 2 is wrecked first")
    end = run.lines[player1_stop]
    expect(not any(end["timers"][i] for i in RACE_TIMERS) and end["shown"][PANELVAL],
           "the race ends when the second car stands, and the menu comes back", end)
    expect(not end["shown"][PANEL_HIGH], "a wrecked car opens no entry", end)


def player2_finish(replayer):
    run = replayer.replay("player2_finish.replay")
    check_timer_schedule(run, end=64000)
    race_start = run.only("click", "New")[0]
    check_engine_sounds(run, race_start + 1, len(run.lines))
    check_wreck(run, 0, PLACE, KLOCKT)
    brakes = [line for _, line in run.events("key") if line["arg"] in (ord("A"), ord("Z"))]
    expect(len(brakes) == 2, "both of player 2's brake keys are in the script")
    finish_index = first_index(run, lambda line: line["event"] == "TimerBana" and not line["timers"][BANA],
                               "the end of the race")
    finish = run.lines[finish_index]
    expect(past_goal(finish, 6) and int(finish["captions"][KLOCKTY]) < finish["high"][TIMES][9],
           "player 2 passes the goal in a time for the table", finish)
    check_entry_open(finish, player=2)
    confirmed = run.only("key", ENTER)[1]
    check_row_inserted(confirmed, int(finish["captions"][KLOCKTY]), "Cem")
    expect(STOPPED_CLOCK not in [str(t) for t in confirmed["high"][TIMES]], "the wrecked player 1 gets no row",
           confirmed)
    check_file_holds(run, confirmed)


def read_digests(script_dir):
    table = {}
    for row in (script_dir / DIGESTS).read_text(encoding="utf-8").splitlines():
        if row and not row.startswith("#"):
            script, digest = row.split()
            table[script] = digest
    return table


def trace_digests(replayer):
    """The SHA-256 of each script's trace, each run in a fresh working directory."""
    digests = {}
    for script in sorted(replayer.script_dir.glob("*.replay")):
        with tempfile.TemporaryDirectory(prefix="dunvik-digest-") as workdir:
            done = subprocess.run([replayer.tool, str(script)], cwd=workdir, capture_output=True, timeout=600)
        expect(done.returncode == 0, f"{script.name}: exit status {done.returncode}")
        digests[script.name] = hashlib.sha256(done.stdout).hexdigest()
    return digests


def digests(replayer):
    """Every script's trace is byte for byte the one recorded in the table: a change that should
    leave the game's behaviour alone must leave every trace alone."""
    expected = read_digests(replayer.script_dir)
    actual = trace_digests(replayer)
    expect(set(expected) == set(actual), f"the table lists {sorted(expected)}, the scripts are {sorted(actual)}")
    changed = [script for script in actual if actual[script] != expected[script]]
    expect(not changed, f"traces changed: {changed} (new digests: {[actual[s] for s in changed]})")


def write_digests(tool, script_dir):
    rows = [f"{script} {digest}" for script, digest in trace_digests(Replayer(tool, script_dir, ".")).items()]
    header = "# SHA-256 of each script's trace, checked by the replay.trace.digests test\n"
    (pathlib.Path(script_dir) / DIGESTS).write_text(header + "\n".join(rows) + "\n", encoding="utf-8")


REFUSED = [
    ("wait 100\nclick New\nfly 3\n", 3),
    ("wait\n", 1),
    ("# comment\n\nwait soon\n", 3),
    ("wait -1\n", 1),
    ("wait 10\nwait 31622400000\n", 2),
    ("key 65536\n", 1),
    ("key Esc\n", 1),
    ("wait 10\nclick Nothing\n", 2),
    ("click HighText\n", 1),
    ("text New hello\n", 1),
    ("focus Nowhere\n", 1),
]


def bad_scripts(replayer):
    for text, line in REFUSED:
        run = replayer.run(text=text)
        expect(run.returncode == 2, f"{text!r}: exit status {run.returncode}, not 2")
        expect(f"line {line}:" in run.stderr, f"{text!r}: the message must name line {line}: {run.stderr!r}")
        expect(run.lines == [], f"{text!r}: a refused script runs nothing")
    missing = replayer.run(script_name="no-such-script.replay")
    expect(missing.returncode == 2 and "no-such-script" in missing.stderr, "a missing script is refused")


SAVE_FAILURE = "File access denied."
# A recording of the name entries of name_entry.replay in which both saves failed.
FAILING_SAVES = ("recording\ntable none\nsave failed File%20access%20denied.\n"
                 "save failed File%20access%20denied.\n")


def failing_saves_recording(replayer):
    return FAILING_SAVES + (replayer.script_dir / "name_entry.replay").read_text(encoding="utf-8")


def recorded_outcomes(replayer):
    """A recording gives back the session's save outcomes, on a private table: the saves fail
    as they did, with the error on the events that saved, and the working directory stays
    empty; everything else is the session as the script plays it."""
    plain = replayer.replay("name_entry.replay")
    (replayer.workdir / "dunvik.qwe").unlink()
    (replayer.workdir / "dunvik.$$$").unlink(missing_ok=True)
    run = replayer.run(text=failing_saves_recording(replayer))
    expect(run.returncode == 0, f"exit status {run.returncode}: {run.stderr}")
    expect(sorted(p.name for p in replayer.workdir.iterdir()) == [], "the replay wrote into the working directory")
    saving = [("key", ENTER), ("focus", "OK2")]
    expect(len(run.lines) == len(plain.lines), "the failed saves change the session's length")
    for line, expected in zip(run.lines, plain.lines):
        saved = (line["event"], line["arg"]) in saving
        expect(line["error"] == (SAVE_FAILURE if saved else None), "the save's recorded outcome", line)
        expect({**line, "error": None} == expected, "the session apart from its failed saves", line)


def merged_save(replayer):
    """A save that took in another copy's rows in the session does so again: the table shown is
    the one the session's file was left with, and the next save builds on it."""
    defaults = [5500, 5800, 5900, 6100, 6500, 6800, 6800, 6900, 7800, 8600]
    times = [4000] + defaults[:9]
    texts = ["4000 ms   Other"] + [f"{t} h   Vintok" for t in defaults[:9]]
    left = "".join(f"{line}\r\n" for line in [str(t) for t in times] + texts).encode("cp1252")
    escaped = "".join(chr(b) if b > 32 and b not in (0x25, 0x7F) else f"%{b:02X}" for b in left)
    header = f"recording\ntable none\nsave merged {escaped}\n"
    run = replayer.run(text=header + (replayer.script_dir / "name_entry.replay").read_text(encoding="utf-8"))
    expect(run.returncode == 0, f"exit status {run.returncode}: {run.stderr}")
    first = run.only("key", ENTER)[1]
    expect(first["high"][TIMES] == times and first["high"][LIST] == texts, "the merged table is shown", first)
    last = run.only("focus", "OK2")[1]
    check_row_inserted(last, 999, "Bea")
    expect(4000 in last["high"][TIMES], "the next save keeps the other copy's row", last)


def late_ticks_under_a_box(replayer):
    """Timers fire at the pump's recorded wake-ups only: late by less than a period they fire
    once and keep their grid, late by more they fire once and skip; what ran under the start-up
    error box comes after the start line."""
    run = replayer.replay("recordings/late_ticks_under_a_box.recording")
    wakes = {500, 1000, 1730, 2600, 3000}
    start = run.lines[0]
    expect(start["error"] == "'fast' is not a valid integer value.", "the recorded table is damaged", start)
    expect([line["t"] for _, line in run.events("TimerStart")] == [500, 1000, 1730, 2600, 3000],
           "the start lights step at the wake-ups only")
    for line in run.lines[1:]:
        expect(line["t"] in wakes, "a timer fired without a wake-up", line)
    fourth = run.events("TimerStart")[3][1]
    expect(all(fourth["timers"][i] for i in RACE_TIMERS), "the fourth step starts the race timers", fourth)
    expect([line["t"] for _, line in run.events("TimerCars")] == [3000], "the race timers' first tick", run.lines[-1])
    expect(list(replayer.workdir.iterdir()) == [], "the recorded table stays out of the working directory")


def cut_recordings(replayer):
    """A recording cut at any line boundary, or inside a line after its first one, replays to the
    first part of the whole recording's trace, in bounded time and memory."""
    whole = failing_saves_recording(replayer).encode("utf-8")
    full = replayer.run(text=whole, limited=True)
    expect(full.returncode == 0, f"the whole recording: exit status {full.returncode}: {full.stderr}")
    ends = [i + 1 for i, byte in enumerate(whole) if byte == ord("\n")]
    cuts = sorted(set(ends) | {end - 2 for end in ends[1:]})
    for cut in cuts:
        run = replayer.run(text=whole[:cut], limited=True)
        expect(run.returncode == 0, f"cut at byte {cut}: exit status {run.returncode}: {run.stderr}")
        expect(run.lines == full.lines[:len(run.lines)], f"cut at byte {cut}: the trace is not the session's start")


BAD_RECORDINGS = [
    ("recording\nat 100\nwake 50\n", 3, "cannot go back"),
    ("recording\nclosed\n", 2, "closed comes after no box"),
    ("wait 10\nrecording\n", 2, "first command"),
    ("recording\ntable maybe\n", 2, "table needs"),
    ("recording\ntable none %41\n", 2, "takes nothing"),
    ("recording\ntyped HighText A%2\nat 5\n", 2, "two hex digits"),
    ("recording\ntyped HighText %C3\nat 5\n", 2, "UTF-8"),
    ("recording\nsound x failed\n", 2, "sound needs"),
    ("recording\nsound 4 quiet\n", 2, "sound needs"),
    ("recording\nresize 10\n", 2, "resize needs"),
    ("recording\nat 31708800001\n", 2, "up to a year"),
    ("recording\nactivate now\n", 2, "takes nothing"),
    ("recording\nat 1\n" + "#" * (300 * 1024) + "\n", 3, "longer than"),
    ("recording\nat 5\nclick Nothing\nat 10\n", 3, "no button or menu item"),
]


def bad_recordings(replayer):
    for text, line, saying in BAD_RECORDINGS:
        run = replayer.run(text=text, limited=True)
        shown = text[:60]
        expect(run.returncode == 2, f"{shown!r}: exit status {run.returncode}, not 2")
        expect(f"line {line}:" in run.stderr and saying in run.stderr,
               f"{shown!r}: the message must name line {line} and say {saying!r}: {run.stderr!r}")
        expect(run.lines == [], f"{shown!r}: a refused recording runs nothing")
    cut = replayer.run(text="recording\nat 100\nclick Button5")
    expect(cut.returncode == 0 and [line["event"] for line in cut.lines] == ["start"],
           "a recording's last line without its line end was cut short and does not run")


P_KEY, PAUSE_KEY, DOWN = 80, 19, 40
PAUSE_MS = 3000
# A human race with both players at the keys: (time, command) from the script's start.
DRIVEN_RACE = [(1000, "click New"), (4000, "key 83"), (6000, "key 38"), (9000, "key 40"), (12500, "key 65"),
               (16000, "key 38"), (21000, "key 88")]
DRIVEN_RACE_END = 50000


def timed_script(commands, end):
    """A script of `commands`, each at its time, and then waiting until `end`."""
    lines, now = [], 0
    for time, command in sorted(commands, key=lambda pair: pair[0]):
        if time > now:
            lines.append(f"wait {time - now}")
            now = time
        lines.append(command)
    lines.append(f"wait {end - now}")
    return "\n".join(lines) + "\n"


def shifted(lines, by):
    return [{**line, "t": line["t"] + by} for line in lines]


def race_run(replayer, commands, end):
    run = replayer.run(text=timed_script(commands, end))
    expect(run.returncode == 0, f"exit status {run.returncode}: {run.stderr}")
    check_format(run)
    return run


def check_paused_like_unpaused(replayer, moment, pause_commands, resume_command, plain_commands=()):
    """Paused at `moment` for PAUSE_MS, keys pressed meanwhile: the trace is that of the race
    unpaused, with `plain_commands` at the moment, and every line after the pause PAUSE_MS later;
    nothing happens while it lasts."""
    plain = race_run(replayer, DRIVEN_RACE + [(moment, command) for command in plain_commands], DRIVEN_RACE_END)
    race = [(time + PAUSE_MS if time > moment else time, command) for time, command in DRIVEN_RACE]
    during = [(moment, command) for command in pause_commands] + [(moment + PAUSE_MS, resume_command)]
    run = race_run(replayer, race + during, DRIVEN_RACE_END + PAUSE_MS)
    # The lines up to the moment's timers, and no command of the moment's, come before the pause.
    before = next(i for i, line in enumerate(plain.lines)
                  if line["t"] > moment or (line["t"] == moment and line["event"] not in TIMERS))
    expected = plain.lines[:before] + shifted(plain.lines[before:], PAUSE_MS)
    for line in run.lines:
        expect(not moment < line["t"] < moment + PAUSE_MS, f"paused at {moment}: an event in the pause", line)
    expect(len(run.lines) == len(expected), f"paused at {moment}: {len(run.lines)} lines, not {len(expected)}")
    for got, wanted in zip(run.lines, expected):
        expect(got == wanted, f"paused at {moment}: not the unpaused race's line {wanted['t']} {wanted['event']}",
               got)
    return plain, run


def race_end(run):
    return run.lines[first_index(run, lambda line: line["event"] == "TimerBana" and not line["timers"][BANA],
                                 "the end of the race")]


def pauses(replayer):
    """P or Pause holds a human race where it stands, start lights included, and the race goes on
    afterwards as if it had not been held; keys pressed while it is held do nothing; Esc ends the
    hold and goes on to the demo; a demo race does not pause."""
    lights, mid_race, before_finish = 2200, 12000, None
    plain, _ = check_paused_like_unpaused(replayer, lights, [f"key {P_KEY}", f"key {DOWN}", "key 83"], f"key {P_KEY}")
    finish = race_end(plain)
    before_finish = finish["t"] - 100
    lights_on = [line["t"] for _, line in plain.events("TimerStart")]
    expect(any(lights > t for t in lights_on if t > 1000) and lights < max(lights_on),
           "the first pause comes in the start lights")
    for moment in (mid_race, before_finish):
        _, paused = check_paused_like_unpaused(replayer, moment, [f"key {P_KEY}", f"key {DOWN}", "key 65"],
                                               f"key {P_KEY}")
    ended = race_end(paused)
    expect(ended["captions"][:4] == finish["captions"][:4] and ended["t"] == finish["t"] + PAUSE_MS,
           "the paused race ends with the same places and clocks, later by the pause", ended)
    check_paused_like_unpaused(replayer, mid_race, [f"key {PAUSE_KEY}", f"key {DOWN}"], f"key {PAUSE_KEY}")
    check_paused_like_unpaused(replayer, mid_race, [f"key {P_KEY}"], f"key {ESC}", plain_commands=[f"key {ESC}"])
    demo = replayer.run(text=f"wait 2000\nkey {P_KEY}\nwait 3000\n")
    expect([line["t"] for line in demo.lines if line["event"] == "key"] == [2000],
           "P in a demo race is a key like any other")
    expect(len({line["t"] for line in demo.lines if 2000 < line["t"] <= 5000}) >= 3000 // INTERVAL["TimerCars"],
           "the demo goes on through P", demo.lines[-1])


CHECKS = {check.__name__: check for check in
          (demo_restart, waits_in_steps, new_race, esc_and_demo, name_entry, damaged_file, quits,
           bad_scripts, wrecks, player2_finish, digests, recorded_outcomes, late_ticks_under_a_box, cut_recordings,
           bad_recordings, merged_save, pauses)}


def main():
    if len(sys.argv) == 4 and sys.argv[3] == "--write-digests":
        write_digests(*sys.argv[1:3])
        return
    if len(sys.argv) != 4 or sys.argv[3] not in CHECKS:
        sys.exit(f"usage: {sys.argv[0]} TOOL SCRIPT_DIR {{{'|'.join(CHECKS)}}}")
    tool, script_dir, check = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="dunvik-replay-") as workdir:
        try:
            CHECKS[check](Replayer(tool, script_dir, workdir))
        except CheckFailed as failure:
            sys.exit(f"{check}: {failure}")
    print(f"{check}: passed")


if __name__ == "__main__":
    main()

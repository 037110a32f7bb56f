"""A private X server with the game running in it, driven by real input events.

Everything started here is tied to the Python process that started it: it is stopped when the
`with` block ends, and killed by the kernel if that process dies first, so no X server or game is
left behind on any exit path.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from x_connection import XConnection

SCREEN_SIZE = (1024, 768)
GAME_NICENESS = "DUNVIK_E2E_GAME_NICE"  # environment variable: added to the game's niceness
# How long to wait for what is bound to come. On a busy machine the game, the X server and the
# tools may all be slow; every wait ends as soon as what it waits for has come.
PATIENCE = 60.0
_PR_SET_PDEATHSIG = 1
SKIP = 77  # CTest's skip code, when the X tools are not installed


class Failure(Exception):
    """A check of the running game failed."""


def die_with_parent():
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def _stop(process, grace=5.0):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Image:
    """A screenshot as RGB pixels."""

    _TRUE_COLOUR_MASKS = (0xFF0000, 0x00FF00, 0x0000FF)

    def __init__(self, grabbed):
        self.width, self.height, self._stride, self._bytes, lsb_first, masks, data = grabbed
        if self._bytes not in (3, 4) or masks != self._TRUE_COLOUR_MASKS:
            raise Failure("unexpected screenshot format: %d bytes a pixel, masks %s" % (self._bytes, masks))
        # Least significant byte first puts blue first; most significant first puts it last.
        self._offsets = (2, 1, 0) if lsb_first else tuple(self._bytes - 3 + i for i in range(3))
        self._pixels = data

    def same_as(self, other):
        return self._pixels == other._pixels

    def pixel(self, x, y):
        offset = y * self._stride + self._bytes * x
        red, green, blue = self._offsets
        return (self._pixels[offset + red], self._pixels[offset + green], self._pixels[offset + blue])

    def row(self, y, x0, x1):
        """The pixels of row y from column x0 up to x1, as RGB bytes."""
        start = y * self._stride + self._bytes * x0
        grabbed = self._pixels[start:start + self._bytes * (x1 - x0)]
        rgb = bytearray(3 * (x1 - x0))
        for channel, offset in enumerate(self._offsets):
            rgb[channel::3] = grabbed[offset::self._bytes]
        return bytes(rgb)

    def count(self, rect, wanted, step=1):
        """How many pixels of rect (left, top, width, height) satisfy wanted(rgb), looking at
        every step-th pixel across and down."""
        left, top, width, height = rect
        return sum(1 for y in range(top, top + height, step) for x in range(left, left + width, step)
                   if wanted(self.pixel(x, y)))


class VirtualDisplay:
    """Xvfb on a free display number of its own choosing."""

    def __init__(self, size=SCREEN_SIZE):
        self.size = size

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            _stop(self.server)
            raise Failure("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        try:
            self._connection = XConnection(self.name, *self.size)
        except OSError as error:
            _stop(self.server)
            raise Failure("no connection to Xvfb: %s" % error) from error
        return self

    def __exit__(self, *exc):
        self._connection.close()
        _stop(self.server)

    def run(self, *args, timeout=PATIENCE):
        """Runs an X client (xdotool, import) on this display and returns its standard output."""
        try:
            done = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired as timeout_error:
            raise Failure("%s took longer than %.0f s" % (args[0], timeout)) from timeout_error
        if done.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), done.stderr.decode(errors="replace")))
        return done.stdout

    def xdotool(self, *args, timeout=PATIENCE):
        return self.run("xdotool", *args, timeout=timeout).decode()

    def grab(self):
        """What the screen shows now."""
        return Image(self._connection.grab())

    def press(self, key):
        """A key press and release, to the window that has the keyboard focus."""
        self._connection.press(key)

    def press_code(self, code):
        """A press and release of the key at one place (its X key code)."""
        self._connection.press_code(code)

    def geometry(self, window):
        """(left, top, width, height) of a window's inside on the screen, also in a window
        manager's frame."""
        return self._connection.geometry(int(window))

    def change_state(self, window, add, *states):
        """Asks the window manager to add or remove states of a window."""
        self._connection.change_state(int(window), add, *states)

    def window_state(self, window):
        """The window's _NET_WM_STATE atoms, as the window manager set them."""
        shown = self.run("xprop", "-id", str(window), "_NET_WM_STATE").decode()
        return set(atom.strip() for atom in shown.partition("=")[2].split(",") if atom.strip())

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path))


class WindowManager:
    """openbox on the display, once it manages the screen."""

    def __init__(self, display, folder):
        self.display, self.folder = display, folder

    def __enter__(self):
        ready = self.folder / "openbox-ready"
        ready.unlink(missing_ok=True)
        self.log = open(self.folder / "openbox.log", "wb")
        self.process = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + str(ready)],
                                        env=self.display.env, stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=die_with_parent)
        wait_until(ready.exists, PATIENCE, what="openbox to manage the screen")
        return self

    def __exit__(self, *exc):
        _stop(self.process)
        self.log.close()


class RunningGame:
    """The game binary in a working directory of its own, on a display, with silent sound."""

    def __init__(self, display, binary, workdir, logdir, name, args=(), env=None):
        self.display = display
        self._args = [str(binary), *args]
        self._workdir = workdir
        self._log_path = logdir / (name + ".log")
        runtime = logdir / "xdg-runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        self._env = dict(display.env, ALSOFT_DRIVERS="null", QT_QPA_PLATFORM="xcb",
                         XDG_RUNTIME_DIR=str(runtime))
        self._env.update(env or {})

    def __enter__(self):
        self._log = open(self._log_path, "wb")
        self.process = subprocess.Popen(self._args, cwd=self._workdir, env=self._env,
                                        stdout=self._log, stderr=subprocess.STDOUT,
                                        preexec_fn=self._start_game_process)
        return self

    @staticmethod
    def _start_game_process():
        die_with_parent()
        # The game can be made to yield to busier programs, as on a loaded machine.
        os.nice(int(os.environ.get(GAME_NICENESS, "0")))

    def __exit__(self, failed, *exc):
        if failed and self.process.poll() is None:
            self.display.screenshot(self._log_path.with_suffix(".failed.png"))
        _stop(self.process)
        self._log.close()

    def log(self):
        return self._log_path.read_text(errors="replace")

    def wait_for_window(self, timeout=PATIENCE):
        """The game's main window once it is mapped, with the keyboard focus given to it.

        There is no window manager on the display, so nobody else would give it the focus."""
        found = self.display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Dunvik$",
                                     timeout=timeout).split()
        if not found:
            raise Failure("no window named Dunvik")
        self.window = found[0]
        self.display.xdotool("windowfocus", "--sync", self.window)
        return self.window

    def geometry(self):
        """(left, top, width, height) of the main window on the screen."""
        fields = dict(line.split("=", 1) for line in
                      self.display.xdotool("getwindowgeometry", "--shell", self.window).split())
        return tuple(int(fields[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def exit_status(self, timeout=PATIENCE):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired as timeout_error:
            raise Failure("the game did not exit within %.0f s" % timeout) from timeout_error


def wait_until(condition, timeout, interval=0.05, what="a condition"):
    """Polls condition() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def run_test(play, tools, prefix, argument="GAME_BINARY"):
    """The main of an end-to-end test: `play(path, folder)` in a fresh folder, with the path
    (`argument`) from the command line. Returns the exit status: 0 passed, 1 failed (the folder and its
    logs kept and named), 2 misused, SKIP without the X tools. DUNVIK_E2E_KEEP=1 keeps the folder
    of a passing run too."""
    if len(sys.argv) != 2:
        print("usage: %s %s" % (Path(sys.argv[0]).name, argument), file=sys.stderr)
        return 2
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print("skipped: %s not installed" % ", ".join(missing))
        return SKIP
    folder = Path(tempfile.mkdtemp(prefix=prefix))
    try:
        play(Path(sys.argv[1]).resolve(), folder)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        for log in sorted(folder.glob("*.log")):
            print("--- %s\n%s" % (log.name, log.read_text(errors="replace")), file=sys.stderr)
        print("screenshots and logs kept in %s" % folder, file=sys.stderr)
        return 1
    if os.environ.get("DUNVIK_E2E_KEEP") == "1":
        print("screenshots and logs kept in %s" % folder)
    else:
        shutil.rmtree(folder)
    print("passed")
    return 0

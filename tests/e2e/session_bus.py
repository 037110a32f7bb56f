"""A private D-Bus session bus, on which the accessibility bus and its registry start when first
asked for, as on a desktop where a screen reader runs.

The bus daemon dies with the Python process that started it; the accessibility bus launcher and
the registry, which the daemon starts, leave when it is gone.
"""

import os
import shutil
import subprocess
import tempfile

from xsession import Failure, _stop, die_with_parent


class SessionBus:
    def __enter__(self):
        # The accessibility bus's socket goes into the runtime directory, by default a fixed one
        # under the home: two tests at once would each take the other's bus.
        self.runtime = tempfile.mkdtemp(prefix="dunvik-session-bus-")
        read_end, write_end = os.pipe()
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%d" % write_end],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), preexec_fn=die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            self.address = announced.readline().strip()
        if not self.address:
            _stop(self.daemon)
            shutil.rmtree(self.runtime, ignore_errors=True)
            raise Failure("dbus-daemon did not start")
        return self

    def __exit__(self, *exc):
        _stop(self.daemon)
        shutil.rmtree(self.runtime, ignore_errors=True)

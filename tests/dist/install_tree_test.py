#!/usr/bin/env python3
"""The files `cmake --install` puts down, checked by the desktop's own validators.

Installs the build into a temporary tree with the prefix /usr (as the package has it), then runs
desktop-file-validate on the menu entry, appstreamcli validate and compose on the metainfo and
the whole tree, and man --warnings on the manual page, and checks every icon size and that every
file names the program's version.
Usage: install_tree_test.py BUILD_DIR
"""

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIP = 77
APP_ID = "io.github.dunvik.Dunvik"
ICON_SIZES = (16, 32, 48, 64, 128, 256, 512)
TOOLS = ("desktop-file-validate", "appstreamcli", "man", "convert")


class Failure(Exception):
    pass


def run(*args, text=True, **kwargs):
    done = subprocess.run(args, capture_output=True, text=text, **kwargs)
    if done.returncode != 0:
        raise Failure("%s failed (%d):\n%s%s" % (" ".join(map(str, args)), done.returncode, done.stdout, done.stderr))
    return done


def install(build, root):
    run("cmake", "--install", build, "--prefix", "/usr", env={"DESTDIR": str(root), "PATH": "/usr/bin:/bin"})
    return root / "usr"


def check_desktop_entry(usr):
    entry = usr / "share" / "applications" / (APP_ID + ".desktop")
    done = run("desktop-file-validate", entry)
    if done.stdout.strip():  # it passes hints with status 0
        raise Failure("desktop-file-validate: %s" % done.stdout)
    groups = desktop_groups(entry.read_text())
    keys = groups.get("Desktop Entry", {})
    for key in ("Keywords", "Categories", "Icon", "Exec"):
        if not keys.get(key):
            raise Failure("the desktop entry has no %s" % key)
    if keys["Icon"] != APP_ID:
        raise Failure("the desktop entry's icon is %r" % keys["Icon"])
    # The "Settings" action starts the game as the entry does, with the settings dialog open.
    settings = groups.get("Desktop Action settings", {})
    if "settings" not in keys.get("Actions", "").split(";") or settings.get("Name") != "Settings" \
            or settings.get("Exec") != keys["Exec"] + " --settings":
        raise Failure("the desktop entry's Settings action is %r (Actions=%r)" % (settings, keys.get("Actions")))


def desktop_groups(text):
    """The entry's keys by group ("Desktop Entry", "Desktop Action settings")."""
    groups, group = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            group = groups.setdefault(line[1:-1], {})
        elif "=" in line and group is not None:
            key, value = line.split("=", 1)
            group[key] = value
    return groups


def check_metainfo(usr, root, scratch):
    run("appstreamcli", "validate", "--no-net", "--explain", usr / "share" / "metainfo" / (APP_ID + ".metainfo.xml"))
    result = scratch / "compose"
    done = run("appstreamcli", "compose", "--no-net", "--origin=dunvik", "--result-root=%s" % result, root)
    catalogue = subprocess.run(["zcat", result / "usr/share/swcatalog/xml/dunvik.xml.gz"], capture_output=True,
                               text=True).stdout
    if "<id>%s</id>" % APP_ID not in catalogue:
        raise Failure("the composed catalogue has no %s:\n%s%s" % (APP_ID, done.stdout, catalogue))


def icon_pixels(path, scale_up=1):
    """The icon as RGBA bytes, optionally enlarged pixel by pixel."""
    return run("convert", path, "-scale", "%d%%" % (100 * scale_up), "rgba:-", text=False).stdout


def check_icons(usr):
    icons = usr / "share" / "icons" / "hicolor"
    for size in ICON_SIZES:
        icon = icons / ("%dx%d" % (size, size)) / "apps" / (APP_ID + ".png")
        if not icon.exists():
            raise Failure("no %dx%d icon" % (size, size))
        shown = run("identify", "-format", "%w %h", icon).stdout
        if shown != "%d %d" % (size, size):
            raise Failure("the %dx%d icon is %s pixels" % (size, size, shown))
    # The layout's icon is 32 pixels wide; the larger whole multiples are it with each pixel repeated.
    base = icons / "32x32" / "apps" / (APP_ID + ".png")
    for size in (64, 128, 256):
        icon = icons / ("%dx%d" % (size, size)) / "apps" / (APP_ID + ".png")
        if icon_pixels(icon) != icon_pixels(base, size // 32):
            raise Failure("the %dx%d icon is not the 32x32 one scaled by nearest neighbour" % (size, size))


# Each program's manual page and the sections it must have.
MANUALS = {
    "dunvik": ("NAME", "OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS"),
    "dunvik-replay": ("NAME", "SYNOPSIS", "LIMITS", "FILES", "EXIT STATUS"),
}


def check_manual(usr):
    for program, sections in MANUALS.items():
        if not (usr / "games" / program).is_file():
            raise Failure("%s is not installed in games" % program)
        page = usr / "share" / "man" / "man6" / (program + ".6.gz")
        done = run("man", "--warnings", "-l", page, env={"MANWIDTH": "80", "PATH": "/usr/bin:/bin"})
        if done.stderr.strip():
            raise Failure("man --warnings on %s: %s" % (page.name, done.stderr))
        for section in sections:
            if "\n" + section + "\n" not in done.stdout:
                raise Failure("the manual page %s has no %s section" % (page.name, section))


def check_versions(usr):
    """The program, its metainfo's newest release, its manual page and its changelog name one version."""
    version = run(usr / "games" / "dunvik", "--version", env={}).stdout.split()[-1]
    metainfo = (usr / "share" / "metainfo" / (APP_ID + ".metainfo.xml")).read_text()
    manual = run("zcat", usr / "share" / "man" / "man6" / "dunvik.6.gz").stdout
    tool_manual = run("zcat", usr / "share" / "man" / "man6" / "dunvik-replay.6.gz").stdout
    changelog = run("zcat", usr / "share" / "doc" / "dunvik" / "changelog.gz").stdout
    stated = {
        "metainfo": re.search(r'<release version="([^"]+)"', metainfo).group(1),
        "manual page": re.search(r'^\.TH DUNVIK 6 \S+ "Dunvik ([^"]+)"', manual, re.M).group(1),
        "dunvik-replay's manual page": re.search(r'^\.TH DUNVIK-REPLAY 6 \S+ "Dunvik ([^"]+)"', tool_manual,
                                                 re.M).group(1),
        "changelog": re.match(r"dunvik \(([^)]+)\)", changelog).group(1),
    }
    for where, stated_version in stated.items():
        if stated_version != version:
            raise Failure("the %s names version %s, the program %s" % (where, stated_version, version))


def main():
    if len(sys.argv) != 2:
        print("usage: install_tree_test.py BUILD_DIR", file=sys.stderr)
        return 2
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print("skipped: %s not installed" % ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory(prefix="dunvik-install-") as scratch:
        scratch = Path(scratch)
        root = scratch / "root"
        try:
            usr = install(Path(sys.argv[1]), root)
            check_desktop_entry(usr)
            check_metainfo(usr, root, scratch)
            check_icons(usr)
            check_manual(usr)
            check_versions(usr)
            if not (usr / "share" / "doc" / "dunvik" / "copyright").exists():
                raise Failure("no licence in share/doc/dunvik")
        except Failure as failure:
            print("FAILED: %s" % failure, file=sys.stderr)
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

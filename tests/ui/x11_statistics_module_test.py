#!/usr/bin/env python3
"""The windows "Statistik", "Permanenzen auswerten" and "Signale" of the real program on a
private X server (Xvfb with openbox): each is a module loaded when the player first opens the
window, so that the program's start loads neither Qt Charts nor the evaluation nor the signals.

- the program started: the module is not in its memory; Ctrl+T (Ctrl+P, Ctrl+G) opens the
  window, and only then is the module loaded (for "Statistik" with Qt Charts);
- a copy of the program without the module beside it, and one with a damaged module: the key
  tells the player in a box, and the program goes on (the next spin is shown);
- a copy whose module is cut short, to several sizes in turn (within its loaded parts, within
  its debugging sections, one byte short): each time the key tells the player in a box, the
  same program lives on and the play goes on.

Usage: scripts/x11-session.sh run x11_statistics_module_test.py ZANDOLOR MODULE_DIR
(MODULE_DIR: the module's folder relative to the program's folder)"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import CAPTION, X11, Program, fail  # noqa: E402

# The module, the key that opens its window, the window's title and a library only it loads.
WINDOWS = [("zandolor-statistics.so", "ctrl+t", "Statistik", "libQt6Charts"),
           ("zandolor-evaluation.so", "ctrl+p", "Permanenzen auswerten", "zandolor-evaluation.so"),
           ("zandolor-systems.so", "ctrl+shift+s", "Eigene Systeme", "zandolor-systems.so"),
           ("zandolor-signals.so", "ctrl+g", "Signale", "zandolor-signals.so")]


def loaded(program, library):
    with open("/proc/%d/maps" % program.proc.pid) as f:
        return library in f.read()


def spin(program, state, number):
    program.type(str(number))
    program.keys("Return")
    return program.wait_dump(state["serial"])


def loaded_on_first_use(path, data):
    program = Program(path, X11_SESSION, data)
    program.start()
    spin(program, program.wait_dump(0), 17)
    for module, key, title, library in WINDOWS:
        if loaded(program, library):
            fail("%s is loaded before the window \"%s\" opens" % (library, title))
        program.keys(key)
        if program.window(title, timeout=20) is None:
            fail("%s did not open the window \"%s\"" % (key, title))
        if not loaded(program, library):
            fail("the window \"%s\" is open without %s" % (title, library))
        # Back to the main window, whose menu holds the next key.
        if not program.activate(program.window(CAPTION)):
            fail("the main window did not become active again after \"%s\" opened" % title)
        print("ok: %s is loaded when its window first opens, not at the start" % module)
    program.kill()


def program_copy(path, module_dir, data):
    """A copy of the program in `data`/bin, and the folder where it looks for its modules."""
    program_dir = os.path.join(data, "bin")
    os.makedirs(program_dir)
    copy = os.path.join(program_dir, "zandolor")
    shutil.copy(path, copy)
    return copy, os.path.normpath(os.path.join(program_dir, module_dir))


def told_in_a_box(program, state, key, title, what):
    """Presses `key`: a box must tell the player, no window "`title`" open, and after the box
    the next spin is shown. Returns the window's state after that spin."""
    program.keys(key)
    box = program.window("Zandolor", timeout=10)
    if program.proc.poll() is not None:
        fail("%s ended the program (exit status %d)" % (what, program.proc.returncode))
    if box is None:
        fail("%s: no box was shown" % what)
    if program.window(title, timeout=1) is not None:
        fail("%s: a window \"%s\" opened" % (what, title))
    program.keys("Return")
    return spin(program, state, 5)


def told_without_module(path, module_dir, data, damaged, module, key, title):
    copy, folder = program_copy(path, module_dir, data)
    if damaged:
        os.makedirs(folder)
        with open(os.path.join(folder, module), "wb") as f:
            f.write(b"\x7fELF kein Modul")
    program = Program(copy, X11_SESSION, data)
    program.start()
    told_in_a_box(program, program.wait_dump(0), key, title,
                  "a %s module" % ("damaged" if damaged else "missing"))
    program.kill()
    print("ok: a %s module %s is told, and the play goes on"
          % ("damaged" if damaged else "missing", module))


def told_when_cut_short(path, module_dir, data, module, key, title):
    with open(os.path.join(os.path.dirname(path), module_dir, module), "rb") as f:
        whole = f.read()
    copy, folder = program_copy(path, module_dir, data)
    os.makedirs(folder)
    program = Program(copy, X11_SESSION, data)
    program.start()
    state = program.wait_dump(0)
    # The loader fails without loading anything, so the same program tries each size in turn.
    for size in (100000, 500000, 1000000, len(whole) - 1):
        with open(os.path.join(folder, module), "wb") as f:
            f.write(whole[:size])
        state = told_in_a_box(program, state, key, title,
                              "%s cut to %d of %d bytes" % (module, size, len(whole)))
        print("ok: %s cut to %d bytes is told, and the play goes on" % (module, size))
    program.kill()


def main():
    global X11_SESSION
    path, module_dir = sys.argv[1], sys.argv[2]
    X11_SESSION = X11()
    with tempfile.TemporaryDirectory() as data:
        loaded_on_first_use(path, data)
    for module, key, title, _ in WINDOWS:
        for damaged in (False, True):
            with tempfile.TemporaryDirectory() as data:
                told_without_module(path, module_dir, data, damaged, module, key, title)
        with tempfile.TemporaryDirectory() as data:
            told_when_cut_short(path, module_dir, data, module, key, title)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

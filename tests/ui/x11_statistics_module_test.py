#!/usr/bin/env python3
"""The window "Statistik" of the real program on a private X server (Xvfb with openbox): it is a
module loaded when the player first opens the window, so that the program's start does not load
Qt Charts.

- the program started: Qt Charts is not in its memory; Ctrl+T opens the window "Statistik", and
  only then is Qt Charts loaded;
- a copy of the program without the module beside it, and one with a damaged module: Ctrl+T
  tells the player in a box, and the program goes on (the next spin is shown).

Usage: scripts/x11-session.sh run x11_statistics_module_test.py ZANDOLOR MODULE_DIR
(MODULE_DIR: the module's folder relative to the program's folder)"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import X11, Program, fail  # noqa: E402

MODULE = "zandolor-statistics.so"


def charts_loaded(program):
    with open("/proc/%d/maps" % program.proc.pid) as f:
        return "libQt6Charts" in f.read()


def spin(program, state, number):
    program.type(str(number))
    program.keys("Return")
    return program.wait_dump(state["serial"])


def loaded_on_first_use(path, data):
    program = Program(path, X11_SESSION, data)
    program.start()
    state = spin(program, program.wait_dump(0), 17)
    if charts_loaded(program):
        fail("Qt Charts is loaded before the window \"Statistik\" opens")
    program.keys("ctrl+t")
    if program.window("Statistik", timeout=20) is None:
        fail("Ctrl+T did not open the window \"Statistik\"")
    if not charts_loaded(program):
        fail("the window \"Statistik\" is open without Qt Charts")
    program.kill()
    print("ok: the module is loaded when the window first opens, not at the start")


def told_without_module(path, module_dir, data, damaged):
    program_dir = os.path.join(data, "bin")
    os.makedirs(program_dir)
    copy = os.path.join(program_dir, "zandolor")
    shutil.copy(path, copy)
    if damaged:
        folder = os.path.normpath(os.path.join(program_dir, module_dir))
        os.makedirs(folder)
        with open(os.path.join(folder, MODULE), "wb") as f:
            f.write(b"\x7fELF kein Modul")
    program = Program(copy, X11_SESSION, data)
    program.start()
    state = program.wait_dump(0)
    program.keys("ctrl+t")
    if program.window("Zandolor", timeout=10) is None:
        fail("without a usable module no box was shown")
    if program.window("Statistik", timeout=1) is not None:
        fail("a window \"Statistik\" opened without a usable module")
    program.keys("Return")
    spin(program, state, 5)
    program.kill()
    print("ok: a %s module is told, and the play goes on" % ("damaged" if damaged else "missing"))


def main():
    global X11_SESSION
    path, module_dir = sys.argv[1], sys.argv[2]
    X11_SESSION = X11()
    with tempfile.TemporaryDirectory() as data:
        loaded_on_first_use(path, data)
    for damaged in (False, True):
        with tempfile.TemporaryDirectory() as data:
            told_without_module(path, module_dir, data, damaged)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

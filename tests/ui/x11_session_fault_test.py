#!/usr/bin/env python3
"""The real program on a private X server (Xvfb with openbox) against hostile files and faults of
its session files, driven by key presses as a player would:

- files of the sessions folder that are no session of this program (a pipe, a symbolic link to a
  file elsewhere, a permanence without header) are told once, never written and never hang it;
- a crashed session continued by one program is not offered to a second one started meanwhile;
- a session file that takes no more lines (made immutable while the program writes it): the
  failure is told once, and at quit the player is asked, saves the session into another file
  through the file dialog, and that file replays to what the window showed.

Usage: scripts/x11-session.sh run x11_session_fault_test.py ZANDOLOR ZANDOLOR_REPLAY"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import X11, Program, fail, replay_last, compare  # noqa: E402

HEADER = "# Zandolor session file, format 1\n"


def boxes_answered(program, key, timeout=3):
    """Answers every box titled "Zandolor" that opens within `timeout` seconds with `key`."""
    count = 0
    while program.window("Zandolor", timeout=timeout) is not None:
        program.keys(key)
        count += 1
        time.sleep(0.2)
    return count


def spin(program, state, number):
    program.type(str(number))
    program.keys("Return")
    return program.wait_dump(state["serial"])


def hostile_folder(path, data):
    folder = os.path.join(data, "zandolor", "sessions")
    os.makedirs(folder)
    target = os.path.join(data, "elsewhere.session")
    with open(target, "w") as f:
        f.write(HEADER + "spin 5\n")
    os.symlink(target, os.path.join(folder, "link.session"))
    os.mkfifo(os.path.join(folder, "pipe.session"))
    with open(os.path.join(folder, "plain.session"), "w") as f:
        f.write("12,5,30,7,19")
    program = Program(path, X11_SESSION, data)
    program.start()
    told = boxes_answered(program, "Return")
    if told != 3:
        fail("hostile files: %d boxes told, 3 expected" % told)
    spin(program, program.wait_dump(0), 17)
    program.kill()
    with open(target) as f:
        if f.read() != HEADER + "spin 5\n":
            fail("hostile files: the link's target was written")
    with open(os.path.join(folder, "plain.session")) as f:
        if f.read() != "12,5,30,7,19":
            fail("hostile files: the permanence was written")
    program.start()
    if boxes_answered(program, "Escape") != 1:  # only the crashed session of the last start
        fail("hostile files: told again at the second start")
    program.kill()
    print("ok: hostile files of the sessions folder told once, left as they were")


def two_programs(path, data):
    first = Program(path, X11_SESSION, os.path.join(data, "a"))
    os.makedirs(os.path.join(data, "a"))
    first.start()
    state = first.wait_dump(0)
    for n in (3, 9, 27):
        state = spin(first, state, n)
    crashed = state["sessionFile"]
    first.kill()
    first.start()
    if first.window("Zandolor", timeout=10) is None:
        fail("two programs: the crashed session was not offered")
    first.keys("Return")  # "Ja"
    second = Program(path, X11_SESSION, os.path.join(data, "a"))
    second.dump_file = os.path.join(data, "second.json")
    second.env["ZANDOLOR_WIDGET_DUMP"] = second.dump_file
    second.proc = subprocess.Popen([path], env=second.env, stderr=subprocess.DEVNULL)
    time.sleep(3)
    asked = second.xdotool("search", "--onlyvisible", "--name", "^Zandolor$").split()
    if len(asked) > 0:
        fail("two programs: the second was offered the session the first goes on with")
    second.kill()
    first.kill()
    out = replay_last(REPLAY, crashed)
    if out["CoupZaehler"] != 3:
        fail("two programs: the session file lost spins")
    print("ok: a session held by one program is not offered to a second")


def full_disk_at_quit(path, data):
    program = Program(path, X11_SESSION, data)
    program.start()
    state = program.wait_dump(0)
    state = spin(program, state, 8)
    session_file = state["sessionFile"]
    # The file takes no more lines, as on a full disk (the immutable flag stops root too).
    if subprocess.run(["chattr", "+i", session_file]).returncode != 0:
        print("SKIP: no immutable files on this file system")
        program.kill()
        return
    program.type("13")
    program.keys("Return")
    if boxes_answered(program, "Return") != 1:
        fail("full disk: the failed write was not told")
    state = spin(program, program.wait_dump(0), 21)
    shown = state
    program.keys("alt+F4")
    if program.window("Zandolor", timeout=10) is None:
        fail("full disk: no question at quit")
    program.keys("Return")  # "Ja": save elsewhere
    dialog = program.window("Sitzung speichern", timeout=10)
    if dialog is None:
        fail("full disk: no file dialog")
    rescued = os.path.join(data, "gerettet.session")
    time.sleep(0.3)
    program.keys("ctrl+a")
    program.type(rescued)
    program.keys("Return")
    if program.window("Zandolor", timeout=10) is None:
        fail("full disk: the saving was not confirmed")
    program.keys("Return")
    program.proc.wait(timeout=10)
    subprocess.run(["chattr", "-i", session_file], check=False)
    compare(shown, replay_last(REPLAY, rescued), "full disk at quit")
    print("ok: a session not written at quit is saved elsewhere and replays to the window")


def main():
    global X11_SESSION, REPLAY
    for tool in ["chattr"]:
        if shutil.which(tool) is None:
            fail(tool + " is not installed")
    path, REPLAY = sys.argv[1], sys.argv[2]
    X11_SESSION = X11()
    try:
        for case in (hostile_folder, two_programs, full_disk_at_quit):
            with tempfile.TemporaryDirectory() as data:
                case(path, data)
    finally:
        X11_SESSION.stop()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real program on a private X server (Xvfb with openbox) and its window "Permanenzen
auswerten" against hostile files, the files added through its file dialog (Ctrl+O) as a player
adds them:

- "Entfernen" (Entf) on the first of two files removes it, and the program goes on;
- a named pipe added to the list is refused, and neither "Entfernen" nor closing the main
  window waits for it: the play goes on and the program ends;
- a file named as HTML is shown as its name: the window keeps its size on the screen;
- on one core (taskset -c 0), during the run of a large file, a spin typed into the main window
  is recorded at once and "Abbrechen" (Esc) ends the run at once.

The main window's elements are read through the program's test seam ZANDOLOR_WIDGET_DUMP.
Usage: scripts/x11-session.sh run x11_evaluation_fault_test.py ZANDOLOR"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import CAPTION, X11, Program, fail  # noqa: E402

EVALUATION = "Permanenzen auswerten"
# A spin typed into the main window must be recorded within this time, however busy the
# evaluation window is (a fraction of a second when the play is responsive).
ANSWER_SECONDS = 5


def geometry(program, window):
    out = subprocess.run(["xwininfo", "-id", window], env=program.env, capture_output=True,
                         text=True).stdout
    size = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Width", "Height"):
            size[key] = int(value)
    return size.get("Width", 0), size.get("Height", 0)


def xdotool(program, *args, timeout=10):
    """xdotool, bounded: a window that no longer answers must not hold up the test."""
    try:
        return subprocess.run(["xdotool", *args], env=program.env, capture_output=True,
                              text=True, timeout=timeout).stdout.strip()
    except subprocess.TimeoutExpired:
        return ""


def activate(program, window):
    xdotool(program, "windowactivate", "--sync", window)
    for _ in range(100):
        if xdotool(program, "getactivewindow") == window:
            return
        time.sleep(0.02)


def open_evaluation(program):
    activate(program, program.window(CAPTION))
    program.keys("ctrl+p")
    window = program.window(EVALUATION)
    if window is None:
        fail("the window %r did not open" % EVALUATION)
    activate(program, window)
    return window


def add_files(program, window, folder, names):
    """Adds the files `names` of `folder` through the window's file dialog."""
    activate(program, window)
    program.keys("ctrl+o")
    dialog = program.window("Permanenzen hinzufügen", timeout=10)
    if dialog is None:
        fail("the file dialog did not open")
    activate(program, dialog)
    program.type(folder + "/")
    program.keys("Return")
    time.sleep(0.5)
    program.type(" ".join('"%s"' % name for name in names))
    program.keys("Return")
    end = time.time() + 10
    while program.xdotool("search", "--onlyvisible", "--name", "^Permanenzen hinzufügen$"):
        if time.time() > end:
            fail("the file dialog did not close")
        time.sleep(0.05)
    activate(program, window)


def spin_recorded(program, state, number, what):
    """Types `number` into the main window; the seconds until the window recorded it."""
    activate(program, program.window(CAPTION))
    shown = state["labels"]["Label99"]
    coups = int(shown) if shown.isdigit() else 0  # "--" before the first spin
    start = time.time()
    program.type(str(number))
    program.keys("Return")
    end = start + ANSWER_SECONDS
    while time.time() < end:
        d = program.dump()
        if d is not None and d["serial"] > state["serial"] and \
                d["labels"]["Label99"] == str(coups + 1):
            return d, time.time() - start
        if program.proc.poll() is not None:
            fail("%s: the program ended (status %d)" % (what, program.proc.returncode))
        time.sleep(0.02)
    fail("%s: the spin typed was not recorded within %d s" % (what, ANSWER_SECONDS))


def alive(program, what):
    time.sleep(0.5)
    if program.proc.poll() is not None:
        fail("%s: the program ended (status %d)" % (what, program.proc.returncode))


def quits(program, what, timeout=10):
    """Closes the main window; the program must end within `timeout` seconds."""
    activate(program, program.window(CAPTION))
    program.keys("alt+F4")
    try:
        program.proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("%s: the program did not end within %d s after its main window closed"
             % (what, timeout))


STARTED = []  # every program started, ended after the test whatever its outcome


def start(path, data, command=()):
    """The program (under `command`, e.g. taskset), its output kept away from the test's."""
    program = Program(path, X11(), data)
    program.proc = subprocess.Popen([*command, path], env=program.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    STARTED.append(program.proc)
    if program.window(CAPTION) is None:
        fail("the main window did not appear")
    return program


def random_file(path, lines):
    rng = random.Random(5)
    with open(path, "w") as f:
        f.write("".join("%d\n" % rng.randrange(37) for _ in range(lines)))


def numbers_file(path, lines):
    with open(path, "w") as f:
        f.write("".join("%d\n" % ((i * 7) % 37) for i in range(lines)))


def remove_first_of_two(path, data):
    folder = os.path.join(data, "files")
    os.makedirs(folder)
    for name in ("a.txt", "b.txt"):
        numbers_file(os.path.join(folder, name), 200)
    program = start(path, data)
    state = program.wait_dump(0)
    window = open_evaluation(program)
    add_files(program, window, folder, ["a.txt", "b.txt"])
    time.sleep(1)  # both files read
    program.keys("ctrl+Home")  # the list has the focus: its first row
    program.keys("Delete")  # "Entfernen"
    alive(program, "Entfernen on the first of two files")
    spin_recorded(program, state, 17, "after Entfernen")
    quits(program, "after Entfernen")
    print("ok: Entfernen on the first of two files removes it, the program goes on")


def named_pipe(path, data):
    folder = os.path.join(data, "files")
    os.makedirs(folder)
    os.mkfifo(os.path.join(folder, "f.txt"))
    program = start(path, data)
    state = program.wait_dump(0)
    window = open_evaluation(program)
    add_files(program, window, folder, ["f.txt"])
    time.sleep(1)
    program.keys("Delete")  # "Entfernen" on the pipe, the one row of the list
    alive(program, "Entfernen on a named pipe")
    state, _ = spin_recorded(program, state, 5, "after Entfernen on a named pipe")
    # Added again and left in the list: closing the main window ends the program.
    add_files(program, window, folder, ["f.txt"])
    time.sleep(1)
    spin_recorded(program, state, 6, "with a named pipe in the list")
    quits(program, "with a named pipe in the list")
    print("ok: a named pipe in the list holds up neither Entfernen, the play nor the quit")


def html_name(path, data):
    folder = os.path.join(data, "files")
    os.makedirs(folder)
    # As rich text the name would be a picture 3000 pixels wide and high.
    name = "<img width=3000 height=3000 src=x>.txt"
    numbers_file(os.path.join(folder, name), 50)
    program = start(path, data)
    window = open_evaluation(program)
    before = geometry(program, window)
    add_files(program, window, folder, [name])
    time.sleep(1.5)  # read, and its preview shown
    after = geometry(program, window)
    if after[0] > before[0] + 50 or after[1] > before[1] + 50:
        fail("a file named %r grew the window from %dx%d to %dx%d" % ((name,) + before + after))
    program.kill()
    print("ok: a file named as HTML leaves the window at %dx%d" % after)


def cpu_seconds(program):
    """The processor time the program has used so far (all its threads)."""
    with open("/proc/%d/stat" % program.proc.pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def load(program, seconds=0.5):
    """The share of one core the program used over the next `seconds`."""
    before = cpu_seconds(program)
    time.sleep(seconds)
    return (cpu_seconds(program) - before) / seconds


def until(program, test, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        if test(load(program)):
            return
    fail(what)


def one_core(path, data):
    if shutil.which("taskset") is None:
        fail("taskset is not installed")
    folder = os.path.join(data, "files")
    os.makedirs(folder)
    # On one core its preview takes a few seconds, a run far longer.
    random_file(os.path.join(folder, "large.txt"), 12_000_000)
    program = start(path, data, ["taskset", "-c", "0"])
    state = program.wait_dump(0)
    window = open_evaluation(program)
    add_files(program, window, folder, ["large.txt"])
    until(program, lambda used: used < 0.2, 60, "the preview of the large file did not end")
    activate(program, window)
    program.keys("ctrl+Return")  # "Auswerten"
    until(program, lambda used: used > 0.5, 10, "the run did not start")
    time.sleep(2)
    state, seconds = spin_recorded(program, state, 23, "on one core during a run")
    activate(program, window)
    start_cancel = time.time()
    program.keys("Escape")  # "Abbrechen"
    until(program, lambda used: used < 0.2, ANSWER_SECONDS,
          "on one core, the run went on for %d s after Esc" % ANSWER_SECONDS)
    print("ok: on one core during a run, a spin typed is recorded in %.2f s, Esc ends the run "
          "in %.1f s" % (seconds, time.time() - start_cancel))
    program.kill()


def main():
    path = sys.argv[1]
    cases = [remove_first_of_two, named_pipe, html_name, one_core]
    chosen = [c for c in cases if c.__name__ in sys.argv[2:]] or cases
    try:
        for case in chosen:
            with tempfile.TemporaryDirectory() as data:
                case(path, data)
    finally:
        for proc in STARTED:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

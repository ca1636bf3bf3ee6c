#!/usr/bin/env python3
"""The real program on a private X server (Xvfb with openbox), killed with SIGKILL at random
moments of a long random session and started again on the same data folder: after "Ja" to the
question about the unfinished session, the window shows exactly what `zandolor-replay` gives
for the session file (compared element by element), no action that had completed is lost, and
a kill while the program was idle brings back exactly the window as it was.

The window's elements are read through the program's test seam ZANDOLOR_WIDGET_DUMP.
Usage: scripts/x11-session.sh run x11_session_kill_test.py ZANDOLOR ZANDOLOR_REPLAY [SEED ...]"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

CAPTION = "zando-lor Merlon Version"
ROUNDS_PER_SEED = 4
ACTIONS_PER_ROUND = (6, 18)


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


class X11:
    """The private X session (Xvfb with openbox) the test runs in: scripts/x11-session.sh run
    starts it, sets DISPLAY and ends it after the test."""

    def __init__(self):
        if not os.environ.get("DISPLAY"):
            fail("no DISPLAY: run the test through scripts/x11-session.sh run")
        self.display = os.environ["DISPLAY"]
        self.env = dict(os.environ)

    def stop(self):
        pass


class Program:
    def __init__(self, path, x11, data):
        self.path = path
        self.x11 = x11
        self.dump_file = os.path.join(data, "widgets.json")
        self.env = dict(x11.env, XDG_DATA_HOME=data, ZANDOLOR_WIDGET_DUMP=self.dump_file,
                        LC_ALL="C.UTF-8")
        self.proc = None

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True).stdout.strip()

    def activate(self, window, timeout=10):
        """Makes `window` the active window and waits until it stays so: a window that opened a
        moment ago may still take the focus when the window manager gets to it."""
        end = time.time() + timeout
        while time.time() < end:
            self.xdotool("windowactivate", window)
            time.sleep(0.3)
            if self.xdotool("getactivewindow") == window:
                return True
            # As a player does it: a click on the window's title bar.
            self.xdotool("mousemove", "--window", window, "60", "-8", "click", "1")
            time.sleep(0.3)
            if self.xdotool("getactivewindow") == window:
                return True
        return False

    def window(self, name, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            ids = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % name).split()
            if ids:
                return ids[0]
            time.sleep(0.05)
        return None

    def start(self):
        if os.path.exists(self.dump_file):
            os.remove(self.dump_file)
        self.proc = subprocess.Popen([self.path], env=self.env, stderr=subprocess.DEVNULL)
        if self.window(CAPTION) is None:
            fail("the main window did not appear")

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def dump(self):
        try:
            with open(self.dump_file) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def wait_dump(self, newer_than, timeout=10, required=True):
        """The first dump with a serial above `newer_than`, once the program is idle; when not
        `required`, the dump as it stands after `timeout` (an action that changed nothing)."""
        end = time.time() + timeout
        while time.time() < end:
            d = self.dump()
            if d is not None and d["serial"] > newer_than:
                time.sleep(0.05)  # let a burst of redraws settle
                later = self.dump()
                if later is not None and later["serial"] == d["serial"]:
                    return d
            time.sleep(0.02)
        if not required:
            return self.dump()
        fail("the window did not redraw within %ss (last dump: %s)" % (timeout, json.dumps(self.dump())[:300]))

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "15", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "15", text)


def focus_steps(element):
    """Tab steps from the entry field to a control, in the window's focus order."""
    order = ["Edit1", "Button1", "Button2", "Button3", "Button4", "CheckBox1", "CheckBox3",
             "CheckBox4", "Button43", "CheckBox2"]
    return order.index(element)


RECENT = []  # the results typed so far


def random_action(rng):
    """One player action as the keys that do it. A third of the results repeat one of the
    latest seven, which the distinct-run game bets: the bets hit, the after-hit dialog opens."""
    r = rng.random()
    if r < 0.68:
        recent = RECENT[-7:]
        n = rng.choice(recent) if recent and rng.random() < 0.35 else rng.randrange(37)
        RECENT.append(n)
        return ("spin", str(n))
    if r < 0.76:
        return ("undo",)
    if r < 0.81:
        return ("redo",)
    if r < 0.84:
        return ("press", "Button4")
    if r < 0.87:
        return ("press", "Button43")
    return ("press", rng.choice(["CheckBox2", "CheckBox3", "CheckBox4", "CheckBox1"]))


def perform(program, action, rng):
    if action[0] == "spin":
        program.type(action[1])
        program.keys("Return")
    elif action[0] == "undo":
        program.keys("ctrl+z")
    elif action[0] == "redo":
        program.keys(rng.choice(["ctrl+y", "ctrl+shift+z"]))
    else:
        # "Reset" puts the focus back into the entry field itself; from the other controls
        # the player tabs back to it.
        steps = focus_steps(action[1])
        back = 0 if action[1] == "Button4" else steps
        program.keys(*(["Tab"] * steps), "space", *(["shift+Tab"] * back))


BOXES = {"TForm11": 0, "ErrorBox": 0}  # boxes answered, for the summary


def active_window_name(program):
    return program.xdotool("getactivewindow", "getwindowname")


def settle(program, state, rng):
    """Answers the boxes the last action opened until none is open."""
    for _ in range(10):
        modal = state.get("modal")
        if not modal:
            return state
        caption = {"TForm11": "Fiktiver Verlust", "ErrorBox": "Zandolor"}.get(modal)
        if caption is None:
            fail("unexpected modal window " + modal)
        for _ in range(100):  # the keys go to the box once it is active
            if active_window_name(program) == caption:
                break
            time.sleep(0.02)
        BOXES[modal] += 1
        if modal == "TForm11":
            answer_after_hit(program, rng)
        else:
            program.keys("Return")
        state = program.wait_dump(state["serial"])
    fail("the boxes did not end")


def answer_after_hit(program, rng):
    """Answers "Fiktiver Verlust", which the last spin opened."""
    if rng.random() < 0.5:
        program.keys("ctrl+a")
        program.type(str(rng.randrange(-50, 1500)))
    program.keys("Tab", "space")


def compare(window, snapshot, what):
    """The window shows the snapshot: every label it has, the column's colours, the grid cells
    and the three fields."""
    for name, text in snapshot["labels"].items():
        if name in window["labels"] and window["labels"][name] != text:
            fail("%s: %s shows %r, the replay %r" % (what, name, window["labels"][name], text))
    for name, colour in snapshot["colors"].items():
        expected = "#000000" if colour == "default" else colour
        if window["colors"][name] != expected:
            fail("%s: colour of %s is %s, the replay %s" % (what, name, window["colors"][name],
                                                           expected))
    for key in ["Satzanzeige", "Edit1", "TForm2.Edit1", "TForm11.Edit1"]:
        if window[key] != snapshot[key]:
            fail("%s: %s is %r, the replay %r" % (what, key, window[key], snapshot[key]))


def same_window(a, b):
    keys = ["labels", "colors", "Satzanzeige", "checked", "Edit1", "TForm2.Edit1",
            "TForm11.Edit1"]
    return all(a[k] == b[k] for k in keys)


def replay_last(replay, session_file):
    out = subprocess.run([replay, session_file], capture_output=True, text=True)
    if out.returncode != 0:
        fail("zandolor-replay %s: %s" % (session_file, out.stderr))
    lines = out.stdout.splitlines()
    return json.loads(lines[-1]) if lines else None


def restore(program, session_file):
    program.start()
    question = program.window("Zandolor", timeout=10)
    if question is None:
        fail("no question about the unfinished session " + session_file)
    program.keys("Return")  # "Ja" has the focus
    end = time.time() + 10
    while time.time() < end:
        d = program.dump()
        if d is not None and d.get("sessionFile") == session_file:
            return program.wait_dump(d["serial"] - 1)
        time.sleep(0.05)
    fail("the session %s was not restored" % session_file)


def play_seed(program, replay, seed):
    rng = random.Random(seed)
    program.start()
    state = program.wait_dump(0)
    perform(program, ("press", "CheckBox2"), rng)  # the after-hit dialog opens at a hit
    state = program.wait_dump(state["serial"])
    for round_ in range(ROUNDS_PER_SEED):
        for _ in range(rng.randint(*ACTIONS_PER_ROUND)):
            action = random_action(rng)
            perform(program, action, rng)
            state = program.wait_dump(state["serial"], *(
                (0.5, False) if action[0] in ("undo", "redo") else ()))
            state = settle(program, state, rng)
        if not state.get("sessionFile"):
            continue  # nothing recorded yet (every action was taken back or none happened)
        idle = rng.random() < 0.5  # the state before the kill: no box open (settle)
        if not idle:  # in the middle of the next action
            perform(program, random_action(rng), rng)
            time.sleep(rng.uniform(0, 0.04))
        program.kill()
        session_file = state["sessionFile"]
        if os.path.getsize(session_file) < state["bytesOnDisk"]:
            fail("seed %d round %d: the file lost lines that were on the disk" % (seed, round_))
        torn = rng.random() < 0.3
        if torn:  # as if the power had gone while a line was written
            with open(session_file, "a") as f:
                f.write(rng.choice(["spin 1", "chec", "afterhit type 9"]))
        restored = restore(program, session_file)
        if torn:
            if program.window("Zandolor", timeout=10) is None:
                fail("the player was not told of the cut line")
            program.keys("Return")
            restored = program.wait_dump(restored["serial"], 0.5, False)
        expected = replay_last(replay, session_file)
        what = "seed %d round %d (%s kill%s)" % (seed, round_, "idle" if idle else "busy",
                                                 ", torn line" if torn else "")
        if expected is not None:
            compare(restored, expected, what)
        if idle and not same_window(restored, state):
            fail("%s: the window after the restore differs from the one before the kill:\n%s\n%s"
                 % (what, json.dumps(state), json.dumps(restored)))
        print("ok: %s, %s" % (what, os.path.basename(session_file)))
        state = restored
    program.kill()


def main():
    program_path, replay = sys.argv[1], sys.argv[2]
    seeds = [int(s) for s in sys.argv[3:]] or [1, 2, 3, 4]
    x11 = X11()
    try:
        for seed in seeds:
            with tempfile.TemporaryDirectory() as data:
                play_seed(Program(program_path, x11, data), replay, seed)
    finally:
        x11.stop()
    print("PASS (%d after-hit dialogs and %d error boxes answered)" % (BOXES["TForm11"],
                                                                       BOXES["ErrorBox"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

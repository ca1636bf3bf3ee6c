#!/usr/bin/env python3
"""The window "Eigene Systeme" of the real program on a private X server, driven with keys and
mouse clicks only (xdotool), its fields found where a screen reader finds them (AT-SPI):

- Ctrl+Shift+S opens the list, Ctrl+N the editor of a new system;
- the system is built with clicks and keys: its name typed, a condition added ("+ Bedingung")
  and its number typed, the progression chosen in its drop-down; "Speichern" writes the system
  file, which holds what was chosen;
- "Testen" runs the system on the fair wheel and shows its verdict;
- every entry field and drop-down of the editor has a German name over the bus, and no name or
  description of the list, the editor or the test holds an English word.

Exits 77 (skipped) when the packages of the accessibility bus are not installed.
Usage: scripts/x11-session.sh run x11_systems_editor_test.py ZANDOLOR"""
import importlib.util
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_accessibility_test import (application, check_german, run_on_bus, tree)  # noqa: E402
from x11_session_kill_test import CAPTION, X11, Program, fail  # noqa: E402


def system_python():
    """pyatspi is installed for Debian's own Python: another python3 hands the test over to it."""
    system = "/usr/bin/python3"
    if importlib.util.find_spec("pyatspi") is None and os.path.realpath(sys.executable) != \
            os.path.realpath(system) and os.access(system, os.X_OK):
        os.execv(system, [system, os.path.abspath(__file__), *sys.argv[1:]])


def window_starting(app, prefix, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and (w.name or "").startswith(prefix):
                return w
        time.sleep(0.1)
    fail("no window %r… on the accessibility bus" % prefix)


def find(root, role, name, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        found = [n for n in tree(root) if n.role == role and n.name == name
                 and n.obj.getState().contains(STATE_SHOWING)]
        if found:
            return found[0]
        time.sleep(0.1)
    fail("no %s named %r on the bus (named so: %s)"
         % (role, name, [n for n in tree(root) if n.name == name]))


def click(program, node):
    """A mouse click in the middle of the object, where the screen shows it."""
    box = node.obj.queryComponent().getExtents(COORDS)
    program.xdotool("mousemove", "--sync", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1")
    time.sleep(0.3)


def type_into(program, node, text):
    click(program, node)
    program.keys("ctrl+a")
    program.type(text)
    time.sleep(0.2)


def run(path, bus, data):
    global STATE_SHOWING, COORDS
    import pyatspi  # after the bus addresses are in the environment
    STATE_SHOWING, COORDS = pyatspi.STATE_SHOWING, pyatspi.DESKTOP_COORDS

    program = Program(path, X11(), data)
    program.env.update(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program.env.pop("AT_SPI_BUS_ADDRESS", None)
    program.env["XDG_DATA_HOME"] = data  # the bus's environment holds the session's own
    # Settings of its own: no files of an evaluation run elsewhere, "Testen" on the fair wheel.
    program.env["XDG_CONFIG_HOME"] = os.path.join(data, "config")
    program.start()
    try:
        program.wait_dump(0)
        app = application(pyatspi, program.proc.pid)
        program.keys("ctrl+shift+s")
        if program.window("Eigene Systeme") is None:
            fail("Ctrl+Shift+S did not open the window \"Eigene Systeme\"")
        program.xdotool("windowactivate", "--sync", program.window("Eigene Systeme"))
        program.keys("ctrl+n")
        editor = window_starting(app, "System bearbeiten")
        # The main window stays above the others: the editor beside it, where clicks reach it.
        program.xdotool("windowmove", program.window(CAPTION), "1700", "0")
        # It opened in the room beside the main window where that stood; wide enough now for
        # every field of a rule to be in sight.
        program.xdotool("windowmove", program.window("System bearbeiten: .*"), "0", "0")
        program.xdotool("windowsize", program.window("System bearbeiten: .*"), "1270", "900")
        time.sleep(0.5)
        type_into(program, find(editor, "text", "Name des Systems"), "Rot nach Pause")
        click(program, find(editor, "push button", "Bedingung hinzufügen"))
        type_into(program, find(editor, "text", "Coups, die die Gruppe ausbleibt"), "6")
        # A drop-down is read by the entry it shows.
        click(program, find(editor, "combo box", "flach (gleicher Einsatz)"))
        program.keys("Down", "Return")
        time.sleep(0.3)
        click(program, find(editor, "push button", "Speichern"))
        saved = os.path.join(data, "zandolor", "systems", "rot-nach-pause.json")
        for _ in range(50):
            if os.path.exists(saved):
                break
            time.sleep(0.1)
        else:
            folder = os.path.dirname(saved)
            fail("\"Speichern\" wrote no file %s (there: %s)"
                 % (saved, os.listdir(folder) if os.path.isdir(folder) else None))
        with open(saved, encoding="utf-8") as f:
            system = json.load(f)
        expected = {"format": 1, "name": "Rot nach Pause", "rules": [
            {"bet": "red", "when": {"absent": "red", "atLeast": 6}, "progression": "martingale"}]}
        if system != expected:
            fail("the file saved holds %r, not %r" % (system, expected))
        print("ok: a system built with clicks and keys is saved as its file")
        editor_tree = tree(editor)
        unnamed = [n for n in editor_tree if n.role in ("text", "combo box") and not n.name
                   and n.obj.getState().contains(STATE_SHOWING)]
        if unnamed:
            fail("fields of the editor without a name over the bus: %s" % unnamed[:5])
        click(program, find(editor, "push button", "Testen"))
        test = window_starting(app, "System testen")
        end = time.time() + 60
        while time.time() < end:
            verdict = [n for n in tree(test) if n.role == "label"
                       and n.name.startswith("Auf dem fairen Kessel brachte das System")]
            if verdict:
                break
            time.sleep(0.2)
        else:
            fail("\"Testen\" showed no verdict")
        print("ok: \"Testen\" shows its verdict: %s" % verdict[0].name)
        check_german(tree(window_starting(app, "Eigene Systeme")), editor_tree, tree(test))
    finally:
        program.kill()


def main():
    system_python()
    return run_on_bus(run)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The window "Signale" of the real program on a private X server, read over the accessibility
bus as a screen reader reads it: a system of the player's store switched on by a click on its
check box, spins typed into the main window, the signal seen when the system starts its series,
undo takes it back and redo brings it again, a lost spin raises the Martingale to its second
step; the program killed with SIGKILL and started again, "Ja" to the question about the
unfinished session, and the window shows that signal and balance again. Its names and
descriptions are German, the main window's title untouched.

Exits 77 (skipped) when the packages of the accessibility bus are not installed.
Usage: scripts/x11-session.sh run x11_signals_test.py ZANDOLOR"""
import importlib.util
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_accessibility_test import (  # noqa: E402
    application, check_german, run_on_bus, tree, window)
from x11_session_kill_test import CAPTION, X11, Program, fail, restore  # noqa: E402

SYSTEM = """{"format": 1, "name": "Rot nach Schwarz", "rules": [{"bet": "red",
 "when": {"pattern": ["black", "black"]}, "progression": "martingale", "chase": 3}]}"""
NO_BET = "Kein Einsatz auf den nächsten Coup."
SIGNAL = "Neue Serie: 1 Stück auf Rot, Stufe 1 der Martingale."
SECOND = "2 Stücke auf Rot, Stufe 2 der Martingale."
LOST = "Saldo des Systems: 999 Stücke (in dieser Sitzung −1 Stück)"
# The window's objects by role and German name.
NAMES = [("filler", "Signale und Gruppen"), ("check box", "Ton bei Alarm"),
         ("list", "Eigene Systeme, angehakt: für die Signale eingeschaltet"),
         ("filler", "Signale der eingeschalteten Systeme"),
         ("frame", "Signal von Rot nach Schwarz"),
         ("filler", "Tableau mit den Chips von Rot nach Schwarz"),
         ("table", "Abwesenheit jeder Gruppe des Tableaus")] + [
        ("spin button", "Alarm ab so vielen Coups Abwesenheit: " + kind) for kind in
        ("Einfache Chancen", "Dutzende und Kolonnen", "Doppelte Dutzende und Kolonnen",
         "Transversalen (3 Zahlen)", "Sechserreihen (6 Zahlen)", "Kesselsektoren", "Zahlen")]


def node(nodes, what, test):
    found = [n for n in nodes if test(n)]
    if len(found) != 1:
        print("\n".join("  " * n.depth + repr(n) for n in nodes), file=sys.stderr)
        fail("%s: %d objects on the bus, 1 expected %s" % (what, len(found), found[:5]))
    return found[0]


def signal_text(app, expected, timeout=10):
    """The signal's text over the bus, once it reads `expected` (or the last one read)."""
    end = time.time() + timeout
    text = None
    while time.time() < end:
        nodes = tree(window(app, "Signale"))
        text = node(nodes, "the signal", lambda n: n.description ==
                    "Einsatz auf den nächsten Coup").name
        if text == expected:
            return nodes
        time.sleep(0.1)
    fail("the signal reads %r over the bus, not %r" % (text, expected))


def balance_text(nodes):
    return node(nodes, "the balance", lambda n: n.description == "Saldo des Systems").name


def click(program, obj):
    import pyatspi
    x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    program.xdotool("mousemove", str(x + min(10, w // 2)), str(y + h // 2), "click", "1")


def spin(program, number):
    state = program.dump()
    program.xdotool("windowactivate", "--sync", program.window(CAPTION))
    program.type(number)
    program.keys("Return")
    program.wait_dump(state["serial"] if state else 0)


def open_signals(program, pyatspi):
    program.xdotool("windowactivate", "--sync", program.window(CAPTION))
    program.keys("ctrl+g")
    if program.window("Signale") is None:
        fail("the window \"Signale\" did not open (active window: %r)"
             % program.xdotool("getactivewindow", "getwindowname"))
    return application(pyatspi, program.proc.pid)


def run(path, bus, data):
    import pyatspi  # after the bus addresses are in the environment

    folder = os.path.join(data, "zandolor", "systems")
    os.makedirs(folder)
    with open(os.path.join(folder, "rot.json"), "w", encoding="utf-8") as f:
        f.write(SYSTEM)
    program = Program(path, X11(), data)
    program.env.update(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program.env.pop("AT_SPI_BUS_ADDRESS", None)
    program.env["XDG_DATA_HOME"] = data  # the bus's environment names the session's own
    program.start()
    try:
        program.wait_dump(0)
        app = open_signals(program, pyatspi)
        nodes = tree(window(app, "Signale"))
        item = node(nodes, "the system's check box", lambda n: n.name == "Rot nach Schwarz"
                    and n.role in ("list item", "check box", "table cell"))
        click(program, item.obj)
        end = time.time() + 10
        while not os.path.exists(os.path.join(folder, "switched-on")) and time.time() < end:
            time.sleep(0.05)
        with open(os.path.join(folder, "switched-on"), encoding="utf-8") as f:
            if f.read().split() != ["rot.json"]:
                fail("the click did not switch the system on")
        signal_text(app, NO_BET)
        for number in ("1", "2"):  # red, black
            spin(program, number)
        signal_text(app, NO_BET)
        spin(program, "4")  # black, black: the series starts
        nodes = signal_text(app, SIGNAL)
        print("ok: the signal after black, black: %r" % SIGNAL)
        program.xdotool("windowactivate", "--sync", program.window(CAPTION))
        program.keys("ctrl+z")
        signal_text(app, NO_BET)
        program.keys("ctrl+y")
        nodes = signal_text(app, SIGNAL)
        print("ok: undo takes the signal back, redo brings it again")
        spin(program, "6")  # black: the series lost its first spin
        nodes = signal_text(app, SECOND)
        balance = balance_text(nodes)
        if balance != LOST:
            fail("after the lost spin the balance reads %r" % balance)
        for role, name in NAMES:
            node(nodes, "%s named %r" % (role, name), lambda n, role=role, name=name:
                 n.name == name and n.role == role)
        check_german(nodes)
        if program.window(CAPTION) is None:
            fail("the main window's title changed")
        session_file = program.dump()["sessionFile"]
        program.kill()
        restore(program, session_file)
        app = open_signals(program, pyatspi)
        nodes = signal_text(app, SECOND)
        if balance_text(nodes) != balance:
            fail("after the restore the balance reads %r, before the kill %r"
                 % (balance_text(nodes), balance))
        print("ok: killed and restored, the signal and %r again" % balance)
    finally:
        if program.proc is not None and program.proc.poll() is None:
            program.kill()


def system_python():
    """pyatspi is installed for Debian's own Python (see x11_accessibility_test.py)."""
    system = "/usr/bin/python3"
    if importlib.util.find_spec("pyatspi") is None and os.path.realpath(sys.executable) != \
            os.path.realpath(system) and os.access(system, os.X_OK):
        os.execv(system, [system, os.path.abspath(__file__), *sys.argv[1:]])


def main():
    system_python()
    return run_on_bus(run)


if __name__ == "__main__":
    sys.exit(main())

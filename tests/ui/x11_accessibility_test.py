#!/usr/bin/env python3
"""The real program on a private X server as a screen reader meets it: through the accessibility
bus (AT-SPI over D-Bus), not through Qt's interface inside the process. The test starts a private
D-Bus session bus with the accessibility bus on it, starts the program with its accessibility on,
types a number of the wheel and an entry outside it, and reads the names and descriptions of both
windows over the bus:

- main window: the entry field is named "Eingabe der gefallenen Zahl"; the balance (Label36) and
  the counter of coups (Label99) have their texts as names and "Saldo Neu" and "Coup" as
  descriptions; each grid cell is named and described by its number, each slot of the
  permanence and of the sleepers' column says its place;
- window "Statistik" (Ctrl+T): each figure line has its German caption as description, the
  charts, the tables and the tabs have German names;
- window "Permanenzen auswerten" (Ctrl+P): its file list, preview, fields, buttons and results
  have German names, also once the session is evaluated (the plain sentence, the chart, the
  folded details);
- window "Permanenzkarte" (its entry of the menu "Datei"): the table's field, the box of the
  balance, the buttons and the card have German names, the card reads the last coups, and
  follows an undo in the main window;
- the manual (F1 there): its text and its buttons have German names;
- window "Signale" (Ctrl+G): read with the others (x11_signals_test.py reads its signals);
- no name or description in any of them (menus, table headers and cells too) holds an English
  word.

Exits 77 (skipped) when the packages of the accessibility bus are not installed.
Usage: scripts/x11-session.sh run x11_accessibility_test.py ZANDOLOR"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import CAPTION, X11, Program, fail  # noqa: E402

SKIP = 77
# A number of the wheel and an entry outside it, which the window "Statistik" counts apart.
SPINS = ["17", "37"]
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Words of Qt's own English texts (as in GermanTest.cpp); none of them is German.
ENGLISH = ["Open", "Cancel", "Save", "Look in", "File name", "Yes", "No", "Close", "Size", "Type",
           "Back", "Forward", "Apply", "Discard", "Help", "Abort", "Retry", "Ignore", "Delete",
           "Undo", "Redo", "Cut", "Copy", "Paste", "Select All", "Date", "Folder", "Table",
           "Chart", "Count", "Number", "Balance", "Window", "Frame", "Statistics"]

# The main window's descriptions that stand on one label each (ui/main/ScreenReader.cpp).
MAIN_DESCRIPTIONS = (["Einsatz Coup", "Gewinn", "Anfangssaldo", "Saldo Neu", "Coup", "Datum"] +
                     ["Satzfeld der Zahl %d" % n for n in range(37)] +
                     ["Restanten, Zahl %d" % n for n in range(37)] +
                     ["Permanenz, Platz %d" % k for k in range(1, 13)])

# The window "Statistik": the captions of its figure lines, the names of its charts and tables.
FIGURE_DESCRIPTIONS = ["Was die Zahlen bedeuten", "Coups", "Eingaben außerhalb von 0 bis 36",
                       "Heißeste Zahl", "Kälteste Zahl", "Heißester Bogen",
                       "Längste Abwesenheit jetzt", "Längste Abwesenheit der Sitzung",
                       "Die häufigste Zahl", "Die seltenste Zahl", "Der häufigste Bogen des Kessels",
                       "Die am längsten fehlende Zahl", "Die längste Lücke der Sitzung",
                       "Ist eine Zahl einen Einsatz wert?", "Wie sicher der Kessel fair ist",
                       "Was ein Einsatz bringt"]
# The charts and the tab widget by name alone, the tables and tabs with their roles.
STATISTICS_NAMES = [(None, "Häufigkeit der Zahlen mit Erwartung und 95-%-Bereich"),
                    (None, "Kessel, jedes Fach nach seiner Abweichung gefärbt"),
                    (None, "Saldo Neu über die Coups mit dem Anfangssaldo"), (None, "Tabellen"),
                    ("table", "Einfache Chancen, Dutzende und Kolonnen"),
                    ("table", "Abwesenheit jeder Zahl"),
                    (None, "Farbskala des Kessels"), (None, "Bilder und Tabellen")] + [
                    ("page tab", title) for title in
                    ["Überblick", "Saldo", "Chancen", "Abwesenheit", "Günstig?", "Abstand",
                     "Planer", "Jederzeit", "Sätze"]] + [
                    (None, "Einzelheiten"),
                    ("table", "Jede gesetzte Zahl mit dem Spiel, das sie vorschlug")]
# The window "Permanenzen auswerten": its tables, fields, boxes and buttons by role and name.
EVALUATION_NAMES = ([("table", "Dateien der Auswertung"),
                     ("table", "Die ersten Zeilen der Datei, wie sie gelesen wurden")] +
                    [("text", name) for name in
                     ["Anfangssaldo (Stücke)", "Tischminimum", "Tischmaximum", "Stop-Loss",
                      "Stop-Win", "Coups je Sitzung", "Wiederholungen", "Seed"]] +
                    [("check box", name) for name in
                     ["Back-Test der Spiele", "Fairness des Kessels",
                      "Vergleich der Spiele und Progressionen", "Zandolor", "Restanten",
                      "Favoriten", "unter 0 weiterspielen (Kredit)"]] +
                    [("push button", name) for name in
                     ["Dateien hinzufügen …", "Entfernen", "Diese Sitzung auswerten", "Auswerten",
                      "Abbrechen", "Bericht speichern …"]] +
                    [(None, "Ergebnisse der Auswertung")])
# Its results after "Diese Sitzung auswerten" (without the fairness, which the entry outside the
# wheel keeps out): the chart and the tabs; each part's sentence in plain words and its folded
# details.
EVALUATION_RESULT_NAMES = [(None, "Saldo der Spiele zusammen über die Coups"),
                           ("page tab", "Back-Test"), ("page tab", "Vergleich")]
# The manual as F1 opens it in "Permanenzen auswerten": its text (read-only, a label over the
# bus) and its buttons.
HELP_TITLE = "Zandolor – Hilfe: Das Fenster „Permanenzen auswerten“"
HELP_NAMES = [("label", "Handbuch"), ("push button", "Inhalt"), ("push button", "Zurück"),
              ("push button", "Vor")]
# What two lines say after SPINS: the names follow the figures the window shows.
FIGURE_TEXTS = {"Coups": r"^Coups mit Zahlen des Kessels: 1$",
                "Eingaben außerhalb von 0 bis 36": r"^1 Eingabe außerhalb von 0 bis 36 "}


def system_python():
    """Debian installs pyatspi for its own Python: a python3 of another installation (pyenv,
    a virtual environment) earlier in PATH hands the test over to it."""
    system = "/usr/bin/python3"
    if importlib.util.find_spec("pyatspi") is None and os.path.realpath(sys.executable) != \
            os.path.realpath(system) and os.access(system, os.X_OK):
        os.execv(system, [system, os.path.abspath(__file__), *sys.argv[1:]])


def missing_packages():
    """What of the accessibility bus this machine lacks (the test is skipped then)."""
    missing = [tool for tool in ("dbus-daemon", "dbus-send") if shutil.which(tool) is None]
    if not os.access(LAUNCHER, os.X_OK):
        missing.append(LAUNCHER)
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi")
    return missing


class AccessibilityBus:
    """A private D-Bus session bus and the accessibility bus of AT-SPI on it, its registry
    started by the bus on the first call; ended by stop()."""

    def __init__(self):
        self.processes = []
        self.env = self.reader_env = None

    def start(self, runtime):
        session = self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=1"], os.environ)
        address = session.stdout.readline().strip()
        if not address:
            fail("the private session bus did not start")
        # The launcher puts the socket of the accessibility bus into XDG_RUNTIME_DIR (without
        # it into the home folder, shared with every other session of the user).
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.spawn([LAUNCHER, "--launch-immediately", "--a11y=1"], self.env)
        # For the reader only: the program finds the accessibility bus through the session bus,
        # as on a desktop (Qt 6.4, given AT_SPI_BUS_ADDRESS, connects to that bus but does not
        # register the program with its registry).
        self.reader_env = dict(self.env, AT_SPI_BUS_ADDRESS=self.a11y_address())

    def spawn(self, command, env):
        proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        self.processes.append(proc)
        return proc

    def send(self, *args):
        out = subprocess.run(["dbus-send", "--session", "--print-reply", *args], env=self.env,
                             capture_output=True, text=True)
        return out.stdout if out.returncode == 0 else None

    def a11y_address(self, timeout=10):
        """The address of the accessibility bus, once the launcher holds its name (asked only
        then: an earlier call would start a second launcher through the session bus)."""
        end = time.time() + timeout
        while time.time() < end:
            owned = self.send("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
            if owned is not None and "boolean true" in owned:
                reply = self.send("--dest=org.a11y.Bus", "/org/a11y/bus",
                                  "org.a11y.Bus.GetAddress")
                match = re.search(r'string "([^"]+)"', reply or "")
                if match:
                    return match.group(1)
            time.sleep(0.05)
        fail("the accessibility bus did not start")

    def stop(self):
        for proc in reversed(self.processes):
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


class Node:
    """One object of the program's accessible tree, read once over the bus."""

    def __init__(self, obj, role, name, description, depth):
        self.obj, self.role, self.name, self.description = obj, role, name, description
        self.depth = depth

    def __repr__(self):
        return "%s %r (%r)" % (self.role, self.name, self.description)


def tree(root, depth=0):
    """Every object below `root`, depth first, with its role, name and description."""
    nodes = [Node(root, root.getRoleName(), root.name or "", root.description or "", depth)]
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            nodes += tree(child, depth + 1)
    return nodes


def application(pyatspi, pid, timeout=20):
    """The program's application object on the bus, found by its process id."""
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail("the program did not appear on the accessibility bus")


def window(app, title, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title:
                return w
        time.sleep(0.1)
    fail("no window %r on the accessibility bus (windows: %s)"
         % (title, [app.getChildAtIndex(i).name for i in range(app.childCount)]))


def only(nodes, what, test):
    found = [n for n in nodes if test(n)]
    if len(found) != 1:
        fail("%s: %d objects on the bus, 1 expected %s" % (what, len(found), found[:5]))
    return found[0]


def described(nodes, description):
    return only(nodes, "described %r" % description, lambda n: n.description == description)


def check_main_window(pyatspi, nodes, dump):
    entry = only(nodes, "the focused entry field", lambda n: n.role == "text" and
                 n.obj.getState().contains(pyatspi.STATE_FOCUSED))
    if entry.name != "Eingabe der gefallenen Zahl":
        fail("the entry field is named %r over the bus" % entry.name)
    for key, description in (("Label36", "Saldo Neu"), ("Label99", "Coup")):
        label = described(nodes, description)
        if label.name != dump["labels"][key] or label.role != "label":
            fail("%s (%r): %s over the bus, its text %r" % (key, description, label,
                                                          dump["labels"][key]))
    if dump["labels"]["Label99"] != str(len(SPINS)):
        fail("the counter of coups shows %r after %d spins" % (dump["labels"]["Label99"],
                                                              len(SPINS)))
    for description in MAIN_DESCRIPTIONS:
        if described(nodes, description).role != "label":
            fail("%r is no label over the bus" % description)
    for n in range(37):
        cell = described(nodes, "Satzfeld der Zahl %d" % n)
        if cell.name != str(n):
            fail("the grid cell of %d: %s over the bus" % (n, cell))
    print("ok: main window, entry field, balance %r, coup %r, %d descriptions over the bus"
          % (dump["labels"]["Label36"], dump["labels"]["Label99"], len(MAIN_DESCRIPTIONS)))


def check_statistics_window(nodes):
    for description in FIGURE_DESCRIPTIONS:
        line = described(nodes, description)
        if line.role != "label" or not line.name:
            fail("the figure line %r: %s over the bus" % (description, line))
        if not re.search(FIGURE_TEXTS.get(description, ""), line.name):
            fail("the figure line %r is named %r over the bus" % (description, line.name))
    for role, name in STATISTICS_NAMES:
        only(nodes, "%s named %r" % (role or "object", name),
             lambda n, role=role, name=name: n.name == name and role in (None, n.role))
    print("ok: window \"Statistik\", %d figure lines described, %d charts, tables and tabs named"
          % (len(FIGURE_DESCRIPTIONS), len(STATISTICS_NAMES)))


def check_evaluation_window(nodes):
    for role, name in EVALUATION_NAMES:
        only(nodes, "%s named %r" % (role or "object", name),
             lambda n, role=role, name=name: n.name == name and role in (None, n.role))
    print("ok: window \"Permanenzen auswerten\", %d tables, fields, boxes and buttons named"
          % len(EVALUATION_NAMES))


def evaluate_session(app, nodes):
    """Unticks the fairness, presses "Diese Sitzung auswerten" and returns the window's tree with
    the results."""
    for role, name in (("check box", "Fairness des Kessels"),
                       ("push button", "Diese Sitzung auswerten")):
        node = only(nodes, "%s %r" % (role, name), lambda n: n.role == role and n.name == name)
        node.obj.queryAction().doAction(0)
    end = time.time() + 60
    while time.time() < end:
        results = tree(window(app, "Permanenzen auswerten"))
        if any(n.name == "Einzelheiten mit den genauen Zahlen" for n in results):
            break
        time.sleep(0.2)
    for role, name in EVALUATION_RESULT_NAMES:
        only(results, "%s named %r" % (role or "object", name),
             lambda n, role=role, name=name: n.name == name and role in (None, n.role))
    for name, what in (("Einzelheiten mit den genauen Zahlen", "folded details"),):
        found = [n for n in results if n.name == name]
        if len(found) != 2:
            fail("%d %s over the bus, 2 expected (back-test, comparison)" % (len(found), what))
    plain = [n.name for n in results if n.description == "Was die Zahlen bedeuten"]
    if len(plain) != 2 or not plain[0].startswith("Die Spiele "):
        fail("the parts' plain sentences over the bus: %r" % plain)
    print("ok: the results of the session, %d names and the plain sentence over the bus"
          % len(EVALUATION_RESULT_NAMES))
    return results


# The window "Permanenzkarte": its field, box and buttons by role and name; the card itself.
CARD_NAMES = [("text", "Tisch"), ("check box", "Saldo neben jedem Coup"),
              ("push button", "Permanenz drucken …"), ("push button", "Als PDF speichern …")]
# What the card reads after SPINS: 37 is no number of the wheel.
CARD_DESCRIPTION = ("Die letzten Coups, der neueste zuerst: Coup 2: 37 außerhalb des Kessels; "
                    "Coup 1: 17 schwarz")


def check_card_window(nodes):
    for role, name in CARD_NAMES:
        only(nodes, "%s named %r" % (role, name),
             lambda n, role=role, name=name: n.name.replace("&", "") == name and n.role == role)
    only(nodes, "the card", lambda n: n.name == "Permanenzkarte" and
         n.description == CARD_DESCRIPTION)
    print("ok: window \"Permanenzkarte\", %d controls named, the card reads its coups"
          % len(CARD_NAMES))


def check_card_follows_undo(program, app, state):
    """An undo in the main window (Ctrl+Z) takes the card's last coup back."""
    program.xdotool("windowactivate", "--sync", program.window(CAPTION))
    program.keys("ctrl+z")
    program.wait_dump(state["serial"])
    wanted = "Die letzten Coups, der neueste zuerst: Coup 1: 17 schwarz"
    end = time.time() + 10
    while time.time() < end:
        card = [n for n in tree(window(app, "Permanenzkarte")) if n.name == "Permanenzkarte"
                and n.description.startswith("Die letzten")]
        if card and card[0].description == wanted:
            print("ok: the card follows an undo in the main window")
            return
        time.sleep(0.1)
    fail("after Ctrl+Z the card reads %r, not %r" % (card[0].description if card else None, wanted))


def open_by_menu(pyatspi, main_tree, entry):
    """Runs the entry of the main window's menu by its action over the bus."""
    item = only(main_tree, "menu item %r" % entry,
                lambda n: n.role == "menu item" and n.name == entry)
    item.obj.queryAction().doAction(0)


def check_help_window(nodes):
    for role, name in HELP_NAMES:
        only(nodes, "%s named %r" % (role, name),
             lambda n, role=role, name=name: n.name == name and n.role == role)
    print("ok: the manual, its text and its buttons named")


def english_in(nodes):
    found = []
    for n in nodes:
        for text in (n.name, n.description):
            for word in ENGLISH:
                # A word of a hyphenated compound ("Back-Test") is part of a German word.
                if re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(word), text.replace("&", "")):
                    found.append("%r in %r (%s)" % (word, text, n.role))
    return found


def check_german(*trees):
    """Every name and description of the windows is free of English words."""
    nodes = [n for t in trees for n in t]
    found = english_in(nodes)
    if found:
        fail("English over the accessibility bus: " + "; ".join(found[:10]))
    # The check itself: an English name among them would be found.
    if not english_in([Node(None, "label", "Open File", "", 0)]):
        fail("the English check finds nothing")
    print("ok: %d names and descriptions, none English" % len(nodes))


def run(path, bus, data):
    import pyatspi  # after the bus addresses are in the environment

    program = Program(path, X11(), data)
    program.env.update(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program.env.pop("AT_SPI_BUS_ADDRESS", None)
    program.start()
    try:
        state = program.wait_dump(0)
        for entry in SPINS:
            program.type(entry)
            program.keys("Return")
            state = program.wait_dump(state["serial"])
            if state.get("modal"):
                fail("%s opened the window %s" % (entry, state["modal"]))
        app = application(pyatspi, program.proc.pid)
        main_tree = tree(window(app, CAPTION))
        check_main_window(pyatspi, main_tree, state)
        program.keys("ctrl+t")
        if program.window("Statistik") is None:
            fail("the window \"Statistik\" did not open (active window: %r)"
                 % program.xdotool("getactivewindow", "getwindowname"))
        statistics_tree = tree(window(app, "Statistik"))
        check_statistics_window(statistics_tree)
        program.xdotool("windowactivate", "--sync", program.window(CAPTION))
        program.keys("ctrl+p")
        if program.window("Permanenzen auswerten") is None:
            fail("the window \"Permanenzen auswerten\" did not open")
        evaluation_tree = tree(window(app, "Permanenzen auswerten"))
        check_evaluation_window(evaluation_tree)
        results_tree = evaluate_session(app, evaluation_tree)
        program.keys("F1")
        if program.window(HELP_TITLE) is None:
            fail("F1 did not open the manual on the page of \"Permanenzen auswerten\"")
        help_tree = tree(window(app, HELP_TITLE))
        check_help_window(help_tree)
        open_by_menu(pyatspi, main_tree, "Permanenzkarte …")
        if program.window("Permanenzkarte") is None:
            fail("the window \"Permanenzkarte\" did not open")
        card_tree = tree(window(app, "Permanenzkarte"))
        check_card_window(card_tree)
        check_card_follows_undo(program, app, state)
        program.xdotool("windowactivate", "--sync", program.window(CAPTION))
        program.keys("ctrl+g")
        if program.window("Signale") is None:
            fail("the window \"Signale\" did not open")
        signals_tree = tree(window(app, "Signale"))
        check_german(main_tree, statistics_tree, evaluation_tree, results_tree, help_tree,
                     card_tree, signals_tree)
    finally:
        program.kill()


def run_on_bus(run):
    """Calls run(program, bus, data folder) with the program of the command line, a private
    accessibility bus and a data folder of its own; the exit status of the test."""
    missing = missing_packages()
    if missing:
        print("SKIP: the accessibility bus needs " + ", ".join(missing))
        return SKIP
    path = sys.argv[1]
    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as data:
        bus = AccessibilityBus()
        try:
            bus.start(runtime)
            os.environ.update(bus.reader_env)
            run(path, bus, data)
        finally:
            bus.stop()
    print("PASS")
    return 0


def main():
    system_python()
    return run_on_bus(run)


if __name__ == "__main__":
    sys.exit(main())

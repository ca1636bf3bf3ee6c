#!/usr/bin/env python3
"""The manual of the real program on a private X server (Xvfb with openbox): F1 opens the help
window on the page of the window it is pressed in, read from the program's test seam
(ZANDOLOR_WIDGET_DUMP, key "help") and from the help window's title:

- the main window with the focus in its entry field: "hauptfenster.html"; the help window stays
  above the main window when the main window is activated again (it is a window of the main
  window, which is kept above the others);
- the windows "Statistik" (Ctrl+T) and "Permanenzen auswerten" (Ctrl+P): their pages;
- the after-hit dialog "Fiktiver Verlust", modal in the middle of a spin: its page, and the help
  window takes input while the dialog is open (a click on "Inhalt" shows the contents); after
  the dialog the help stays open and the play goes on.

Usage: scripts/x11-session.sh run x11_help_test.py ZANDOLOR"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_session_kill_test import CAPTION, X11, Program, fail, focus_steps  # noqa: E402

HELP = "Zandolor – Hilfe"


def help_page(program, state, page, title):
    """Waits until the dump shows `page` in the help window, titled `title`."""
    end = time.time() + 20
    while time.time() < end:
        state = program.wait_dump(state["serial"], timeout=2, required=False)
        if state.get("help") == page:
            break
    else:
        fail("F1 showed %r, not %r" % (state.get("help"), page))
    if program.window("%s: %s" % (HELP, title), timeout=10) is None:
        fail("no help window titled %r (active: %r)" % (title, active(program)))
    return state


def active(program):
    return program.xdotool("getactivewindow", "getwindowname")


def stacking(program):
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=program.env,
                         capture_output=True, text=True).stdout
    return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()]


def stays_above_main(program, title):
    main = program.window(CAPTION)
    program.xdotool("windowactivate", "--sync", main)
    time.sleep(0.3)
    order = stacking(program)
    helper = int(program.window("%s: %s" % (HELP, title)))
    if order.index(helper) < order.index(int(main)):
        fail("the help window went below the main window (stacking %s)" % order)
    print("ok: the help window stays above the main window, which is kept on top")


def spin(program, state, number):
    program.type(str(number))
    program.keys("Return")
    return program.wait_dump(state["serial"])


def run(path, data):
    program = Program(path, X11(), data)
    program.start()
    state = program.wait_dump(0)
    program.keys("F1")
    state = help_page(program, state, "hauptfenster.html", "Das Hauptfenster")
    print("ok: F1 in the main window's entry field opens the page of the main window")
    stays_above_main(program, "Das Hauptfenster")

    for key, title, page, help_title in (
            ("ctrl+t", "Statistik", "statistik.html", "Das Fenster „Statistik“"),
            ("ctrl+p", "Permanenzen auswerten", "auswertung.html",
             "Das Fenster „Permanenzen auswerten“")):
        program.xdotool("windowactivate", "--sync", program.window(CAPTION))
        program.keys(key)
        window = program.window(title)
        if window is None:
            fail("%s did not open the window %r" % (key, title))
        program.xdotool("windowactivate", "--sync", window)
        program.keys("F1")
        state = help_page(program, state, page, help_title)
        print("ok: F1 in the window %r opens its page" % title)

    # "Fiktiven Verlust abwarten" ticked, five different numbers bet by Zandolor, then a hit.
    program.xdotool("windowactivate", "--sync", program.window(CAPTION))
    steps = focus_steps("CheckBox2")
    program.keys(*(["Tab"] * steps), "space", *(["shift+Tab"] * steps))
    state = program.wait_dump(state["serial"])
    for n in (1, 2, 3, 4, 5):
        state = spin(program, state, n)
    state = spin(program, state, 3)
    if state.get("modal") != "TForm11":
        fail("the hit did not open the dialog \"Fiktiver Verlust\" (%r)" % state.get("modal"))
    dialog = program.window("Fiktiver Verlust")
    program.xdotool("windowactivate", "--sync", dialog)
    program.keys("F1")
    state = help_page(program, state, "fiktiver-verlust.html",
                      "Nach einem Treffer und der fiktive Verlust")
    print("ok: F1 in the after-hit dialog opens its page")
    # "Inhalt" stands at the help window's top left: the click reaches it despite the dialog.
    helper = program.window("%s: %s" % (HELP, "Nach einem Treffer und der fiktive Verlust"))
    program.xdotool("mousemove", "--window", helper, "30", "20", "click", "1")
    state = help_page(program, state, "index.html", "Inhalt")
    print("ok: the help window takes input while the modal dialog is open")
    program.xdotool("windowactivate", "--sync", dialog)
    for _ in range(100):
        if active(program) == "Fiktiver Verlust":
            break
        time.sleep(0.05)
    else:
        fail("the dialog did not become active again (active: %r)" % active(program))
    program.keys("Tab", "space")  # "OK" of the dialog
    state = program.wait_dump(state["serial"])
    if state.get("modal"):
        fail("the dialog did not close (%r)" % state.get("modal"))
    # The keys are the main window's again: the next spin goes into its entry field.
    state = spin(program, state, 7)
    if state["labels"]["Label99"] != "7":
        fail("the play did not go on after the dialog (coup %r)" % state["labels"]["Label99"])
    if state.get("help") != "index.html":
        fail("the help window closed with the dialog (%r)" % state.get("help"))
    print("ok: after the dialog the help stays open and the play goes on")
    program.kill()


def main():
    with tempfile.TemporaryDirectory() as data:
        run(sys.argv[1], data)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A simulation estimated to last longer than an hour, started at a terminal without --yes: the
tool says the estimate and asks before it starts. "n", an empty line or the end of input leave it
unrun (exit status 2, nothing on standard output); "j" starts it (its progress bar appears).
Standard input and standard error are a pseudo-terminal here, standard output a pipe.
Usage: long_run_question_test.py ZANDOLOR_REPLAY"""
import os
import select
import signal
import subprocess
import sys
import time

QUESTION = "(geschätzt aus einer gemessenen Stichprobe). Starten? [j/N] ".encode()
LONG_RUN = ["--simulate", "1000000", "--spins", "100000000", "--threads", "1"]


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


class Terminal:
    def __init__(self, tool):
        self.master, slave = os.openpty()
        self.proc = subprocess.Popen([tool, *LONG_RUN], stdin=slave, stderr=slave,
                                     stdout=subprocess.PIPE, start_new_session=True)
        os.close(slave)
        self.seen = b""

    def wait_for(self, text, seconds=60):
        end = time.time() + seconds
        while text not in self.seen and time.time() < end:
            ready, _, _ = select.select([self.master], [], [], 0.2)
            if ready:
                try:
                    self.seen += os.read(self.master, 4096)
                except OSError:  # the program has ended and closed the terminal
                    break
        return text in self.seen

    def type(self, data):
        os.write(self.master, data)

    def end(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
        self.proc.wait()
        os.close(self.master)


def declined(tool, answer, name):
    t = Terminal(tool)
    try:
        if not t.wait_for(QUESTION):
            fail("%s: no question; the terminal showed %r" % (name, t.seen))
        if not t.seen.startswith("zandolor-replay: diese Simulation würde etwa ".encode()):
            fail("%s: the question should start with the estimate: %r" % (name, t.seen))
        t.type(answer)
        try:
            status = t.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("%s: the simulation ran although it was not confirmed" % name)
        t.wait_for(b"nicht gestartet", 5)
        if status != 2:
            fail("%s: exit status %d, 2 expected" % (name, status))
        if b"die Simulation wurde nicht gestartet (--yes startet sie ohne Frage)" not in t.seen:
            fail("%s: no message that the simulation was not run: %r" % (name, t.seen))
        if t.proc.stdout.read():
            fail("%s: something was written to standard output" % name)
        print("ok: %s leaves the simulation unrun" % name)
    finally:
        t.end()


def confirmed(tool):
    t = Terminal(tool)
    try:
        if not t.wait_for(QUESTION):
            fail("j: no question; the terminal showed %r" % t.seen)
        t.type(b"j\n")
        if not t.wait_for(b"Sitzungen", 30):
            fail("j: the simulation did not start; the terminal showed %r" % t.seen)
        if t.proc.poll() is not None:
            fail("j: the program ended with %d" % t.proc.returncode)
        print("ok: j starts the simulation")
    finally:
        t.end()


def main():
    tool = sys.argv[1]
    declined(tool, b"n\n", "n")
    declined(tool, b"\n", "an empty line")
    declined(tool, b"\x04", "the end of input")
    confirmed(tool)
    print("PASS")


main()

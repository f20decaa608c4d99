#!/usr/bin/env python3
"""Runs the real program with the real screen reader (Orca) on a display that
has a window manager, presses keys as a user would, and reports what the
reader said at each step and what the accessibility bus shows, one fact a line:

  said STEP TEXT       one utterance of the reader during STEP
  applications N       how many applications the program's process is on the bus as
  checked NAME 0|1     whether the option NAME is selected after the chords
  menu_opened STEP     the menu bar was opened during STEP (never expected)
  row TEXT             a result row, in game order
  exit STATUS          how the program ended

usage: screen_reader_driver.py PROGRAM LOG_PATH SCENARIO
(run inside a D-Bus session, on a display with a window manager). SCENARIO is
"bus" (start up and count the applications) or "full" (also the access keys,
the menus and a run of twenty games).

The reader's log is what it would speak: each utterance is a line
"SPEECH OUTPUT: '...'". Each step waits for the line it expects, with a
generous deadline, so that the steps never overlap.
"""
import re
import signal
import subprocess
import sys
import time

from accessibility_tree import APPLICATION, Atspi, named, rows, wait_for, walk

DEADLINE = 60.0

# Orca as it is, with its debug log written line by line (it keeps it in a
# buffer otherwise, so a step could not wait for its line). Started under the
# interpreter's name, not Orca's own, and without --replace: Orca kills every
# process of the user named "orca" when asked to replace one, which would end
# another test's reader.
ORCA = r"""
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_lines
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# The utterance, and after it the voice it was spoken in, which each version of
# Orca writes in its own way.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:[\s{].*)?$")


class Reader:
    def __init__(self, log):
        self.log = log
        self.seen = 0  # utterances already handed to a step
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, log],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(SPEECH.search, f) if m]
        except FileNotFoundError:
            return []

    def wait_for(self, what, pattern):
        """The utterances since the last step, once one matches `pattern`."""
        deadline = time.monotonic() + DEADLINE
        while time.monotonic() < deadline:
            said = self.utterances()[self.seen:]
            for i, text in enumerate(said):
                if re.search(pattern, text):
                    self.seen += i + 1
                    return said[:i + 1]
            time.sleep(0.1)
        sys.exit(f"screen_reader_driver: the reader never said {what}; it said "
                 f"{self.utterances()[self.seen:]}")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def applications_of(pid):
    desktop = Atspi.get_desktop(0)
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            found.append(app)
    return found


def menu_is_showing(app):
    return any(n.get_role() == Atspi.Role.MENU and
               n.get_state_set().contains(Atspi.StateType.SHOWING) for n in walk(app)
               if n.get_name() in ("Drawmate", "Help"))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def step(reader, name, keys, what, pattern):
    key(*keys)
    for text in reader.wait_for(what, pattern):
        print(f"said {name} {text}", flush=True)


def main():
    program, log, scenario = sys.argv[1], sys.argv[2], sys.argv[3]
    reader = Reader(log)
    child = None
    try:
        wait_for("the reader on the accessibility bus", lambda: applications_of(reader.process.pid),
                 DEADLINE)
        reader.wait_for("that it is on", r".")
        child = subprocess.Popen([program], stdout=subprocess.DEVNULL)
        # The reader follows the focus into the window once it is active.
        for text in reader.wait_for("the focus on Do Quick Picks", r"Do Quick Picks"):
            print(f"said start {text}", flush=True)
        app = wait_for("the program on the bus", lambda: named_application(child.pid), DEADLINE)
        print(f"applications {len(applications_of(child.pid))}", flush=True)
        if scenario == "full":
            drive(reader, app)
        key("Escape")  # Exit
        print(f"exit {child.wait(timeout=DEADLINE)}", flush=True)
    finally:
        if child is not None and child.poll() is None:
            child.kill()
            child.wait()
        reader.stop()


def named_application(pid):
    return next((a for a in applications_of(pid) if a.get_name() == APPLICATION), None)


def drive(reader, app):
    # Each option by its access key, Pick 4 twice: a chord that opened the
    # menu bar did so now and then, as the reader happened to hold its keys.
    for chord, option in [("alt+4", "Pick 4"), ("alt+3", "Pick 3"), ("alt+5", "Fantasy 5"),
                          ("alt+l", "Lotto"), ("alt+4", "Pick 4")]:
        step(reader, chord, [chord], f"the option {option}", r"radio button")
        if menu_is_showing(app):
            print(f"menu_opened {chord}", flush=True)
    for option in ["Lotto", "Fantasy 5", "Pick 4", "Pick 3"]:
        node = named(app, option, (Atspi.Role.RADIO_BUTTON,))
        checked = node.get_state_set().contains(Atspi.StateType.CHECKED)
        print(f"checked {option} {int(checked)}", flush=True)

    # The printing items, by the keyboard: F10, into Printing Options, down.
    step(reader, "menu", ["F10"], "the first menu item", r"Printing Options")
    step(reader, "printing-off", ["Right"], "Printing Off", r"Printing Off")
    step(reader, "printing-on", ["Down"], "Printing On", r"Printing On")
    step(reader, "menu-closed", ["Escape", "Escape", "Escape"], "the focus back on Pick 4",
         r"Pick 4")

    # Twenty games: Alt+M to the count, End for twenty, Enter to run.
    step(reader, "count", ["alt+m", "End"], "the count of twenty", r"20")
    step(reader, "run", ["Return"], "the games", r"Game 20")
    twenty = wait_for("twenty rows", lambda: (lambda r: r if len(r) == 20 else None)(rows(app)),
                      DEADLINE)
    for text in twenty:
        print(f"row {text}", flush=True)


if __name__ == "__main__":
    main()

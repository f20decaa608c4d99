#!/usr/bin/env python3
"""Drives the real program through its accessibility interface (AT-SPI), as an
assistive technology would, and reports what it finds, one fact a line:

  title NAME                      the name of an X window of the program's,
                                  as a window manager reads it
  control NAME X Y WIDTH HEIGHT   where a control stands on the screen
  row TEXT                        a result row, in game order
  locked COUNT CHOSEN             the count and the chosen game after the
                                  driver, with the games on show, set the
                                  count to 5 and pressed Fantasy 5
  screenshot PATH                 the screen before the run
  exit STATUS                     how the program ended

usage: atspi_driver.py PROGRAM SCREENSHOT_PATH [WINDOW_SHOT_PATH]
(run inside a D-Bus session). WINDOW_SHOT_PATH, when given, gets a picture of
the window alone with the twenty games on show (docs/screenshot.png is one).

usage: atspi_driver.py --print-wait PROGRAM
prints one game while the print system answers late, asking the window a
question every 50 ms until the warning shows, and reports

  answers COUNT SLOWEST_MS        how many questions, the slowest answer
  waited MS                       from Print to the warning
  warning TEXT                    the warning's text (line ends as "|")
  exit STATUS                     how the program ended

usage: atspi_driver.py --exit-during-print PROGRAM button|menu SERVER
prints one game, and once the print server SERVER (a socket; the program
talks to it through a slower one) lists the job, presses Exit on the button or
in the menu while Print still waits; closes any warning that comes up, and
reports

  queued yes                      the job was in the queue when Exit was pressed
  warning TEXT                    a warning shown before the program ended
  exit STATUS                     how the program ended
"""
import os
import re
import subprocess
import sys
import time

import gi

from accessibility_tree import APPLICATION, Atspi, named, rows, wait_for, walk
CONTROLS = ["Do Quick Picks", "Print", "Clear", "Exit", "Lotto", "Fantasy 5", "Pick 4", "Pick 3",
            "How Many Games?"]


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def press(app, name, roles):
    node = wait_for(name, lambda: named(app, name, roles))
    Atspi.Action.do_action(node, 0)
    time.sleep(0.3)  # the press lands as an animated click


def window_titles():
    # Windows with a class, as a window manager frames them (the toolkit's
    # one-pixel leader window has none).
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          check=True).stdout
    return sorted(set(re.findall(r'"(' + re.escape(APPLICATION) + r'[^"]*)": \("', tree)))


def warning_text(app):
    """The text of the program's message box, once one is shown."""
    Atspi.Accessible.clear_cache(app)
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or window.get_role() not in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
            continue
        for node in walk(window):
            if node.get_role() == Atspi.Role.LABEL and "printed" in (node.get_name() or ""):
                return node.get_name()
    return None


def drive_print_wait(child):
    app = wait_for("the program on the accessibility bus", application)
    button = (Atspi.Role.PUSH_BUTTON,)
    wait_for("the window", lambda: named(app, "Do Quick Picks", button))
    frame = next(n for n in walk(app) if n.get_role() == Atspi.Role.FRAME)
    press(app, "Printing On", (Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.MENU_ITEM,
                               Atspi.Role.RADIO_MENU_ITEM))
    press(app, "Do Quick Picks", button)
    wait_for("a row", lambda: rows(app))
    print_button = named(app, "Print", button)
    started = time.monotonic()
    Atspi.Action.do_action(print_button, 0)
    slowest, answers, text = 0.0, 0, None
    while text is None and time.monotonic() - started < 30:
        time.sleep(0.05)
        asked = time.monotonic()
        # Each a question the window itself must answer: where it stands,
        # and whether a box has come up yet.
        frame.get_extents(Atspi.CoordType.SCREEN)
        text = warning_text(app)
        slowest = max(slowest, time.monotonic() - asked)
        answers += 1
    print(f"answers {answers} {slowest * 1000:.0f}")
    print(f"waited {(time.monotonic() - started) * 1000:.0f}")
    print("warning " + (text or "").replace("\n", "|"))
    if text is not None:
        Atspi.Action.do_action(wait_for("OK", lambda: named(app, "OK", button)), 0)
        time.sleep(0.3)
    press(app, "Exit", button)
    print(f"exit {child.wait(timeout=15)}")


def queued(server):
    listed = subprocess.run(["lpstat", "-o"], capture_output=True, text=True,
                            env=dict(os.environ, CUPS_SERVER=server)).stdout
    return listed.strip() != ""


def drive_exit_during_print(child, how, server):
    app = wait_for("the program on the accessibility bus", application)
    button = (Atspi.Role.PUSH_BUTTON,)
    menu_item = (Atspi.Role.MENU_ITEM,)
    wait_for("the window", lambda: named(app, "Do Quick Picks", button))
    press(app, "Printing On", (Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.MENU_ITEM,
                               Atspi.Role.RADIO_MENU_ITEM))
    press(app, "Do Quick Picks", button)
    wait_for("a row", lambda: rows(app))
    exit_control = named(app, "Exit", button if how == "button" else menu_item)
    Atspi.Action.do_action(named(app, "Print", button), 0)
    started = time.monotonic()
    while not queued(server) and time.monotonic() - started < 10:
        time.sleep(0.02)
    if queued(server):
        print("queued yes")
    Atspi.Action.do_action(exit_control, 0)
    while child.poll() is None and time.monotonic() - started < 30:
        time.sleep(0.05)
        try:
            text = warning_text(app)
        except gi.repository.GLib.Error:
            text = None  # the program has just ended
        if text is not None:
            print("warning " + text.replace("\n", "|"))
            ok = named(app, "OK", button)
            if ok is not None:
                Atspi.Action.do_action(ok, 0)
            time.sleep(0.5)
    print(f"exit {child.wait(timeout=15)}")


def main():
    mode = sys.argv[1]
    program = sys.argv[2] if mode.startswith("--") else sys.argv[1]
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL)
    try:
        if mode == "--print-wait":
            drive_print_wait(child)
        elif mode == "--exit-during-print":
            drive_exit_during_print(child, sys.argv[3], sys.argv[4])
        else:
            drive(child, sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()


def drive(child, screenshot, window_shot):
    app = wait_for("the program on the accessibility bus", application)
    button = (Atspi.Role.PUSH_BUTTON,)
    wait_for("the window", lambda: named(app, "Do Quick Picks", button))
    time.sleep(1.0)  # let the first paint land
    subprocess.run(["import", "-window", "root", screenshot], check=True)
    print(f"screenshot {screenshot}")
    for title in window_titles():
        print(f"title {title}")
    for name in CONTROLS:
        node = named(app, name, (Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.LABEL))
        if node is not None:
            e = node.get_extents(Atspi.CoordType.SCREEN)
            print(f"control {name}|{e.x} {e.y} {e.width} {e.height}")

    press(app, "Printing On", (Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.MENU_ITEM,
                               Atspi.Role.RADIO_MENU_ITEM))
    scroll = wait_for("the scroll bar",
                      lambda: named(app, "How Many Games?", (Atspi.Role.SCROLL_BAR,)))
    Atspi.Value.set_current_value(scroll, 20.0)
    press(app, "Do Quick Picks", button)
    shown = wait_for("twenty rows", lambda: (lambda r: r if len(r) == 20 else None)(rows(app)))
    for text in shown:
        print(f"row {text}")
    # With the games on show the game and the count are locked, whatever a
    # tool asks of them: a new value, and every action the option has.
    Atspi.Value.set_current_value(scroll, 5.0)
    fantasy = named(app, "Fantasy 5", (Atspi.Role.RADIO_BUTTON,))
    for action in range(max(1, Atspi.Action.get_n_actions(fantasy))):
        try:
            Atspi.Action.do_action(fantasy, action)
        except gi.repository.GLib.Error:
            pass  # the toolkit may refuse the action itself
    time.sleep(0.3)  # a press lands as an animated click
    Atspi.Accessible.clear_cache(app)
    chosen = [n.get_name() for n in walk(app) if n.get_role() == Atspi.Role.RADIO_BUTTON and
              n.get_state_set().contains(Atspi.StateType.CHECKED)]
    print(f"locked {int(Atspi.Value.get_current_value(scroll))} {'|'.join(chosen)}")
    if window_shot:
        frame = next(n for n in walk(app) if n.get_role() == Atspi.Role.FRAME)
        e = frame.get_extents(Atspi.CoordType.SCREEN)
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", "-crop", f"{e.width}x{e.height}+{e.x}+{e.y}",
                        "+repage", window_shot], check=True)
    press(app, "Print", button)
    press(app, "Exit", button)
    print(f"exit {child.wait(timeout=15)}")


if __name__ == "__main__":
    main()

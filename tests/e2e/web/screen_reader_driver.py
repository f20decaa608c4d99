#!/usr/bin/env python3
"""Opens the program's page in a headed Chromium with the screen reader (Orca)
running, works it as a user would, and reports what the reader said at each
step, one fact a line:

  said STEP TEXT       one utterance of the reader during STEP
  row TEXT             a result row on the page, in game order

usage: screen_reader_driver.py SITE_DIR LOG_PATH
(run inside a D-Bus session, on a display with a window manager).
"""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "qt"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
import chromium_page  # noqa: E402
from accessibility_tree import wait_for  # noqa: E402
from screen_reader_driver import DEADLINE, Reader, applications_of  # noqa: E402


def step(reader, name, what, pattern):
    for text in reader.wait_for(what, pattern):
        print(f"said {name} {text}", flush=True)


def let_it_finish(reader, quiet=1.5):
    """Waits until the reader has said nothing for `quiet` seconds (it reads a
    page through once it opens), so that a step hears only what it caused."""
    deadline = time.monotonic() + DEADLINE
    count, since = len(reader.utterances()), time.monotonic()
    while time.monotonic() < deadline and time.monotonic() - since < quiet:
        time.sleep(0.1)
        now = len(reader.utterances())
        if now != count:
            count, since = now, time.monotonic()
    reader.seen = count


def main():
    site, log = sys.argv[1], sys.argv[2]
    reader = Reader(log)
    try:
        wait_for("the reader on the accessibility bus", lambda: applications_of(reader.process.pid),
                 DEADLINE)
        reader.wait_for("that it is on", r".")
        with chromium_page.StaticServer(site) as server, chromium_page.Chromium(
                headless=False, environment={"ACCESSIBILITY_ENABLED": "1"},
                extra_flags=["--force-renderer-accessibility", "--window-size=1024,768",
                             "--window-position=0,0"]) as browser:
            page = browser.new_page()
            page.navigate(server.url("index.html"))
            page.wait_for("document.getElementById('cmdDoQuickPick') !== null")
            page.send("Page.bringToFront")
            # The reader follows the focus into the page once its window is active.
            step(reader, "start", "the focus on Do Quick Picks", r"Do Quick Picks")
            let_it_finish(reader)

            page.access_key("4")
            step(reader, "alt+4", "the option Pick 4", r"radio button")
            let_it_finish(reader)

            # Three games: Alt+M to the count, Right twice, then Do Quick Picks.
            page.access_key("m")
            page.key("ArrowRight")
            page.key("ArrowRight")
            step(reader, "count", "the count of three", r"\b3\b")
            let_it_finish(reader)
            page.access_key("q")
            step(reader, "run", "the games", r"Game 3")
            page.settle()
            rows = page.evaluate(
                "[...document.querySelectorAll('[id=\"lblSet\"], [id^=\"lblSet_\"]')]"
                ".filter(e => !e.hidden)"
                ".sort((a, b) => (+a.id.split('_')[1] || 0) - (+b.id.split('_')[1] || 0))"
                ".map(e => e.textContent)")
            for text in rows:
                print(f"row {text}", flush=True)
    finally:
        reader.stop()


if __name__ == "__main__":
    main()

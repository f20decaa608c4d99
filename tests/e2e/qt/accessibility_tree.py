"""What the drivers of the real program read on the accessibility bus (AT-SPI),
as an assistive technology reads it: the tree of a program's objects, found by
name and role, and the result rows in game order.

  from accessibility_tree import Atspi, named, rows, wait_for
  button = wait_for("the button", lambda: named(app, "Clear", (Atspi.Role.PUSH_BUTTON,)))
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (the drivers take it from here)

APPLICATION = "Drawmate Zuvivad"


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def wait_for(what, probe, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"{os.path.basename(sys.argv[0])}: timed out waiting for {what}")


def named(app, name, roles):
    for node in walk(app):
        if node.get_name() == name and node.get_role() in roles:
            return node
    return None


def rows(app):
    found = []
    for node in walk(app):
        description = node.get_description() or ""
        if node.get_role() == Atspi.Role.LABEL and description.startswith("Game "):
            found.append((int(description.split()[1]), node.get_name()))
    return [text for _, text in sorted(found)]

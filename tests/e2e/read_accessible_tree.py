#!/usr/bin/python3
"""Prints what a screen reader learns of a window through AT-SPI: one line per accessible object
that is showing, indented by its depth, with its role, name, description and states.

Usage: read_accessible_tree.py <window title>
Waits up to 10 s for the window to appear on the accessibility bus; exits with 1 when it does not."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_window(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is None:
            continue
        for j in range(application.get_child_count()):
            window = application.get_child_at_index(j)
            if window is not None and window.get_name() == title:
                return window
    return None


def states(accessible):
    names = [state.value_nick for state in accessible.get_state_set().get_states()]
    return " ".join(sorted(names))


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(accessible, depth, out):
    if not showing(accessible):
        return
    fields = [accessible.get_role_name(), accessible.get_name() or "", accessible.get_description() or "",
              states(accessible)]
    out.append("  " * depth + " | ".join(fields))
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    title = sys.argv[1]
    Atspi.init()
    window = None
    for _ in range(100):
        window = find_window(title)
        if window is not None and window.get_child_count() > 0:
            break
        time.sleep(0.1)
    if window is None:
        print("no window %r on the accessibility bus" % title, file=sys.stderr)
        return 1
    lines = []
    walk(window, 0, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())

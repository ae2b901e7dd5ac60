#!/usr/bin/python3
"""Reads a window of the program through the accessibility bus and checks that every shown control a
person can operate has a role and a name, and a slider its value within its range.

usage: accessible_tree.py TITLE [SHOWN]   (exit 0: all named; 1: some are not, listed; 2: no such
window, or SHOWN, the name of a control that must be on show first, never came)

The program answers the bus while it is still building, switching or relabelling a window, so the
window is read until two whole readings in a row agree, and judged on that settled reading.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles of controls that are operated; labels, pictures, panels and the like are not.
OPERATED = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_LINK,
}

# How long the program may take under a loaded machine to show a window, or to settle one.
PATIENCE_SECONDS = 60


def window(title, deadline):
    while time.monotonic() < deadline:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.name != "zelvor":
                    continue
                for win in app:
                    if win is not None and win.name == title and \
                            win.getState().contains(pyatspi.STATE_SHOWING):
                        return win
        except GLib.GError:
            pass  # an application or window went while the desktop was read
        time.sleep(0.2)
    return None


def showing(node, name):
    for child in node:
        if child is None:
            continue
        if child.name.strip() == name and child.getState().contains(pyatspi.STATE_SHOWING):
            return True
        if showing(child, name):
            return True
    return False


def wait_showing(win, name, deadline):
    while time.monotonic() < deadline:
        try:
            if showing(win, name):
                return True
        except GLib.GError:
            pass
        time.sleep(0.2)
    return False


def operated(node):
    states = node.getState()
    return (node.getRole() in OPERATED and states.contains(pyatspi.STATE_SHOWING)
            and states.contains(pyatspi.STATE_ENABLED))


def reading(node, path="", inside_combo=False):
    """Every operated control under node: (path, told by its combo box, name, slider's range)."""
    found = []
    for child in node:
        if child is None:
            continue
        what = f"{path}/{child.getRoleName()}"
        if operated(child):
            value = None
            if child.getRole() == pyatspi.ROLE_SLIDER:
                v = child.queryValue()
                value = (v.minimumValue, v.currentValue, v.maximumValue)
            found.append((what, inside_combo, child.name, value))
        # A combo box's own list and editor are told by the combo box.
        found += reading(child, what, child.getRole() == pyatspi.ROLE_COMBO_BOX)
    return found


def settled_reading(win, title, deadline):
    """The first reading that the next one agrees with; failing that by the deadline, the last whole
    reading, with what kept changing told."""
    last, change = None, "no whole reading"
    while time.monotonic() < deadline:
        try:
            now = reading(win)
        except GLib.GError as error:
            change = f"a control went while it was read ({error.message})"
            time.sleep(0.2)
            continue
        if now == last:
            return now
        if last is not None:
            change = "; ".join(str(c) for c in set(now) ^ set(last)) or "the order of the controls"
        last = now
        time.sleep(0.2)
    print(f"accessible_tree: {title}: still changing after {PATIENCE_SECONDS} s: {change}",
          file=sys.stderr)
    return last


def problems(controls):
    found = []
    for what, inside_combo, name, value in controls:
        if inside_combo:
            continue
        if not name.strip():
            found.append(f"{what}: no name")
        if value is not None and not value[0] <= value[1] <= value[2]:
            found.append(f"{what} '{name}': value {value[1]} outside {value[0]}..{value[2]}")
    return found


def main():
    title = sys.argv[1]
    shown = sys.argv[2] if len(sys.argv) > 2 else None
    deadline = time.monotonic() + PATIENCE_SECONDS
    win = window(title, deadline)
    if win is None:
        print(f"accessible_tree: no window '{title}' on the accessibility bus", file=sys.stderr)
        return 2
    if shown is not None and not wait_showing(win, shown, deadline):
        print(f"accessible_tree: {title}: no '{shown}' on show", file=sys.stderr)
        return 2
    controls = settled_reading(win, title, deadline)
    if controls is None:
        return 1
    found = problems(controls)
    for problem in found:
        print(f"accessible_tree: {title}: {problem}", file=sys.stderr)
    print(f"accessible_tree: {title}: {len(controls)} controls, {len(found)} without what they need")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

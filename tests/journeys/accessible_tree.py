#!/usr/bin/python3
"""Reads a window of the program through the accessibility bus and checks that every shown control a
person can operate has a role and a name, and a slider its value within its range.

usage: accessible_tree.py TITLE   (exit 0: all named; 1: some are not, listed; 2: no such window)
"""
import sys
import time

import pyatspi

# Roles of controls that are operated; labels, pictures, panels and the like are not.
OPERATED = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_LINK,
}


def window(title, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "zelvor":
                continue
            for win in app:
                if win is not None and win.name == title and \
                        win.getState().contains(pyatspi.STATE_SHOWING):
                    return win
        time.sleep(0.2)
    return None


def operated(node):
    states = node.getState()
    return (node.getRole() in OPERATED and states.contains(pyatspi.STATE_SHOWING)
            and states.contains(pyatspi.STATE_ENABLED))


def problems(node, path=""):
    found = []
    for child in node:
        if child is None:
            continue
        # A combo box's own list and editor are told by the combo box.
        inside_combo = node.getRole() == pyatspi.ROLE_COMBO_BOX
        if operated(child) and not inside_combo:
            what = f"{path}/{child.getRoleName()}"
            if not child.name.strip():
                found.append(f"{what}: no name")
            if child.getRole() == pyatspi.ROLE_SLIDER:
                value = child.queryValue()
                if not value.minimumValue <= value.currentValue <= value.maximumValue:
                    found.append(f"{what} '{child.name}': value {value.currentValue} outside "
                                 f"{value.minimumValue}..{value.maximumValue}")
        found += problems(child, f"{path}/{child.getRoleName()}")
    return found


def main():
    title = sys.argv[1]
    win = window(title)
    if win is None:
        print(f"accessible_tree: no window '{title}' on the accessibility bus", file=sys.stderr)
        return 2
    found = problems(win)
    for problem in found:
        print(f"accessible_tree: {title}: {problem}", file=sys.stderr)
    count = sum(1 for _ in pyatspi.utils.findAllDescendants(win, operated))
    print(f"accessible_tree: {title}: {count} controls, {len(found)} without what they need")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

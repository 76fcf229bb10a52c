#!/usr/bin/python3
# read_screen.py PID - prints what the process PID shows, as a screen reader reads it over the
# accessibility bus: for each of its windows a line "window<TAB>TITLE<TAB>FLAGS", then one line
# per element inside it, "ROLE<TAB>NAME<TAB>TEXT<TAB>FLAGS", in the order of the tree. FLAGS is a
# comma-separated list of "showing" and "checked"; tabs and line breaks inside texts are shown
# as blanks. Exit status 1 when no application of that process is on the bus.
import sys

import pyatspi


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ").replace("\r", " ")


def flags(accessible):
    states = accessible.getState()
    shown = []
    if states.contains(pyatspi.STATE_SHOWING):
        shown.append("showing")
    if states.contains(pyatspi.STATE_CHECKED):
        shown.append("checked")
    return ",".join(shown)


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(accessible):
    for child in accessible:
        if child is None:
            continue
        print("\t".join([child.getRoleName(), clean(child.name), clean(text_of(child)),
                         flags(child)]))
        walk(child)


def main():
    pid = int(sys.argv[1])
    found = False
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        found = True
        for window in app:
            print("\t".join(["window", clean(window.name), flags(window)]))
            walk(window)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())

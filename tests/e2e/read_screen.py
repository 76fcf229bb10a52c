#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# read_screen.py PID - prints what the process PID shows, as a screen reader reads it over the
# accessibility bus: for each of its windows a line "window<TAB>TITLE<TAB>FLAGS<TAB>ROLE", then
# one line per element inside it, "ROLE<TAB>NAME<TAB>TEXT<TAB>FLAGS<TAB>SPOKEN ROLE", in the
# order of the tree. FLAGS is a comma-separated list of "showing", "checked", "focused" and
# "editable"; the spoken role is the one a screen reader says ("indicator"); tabs and line
# breaks inside texts are shown as blanks. Exit status 1 when no application of that process is
# on the bus.
#
# read_screen.py --press PID NAME [ROLE] - presses the element called NAME (of role ROLE, when
# given) through its first accessible action, as a screen reader's user does, and prints the
# "checked" state changes announced in the second after it, one "NAME=0|1" a line. Exit status
# 1 when there is no such element, 2 when it has no action.
import sys

import pyatspi
from gi.repository import GLib

FLAGS = [("showing", pyatspi.STATE_SHOWING), ("checked", pyatspi.STATE_CHECKED),
         ("focused", pyatspi.STATE_FOCUSED), ("editable", pyatspi.STATE_EDITABLE)]


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ").replace("\r", " ")


def flags(accessible):
    states = accessible.getState()
    return ",".join(name for name, state in FLAGS if states.contains(state))


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def show(pid):
    app = application(pid)
    if app is None:
        return 1
    for window in app:
        print("\t".join(["window", clean(window.name), flags(window), window.getRoleName()]))
        for child in walk(window):
            print("\t".join([child.getRoleName(), clean(child.name), clean(text_of(child)),
                             flags(child), child.getLocalizedRoleName()]))
    return 0


def press(pid, name, role=None):
    app = application(pid)
    target = next((e for e in walk(app)
                   if e.name == name and role in (None, e.getRoleName())), None) if app else None
    if target is None:
        return 1
    if target.queryAction().nActions == 0:
        return 2

    def announced(event):
        print("%s=%d" % (event.source.name, event.detail1))
        sys.stdout.flush()

    pyatspi.Registry.registerEventListener(announced, "object:state-changed:checked")
    GLib.timeout_add(200, lambda: target.queryAction().doAction(0) and False)
    GLib.timeout_add(1200, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "--press":
        sys.exit(press(int(sys.argv[2]), sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None))
    sys.exit(show(int(sys.argv[1])))

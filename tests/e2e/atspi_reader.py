"""What a screen reader is told about a running program, read over the AT-SPI bus.

  atspi_reader.py tree PID         the program's accessible tree, depth first, one object a
                                   line: depth, role, localized role, name, states (tabs)
  atspi_reader.py press PID NAME   presses the object called NAME through its first action and
                                   prints each "object:state-changed:checked" event of the
                                   next second as NAME=DETAIL
"""
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node, depth=0):
    yield depth, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def tree(pid):
    app = application(pid)
    if app is None:
        return
    for depth, node in walk(app):
        states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
        print("\t".join([str(depth), node.getRoleName(), node.getLocalizedRoleName(),
                         node.name, ",".join(states)]))


def press(pid, name):
    app = application(pid)
    target = next((n for _, n in walk(app) if n.name == name), None) if app else None
    if target is None:
        return
    def changed(event):
        print("%s=%d" % (event.source.name, event.detail1))
        sys.stdout.flush()
    pyatspi.Registry.registerEventListener(changed, "object:state-changed:checked")
    GLib.timeout_add(200, lambda: target.queryAction().doAction(0) and False)
    GLib.timeout_add(1200, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    else:
        press(int(sys.argv[2]), sys.argv[3])

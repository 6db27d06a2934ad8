#!/usr/bin/python3
"""atspi.py: what a screen reader gets from the running Cellwright window, through AT-SPI.

  atspi.py wait                 until the window's controls are on the accessibility bus
  atspi.py names                the names of the grid panel's children, in order, one a line
  atspi.py cells                the 81 cells' texts as 81 characters, '.' for an empty cell
  atspi.py status               the status line's text
  atspi.py centre NAME          the screen position "X Y" of the centre of the control so named
  atspi.py focused              the name of the control that has the keyboard focus
  atspi.py description NAME     the accessible description of the control so named
  atspi.py watch FILE SECONDS   writes each accessible-name change of a label to FILE
"""
import sys
import time

import pyatspi


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name.lower() != "cellwright":
            continue
        for frame in app:
            if frame is not None and frame.name.startswith("Cellwright "):
                return frame
    return None


def panel():
    """The grid panel: the descendant whose first child is the top-left cell."""
    frame = window()
    if frame is None:
        return None
    pending = [frame]
    while pending:
        node = pending.pop(0)
        for child in node:
            if child is None:
                continue
            if child.childCount > 81 and child[0] is not None and child[0].name == "Row 1, column 1":
                return child
            pending.append(child)
    return None


def children():
    grid = panel()
    if grid is None:
        sys.exit("atspi: the Cellwright window is not on the accessibility bus")
    return [grid[i] for i in range(grid.childCount)]


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def find(name):
    for child in children():
        if child.name == name:
            return child
    sys.exit("atspi: no control named %r" % name)


def main():
    command = sys.argv[1]
    if command == "wait":
        for _ in range(200):
            if panel() is not None:
                return
            time.sleep(0.05)
        sys.exit("atspi: the Cellwright window did not appear on the accessibility bus")
    elif command == "names":
        for child in children():
            print(child.name)
    elif command == "cells":
        cells = children()[:81]
        print("".join(text_of(cell) if len(text_of(cell)) == 1 else "." for cell in cells))
    elif command == "status":
        labels = [child for child in children() if child.getRole() == pyatspi.ROLE_LABEL]
        print(labels[0].name)
    elif command == "centre":
        extents = find(sys.argv[2]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(extents.x + extents.width // 2, extents.y + extents.height // 2)
    elif command == "focused":
        for child in children():
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                print(child.name)
                return
        print("")
    elif command == "description":
        print(find(sys.argv[2]).description)
    elif command == "watch":
        out = open(sys.argv[2], "w", buffering=1)

        def changed(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
                out.write(event.source.name + "\n")

        pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
        from gi.repository import GLib

        GLib.timeout_add(int(float(sys.argv[3]) * 1000), pyatspi.Registry.stop)
        out.write("watching\n")
        pyatspi.Registry.start()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

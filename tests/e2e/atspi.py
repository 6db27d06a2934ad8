#!/usr/bin/python3
"""atspi.py: what a screen reader gets from the running Cellwright window, through AT-SPI.

  atspi.py wait [SECONDS]          until the window's controls are on the accessibility bus
  atspi.py names                   the names of the grid panel's children, in order, one a line
  atspi.py cells                   the 81 cells' texts as 81 characters, '.' for an empty cell
  atspi.py status                  the status line's text
  atspi.py centre NAME             the screen position "X Y" of the centre of the control so named
  atspi.py at X Y                  the name of the control a screen reader finds at that screen
                                   point, asking the window as a screen reader's pointer does
  atspi.py focused                 the name of the control that has the keyboard focus
  atspi.py description NAME        the accessible description of the control so named
  atspi.py states NAME             the states of the control so named that a screen reader
                                   speaks of a cell or a button: focused, editable, read-only,
                                   checked, one a line
  atspi.py role NAME               the role of the control so named, as AT-SPI names it
                                   ("push button", "text")
  atspi.py picker                  the digit picker, when it shows: its name, then each of its
                                   buttons as "ROLE: NAME", with " (checked)" when held down
  atspi.py pick NAME               the screen position "X Y" of the centre of the picker's
                                   button so named
  atspi.py described                each cell whose description says more than "Clue", as
                                   "NAME: DESCRIPTION", one a line
  atspi.py size NAME               the control's size on screen, "WIDTHxHEIGHT"
  atspi.py button TITLE NAME       the centre "X Y" of the button so named in the program's
                                   window so titled (a message box, say)
  atspi.py menu NAME               the items of the menu bar's menu so named (its title without
                                   the '&' of its access key), one a line, separators left out
  atspi.py texts TITLE             the texts of the labels in the program's window so titled
                                   (a message box, say), one a line
  atspi.py solution                the row-major smallest completion of the digits the cells
                                   show, as 81 characters, found by a plain search
  atspi.py until SECONDS = TEXT QUERY...
                                   repeats the query (one of the above) until it prints TEXT;
                                   with ~ instead of =, until it matches the shell pattern TEXT.
                                   Prints the last answer; exit 1 if none matched in time
  atspi.py role NAME               the role of the control so named, as AT-SPI names it
  atspi.py watch FILE              writes "watching", then each new status as the status bar
                                   is told of it (text inserted), to FILE, a line each; a line
                                   to FILE.renamed for each change of its name; and each
                                   description change of a control as "NAME: DESCRIPTION" to
                                   FILE.descriptions;
                                   ends on SIGTERM or SIGINT, or once FILE.stop exists
  atspi.py serve SOCKET            answers the queries above sent to the Unix socket, keeping
                                   the controls it has found; ends on SIGTERM

With CELLWRIGHT_ATSPI_SOCKET set, a query goes to the server on that socket, which saves
finding the window's controls again for every question.
"""
import fnmatch
import json
import os
import signal
import socket
import sys
import time

pyatspi = None  # loaded only where AT-SPI is asked, not by a client of the server

# What has been found on the bus: the window and the grid panel's children with their
# roles. They stay valid while the window lives; any error clears them.
found = {}


class Missing(Exception):
    """The window or a control is not (yet) on the accessibility bus."""


def window():
    if "window" in found:
        return found["window"]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name.lower() != "cellwright":
            continue
        for frame in app:
            if frame is not None and frame.name.startswith("Cellwright "):
                found["window"] = frame
                return frame
    raise Missing("the Cellwright window is not on the accessibility bus")


def panel():
    """The grid panel: the descendant whose first child is the top-left cell, or, while the
    cells are covered, the one that holds the status line. Told by roles, not names, so that
    it is found in any language."""
    cell_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
    pending = [window()]
    while pending:
        node = pending.pop(0)
        for child in node:
            if child is None:
                continue
            if child.childCount > 81 and child[0] is not None and child[0].getRole() in cell_roles:
                return child
            if child.childCount > 20 and any(
                    grand is not None and grand.getRole() == pyatspi.ROLE_STATUS_BAR for grand in child):
                return child
            pending.append(child)
    raise Missing("the grid panel is not on the accessibility bus")


def picker():
    """The digit picker while it shows: a child of the window, beside the grid panel."""
    pending = [(window(), 0)]
    while pending:
        node, depth = pending.pop(0)
        for child in node:
            if child is None:
                continue
            if child.name.startswith("Digits for ") and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
            # The grid panel's controls hold no picker.
            if depth < 2 and child.childCount < 20:
                pending.append((child, depth + 1))
    return None


def children():
    if "children" not in found:
        grid = panel()
        nodes = [grid[i] for i in range(grid.childCount)]
        found["roles"] = [node.getRole() for node in nodes]
        found["children"] = nodes
    return found["children"]


def role(index):
    children()
    return found["roles"][index]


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
    raise Missing("no control named %r" % name)


def query(command, args):
    """The answer to one query, as the text it prints."""
    if command == "names":
        # Controls come and go (the cells while a puzzle is paused): looked up afresh.
        found.pop("children", None)
        return "\n".join(child.name for child in children())
    if command == "cells":
        texts = [text_of(cell) for cell in children()[:81]]
        return "".join(text if len(text) == 1 else "." for text in texts)
    if command == "status":
        nodes = children()
        return next(nodes[i] for i in range(len(nodes)) if role(i) == pyatspi.ROLE_STATUS_BAR).name
    if command == "role":
        return find(args[0]).getRoleName()
    if command == "centre":
        extents = find(args[0]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d %d" % (extents.x + extents.width // 2, extents.y + extents.height // 2)
    if command == "at":
        hit = window().queryComponent().getAccessibleAtPoint(int(args[0]), int(args[1]), pyatspi.DESKTOP_COORDS)
        return hit.name if hit is not None else ""
    if command == "focused":
        for child in children():
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child.name
        return ""
    if command == "description":
        return find(args[0]).description
    if command == "states":
        state = find(args[0]).getState()
        spoken = [("focused", pyatspi.STATE_FOCUSED), ("editable", pyatspi.STATE_EDITABLE),
                  ("read-only", pyatspi.STATE_READ_ONLY), ("checked", pyatspi.STATE_CHECKED)]
        return "\n".join(name for name, value in spoken if state.contains(value))
    if command == "role":
        return find(args[0]).getRoleName()
    if command == "picker":
        shown = picker()
        if shown is None:
            return ""
        lines = [shown.name]
        for button in shown:
            checked = " (checked)" if button.getState().contains(pyatspi.STATE_CHECKED) else ""
            lines.append("%s: %s%s" % (button.getRoleName(), button.name, checked))
        return "\n".join(lines)
    if command == "pick":
        shown = picker()
        for button in shown if shown is not None else []:
            if button.name == args[0]:
                extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return "%d %d" % (extents.x + extents.width // 2, extents.y + extents.height // 2)
        raise Missing("no button %r in a digit picker" % args[0])
    if command == "described":
        return "\n".join("%s: %s" % (cell.name, cell.description) for cell in children()[:81]
                         if cell.description not in ("", "Clue"))
    if command == "size":
        extents = find(args[0]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%dx%d" % (extents.width, extents.height)
    if command == "button":
        return button_centre(args[0], args[1])
    if command == "menu":
        return "\n".join(menu_items(args[0]))
    if command == "texts":
        return "\n".join(label_texts(args[0]))
    if command == "solution":
        return smallest_completion(query("cells", []))
    sys.exit(__doc__)


def menu_items(title):
    pending = [window()]
    while pending:
        node = pending.pop(0)
        if node.getRole() == pyatspi.ROLE_MENU_BAR:
            for menu in node:
                if menu is None or menu.name.replace("&", "") != title:
                    continue
                # The item's menu hangs below it, or the item is the menu itself.
                items = menu[0] if menu.childCount == 1 and menu[0].childCount > 0 else menu
                return [item.name for item in items
                        if item is not None and item.getRole() != pyatspi.ROLE_SEPARATOR and item.name]
            raise Missing("no menu %r in the menu bar" % title)
        pending.extend(child for child in node if child is not None)
    raise Missing("the window has no menu bar on the accessibility bus")


def windows_titled(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name.lower() != "cellwright":
            continue
        for frame in app:
            if frame is not None and frame.name == title:
                yield frame


def label_texts(title):
    for frame in windows_titled(title):
        texts = []
        pending = [frame]
        while pending:
            node = pending.pop(0)
            if node.getRole() == pyatspi.ROLE_LABEL and node.name:
                texts.append(node.name)
            pending.extend(child for child in node if child is not None)
        return texts
    raise Missing("no window %r" % title)


def button_centre(title, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name.lower() != "cellwright":
            continue
        for frame in app:
            if frame is None or frame.name != title:
                continue
            pending = [frame]
            while pending:
                node = pending.pop(0)
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == name:
                    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    return "%d %d" % (extents.x + extents.width // 2, extents.y + extents.height // 2)
                pending.extend(child for child in node if child is not None)
    raise Missing("no button %r in a window %r" % (name, title))


def smallest_completion(cells):
    """A plain row-major search, enough for the puzzles a scenario plays."""
    grid = list(cells)

    def allowed(at, digit):
        row, column = divmod(at, 9)
        box = (row // 3) * 27 + (column // 3) * 3
        for i in range(9):
            if grid[row * 9 + i] == digit or grid[i * 9 + column] == digit:
                return False
            if grid[box + (i // 3) * 9 + i % 3] == digit:
                return False
        return True

    def fill(at):
        while at < 81 and grid[at] != ".":
            at += 1
        if at == 81:
            return True
        for digit in "123456789":
            if allowed(at, digit):
                grid[at] = digit
                if fill(at + 1):
                    return True
        grid[at] = "."
        return False

    return "".join(grid) if fill(0) else ""


def until(seconds, how, expected, command, args):
    deadline = time.monotonic() + seconds
    answer = "(nothing: the window was never on the bus)"
    while True:
        try:
            answer = query(command, args)
            if (answer == expected) if how == "=" else fnmatch.fnmatchcase(answer, expected):
                print(answer)
                return 0
        except Exception:  # not there yet, or gone: look again
            found.clear()
        if time.monotonic() > deadline:
            print(answer)
            return 1
        time.sleep(0.05)


def watch(path):
    from gi.repository import GLib

    out = open(path, "w", buffering=1)

    descriptions = open(path + ".descriptions", "w", buffering=1)

    renamed = open(path + ".renamed", "w", buffering=1)

    # Each new status comes as text inserted in the status bar, the text in the event; the
    # bar's new name comes too, counted, since the name it carries is read only later.
    def changed(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            renamed.write("renamed\n")

    def text_inserted(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            out.write(str(event.any_data) + "\n")

    def described(event):
        if event.source is not None:
            descriptions.write("%s: %s\n" % (event.source.name, event.source.description))

    def stop(*_):
        pyatspi.Registry.stop()
        return False

    def stop_when_told():
        if os.path.exists(path + ".stop"):
            return stop()
        return True

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(text_inserted, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(described, "object:property-change:accessible-description")
    for number in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, number, stop)
    GLib.timeout_add(50, stop_when_told)
    out.write("watching\n")
    pyatspi.Registry.start()


def run(argv):
    """Runs one command; returns its exit status, printing its answer."""
    command, args = argv[0], argv[1:]
    if command == "wait":
        deadline = time.monotonic() + (float(args[0]) if args else 30)
        while time.monotonic() < deadline:
            try:
                panel()
                return 0
            except Exception:
                found.clear()
                time.sleep(0.05)
        print("atspi: the Cellwright window did not appear on the accessibility bus", file=sys.stderr)
        return 1
    if command == "until":
        return until(float(args[0]), args[1], args[2], args[3], args[4:])
    try:
        print(query(command, args))
    except Exception:
        found.clear()
        try:
            print(query(command, args))
        except Missing as missing:
            print("atspi: %s" % missing, file=sys.stderr)
            return 1
    return 0


def serve(path):
    import contextlib
    import io

    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(8)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        connection, _ = listener.accept()
        with connection:
            request = json.loads(receive(connection))
            out, err = io.StringIO(), io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                try:
                    status = run(request)
                except SystemExit as end:  # a command that is not one
                    status = 2
                    print(end.code, file=sys.stderr)
            connection.sendall(json.dumps({"out": out.getvalue(), "err": err.getvalue(), "status": status}).encode())


def receive(connection):
    data = b""
    while True:
        part = connection.recv(65536)
        if not part:
            return data
        data += part


def ask(path, argv):
    """Sends the command to the server and prints its answer as if run here."""
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(path)
    connection.sendall(json.dumps(argv).encode())
    connection.shutdown(socket.SHUT_WR)
    answer = json.loads(receive(connection))
    sys.stdout.write(answer["out"])
    sys.stderr.write(answer["err"])
    return answer["status"]


def main():
    global pyatspi
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    server = os.environ.get("CELLWRIGHT_ATSPI_SOCKET")
    if server and command not in ("serve", "watch"):
        return ask(server, sys.argv[1:])
    import pyatspi as loaded

    pyatspi = loaded
    if command == "watch":
        return watch(sys.argv[2])
    if command == "serve":
        return serve(sys.argv[2])
    return run(sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

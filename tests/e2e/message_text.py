#!/usr/bin/python3
# Prints the text of the message box (an alert) of the program named PROGRAM, as the desktop's
# accessibility tree reads it (the bytes the label shows); exits 1 when it has no such box on screen. Used
# by the end-to-end tests, which run the host in a D-Bus session of their own with the accessibility bus.
#   message_text.py PROGRAM
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def main(program):
    desktop = Atspi.get_desktop(0)
    for app_index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(app_index)
        if app is None or app.get_name() != program:
            continue
        for window_index in range(app.get_child_count()):
            window = app.get_child_at_index(window_index)
            if window is None or window.get_role() != Atspi.Role.ALERT:
                continue
            labels = [node.get_name() for node in descendants(window)
                      if node.get_role() == Atspi.Role.LABEL and node.get_name()]
            if labels:
                sys.stdout.write(labels[0])
                return 0
    return 1


sys.exit(main(sys.argv[1]))

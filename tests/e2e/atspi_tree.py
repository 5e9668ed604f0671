# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the accessibility tree of the running instrument from the AT-SPI bus, as a screen
reader does, and prints one line per object that is showing: role, name, value (for
sliders), description, whether it has the focus, for a text or a spin box what it holds (its
lines separated by " | "), where it is on the screen (x,y,width,height in the screen's own
pixels) and the window it stands in (its name), separated by tabs.

Usage: atspi_tree.py [APPLICATION-NAME]"""

import sys
import time

import pyatspi


def application(name):
    # The program registers on the bus as it starts; on a busy machine that can take a while.
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.1)
    sys.exit(f"no application named {name} on the accessibility bus within 60 s")


def walk(node, depth=0, window=""):
    if node is None or depth > 30:
        return
    states = node.getState()
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    value = ""
    try:
        value = str(node.queryValue().currentValue)
    except NotImplementedError:
        pass
    focused = "focused" if states.contains(pyatspi.STATE_FOCUSED) else ""
    text = ""
    if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON):
        try:
            text = node.queryText().getText(0, -1).replace("\n", " | ")
        except NotImplementedError:
            pass
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = f"{box.x},{box.y},{box.width},{box.height}"
    except NotImplementedError:
        extents = ""
    if depth == 1:
        window = node.name
    fields = [node.getRoleName(), node.name, value, node.description, focused, text, extents,
              window]
    print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields))
    for child in node:
        walk(child, depth + 1, window)


walk(application(sys.argv[1] if len(sys.argv) > 1 else "strimbel"))

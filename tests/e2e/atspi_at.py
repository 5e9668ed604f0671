# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks the running instrument's windows, over the AT-SPI bus as a screen reader's mouse review
does, what is at a point of the screen (in the screen's own pixels), and prints the role and
name of the innermost object there and of each object that holds it, up to its window, one a
line. The active window, which lies on top, is asked first.

Usage: atspi_at.py X Y"""

import sys

import pyatspi

x, y = int(sys.argv[1]), int(sys.argv[2])
desktop = pyatspi.Registry.getDesktop(0)
app = next((a for a in desktop if a is not None and a.name.lower() == "strimbel"), None)
if app is None:
    sys.exit("no application named strimbel on the accessibility bus")
windows = sorted(app, key=lambda w: not w.getState().contains(pyatspi.STATE_ACTIVE))
for window in windows:
    if not window.queryComponent().contains(x, y, pyatspi.DESKTOP_COORDS):
        continue
    node = window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
    for _ in range(30):
        if node is None or node == window:
            break
        print(f"{node.getRoleName()}\t{node.name}")
        node = node.parent
    print(f"{window.getRoleName()}\t{window.name}")
    break

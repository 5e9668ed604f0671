# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens on the AT-SPI bus, as a screen reader does, for the focus moving: prints one line
per object that takes the focus, its role and its name separated by a tab. It prints
"listening" once it is registered, and stops after SECONDS (a menu's entries are met this
way: a popup is no child of the application in the tree).

Usage: atspi_focus.py SECONDS"""

import sys

import pyatspi
from gi.repository import GLib


def focused(event):
    if event.detail1 != 1 or event.source is None:
        return
    try:
        print(f"{event.source.getRoleName()}\t{event.source.name}", flush=True)
    except GLib.GError:
        pass  # gone before it could be asked (a dialog that closed)


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
print("listening", flush=True)
GLib.timeout_add(int(float(sys.argv[1]) * 1000), pyatspi.Registry.stop)
pyatspi.Registry.start()

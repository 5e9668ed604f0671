# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks the running instrument, over the AT-SPI bus as a screen reader does, for an action of
the object with the given role and name, showing or not, and prints the object's states
afterwards ("checked" among them where it is checked).

Usage: atspi_do.py ROLE NAME ACTION"""

import sys
import time

import pyatspi


def find(node, role, name, depth=0):
    if node is None or depth > 30:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


role, name, action = sys.argv[1:4]
desktop = pyatspi.Registry.getDesktop(0)
app = next((a for a in desktop if a is not None and a.name.lower() == "strimbel"), None)
node = find(app, role, name) if app is not None else None
if node is None:
    sys.exit(f"no {role} named {name}")
actions = node.queryAction()
names = [actions.getName(i) for i in range(actions.nActions)]
if action not in names:
    sys.exit(f"the {role} {name} has no action {action}, only {names}")
actions.doAction(names.index(action))
time.sleep(0.5)
print(" ".join(pyatspi.stateToString(s) for s in node.getState().getStates()))

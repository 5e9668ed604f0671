# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens on the AT-SPI bus, as a screen reader does, for the change events of names, values
and descriptions, and prints one line per object that sent any: the number of name, value and
description changes it sent, and its last name, separated by tabs. It prints "listening" once
it is registered, and stops after SECONDS.

Usage: atspi_events.py SECONDS"""

import collections
import sys

import pyatspi
from gi.repository import GLib

KINDS = {
    "object:property-change:accessible-name": 0,
    "object:value-changed": 1,
    "object:property-change:accessible-value": 1,
    "object:property-change:accessible-description": 2,
}

counts = collections.defaultdict(lambda: [0, 0, 0])
names = {}


def on_event(event):
    kind = KINDS.get(str(event.type))
    if kind is None:
        return
    try:
        key = hash(event.source)
        names[key] = event.source.name
    except Exception:  # the object went away meanwhile
        return
    counts[key][kind] += 1


for event_type in ("object:property-change", "object:value-changed"):
    pyatspi.Registry.registerEventListener(on_event, event_type)
print("listening", flush=True)
GLib.timeout_add(int(float(sys.argv[1]) * 1000), pyatspi.Registry.stop)
pyatspi.Registry.start()
for key, (name_changes, value_changes, description_changes) in counts.items():
    print(f"{name_changes}\t{value_changes}\t{description_changes}\t{names[key]}")

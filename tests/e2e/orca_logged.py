# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Orca as /usr/bin/orca does, with its debug log (--debug-file) written a line at a time
rather than in blocks, so that a test reads each line Orca speaks as soon as it is spoken.

Usage: orca_logged.py DEBUG-FILE [ORCA-ARGUMENTS...]"""

import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", f"--debug-file={log}"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")

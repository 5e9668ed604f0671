# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Orca as /usr/bin/orca does, for one test on its own private buses:

- its debug log (--debug-file) is written a line at a time rather than in blocks, so that the
  test reads each line Orca speaks as soon as it is spoken;
- it keeps to its own buses: /usr/bin/orca refuses to start while any other Orca of the user
  runs (and --replace would kill those), but an Orca on another session's bus is no other
  instance of this one, so that check is left out and the process keeps its own name.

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
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())

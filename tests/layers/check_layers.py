#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layers hold: a file of each folder, compiled exactly as the build compiles it, can
include the headers of the folders below it and fails to build when it includes one that its
layer must not see ("No such file or directory" for that header, not some other error).

Usage: check_layers.py <build directory with compile_commands.json>"""

import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# A file of each folder; what it may include; what it must not.
LAYERS = [
    ("platform/core/regional.cpp",
     ["platform/core/sound.h"],
     ["platform/widgets/form.h", "instrument/state.h", "texts/texts.h", "window/form1.h"]),
    ("platform/widgets/timer.cpp",
     ["platform/widgets/form.h", "platform/core/regional.h"],
     ["instrument/state.h", "texts/texts.h", "view/strings.h", "window/form1.h"]),
    # The model plays no sound and shows no message: it says what to play and to tell.
    ("instrument/state.cpp",
     ["instrument/model.h", "texts/texts.h"],
     ["platform/core/sound.h", "platform/core/messagebox.h", "platform/core/regional.h",
      "platform/widgets/form.h", "view/strings.h", "lessons/lessons.h", "window/form1.h"]),
    ("texts/translate.cpp",
     ["texts/texts.h"],
     ["instrument/state.h", "platform/widgets/form.h", "lessons/lessons.h", "window/form1.h"]),
    ("view/strings.cpp",
     ["view/columns.h", "instrument/model.h", "texts/translate.h", "platform/widgets/form.h",
      "platform/core/regional.h"],
     ["lessons/lessons.h", "editor/partials.h", "window/form1.h"]),
    ("editor/partials.cpp",
     ["instrument/model.h", "texts/translate.h", "platform/widgets/form.h"],
     ["view/strings.h", "lessons/lessons.h", "window/form1.h"]),
    ("lessons/lessons.cpp",
     ["instrument/model.h", "texts/translate.h", "platform/widgets/form.h"],
     ["view/strings.h", "editor/partials.h", "window/form1.h"]),
    ("window/bridge.cpp",
     ["window/form1.h", "view/strings.h", "editor/partials.h", "lessons/lessons.h",
      "texts/translate.h", "instrument/model.h", "platform/widgets/form.h"],
     []),
]


def compile_probe(entry, header):
    """Compiles a file holding only `#include "header"` with the command of `entry`."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "probe.cpp")
        with open(probe, "w", encoding="utf-8") as out:
            out.write('#include "%s"\n' % header)
        command = []
        skip = False
        for arg in args:
            if skip:
                skip = False
                continue
            if arg in ("-o", "-c"):
                skip = True
                continue
            if arg.endswith(entry["file"]) or os.path.abspath(arg) == entry["file"]:
                continue
            command.append(arg)
        command += ["-fsyntax-only", probe]
        done = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    build = sys.argv[1]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    checks = []
    failures = []
    for source, allowed, forbidden in LAYERS:
        entry = next((e for e in entries if e["file"].endswith("/" + source)), None)
        if entry is None:
            failures.append("%s: not in the build" % source)
            continue
        checks += [(entry, source, header, True) for header in allowed]
        checks += [(entry, source, header, False) for header in forbidden]

    def check(case):
        entry, source, header, may = case
        code, errors = compile_probe(entry, header)
        if may and code != 0:
            return "%s cannot include %s:\n%s" % (source, header, errors)
        if not may and code == 0:
            return "%s can include %s, which its layer must not see" % (source, header)
        if not may and "%s: No such file or directory" % header not in errors:
            return "%s including %s failed otherwise than by not finding it:\n%s" % (
                source, header, errors)
        return None

    with ThreadPoolExecutor(max_workers=4) as pool:
        failures += [failure for failure in pool.map(check, checks) if failure]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

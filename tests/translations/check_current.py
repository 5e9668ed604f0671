#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The English translation holds every text the program marks, each translated, and no other.

Runs Qt's lupdate over the program's folders into a copy of the .ts file, as the
update_translations target does, and fails when that copy gains a message (a text marked in the
code but missing from the file), loses one (a text in the file that no code marks any more), or
has a message left unfinished.

usage: check_current.py LUPDATE SOURCE_DIR TS_FILE
"""

import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDERS = ["instrument", "view", "editor", "lessons", "texts", "window"]


def messages(ts):
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") != "unfinished" and (
                translation.text or "")
            found[(name, message.findtext("source"))] = bool(finished)
    return found


def main():
    lupdate, source_dir, ts_file = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / ts_file.name
        shutil.copyfile(ts_file, copy)
        sources = sorted(
            str(p) for folder in FOLDERS for p in (source_dir / folder).rglob("*")
            if p.suffix in (".h", ".cpp"))
        run = subprocess.run(
            [lupdate, "-locations", "none", "-no-obsolete", "-source-language", "da",
             "-target-language", "en", *sources, "-ts", str(copy)],
            capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        before, after = messages(ts_file), messages(copy)
    faults = []
    faults += [f"marked in the code, missing from {ts_file.name}: {c}: {s!r}"
               for (c, s) in sorted(after.keys() - before.keys())]
    faults += [f"in {ts_file.name}, marked nowhere in the code: {c}: {s!r}"
               for (c, s) in sorted(before.keys() - after.keys())]
    faults += [f"not translated: {c}: {s!r}"
               for (c, s), done in sorted(after.items()) if not done and (c, s) in before]
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(after)} messages, every one in the file and translated")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layers hold, in two ways.

Every source file of the program's folders (and of tests/, bench/ and tools/) is read, and each
of its includes checked against the house: a header is named from the project root
("folder/file.h", never with `..`), and only from a folder that the includer's folder may see
(MAY_INCLUDE); the model and the texts see no system header beyond the C++ standard library
and Qt Core, no folder but platform/core sees ALSA, and platform/core sees no Qt module beyond
Qt Core and Qt D-Bus (the desktop's services: RealtimeKit for the live tone's priority).

And the build's include paths say the same: a file of each folder, compiled exactly as the
build compiles it, can include a header of each folder it may see, and fails to build ("No
such file or directory" for that header, not some other error) when it includes one of a folder
it must not see; the model and the texts fail to build on a header of Qt Gui or Qt Widgets.
The build may be GCC's or Clang's.

Usage: check_layers.py <build directory with compile_commands.json>"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The program's folders and, for each, the folders whose headers it may include besides its
# own: window/ -> view/ editor/ lessons/ -> instrument/ -> texts/, the subsystems and the
# window also platform/widgets and platform/core. Each folder's CMakeLists.txt links exactly
# these (cmake/Layers.cmake says how that becomes the include path).
SUBSYSTEM = ["instrument", "texts", "platform/widgets", "platform/core"]
MAY_INCLUDE = {
    "platform/core": [],
    "platform/widgets": ["platform/core"],
    "texts": [],
    "instrument": ["texts"],
    "view": SUBSYSTEM,
    "editor": SUBSYSTEM,
    "lessons": SUBSYSTEM,
    "window": ["view", "editor", "lessons"] + SUBSYSTEM,
}
# Folders outside the program, whose files may include any folder's headers.
OTHER_FOLDERS = ["tests", "bench", "tools"]
# Headers that the build makes, and the folders that may include them by their bare name.
GENERATED = {"version.h": ["window"], "picture_scales.h": ["platform/widgets"]}
# The folders that see Qt Core alone of Qt and, of the system, only the C++ standard library.
CORE_ONLY = ["instrument", "texts"]
# The one folder that talks to the sound device.
ALSA_FOLDER = "platform/core"

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")

# The headers of the C++20 standard library, those of C's included.
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
condition_variable coroutine deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view strstream syncstream
system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility
valarray variant vector version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_MODULE = re.compile(r"(?:^|/)(Qt[A-Z]\w*)/")


def folder_of(path):
    """The program's folder (or other top folder) that a root-relative path lies in, or None."""
    for folder in sorted(MAY_INCLUDE, key=len, reverse=True) + OTHER_FOLDERS:
        if path.startswith(folder + "/"):
            return folder
    return None


def qt_module(header, qt_root):
    """The Qt module whose header `header` is ("QtCore", "QtWidgets" ...), or None."""
    named = QT_MODULE.search(header)
    if named:
        return named.group(1)
    if "/" in header or not qt_root or not os.path.isdir(qt_root):
        return None
    for module in sorted(os.listdir(qt_root)):
        if os.path.isfile(os.path.join(qt_root, module, header)):
            return module
    return None


def include_faults(relative, text, qt_root, own_files):
    """What is wrong with the includes of the file at root-relative path `relative`, whose
    text is `text`: one line each. `own_files` holds the names of the files beside it."""
    faults = []
    folder = folder_of(relative)
    program = folder in MAY_INCLUDE
    for number, line in enumerate(text.splitlines(), 1):
        found = INCLUDE.match(line)
        if not found:
            continue
        quote, header = found.groups()
        where = "%s:%d: %s" % (relative, number, line.strip())
        if ".." in re.split(r"[/\\]", header):
            faults.append("%s: `..` reaches across folders; name the header from the root" % where)
            continue
        if not program:
            continue
        # A header of the project's, in quotes or in angle brackets.
        target = folder_of(header)
        if target is not None:
            if target != folder and target not in MAY_INCLUDE[folder]:
                faults.append("%s: %s/ may not include %s/ (against the house's direction)" %
                              (where, folder, target))
            continue
        if quote == '"':
            if "/" in header or not (header in own_files or folder in GENERATED.get(header, [])):
                faults.append("%s: names no folder of the program" % where)
            continue
        module = qt_module(header, qt_root)
        if header.startswith("alsa/") and folder != ALSA_FOLDER:
            faults.append("%s: only %s/ talks to the sound device" % (where, ALSA_FOLDER))
        elif folder in CORE_ONLY and header not in STANDARD_HEADERS and module != "QtCore":
            faults.append("%s: %s/ sees the C++ standard library and Qt Core only" %
                          (where, folder))
        elif folder == "platform/core" and module not in (None, "QtCore", "QtDBus"):
            faults.append("%s: platform/core sees Qt Core and Qt D-Bus only of Qt (%s)" %
                          (where, module))
    return faults


def source_files(root):
    """Every source file under the program's and the other top folders, root-relative."""
    files = []
    for top in sorted(set(folder.split("/")[0] for folder in MAY_INCLUDE) | set(OTHER_FOLDERS)):
        for directory, subdirectories, names in os.walk(os.path.join(root, top)):
            subdirectories.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    files.append(os.path.relpath(os.path.join(directory, name), root))
    return files


def scan(root, qt_root):
    """The faults of every source file under `root`."""
    faults = []
    for relative in source_files(root):
        path = os.path.join(root, relative)
        with open(path, encoding="utf-8") as source:
            text = source.read()
        faults += include_faults(relative, text, qt_root, set(os.listdir(os.path.dirname(path))))
    return faults


def compile_probe(entry, line):
    """Compiles a file holding only `line` (an include) with the command of `entry`."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "probe.cpp")
        with open(probe, "w", encoding="utf-8") as out:
            out.write(line + "\n")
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


def probes(entries, root):
    """(entry, folder, include line, the header as the compiler names it, may) for a file of
    each folder: a header of every folder, and Qt's modules for the folders of Qt Core alone."""
    cases = []
    for folder in MAY_INCLUDE:
        entry = next((e for e in sorted(entries, key=lambda e: e["file"])
                      if os.path.relpath(e["file"], root).startswith(folder + "/")), None)
        if entry is None:
            cases.append((None, folder, None, None, None))
            continue
        for target in MAY_INCLUDE:
            headers = sorted(name for name in os.listdir(os.path.join(root, target))
                             if name.endswith(".h"))
            header = "%s/%s" % (target, headers[0])
            may = target == folder or target in MAY_INCLUDE[folder]
            cases.append((entry, folder, '#include "%s"' % header, header, may))
        if folder in CORE_ONLY:
            for header, may in [("QString", True), ("QtCore/QString", True),
                                ("QWidget", False), ("QtWidgets/QWidget", False),
                                ("QColor", False), ("QtGui/QColor", False)]:
                cases.append((entry, folder, "#include <%s>" % header, header, may))
    return cases


def check_probe(case):
    entry, folder, line, header, may = case
    if entry is None:
        return "%s/: no file of it in the build" % folder
    code, errors = compile_probe(entry, line)
    if may and code != 0:
        return "%s/ cannot build %s:\n%s" % (folder, line, errors)
    if not may and code == 0:
        return "%s/ builds %s, which its layer must not see" % (folder, line)
    # As GCC and as Clang say it.
    missing = ["%s: No such file or directory" % header, "'%s' file not found" % header]
    if not may and not any(words in errors for words in missing):
        return "%s/ failed to build %s otherwise than by not finding it:\n%s" % (
            folder, line, errors)
    return None


def qt_root_of(entries):
    """Qt's header root (the folder above QtCore) from the build's compile commands."""
    for entry in entries:
        args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        for arg in args:
            if arg.rstrip("/").endswith("/QtCore") and os.path.isdir(arg):
                return os.path.dirname(arg.rstrip("/"))
    return None


def main():
    build = sys.argv[1]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    root = SOURCE_ROOT
    failures = []
    # Every file the build compiles lies in a folder this check knows, or in the build's own.
    for entry in entries:
        relative = os.path.relpath(entry["file"], root)
        if relative.startswith("..") or os.path.abspath(entry["file"]).startswith(
                os.path.abspath(build) + os.sep):
            continue
        if folder_of(relative) is None:
            failures.append("%s: built, but in a folder the layers do not know" % relative)
    failures += scan(root, qt_root_of(entries))
    with ThreadPoolExecutor(max_workers=4) as pool:
        failures += [failure for failure in pool.map(check_probe, probes(entries, root))
                     if failure]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

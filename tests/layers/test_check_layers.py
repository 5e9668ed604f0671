#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_layers.py finds each kind of wrong include: one include planted in a file of a
scratch tree laid out as the project's, and the faults the check reads from that tree; and the
compile probe's verdict on a header that is found, missing, or broken."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# The file the include is planted in, the include, and a part of the one fault it must bring
# (None: none).
PLANTED = [
    # `..` across folders, in whatever spelling, in the program and beside it.
    ("view/strings.cpp", '#include "../lessons/lessons.h"', "`..` reaches across folders"),
    ("view/strings.cpp", '#include "view/../lessons/lessons.h"', "`..` reaches across folders"),
    ("view/strings.cpp", '#  include "view/..\\lessons/lessons.h"', "`..` reaches across"),
    ("window/form1.h", "#include <../instrument/model.h>", "`..` reaches across folders"),
    ("tests/unit/model_test.cpp", '#include "../../instrument/model.h"', "`..` reaches across"),
    ("bench/fixture.cpp", '#include "../window/form1.h"', "`..` reaches across folders"),
    # Against the house's direction.
    ("view/strings.cpp", '#include "lessons/lessons.h"', "view/ may not include lessons/"),
    ("view/columns.h", '#include "editor/partials.h"', "view/ may not include editor/"),
    ("lessons/lessons.cpp", '#include "view/strings.h"', "lessons/ may not include view/"),
    ("lessons/lessons.cpp", "#include <view/strings.h>", "lessons/ may not include view/"),
    ("editor/partials.cpp", '#include "window/form1.h"', "editor/ may not include window/"),
    ("instrument/state.cpp", '#include "platform/core/sound.h"',
     "instrument/ may not include platform/core/"),
    ("instrument/model.h", '#include "platform/widgets/form.h"',
     "instrument/ may not include platform/widgets/"),
    ("instrument/state.cpp", '#include "view/strings.h"', "instrument/ may not include view/"),
    ("texts/translate.cpp", '#include "instrument/model.h"',
     "texts/ may not include instrument/"),
    ("platform/core/sound.cpp", '#include "platform/widgets/form.h"',
     "platform/core/ may not include platform/widgets/"),
    ("platform/widgets/form.cpp", '#include "texts/texts.h"',
     "platform/widgets/ may not include texts/"),
    ("window/bridge.cpp", '#include "tests/support/recorders.h"',
     "window/ may not include tests/"),
    ("instrument/state.cpp", '#include "platform/sound.h"', "names no folder of the program"),
    ("view/strings.cpp", '#include "version.h"', "names no folder of the program"),
    ("view/strings.cpp", '#include "form1.h"', "names no folder of the program"),
    # The way the house runs.
    ("window/bridge.cpp", '#include "view/strings.h"', None),
    ("window/bridge.cpp", '#include "platform/core/sound.h"', None),
    ("window/main.cpp", '#include "version.h"', None),
    ("view/strings.cpp", '#include "instrument/model.h"', None),
    ("editor/partials.cpp", '#include "platform/core/regional.h"', None),
    ("lessons/lessons.cpp", '#include "texts/translate.h"', None),
    ("instrument/state.cpp", '#include "texts/texts.h"', None),
    ("instrument/state.cpp", '#include "model.h"', None),
    ("platform/widgets/form.cpp", '#include "platform/core/regional.h"', None),
    ("tests/window/bridge_test.cpp", '#include "window/form1.h"', None),
    # The model and the texts: the C++ standard library and Qt Core, nothing else.
    ("instrument/state.cpp", "#include <QPushButton>", "sees the C++ standard library and Qt"),
    ("instrument/state.cpp", "#include <QtWidgets/QPushButton>", "sees the C++ standard"),
    ("instrument/model.h", "#include <qt6/QtGui/QColor>", "sees the C++ standard library"),
    ("instrument/state.cpp", "#include <QColor>", "sees the C++ standard library and Qt Core"),
    ("instrument/state.cpp", "#include <unistd.h>", "sees the C++ standard library and Qt"),
    ("texts/translate.cpp", "#include <QtGui/QColor>", "texts/ sees the C++ standard library"),
    ("instrument/state.cpp", "#include <alsa/asoundlib.h>", "only platform/core/ talks to"),
    ("instrument/state.cpp", "#include <QString>", None),
    ("instrument/state.cpp", "#include <QtCore/QString>", None),
    ("instrument/state.cpp", "#include <QtGlobal>", None),
    ("instrument/state.cpp", "#include <cmath>", None),
    ("texts/translate.cpp", "#include <QCoreApplication>", None),
    # The sound device is platform/core's, and it sees Qt Core and Qt D-Bus alone of Qt.
    ("view/strings.cpp", "#include <alsa/asoundlib.h>", "only platform/core/ talks to"),
    ("window/live.cpp", "#include <alsa/pcm.h>", "only platform/core/ talks to"),
    ("platform/core/sound.cpp", "#include <alsa/asoundlib.h>", None),
    ("platform/core/sound.cpp", "#include <QtGui/QColor>", "platform/core sees Qt Core and Qt D-Bus only"),
    ("platform/core/messagebox.cpp", "#include <QPushButton>",
     "platform/core sees Qt Core and Qt D-Bus only"),
    ("platform/core/settings.cpp", "#include <QSettings>", None),
    ("platform/core/realtime.cpp", "#include <QDBusMessage>", None),
    ("view/strings.cpp", "#include <QPushButton>", None),
]

# A few of Qt's headers, by module, as Qt lays them out.
QT_HEADERS = ["QtCore/QString", "QtCore/QtGlobal", "QtCore/QCoreApplication",
              "QtCore/QSettings", "QtWidgets/QPushButton", "QtGui/QColor", "QtDBus/QDBusMessage"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


class PlantedIncludes(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.scratch.name, "src")
        self.qt = os.path.join(self.scratch.name, "qt6")
        for header in QT_HEADERS:
            write(os.path.join(self.qt, header), "")
        # A tree as the project's: a header in each folder, and the model's own model.h.
        for folder in check_layers.MAY_INCLUDE:
            write(os.path.join(self.root, folder, "a.h"), "#pragma once\n")
        write(os.path.join(self.root, "instrument", "model.h"), "#pragma once\n")

    def tearDown(self):
        self.scratch.cleanup()

    def test_each_planted_include_brings_its_fault(self):
        self.assertEqual(check_layers.scan(self.root, self.qt), [])
        for relative, line, fault in PLANTED:
            with self.subTest(file=relative, include=line):
                path = os.path.join(self.root, relative)
                before = None
                if os.path.exists(path):
                    with open(path, encoding="utf-8") as source:
                        before = source.read()
                write(path, "// A file.\n\n%s\n\nint x;\n" % line)
                try:
                    faults = check_layers.scan(self.root, self.qt)
                finally:
                    if before is None:
                        os.remove(path)
                    else:
                        write(path, before)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])
                    self.assertTrue(faults[0].startswith("%s:3: " % relative), faults[0])

    def test_a_new_folder_of_the_program_is_read(self):
        # Deep in a folder, in a header: read as every other file.
        write(os.path.join(self.root, "view", "curve", "deep.h"), '#include "lessons/a.h"\n')
        self.assertEqual(len(check_layers.scan(self.root, self.qt)), 1)


class CompileProbe(unittest.TestCase):
    """The probe's verdict, with a real compiler (GCC's, and Clang's where it is installed) and
    an include path that holds a folder's header, a header with an error, or neither."""

    def test_verdicts(self):
        for compiler in ["c++", "clang++"]:
            if shutil.which(compiler):
                with self.subTest(compiler=compiler):
                    self.verdicts(compiler)

    def verdicts(self, compiler):
        with tempfile.TemporaryDirectory() as scratch:
            write(os.path.join(scratch, "include", "lessons", "lessons.h"), "int lesson;\n")
            write(os.path.join(scratch, "include", "view", "broken.h"), "int broken = ;\n")
            write(os.path.join(scratch, "view.cpp"), "")
            entry = {"directory": scratch, "file": os.path.join(scratch, "view.cpp"),
                     "command": "%s -std=c++20 -I%s -o view.o -c %s" % (
                         compiler, os.path.join(scratch, "include"),
                         os.path.join(scratch, "view.cpp"))}
            # header, may, the verdict (None: as it should be)
            cases = [
                ("lessons/lessons.h", True, None),
                ("lessons/lessons.h", False, "builds"),
                ("editor/partials.h", False, None),
                ("editor/partials.h", True, "cannot build"),
                ("view/broken.h", False, "otherwise than by not finding it"),
            ]
            for header, may, verdict in cases:
                with self.subTest(header=header, may=may):
                    got = check_layers.check_probe(
                        (entry, "view", '#include "%s"' % header, header, may))
                    if verdict is None:
                        self.assertIsNone(got)
                    else:
                        self.assertIsNotNone(got)
                        self.assertIn(verdict, got)


if __name__ == "__main__":
    unittest.main()

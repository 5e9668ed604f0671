#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_model_writes.py finds each way of writing the model's state from outside the model,
planted in a file of a scratch tree laid out as the project's, and passes what only reads it."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_model_writes  # noqa: E402

# A line planted in a function of a program file, and the member it writes (None: it only
# reads, or writes no member of the model).
PLANTED = [
    ("window/live.cpp", "model_.String2Length = length;", "String2Length"),
    ("window/live.cpp", "form.Model().BaseFrequency=440;", "BaseFrequency"),
    ("view/columns.cpp", "model_.SpectrumSpan += 100;", "SpectrumSpan"),
    ("window/sequences.cpp", "++model_.SequenceStep;", "SequenceStep"),
    ("window/sequences.cpp", "model_.SequenceStep--;", "SequenceStep"),
    ("editor/partials.cpp", "model_.PartialAmplitudes[k] = 0.5;", "PartialAmplitudes"),
    ("editor/partials.cpp", "model->PartialAmplitudes [ k ] *= 2;", "PartialAmplitudes"),
    ("lessons/lessons.cpp", "double& L = model_.String2Length;", "String2Length"),
    ("view/strings.h", "model_.ColumnLifts = {1, 2};", "ColumnLifts"),
    # Reads, comparisons, const references, the model's operations, and words in comments or
    # texts are no writes.
    ("window/live.cpp", "const double L = model_.String2Length;", None),
    ("window/live.cpp", "if (model_.String2Length == before) return;", None),
    ("window/live.cpp", "if (model_.BaseFrequency != base || a <= model_.SpectrumSpan) {}", None),
    ("window/live.cpp", "const PartialValues& a = model_.PartialAmplitudes;", None),
    ("window/live.cpp", "model_.MoveBridgeTo(model_.SavedString2Length);", None),
    ("window/live.cpp", "x = model_.PartialAmplitudes[k] * 2;", None),
    ("window/live.cpp", "// model_.String2Length = 5;", None),
    ("window/live.cpp", 'Tell("model_.String2Length = 5");', None),
    ("window/live.cpp", "TimerPileTicks = 0; ++Timer1Ticks;", None),
]

MODEL_HEADER = """
class InstrumentModel {
 public:
  double BaseFrequency = 0;  // a comment = 1;
  double String2Length = 0;
  double SavedString2Length = 0;
  PartialValues PartialAmplitudes{};
  std::int32_t SequenceStep = 0;
  std::int32_t SpectrumSpan = 0;
  std::array<std::int32_t, 2> ColumnLifts{};
  std::int32_t ToneDuration = 0, Unlisted = 0;
  double PlayFrequency1 = 0;
  double PlayFrequency2 = 0;
  using Listener = std::function<void(ModelChanges)>;
  class Burst {
   public:
    int NotAMember = 0;
  };
  void MoveBridgeTo(double length);
  int AxisTop(int string) const;

 private:
  int hearing_ = 0;
};
"""


class PlantedWrites(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "instrument"))
        with open(os.path.join(self.root, "instrument", "model.h"), "w") as header:
            header.write(MODEL_HEADER)

    def tearDown(self):
        shutil.rmtree(self.root)

    def plant(self, path, line):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as source:
            source.write('#include "instrument/model.h"\n\nvoid F() {\n  ' + line + "\n}\n")

    def test_the_members_are_read_from_the_model(self):
        self.assertEqual(
            check_model_writes.state_members(self.root),
            ["BaseFrequency", "ColumnLifts", "PartialAmplitudes", "PlayFrequency1",
             "PlayFrequency2", "SavedString2Length", "SequenceStep", "SpectrumSpan",
             "String2Length", "ToneDuration", "hearing_"])

    def test_each_planted_write_is_found(self):
        for path, line, member in PLANTED:
            with self.subTest(line=line):
                shutil.rmtree(self.root)
                self.setUp()
                self.plant(path, line)
                found = check_model_writes.faults(self.root)
                if member is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(f"{path}:4: the model's {member} is", found[0])

    def test_the_model_and_the_tests_may_write(self):
        self.plant("instrument/model.cpp", "String2Length = 5;")
        self.plant("tests/window/entry_test.cpp", "Instrument().String2Length = 500;")
        self.assertEqual(check_model_writes.faults(self.root), [])


if __name__ == "__main__":
    unittest.main()

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the consonance curve as the table the window exports, in Danish with the decimal
// separator given, for the independent reader beside it (read_curve_table.py).
// Usage: curve_table_dump SEPARATOR BASE A1 … A8 > TABLE.csv

#include <cstdio>
#include <cstdlib>

#include "instrument/consonance.h"
#include "instrument/curve_table.h"
#include "instrument/tone.h"

int main(int argc, char** argv) {
  if (argc != 11 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: curve_table_dump SEPARATOR BASE A1 ... A8\n");
    return 2;
  }
  const double base = std::atof(argv[2]);
  PartialValues amplitudes{};
  for (int k = 0; k < 8; ++k) amplitudes[std::size_t(k)] = std::atof(argv[3 + k]);
  const ConsonanceCurve curve(base, ToneFactors, amplitudes, ListenToneSampling());
  const QByteArray table =
      CurveTable(curve, argv[1][0], [](const char* text) { return std::string(text); });
  return std::fwrite(table.constData(), 1, std::size_t(table.size()), stdout) ==
                 std::size_t(table.size())
             ? 0
             : 1;
}

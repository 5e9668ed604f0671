// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the scale of the dips as the program exports it, for the independent reader of the
// Scala format (read_scala.py): `scale_dump BASE AMPLITUDES SCL CSV` writes the Scala file and
// the CSV (with a point) of the stretched string at BASE Hz with the eight amplitudes given
// as "1,0.5,…" (or "default").

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "instrument/consonance.h"
#include "instrument/curve.h"
#include "instrument/scale.h"
#include "instrument/state.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: scale_dump BASE AMPLITUDES SCL CSV\n";
    return 2;
  }
  const double base = std::strtod(argv[1], nullptr);
  PartialValues amplitudes = StartValue::DefaultAmplitudes;
  if (std::string(argv[2]) != "default") {
    std::stringstream list(argv[2]);
    std::string item;
    for (std::size_t k = 0; k < PartialCount && std::getline(list, item, ','); ++k)
      amplitudes[k] = std::strtod(item.c_str(), nullptr);
  }
  const ConsonanceCurve curve(base, ComputePartialFactors(), amplitudes, ListenToneSampling());
  const std::vector<ScaleStep> steps = DipScale(DipsAsPlayed(curve), curve.Names().Octave());
  std::ofstream(argv[3], std::ios::binary)
      << ScalaText(steps, "Strimbel " + std::string(argv[1]) + " Hz");
  std::ofstream(argv[4], std::ios::binary)
      << CsvText(steps, '.', {"ratio", "cents", "length", "frequency", "partial2", "partial1"});
  return 0;
}

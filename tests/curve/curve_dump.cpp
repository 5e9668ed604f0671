// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the consonance curve as the window shows it, for the independent check beside it
// (independent_curve.py): for a base frequency and eight amplitudes, one line per frequency of
// string 2 that a place of the bridge plays, "F value", then one line per dip,
// "dip F partial2 partial1 length". With STRETCH, the curve of the series of that stretch (the
// "Strækning" control), else of the instrument's own.
// Usage: curve_dump BASE A1 … A8 [STRETCH]

#include <cstdio>
#include <cstdlib>

#include "instrument/consonance.h"
#include "instrument/tone.h"

int main(int argc, char** argv) {
  if (argc != 10 && argc != 11) {
    std::fprintf(stderr, "usage: curve_dump BASE A1 ... A8 [STRETCH]\n");
    return 2;
  }
  const double base = std::atof(argv[1]);
  PartialValues amplitudes{};
  for (int k = 0; k < 8; ++k) amplitudes[std::size_t(k)] = std::atof(argv[2 + k]);
  const PartialValues factors = argc == 11 ? ToneFactorsOf(std::atof(argv[10])) : ToneFactors;
  const ConsonanceCurve curve(base, factors, amplitudes, ListenToneSampling());
  const RoughnessCurve& r = curve.Roughness();
  for (std::size_t i = 0; i < r.Values().size(); ++i)
    std::printf("%lld %.17g\n", static_cast<long long>(r.Frequencies()[i]), r.Values()[i]);
  for (const RoughnessDip& dip : curve.Dips())
    std::printf("dip %lld %d %d %.1f\n", static_cast<long long>(dip.Frequency),
                dip.Meeting.Partial2, dip.Meeting.Partial1, dip.Length);
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/roughness.h"

#include <algorithm>
#include <cmath>

namespace PlompLevelt {

double Scale(double lowerFrequency) {
  // The divisor stays positive for frequencies from 0 up. At 440 Hz it is 28.068, giving about
  // 0.00855.
  return ScaleNumerator / (ScaleSlope * lowerFrequency + ScaleOffset);
}

double Distance(double f1, double f2) {
  return Scale(std::min(f1, f2)) * std::fabs(f1 - f2);
}

}  // namespace PlompLevelt

double PairRoughness(const Partial& a, const Partial& b) {
  using namespace PlompLevelt;
  if (a.Amplitude <= 0.0 || b.Amplitude <= 0.0) return 0.0;
  const double x = Distance(a.Frequency, b.Frequency);
  // The quieter partial sets the size. At x = 0 both exponentials are 1 and cancel, so equal
  // frequencies add nothing.
  return std::min(a.Amplitude, b.Amplitude) * (std::exp(-FastDecay * x) - std::exp(-SlowDecay * x));
}

double Roughness(std::span<const Partial> partials) {
  double sum = 0.0;
  for (std::size_t i = 0; i < partials.size(); ++i) {
    if (partials[i].Amplitude <= 0.0) continue;
    // Starting at i + 1 counts each pair once; fewer than two partials give 0.
    for (std::size_t j = i + 1; j < partials.size(); ++j)
      sum += PairRoughness(partials[i], partials[j]);
  }
  return sum;
}

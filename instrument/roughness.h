// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sensory roughness of partials sounding together, after Plomp and Levelt's curve in
// Sethares's parametrisation: two partials a little apart beat, and the beating is heard as
// roughness; partials that meet, or lie far apart, add nothing. The curve along the bridge is
// built on this in instrument/curve.h, its dips in instrument/dips.h.

#include <span>

struct Partial {
  double Frequency;  // Hz, 0 or above
  double Amplitude;  // silent at 0 or below
};

// The model's constants: x = s × |f1 − f2| with s = ScaleNumerator / (ScaleSlope × lower
// frequency + ScaleOffset), and a pair's term min(a1, a2) × (e^(−FastDecay·x) − e^(−SlowDecay·x)).
namespace PlompLevelt {
inline constexpr double ScaleNumerator = 0.24;
inline constexpr double ScaleSlope = 0.0207;
inline constexpr double ScaleOffset = 18.96;
inline constexpr double FastDecay = 3.5;
inline constexpr double SlowDecay = 5.75;

// s at the lower of two partials.
double Scale(double lowerFrequency);
// x of two partials: s × |f1 − f2| with s taken at the lower one.
double Distance(double f1, double f2);
}  // namespace PlompLevelt

// The roughness of one pair: min(a1, a2) × (e^(−3.5x) − e^(−5.75x)); 0 when either is silent.
double PairRoughness(const Partial& a, const Partial& b);

// The roughness of a sound: the sum of PairRoughness over all pairs of its partials.
double Roughness(std::span<const Partial> partials);

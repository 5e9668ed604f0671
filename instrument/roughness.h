// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sensory roughness of the two strings sounding together, after Plomp and Levelt's curve in
// Sethares's parametrisation, and the roughness curve along the bridge with its dips: the
// places where the two strings sound smooth, named as stretched intervals.
//
// Nothing here reads the instrument's state: the base frequency, the partial factors and the
// amplitudes are passed in, so the same model serves the stretched string and an ordinary
// harmonic one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "instrument/state.h"

// The factors of an ordinary string, 1 … 8, for the comparison with a harmonic timbre.
inline constexpr PartialValues HarmonicFactors = {1, 2, 3, 4, 5, 6, 7, 8};

struct Partial {
  double Frequency;  // Hz, above 0
  double Amplitude;  // silent at 0 or below
};

// The roughness of a sound: the sum over all pairs of its sounding partials of
// min(a1, a2) × (e^(−3.5x) − e^(−5.75x)), where x = s × |f1 − f2| and
// s = 0.24 / (0.0207 × min(f1, f2) + 18.96). Pairs with a silent partial add nothing.
double Roughness(std::span<const Partial> partials);

// A dip of the roughness curve: a bridge position where the strings sound smoother than
// on either side of it.
struct RoughnessDip {
  std::int64_t Frequency;    // string 2's played frequency, whole Hz
  double Length;             // the bridge length for it, BridgeLengthFor(base, Frequency)
  double Ratio;              // 1000 / Length
  std::optional<int> Steps;  // m of the stretched interval 2.1^(m/12) it lies on, if any
  std::string Interval;      // the interval's Danish name, empty without one
};

// The roughness of both strings for every whole frequency of string 2 from Round(B), at
// length 1000, up to Round(B × 1000 / 30), at length 30 (where one tenth of length moves
// string 2 by up to 49 Hz, so not every one of them is played at some bridge position). Each
// string has eight partials at factor × its frequency, both with the same amplitudes; the
// value at F is the Roughness of all sixteen, string 1 at B and string 2 at F.
class RoughnessCurve {
 public:
  // baseFrequency above 0; factors above 0; amplitudes from 0 (silent) to 1.
  RoughnessCurve(double baseFrequency, const PartialValues& factors,
                 const PartialValues& amplitudes);

  double BaseFrequency() const { return base_; }
  std::int64_t LowestFrequency() const { return lowest_; }  // at length 1000
  std::int64_t HighestFrequency() const {                   // at length 30
    return lowest_ + static_cast<std::int64_t>(values_.size()) - 1;
  }
  // The roughness at LowestFrequency() + i for every i.
  const std::vector<double>& Values() const { return values_; }
  // The largest value, to show the curve on a scale from 0 to 1.
  double Maximum() const { return maximum_; }

  // The roughness at a played frequency; std::out_of_range outside the curve.
  double AtFrequency(std::int64_t frequency) const;
  // The roughness with string 2 at length L, 30 to 1000: at Round(B × 1000 / L).
  double AtLength(double length) const;

  // The marked minima, lowest frequency first (see MarkedMinima).
  std::vector<RoughnessDip> Dips() const;

 private:
  double base_;
  std::int64_t lowest_;
  std::vector<double> values_;
  double maximum_ = 0.0;
};

// The same values as RoughnessCurve(...).Values(), each one the plain Roughness of the
// sixteen partials: the reference the fast curve is held to.
std::vector<double> RoughnessCurveReference(double baseFrequency, const PartialValues& factors,
                                            const PartialValues& amplitudes);

// The indices of the minima of a curve that are worth marking. A minimum is a point, or the
// middle of a run of equal points, lower than its neighbours; the first point counts when
// the curve rises from it (the unison, where every partial of string 2 meets its partner),
// the last never does (the curve goes on beyond the end of the bridge's range). Its
// prominence is how far the curve must rise from it before it can reach a lower point: the
// smaller of the highest points between it and the nearest lower point on either side (or
// the end, on a side without one). A minimum is marked when its prominence is at least 1 %
// of the curve's largest value; shallower ones are the ripples where two partial pairs'
// slopes cross, which nobody hears as a dip.
std::vector<std::size_t> MarkedMinima(std::span<const double> values);

// The bridge length, in tenths from 30 to 1000, whose exact frequency B × 1000 / L lies
// nearest the played frequency; of two equally near, the longer.
double BridgeLengthFor(double baseFrequency, std::int64_t frequency);

// The m whose stretched interval 2.1^(m/12) lies within 10 cents of the ratio, if any. Whole
// hertz at 110 Hz are 16 cents apart, so a dip on the whole-hertz curve may sit up to 8
// cents off the interval it belongs to.
std::optional<int> StretchedSteps(double ratio);

// The Danish name of the stretched interval 2.1^(m/12), m from 0: "prim" … "stor septim",
// "pseudo-oktav", "pseudo-oktav + kvint", "to pseudo-oktaver", "to pseudo-oktaver + lille
// terts" and so on.
std::string IntervalName(int steps);
// The same name in another language: built from the parts in instrument/intervals.h, each
// given through `translate` (which a window passes its translation in).
std::string IntervalName(int steps, const std::function<std::string(const char*)>& translate);

// The ratio 1000 / L with two decimals, trailing zeros kept: "2,10" at L = 476.2 with ','.
std::string RatioText(double length, char separator);

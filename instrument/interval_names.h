// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The names the consonance curve gives its dips: the interval a frequency ratio lies on, on
// the stretched string (2.1^(m/12)) or on an ordinary one (2^(m/12)), the pair of partials
// that meet, and the ratio as the window writes it.

#include <functional>
#include <optional>
#include <string>

// Which octave the interval names count in, and how near an interval's ratio a dip must lie to
// bear its name. On the stretched string the octave is the series' own (its stretch, partial
// 2's factor: 2,1 unless the control moves it) and its dips lie on that octave's equal-tempered
// steps, so within 10 cents: whole hertz at 110 Hz are 16 cents apart, so a dip on the
// whole-hertz curve may sit up to 8 cents off the interval it belongs to. On an ordinary
// string the octave is 2:1 and the dips lie on just ratios, within 35 cents of the tempered
// steps: the natural seventh 7:4 is 31 cents below its tempered neighbour.
class Octaves {
 public:
  static Octaves Stretched(double stretch) { return Octaves(stretch, StretchedWithinCents); }
  static const Octaves Ordinary;
  static constexpr double StretchedWithinCents = 10.0;
  static constexpr double OrdinaryWithinCents = 35.0;

  double Octave() const { return octave_; }
  double WithinCents() const { return withinCents_; }
  // The octave is named a pseudo-octave ("pseudo-oktav") where it lies farther from the
  // ordinary 2:1 than a dip may lie from the interval it is named after (10 cents): a series
  // of stretch 2,00 or 2,01 has the ordinary octave ("oktav") for the names, as a dip 8 cents
  // off an interval bears that interval's name; from 2,02 on its octave is a pseudo-octave.
  bool Pseudo() const;
  bool operator==(const Octaves&) const = default;

 private:
  constexpr Octaves(double octave, double withinCents)
      : octave_(octave), withinCents_(withinCents) {}
  double octave_, withinCents_;
};
inline constexpr Octaves Octaves::Ordinary{2.0, Octaves::OrdinaryWithinCents};

// The m whose interval Octave^(m/12) lies within WithinCents of the ratio, if any.
std::optional<int> StepsOf(double ratio, const Octaves& octaves);
// The same on the default stretched string (2,1) and on an ordinary one.
std::optional<int> StretchedSteps(double ratio);
std::optional<int> OrdinarySteps(double ratio);

// The Danish name of the interval of m steps, m from 0: "prim" … "stor septim",
// "pseudo-oktav", "pseudo-oktav + kvint", "to pseudo-oktaver", "to pseudo-oktaver + lille
// terts" and so on; where the octave is the ordinary one, "oktav", "oktav + kvint", "to
// oktaver" ….
std::string IntervalName(int steps, const Octaves& octaves);
// The same name in another language: built from the parts in instrument/intervals.h, each
// given through `translate` (which a window passes its translation in).
std::string IntervalName(int steps, const std::function<std::string(const char*)>& translate,
                         const Octaves& octaves);

// The pair that meets at a dip, "streng 2's 1. = streng 1's 2.", partials counted from 1.
std::string MeetingName(int partial2, int partial1, bool folded,
                        const std::function<std::string(const char*)>& translate);

// The ratio 1000 / L with two decimals, trailing zeros kept: "2,10" at L = 476.2 with ','.
std::string RatioText(double length, char separator);
// A frequency ratio itself with two decimals, trailing zeros kept: "1,54" for 3,24 / 2,1.
std::string RatioValueText(double ratio, char separator);
// A frequency ratio in cents, 1200 × log2(ratio): 1284 for the pseudo-octave 2,1.
double Cents(double ratio);

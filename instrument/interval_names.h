// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The names the consonance curve gives its dips: the interval a frequency ratio lies on, on
// the stretched string (2.1^(m/12)) or on an ordinary one (2^(m/12)), the pair of partials
// that meet, and the ratio as the window writes it.

#include <functional>
#include <optional>
#include <string>

// Which octave the interval names count in.
enum class Octaves { Stretched, Ordinary };

// The m whose stretched interval 2.1^(m/12) lies within 10 cents of the ratio, if any. Whole
// hertz at 110 Hz are 16 cents apart, so a dip on the whole-hertz curve may sit up to 8
// cents off the interval it belongs to.
std::optional<int> StretchedSteps(double ratio);
// The m whose tempered interval 2^(m/12) lies within 35 cents of the ratio, if any: on an
// ordinary string the dips lie on just ratios, and the natural seventh 7:4 is 31 cents below
// its tempered neighbour.
std::optional<int> OrdinarySteps(double ratio);
std::optional<int> StepsOf(double ratio, Octaves octaves);

// The Danish name of the interval of m steps, m from 0: "prim" … "stor septim",
// "pseudo-oktav", "pseudo-oktav + kvint", "to pseudo-oktaver", "to pseudo-oktaver + lille
// terts" and so on; with ordinary octaves "oktav", "oktav + kvint", "to oktaver" ….
std::string IntervalName(int steps, Octaves octaves = Octaves::Stretched);
// The same name in another language: built from the parts in instrument/intervals.h, each
// given through `translate` (which a window passes its translation in).
std::string IntervalName(int steps, const std::function<std::string(const char*)>& translate,
                         Octaves octaves = Octaves::Stretched);

// The pair that meets at a dip, "streng 2's 1. = streng 1's 2.", partials counted from 1.
std::string MeetingName(int partial2, int partial1, bool folded,
                        const std::function<std::string(const char*)>& translate);

// The ratio 1000 / L with two decimals, trailing zeros kept: "2,10" at L = 476.2 with ','.
std::string RatioText(double length, char separator);
// A frequency ratio itself with two decimals, trailing zeros kept: "1,54" for 3,24 / 2,1.
std::string RatioValueText(double ratio, char separator);
// A frequency ratio in cents, 1200 × log2(ratio): 1284 for the pseudo-octave 2,1.
double Cents(double ratio);

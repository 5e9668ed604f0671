// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pupil's marks: places of the bridge where the strings sound good to them, set while they
// listen, and the answer the consonance curve gives to them: for each mark the nearest dip,
// how far the mark lies from it in cents, whether that is as near as an ear can tell, and the
// partials that meet there; and the dips that no mark found.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "instrument/consonance.h"

// A dip of the curve as the lessons use it: where the bridge plays it and the pair of
// partials that meets there. DipsAsPlayed is the one place that reads the curve's dips, so
// that the lessons follow the curve wherever it puts them.
struct DipAsPlayed {
  double Length;             // the bridge length that plays it
  std::int64_t Frequency;    // string 2's played frequency there, whole hertz
  double Ratio;              // 1000 / Length
  int Partial2, Partial1;    // the partials that meet, 1 … 8
  bool Folded;               // string 2's partial meets folded back by the sample rate
  std::optional<int> Steps;  // the interval it lies on, if any
};
std::vector<DipAsPlayed> DipsAsPlayed(const ConsonanceCurve& curve);

// The distance from length `from` to length `to` in cents: positive when `to` is shorter
// (string 2 sounds higher there).
double CentsBetween(double from, double to);

// At most eight marks at once, so that the ticks stay apart and the answer stays short.
inline constexpr std::size_t MostMarks = 8;

// A mark within 10 cents of a dip has found it. That is a little under the smallest change of
// pitch a listener notices in the strings' range: about 0,7 % of the frequency above 500 Hz
// (12 cents) and 3,6 Hz below it, which is more cents still (E. Zwicker and H. Fastl,
// Psychoacoustics: Facts and Models, chapter 7, "Pitch and pitch strength"). A mark that near
// is as near as an ear can set it; the bridge's tenths are far finer (under 4 cents at the
// short end).
inline constexpr double FoundWithinCents = 10.0;

// The marks, from the longest length to the shortest (left to right under the board).
class LessonMarks {
 public:
  enum class Added { Marked, AlreadyMarked, Full };
  // Marks a length; a length marked already is not marked twice, and a ninth is refused.
  Added Add(double length);
  // Removes the mark at `index` (in the order of Lengths()); an index beyond does nothing.
  void Remove(std::size_t index);
  void Clear() { lengths_.clear(); }
  // The mark at this length, if one is set there.
  std::optional<std::size_t> IndexOf(double length) const;
  const std::vector<double>& Lengths() const { return lengths_; }
  bool Empty() const { return lengths_.empty(); }

 private:
  std::vector<double> lengths_;
};

// The answer to one mark.
struct MarkAnswer {
  double Length;                   // the mark's length
  std::optional<std::size_t> Dip;  // the nearest dip (by cents), none without dips
  double Cents = 0.0;              // from the dip to the mark, + where the mark is shorter
  bool Found = false;              // within the tolerance
};
struct LessonAnswer {
  std::vector<MarkAnswer> Marks;      // in the order of the marks
  std::vector<std::size_t> Unmarked;  // the dips no mark found, left to right
};
// Of two dips as near a mark, the longer (the left one) answers it.
LessonAnswer AnswerMarks(std::span<const double> marks, std::span<const DipAsPlayed> dips,
                         double toleranceCents = FoundWithinCents);

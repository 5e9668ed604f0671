// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/marks.h"

#include <algorithm>
#include <cmath>

std::vector<DipAsPlayed> DipsAsPlayed(const ConsonanceCurve& curve) {
  std::vector<DipAsPlayed> dips;
  for (const RoughnessDip& dip : curve.Dips())
    dips.push_back({dip.Length, dip.Frequency, dip.Ratio, dip.Meeting.Partial2,
                    dip.Meeting.Partial1, dip.Meeting.Folded, dip.Steps});
  return dips;
}

// Pitch rises as a string gets shorter, so the ratio is from / to: 1000 to 500 gives +1200, an
// octave up. Both lengths must be above zero.
double CentsBetween(double from, double to) {
  return 1200.0 * std::log2(from / to);
}

LessonMarks::Added LessonMarks::Add(double length) {
  // Tested before the count, so a repeated length reports AlreadyMarked even when eight marks are
  // set.
  if (IndexOf(length)) return Added::AlreadyMarked;
  if (lengths_.size() >= MostMarks) return Added::Full;
  // Inserting before the first shorter mark keeps the order descending: 700 goes between 800 and
  // 600.
  const auto at = std::find_if(lengths_.begin(), lengths_.end(),
                               [length](double marked) { return marked < length; });
  lengths_.insert(at, length);
  return Added::Marked;
}

void LessonMarks::Remove(std::size_t index) {
  if (index < lengths_.size()) lengths_.erase(lengths_.begin() + std::ptrdiff_t(index));
}

std::optional<std::size_t> LessonMarks::IndexOf(double length) const {
  // Lengths come in tenths; two that round to the same tenth are one place of the bridge.
  for (std::size_t i = 0; i < lengths_.size(); ++i)
    if (std::abs(lengths_[i] - length) < 0.05) return i;
  return std::nullopt;
}

LessonAnswer AnswerMarks(std::span<const double> marks, std::span<const DipAsPlayed> dips,
                         double toleranceCents) {
  LessonAnswer answer;
  std::vector<bool> found(dips.size(), false);
  for (double mark : marks) {
    MarkAnswer line{mark, std::nullopt};
    for (std::size_t i = 0; i < dips.size(); ++i) {
      const double cents = CentsBetween(dips[i].Length, mark);
      // Cents starts at 0, so the first dip is taken unconditionally; the strict comparison then
      // leaves a tie with the earlier dip.
      if (!line.Dip || std::abs(cents) < std::abs(line.Cents)) {
        line.Dip = i;
        line.Cents = cents;
      }
    }
    // For a mark at 500, a dip at 502 is 6.9 cents off and found by default; one at 504, 13.8
    // cents off, is not.
    if (line.Dip && std::abs(line.Cents) <= toleranceCents) {
      line.Found = true;
      found[*line.Dip] = true;
    }
    answer.Marks.push_back(line);
  }
  // Only a mark's nearest dip is credited, so another within tolerance can still be listed here.
  for (std::size_t i = 0; i < dips.size(); ++i)
    if (!found[i]) answer.Unmarked.push_back(i);
  return answer;
}

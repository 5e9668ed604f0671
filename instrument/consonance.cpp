// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/consonance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "instrument/numbers.h"

namespace {

// The block's Left is (1000 − L) × 0.554 + 37, rounded; its middle lies 4 pixels further.
constexpr double PixelsPerLength = 0.554;
constexpr int BlockMiddle = 4;

// Of two dips, the one a click or a key prefers at the same distance: the deeper, then the
// left one.
bool Preferred(std::span<const DipMark> dips, std::size_t a, std::size_t b) {
  if (dips[a].Level != dips[b].Level) return dips[a].Level < dips[b].Level;
  return a < b;
}

// The nearest dip to x among those whose reach holds it (every one with `anyReach`).
std::optional<std::size_t> Nearest(std::span<const DipMark> dips, int x, bool anyReach) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < dips.size(); ++i) {
    const int distance = std::abs(dips[i].X - x);
    if (!anyReach && distance > dips[i].Reach) continue;
    if (!best) {
      best = i;
      continue;
    }
    const int bestDistance = std::abs(dips[*best].X - x);
    if (distance < bestDistance || (distance == bestDistance && Preferred(dips, i, *best)))
      best = i;
  }
  return best;
}

struct Span {
  int Left, Right;  // Right is one past the last pixel
};

bool Crowds(const Span& a, const Span& b) {
  return a.Left < b.Right + LabelGap && b.Left < a.Right + LabelGap;
}

// A label of `width` centred on x, moved inside left … right where it would reach beyond.
Span Centred(int x, int width, int left, int right) {
  const int start = std::max(left, std::min(x - width / 2, right - width));
  return {start, start + width};
}

// The exact length of the curve's i-th frequency, held to the bridge's range: the frequencies
// at its ends are the ones the limits play, a little beyond them where they are rounded.
double LengthOf(const RoughnessCurve& curve, std::size_t i) {
  const auto frequency = curve.LowestFrequency() + static_cast<std::int64_t>(i);
  return std::clamp(curve.BaseFrequency() * FullLength / static_cast<double>(frequency),
                    ShortestLength, FullLength);
}

// The line through the curve, each pixel column's run of values thinned to its first, lowest,
// highest and last.
std::vector<CurvePoint> LineThrough(const RoughnessCurve& curve) {
  const std::vector<double>& values = curve.Values();
  const double largest = curve.Maximum();
  const auto level = [largest](double value) { return largest > 0.0 ? value / largest : 0.0; };
  std::vector<CurvePoint> line;
  line.reserve(4 * static_cast<std::size_t>(ShortestX() - LongestX() + 1));
  std::size_t first = 0;  // the current column's run: values[first .. i)
  const auto flush = [&](std::size_t end) {
    if (end == first) return;
    const int x = CurveX(LengthOf(curve, first));
    std::size_t low = first, high = first;
    for (std::size_t j = first; j < end; ++j) {
      if (values[j] < values[low]) low = j;
      if (values[j] > values[high]) high = j;
    }
    std::size_t kept[] = {first, std::min(low, high), std::max(low, high), end - 1};
    std::size_t* last = std::unique(std::begin(kept), std::end(kept));
    for (std::size_t* k = std::begin(kept); k != last; ++k) line.push_back({x, level(values[*k])});
  };
  int column = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int x = CurveX(LengthOf(curve, i));
    if (i > 0 && x != column) {
      flush(i);
      first = i;
    }
    column = x;
  }
  flush(values.size());
  return line;
}

}  // namespace

int CurveX(double length) {
  return BlockLeft(length) + BlockMiddle;
}

int LongestX() {
  return CurveX(FullLength);
}

int ShortestX() {
  return CurveX(ShortestLength);
}

double LengthAtX(int x) {
  if (x <= LongestX()) return FullLength;
  if (x > ShortestX()) return ShortestLength;
  const double exact = FullLength - (x - LongestX()) / PixelsPerLength;
  double length = static_cast<double>(Round(exact * 10.0)) / 10.0;
  // The pixel's middle lies far from the edges of its run of tenths; these only guard
  // against a rounding that lands next door.
  while (CurveX(length) < x) length = static_cast<double>(Round(length * 10.0 - 1.0)) / 10.0;
  while (CurveX(length) > x) length = static_cast<double>(Round(length * 10.0 + 1.0)) / 10.0;
  return length;
}

double DraggedLength(double base, int x) {
  const double under = LengthAtX(x);
  if (!(base > 0)) return under;
  const auto frequency = double(PlayedFrequency2(base, under));
  const double tenth = static_cast<double>(Round(base * FullLength / frequency * 10.0)) / 10.0;
  return std::clamp(tenth, ShortestLength, FullLength);
}

std::optional<std::size_t> SnapDip(std::span<const DipMark> dips, int x) {
  return Nearest(dips, x, false);
}

std::optional<std::size_t> NearestDip(std::span<const DipMark> dips, int x) {
  return Nearest(dips, x, true);
}

std::optional<std::size_t> StepDip(std::span<const DipMark> dips,
                                   std::optional<std::size_t> highlighted, int bridgeX,
                                   Toward toward) {
  if (dips.empty()) return std::nullopt;
  const std::size_t last = dips.size() - 1;
  if (highlighted) {
    const std::size_t at = std::min(*highlighted, last);
    if (toward == Toward::Longer) return at > 0 ? at - 1 : at;
    return at < last ? at + 1 : at;
  }
  if (toward == Toward::Shorter) {
    for (std::size_t i = 0; i <= last; ++i)
      if (dips[i].X > bridgeX) return i;
    return last;
  }
  for (std::size_t i = last + 1; i-- > 0;)
    if (dips[i].X < bridgeX) return i;
  return 0;
}

std::vector<LabelPlace> PlaceLabels(std::span<const DipLabel> labels, int left, int right,
                                    int nameRows) {
  std::vector<std::size_t> order(labels.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return labels[a].Rank > labels[b].Rank; });

  std::vector<LabelPlace> places(labels.size());
  std::vector<Span> ratios, allNames;
  std::vector<std::vector<Span>> names(static_cast<std::size_t>(std::max(nameRows, 0)));
  const auto freeIn = [](const std::vector<Span>& row, const Span& span) {
    return std::none_of(row.begin(), row.end(), [&](const Span& s) { return Crowds(s, span); });
  };
  for (std::size_t i : order) {
    const DipLabel& label = labels[i];
    // A ratio keeps its distance from the ratios shown and lies over no name shown.
    const Span ratio = Centred(label.X, label.RatioWidth, left, right);
    if (!freeIn(ratios, ratio) || !freeIn(allNames, ratio)) continue;
    ratios.push_back(ratio);
    LabelPlace& place = places[i];
    place.Shown = true;
    place.RatioLeft = ratio.Left;
    if (label.NameWidth <= 0) continue;
    // Its name, centred on its dip or else beginning or ending with its ratio, lies under no
    // other ratio shown.
    const Span candidates[] = {
        Centred(label.X, label.NameWidth, left, right),
        Centred(ratio.Left + label.NameWidth / 2, label.NameWidth, left, right),
        Centred(ratio.Right - (label.NameWidth + 1) / 2, label.NameWidth, left, right)};
    for (std::size_t row = 0; row < names.size() && !place.NameRow; ++row) {
      for (const Span& name : candidates) {
        const bool underOther = std::any_of(ratios.begin(), ratios.end() - 1,
                                            [&](const Span& r) { return Crowds(r, name); });
        if (underOther || !freeIn(names[row], name)) continue;
        names[row].push_back(name);
        allNames.push_back(name);
        place.NameRow = static_cast<int>(row);
        place.NameLeft = name.Left;
        break;
      }
    }
  }
  return places;
}

double LabelRank(const RoughnessDip& dip, double largest) {
  if (!(largest > 0.0)) return 0.0;
  const double rank =
      dip.Depth / largest / static_cast<double>(dip.Meeting.Partial1 + dip.Meeting.Partial2 - 1);
  // A meeting of a partial folded back by the sample rate comes after every meeting of the
  // timbre's own partials: it is what this tone's sampling does, not what the timbre teaches.
  return dip.Meeting.Folded ? rank - 1.0 : rank;
}

CurveAccess CurveAccessOn(const MainScreen& screen) {
  const bool instrument = !screen.StartScreen && !screen.ExerciseOpen && !screen.Hunting;
  return {instrument && !screen.ExplanationOpen, instrument};
}

namespace {
// The pixels from x to the place of frequency F, the smaller of the two if F is off the axis.
int PixelsTo(const RoughnessCurve& curve, int x, std::int64_t frequency) {
  return std::abs(CurveX(BridgeLengthFor(curve.BaseFrequency(), frequency)) - x);
}
}  // namespace

ConsonanceCurve::ConsonanceCurve(double baseFrequency, const PartialValues& factors,
                                 const PartialValues& amplitudes, const ToneSampling& sampling,
                                 Octaves octaves)
    : curve_(baseFrequency, factors, amplitudes, sampling), dips_(FindDips(curve_, octaves)) {
  const double largest = curve_.Maximum();
  for (const RoughnessDip& dip : dips_) {
    const int x = CurveX(dip.Length);
    const int half = std::min(PixelsTo(curve_, x, dip.HalfLow), PixelsTo(curve_, x, dip.HalfHigh));
    marks_.push_back({x, curve_.AtFrequency(dip.Frequency) / largest, dip.Depth / largest,
                      std::min(SnapPixels, half), LabelRank(dip, largest)});
  }
  line_ = LineThrough(curve_);
  const auto xOf = [&](std::int64_t frequency) {
    return CurveX(std::clamp(baseFrequency * FullLength / static_cast<double>(frequency),
                             ShortestLength, FullLength));
  };
  for (const SmoothStretch& stretch : SmoothStretches(curve_))
    smooth_.push_back({xOf(stretch.First), xOf(stretch.Last)});
  for (const Coincidence& c : Coincidences(curve_))
    ticks_.push_back(
        {CurveX(std::clamp(baseFrequency * FullLength / c.Frequency, ShortestLength, FullLength)),
         c.Strength});
  const std::int64_t highest = curve_.HighestFrequency();
  if (const auto from = curve_.ChangedFrom()) changed_ = AxisSpan{xOf(*from), xOf(highest)};
  if (highest < curve_.ShortestLengthFrequency())
    refused_ = AxisSpan{xOf(highest + 1), ShortestX()};
}

bool ConsonanceCurve::Playable(double length) const {
  return curve_.Covers(
      PlayedFrequency2(curve_.BaseFrequency(), std::clamp(length, ShortestLength, FullLength)));
}

std::optional<double> ConsonanceCurve::LevelAt(double length) const {
  if (!Playable(length)) return std::nullopt;
  const double largest = curve_.Maximum();
  if (!(largest > 0.0)) return 0.0;
  return curve_.AtFrequency(PlayedFrequency2(curve_.BaseFrequency(),
                                             std::clamp(length, ShortestLength, FullLength))) /
         largest;
}

std::optional<std::size_t> ConsonanceCurve::ClickedDip(int x) const {
  return SnapDip(marks_, x);
}

std::optional<double> ConsonanceCurve::ClickedLength(int x, const ConsonanceCurve* ghost) const {
  const std::optional<std::size_t> dip = ClickedDip(x);
  std::optional<double> length = dip ? dips_[*dip].Length : LengthAtX(x);
  if (ghost) {
    if (const std::optional<std::size_t> other = ghost->ClickedDip(x))
      if (!dip || std::abs(ghost->Marks()[*other].X - x) < std::abs(marks_[*dip].X - x))
        length = ghost->Dips()[*other].Length;
  }
  if (!Playable(*length)) return std::nullopt;
  return length;
}

BridgeReading ConsonanceCurve::Reading(double length) const {
  const std::optional<double> level = LevelAt(length);
  return {length, NearestDip(marks_, CurveX(length)),
          level ? std::optional(static_cast<int>(Round(100.0 * *level))) : std::nullopt};
}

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

// A line through `count` points, the i-th at x(i) with value(i), each pixel column's run
// thinned to its first, lowest, highest and last; `apart(i)` says that point i plays a
// frequency more than a hertz from point i − 1's.
template <typename X, typename Value, typename Apart>
std::vector<CurvePoint> LineThrough(std::size_t count, X x, Value value, Apart apart,
                                    double largest) {
  const auto level = [largest](double v) { return largest > 0.0 ? v / largest : 0.0; };
  std::vector<CurvePoint> line;
  line.reserve(4 * static_cast<std::size_t>(ShortestX() - LongestX() + 1));
  std::size_t first = 0;  // the current column's run: first .. i
  int column = 0;
  const auto flush = [&](std::size_t end) {
    if (end == first) return;
    std::size_t low = first, high = first;
    for (std::size_t j = first; j < end; ++j) {
      if (value(j) < value(low)) low = j;
      if (value(j) > value(high)) high = j;
    }
    // The line comes to this column across a gap where its first point's frequency lies
    // apart from the one before and the two stand GapPixels or more apart.
    const bool gap = !line.empty() && apart(first) && column - line.back().X >= GapPixels;
    std::size_t kept[] = {first, std::min(low, high), std::max(low, high), end - 1};
    std::size_t* last = std::unique(std::begin(kept), std::end(kept));
    for (std::size_t* k = std::begin(kept); k != last; ++k)
      line.push_back({column, level(value(*k)), gap && k == std::begin(kept)});
  };
  // Only the points on the axis: they lie in one run, the axis' left end first.
  std::size_t begin = 0;
  while (begin < count && x(begin) < LongestX()) ++begin;
  std::size_t end = begin;
  while (end < count && x(end) <= ShortestX()) ++end;
  first = begin;
  for (std::size_t i = begin; i < end; ++i) {
    const int at = x(i);
    if (i > begin && at != column) {
      flush(i);
      first = i;
    }
    column = at;
  }
  flush(end);
  return line;
}

// The curve as the bridge plays it: every place from the full length to the last one played,
// at its own x, at the roughness of the frequency it plays.
std::vector<CurvePoint> PlayedLine(const RoughnessCurve& curve, const CurveAxis& axis) {
  const auto first = static_cast<std::int64_t>(FullLength * 10.0);
  const double base = curve.BaseFrequency();
  std::vector<std::size_t> index;  // each place's among the curve's frequencies
  const std::vector<std::int64_t>& frequencies = curve.Frequencies();
  std::size_t k = 0;
  for (std::int64_t tenths = first; tenths >= static_cast<std::int64_t>(ShortestLength * 10.0);
       --tenths) {
    const std::int64_t played = PlayedFrequency2(base, static_cast<double>(tenths) / 10.0);
    while (k < frequencies.size() && frequencies[k] < played) ++k;
    if (k == frequencies.size()) break;  // beyond the last the tone is played at
    index.push_back(k);
  }
  // Each place's x once (the line looks at it more than once).
  std::vector<int> xs(index.size());
  for (std::size_t i = 0; i < xs.size(); ++i)
    xs[i] = axis.X(static_cast<double>(first - static_cast<std::int64_t>(i)) / 10.0);
  return LineThrough(
      index.size(), [&](std::size_t i) { return xs[i]; },
      [&](std::size_t i) { return curve.Values()[index[i]]; },
      [&](std::size_t i) { return i > 0 && frequencies[index[i]] - frequencies[index[i - 1]] > 1; },
      curve.Maximum());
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

CurveAccess CurveAccessOn(const std::vector<const ScreenRow*>& open, bool hunting) {
  const ScreenAllows allows = AllowedOn(open);
  return {allows.CurveButton && !hunting, allows.CurveWindow && !hunting};
}

CurveAccess CurveAccessOn(const MainScreen& screen) {
  const std::vector<const ScreenRow*> open = OpenScreens([&screen](std::string_view marker) {
    return (screen.StartScreen && marker == ScreenNamed("start").Marker) ||
           (screen.ExerciseOpen && marker == Exercises.front().Memo) ||
           (screen.ExplanationOpen && marker == ScreenNamed("explanation").Marker);
  });
  return CurveAccessOn(open, screen.Hunting);
}

CurveAxis::CurveAxis(Scale scale, double longer, double shorter)
    : scale_(scale),
      longer_(std::clamp(longer, ShortestLength, FullLength)),
      shorter_(std::clamp(shorter, ShortestLength, FullLength)) {
  if (shorter_ >= longer_) *this = CurveAxis(scale, FullLength, ShortestLength);
}

double CurveAxis::SpanCents() const {
  return Cents(longer_ / shorter_);
}

double CurveAxis::Coordinate(double length) const {
  return scale_ == Scale::Bridge ? FullLength - length : Cents(FullLength / length);
}

double CurveAxis::LengthOf(double coordinate) const {
  return scale_ == Scale::Bridge ? FullLength - coordinate
                                 : FullLength / std::exp2(coordinate / 1200.0);
}

int CurveAxis::X(double length) const {
  if (Board()) return CurveX(length);
  const double from = Coordinate(longer_), to = Coordinate(shorter_);
  const double x = LongestX() + (Coordinate(length) - from) / (to - from) *
                                    static_cast<double>(ShortestX() - LongestX());
  return static_cast<int>(std::floor(x + 0.5));
}

double CurveAxis::LengthAt(int x) const {
  if (Board()) return LengthAtX(x);
  const int at = std::clamp(x, LongestX(), ShortestX());
  const double from = Coordinate(longer_), to = Coordinate(shorter_);
  const double exact = LengthOf(from + (to - from) * (at - LongestX()) /
                                           static_cast<double>(ShortestX() - LongestX()));
  return std::clamp(static_cast<double>(Round(exact * 10.0)) / 10.0, shorter_, longer_);
}

CurveAxis CurveAxis::Zoomed(double factor, double around) const {
  const double from = Coordinate(longer_), to = Coordinate(shorter_);
  const double at = std::clamp(Coordinate(around), from, to);
  double first = at - (at - from) * factor, last = at + (to - at) * factor;
  // Moved back onto the board where it would reach beyond an end.
  const double board0 = Coordinate(FullLength), board1 = Coordinate(ShortestLength);
  if (first < board0) last += board0 - first, first = board0;
  if (last > board1) first -= last - board1, last = board1;
  // The board's own ends where it reaches them (no rounding of the way there and back).
  return CurveAxis(scale_, first <= board0 ? FullLength : LengthOf(first),
                   last >= board1 ? ShortestLength : LengthOf(last));
}

CurveAxis CurveAxis::ZoomedIn(double around) const {
  const CurveAxis in = Zoomed(0.5, around);
  return in.SpanCents() < NarrowestCents ? *this : in;
}

CurveAxis CurveAxis::ZoomedOut(double around) const {
  return Zoomed(2.0, around);
}

CurveAxis CurveAxis::Centred(double length) const {
  const double from = Coordinate(longer_), to = Coordinate(shorter_);
  const double shift = Coordinate(length) - 0.5 * (from + to);
  const CurveAxis moved(scale_, LengthOf(from + shift), LengthOf(to + shift));
  // Held to the board with its width kept.
  if (moved.longer_ == FullLength || moved.shorter_ == ShortestLength) {
    const double width = to - from;
    if (moved.longer_ == FullLength)
      return CurveAxis(scale_, FullLength, LengthOf(Coordinate(FullLength) + width));
    return CurveAxis(scale_, LengthOf(Coordinate(ShortestLength) - width), ShortestLength);
  }
  return moved;
}

double DraggedLength(double base, const CurveAxis& axis, int x) {
  if (axis.Board()) return DraggedLength(base, x);
  const double under = axis.LengthAt(x);
  if (!(base > 0)) return under;
  const auto frequency = double(PlayedFrequency2(base, under));
  const double tenth = static_cast<double>(Round(base * FullLength / frequency * 10.0)) / 10.0;
  return std::clamp(tenth, ShortestLength, FullLength);
}

ConsonanceCurve::ConsonanceCurve(double baseFrequency, const PartialValues& factors,
                                 const PartialValues& amplitudes, const ToneSampling& sampling,
                                 std::optional<Octaves> octaves)
    : curve_(baseFrequency, factors, amplitudes, sampling),
      names_(octaves.value_or(Octaves::Stretched(factors[1]))),
      dips_(FindDips(curve_, names_)),
      valleys_(SmoothValleys(curve_)),
      stretches_(SmoothStretches(curve_)),
      coincidences_(Coincidences(curve_)) {
  Place();
}

void ConsonanceCurve::SetAxis(const CurveAxis& axis) {
  if (axis == axis_) return;
  axis_ = axis;
  Place();
}

void ConsonanceCurve::Place() {
  const double baseFrequency = curve_.BaseFrequency();
  const double largest = curve_.Maximum();
  // The pixels from x to the place of frequency F.
  const auto pixelsTo = [&](int x, std::int64_t frequency) {
    return std::abs(axis_.X(BridgeLengthFor(baseFrequency, frequency)) - x);
  };
  const auto xOf = [&](std::int64_t frequency) {
    return axis_.X(std::clamp(baseFrequency * FullLength / static_cast<double>(frequency),
                              ShortestLength, FullLength));
  };
  // A span held to the axis' ends; none where it lies beyond them.
  const auto span = [](int left, int right) -> std::optional<AxisSpan> {
    if (right < LongestX() || left > ShortestX()) return std::nullopt;
    return AxisSpan{std::max(left, LongestX()), std::min(right, ShortestX())};
  };
  const auto onAxis = [](int x) { return x >= LongestX() && x <= ShortestX(); };
  marks_.clear();
  smooth_.clear();
  valleySpans_.clear();
  valleyBottoms_.clear();
  ticks_.clear();
  changed_.reset();
  refused_.reset();
  for (const RoughnessDip& dip : dips_) {
    const int x = axis_.X(dip.Length);
    const int half = std::min(pixelsTo(x, dip.HalfLow), pixelsTo(x, dip.HalfHigh));
    marks_.push_back({x, curve_.AtFrequency(dip.Frequency) / largest, dip.Depth / largest,
                      std::min(SnapPixels, half), LabelRank(dip, largest)});
  }
  line_ = PlayedLine(curve_, axis_);
  for (const SmoothStretch& stretch : stretches_)
    if (const auto s = span(xOf(stretch.First), xOf(stretch.Last))) smooth_.push_back(*s);
  for (const SmoothValley& valley : valleys_) {
    if (const auto s = span(xOf(valley.HalfLow), xOf(valley.HalfHigh))) valleySpans_.push_back(*s);
    const int x = axis_.X(valley.Length);
    if (onAxis(x)) valleyBottoms_.push_back({x, curve_.AtFrequency(valley.Frequency) / largest});
  }
  for (const Coincidence& c : coincidences_) {
    const int x =
        axis_.X(std::clamp(baseFrequency * FullLength / c.Frequency, ShortestLength, FullLength));
    if (onAxis(x)) ticks_.push_back({x, c.Strength});
  }
  const std::int64_t highest = curve_.HighestFrequency();
  if (const auto from = curve_.ChangedFrom()) changed_ = span(xOf(*from), xOf(highest));
  if (highest < curve_.ShortestLengthFrequency()) refused_ = span(xOf(highest + 1), ShortestX());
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
  std::optional<double> length = dip ? dips_[*dip].Length : axis_.LengthAt(x);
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
  std::optional<std::size_t> nearest = DipAt(length);
  // Elsewhere the nearest dip along the bridge, counted in its places (tenths of a length); of
  // two as near, the deeper, then the longer.
  const std::int64_t place = Round(length * 10.0);
  const bool atDip = nearest.has_value();
  for (std::size_t i = 0; !atDip && i < dips_.size(); ++i) {
    if (!nearest) {
      nearest = i;
      continue;
    }
    const std::int64_t distance = std::llabs(Round(dips_[i].Length * 10.0) - place);
    const std::int64_t best = std::llabs(Round(dips_[*nearest].Length * 10.0) - place);
    if (distance < best || (distance == best && Preferred(marks_, i, *nearest))) nearest = i;
  }
  return {length, nearest,
          level ? std::optional(static_cast<int>(Round(100.0 * *level))) : std::nullopt};
}

std::optional<std::size_t> ConsonanceCurve::DipAt(double length) const {
  if (!Playable(length)) return std::nullopt;
  const auto frequency = static_cast<double>(
      PlayedFrequency2(curve_.BaseFrequency(), std::clamp(length, ShortestLength, FullLength)));
  std::optional<std::size_t> at;
  double slowest = 0.0;
  for (std::size_t i = 0; i < dips_.size(); ++i) {
    // Only a dip within a few hertz can meet (its pair moves q hertz for each of F's).
    if (std::fabs(static_cast<double>(dips_[i].Frequency) - frequency) > 2 * NearlyMeetsWithin)
      continue;
    const double beat = MeetingBeat(curve_, dips_[i].Meeting, frequency);
    if (beat <= NearlyMeetsWithin && (!at || beat < slowest)) {
      at = i;
      slowest = beat;
    }
  }
  return at;
}

PlaceWhy ConsonanceCurve::WhyAt(double length, std::size_t count) const {
  PlaceWhy why;
  if (!Playable(length)) return why;
  const auto frequency = static_cast<double>(
      PlayedFrequency2(curve_.BaseFrequency(), std::clamp(length, ShortestLength, FullLength)));
  why.Dip = DipAt(length);
  const std::int64_t played =
      PlayedFrequency2(curve_.BaseFrequency(), std::clamp(length, ShortestLength, FullLength));
  why.InValley =
      !why.Dip && std::any_of(valleys_.begin(), valleys_.end(), [played](const SmoothValley& v) {
        return v.HalfLow <= played && played <= v.HalfHigh;
      });
  const Coincidence* meeting = why.Dip ? &dips_[*why.Dip].Meeting : nullptr;
  if (meeting) why.MeetingBeat = MeetingBeat(curve_, *meeting, frequency);
  why.Beats = HeardBeats(curve_, frequency, count, meeting);
  return why;
}

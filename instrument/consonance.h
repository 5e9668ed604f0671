// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The consonance curve as the pupil meets it: the roughness of the two strings
// (instrument/roughness.h) over every bridge position, on the bridge's own scale. A length L
// stands at x = BlockLeft(L) + 4, the middle of the bridge block for it, so that the curve, in
// a window as wide as the main window's client area, lines up with the board when the two
// windows stand one above the other.
//
// Here are that window's rules without its widgets: pixels and lengths, where a click takes
// the bridge, the dips the keys step between, which dip labels fit, what a screen reader is
// told about the bridge's place, and when the window and its button may be seen at all.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "instrument/dips.h"
#include "instrument/screens.h"
#include "instrument/state.h"

// --- The axis.

// Where length L stands: BlockLeft(L) + 4.
int CurveX(double length);
// The ends of the axis: the full length (41) and the shortest (578).
int LongestX();
int ShortestX();
// The length under the pointer at x: the tenth whose place is x and that lies nearest the
// pixel's middle; held to 30 … 1000 beyond the ends. For every x from LongestX() to
// ShortestX(), CurveX(LengthAtX(x)) is x.
double LengthAtX(int x);
// The length a drag at x takes the bridge to: a place the curve is drawn at, a whole hertz of
// string 2's played frequency (the one of the length under the pointer), at that place's
// nearest tenth; string 1 sounds at `base` Hz.
double DraggedLength(double base, int x);

// The curve's horizontal axis: the bridge's own (the default: a length at the x of its
// block's middle, so that a point stands below the block that plays it) or the interval, in
// cents of string 2's exact frequency over string 1's (1200 × log2(1000 / L), the axis of the
// curves in the literature); and how much of it shows, from the whole board down to a
// quarter of a stretched octave, on the same pixels from LongestX() to ShortestX().
class CurveAxis {
 public:
  enum class Scale { Bridge, Interval };
  // The whole board on the bridge's axis.
  CurveAxis() = default;
  // From the length `longer` to `shorter` on the given scale, held to the board.
  CurveAxis(Scale scale, double longer, double shorter);

  Scale Kind() const { return scale_; }
  double Longer() const { return longer_; }
  double Shorter() const { return shorter_; }
  // The whole board on the bridge's axis: the main window's board, pixel for pixel (CurveX).
  bool Board() const { return scale_ == Scale::Bridge && Whole(); }
  bool Whole() const { return longer_ == FullLength && shorter_ == ShortestLength; }
  // The interval the shown stretch spans, in cents.
  double SpanCents() const;

  // Where length L stands (beyond LongestX() … ShortestX() where it lies outside the shown
  // stretch), and the length under the pointer at x: the tenth nearest the pixel's middle,
  // held to the shown stretch.
  int X(double length) const;
  double LengthAt(int x) const;
  bool Shows(double length) const { return length <= longer_ && length >= shorter_; }

  // Twice as narrow (in) or as wide (out) around a length, which stays where it stands
  // where the board allows; the same stretch on the other scale; the whole board.
  CurveAxis ZoomedIn(double around) const;
  CurveAxis ZoomedOut(double around) const;
  CurveAxis OnScale(Scale scale) const { return CurveAxis(scale, longer_, shorter_); }
  CurveAxis WholeBoard() const { return CurveAxis(scale_, FullLength, ShortestLength); }
  // As wide, moved so that a length stands in its middle (or as near as the board allows).
  CurveAxis Centred(double length) const;

  bool operator==(const CurveAxis&) const = default;

 private:
  double Coordinate(double length) const;  // the length itself, or its cents
  double LengthOf(double coordinate) const;
  CurveAxis Zoomed(double factor, double around) const;
  Scale scale_ = Scale::Bridge;
  double longer_ = FullLength, shorter_ = ShortestLength;
};
// The narrowest stretch the axis shows: a quarter of a stretched octave (1284 cents).
inline constexpr double NarrowestCents = 321.0;
// The length a drag at x takes the bridge to on that axis (DraggedLength of the length under
// the pointer there).
double DraggedLength(double base, const CurveAxis& axis, int x);

// How far from a dip's bottom (in pixels) a click still takes the dip: its narrow bottom,
// or less where the dip is narrower still (its half width). Beyond it a click takes the
// length under the pointer, so that the mistuned sides of a dip can be heard too.
inline constexpr int SnapPixels = 3;

// --- The dips on the axis.

// A dip where it stands, and how rough the strings sound there: its roughness as a fraction
// of the curve's largest (0 smooth … 1), its depth below its surroundings in the same
// measure, how far a click takes it, and its rank for a label (the larger first).
struct DipMark {
  int X;
  double Level;
  double Depth = 0.0;
  int Reach = SnapPixels;
  double Rank = 0.0;
};

// The dip a click at x takes: the nearest whose reach holds x; of two as near, the deeper,
// and of two as deep, the one on the left. None when no dip lies that near.
std::optional<std::size_t> SnapDip(std::span<const DipMark> dips, int x);
// The dip nearest x, however far (the same order among equals); none without dips.
std::optional<std::size_t> NearestDip(std::span<const DipMark> dips, int x);

// The arrow keys: ← towards the longer lengths (left), → towards the shorter ones.
enum class Toward { Longer, Shorter };
// The dip a key moves the highlight to, the dips given from left to right. From a highlighted
// dip: its neighbour on that side, or itself at the end. Without one, from the bridge at
// bridgeX: the first dip beyond it on that side, or the farthest dip on the other side when
// none lies beyond. None without dips.
std::optional<std::size_t> StepDip(std::span<const DipMark> dips,
                                   std::optional<std::size_t> highlighted, int bridgeX,
                                   Toward toward);

// --- The dip labels.

// A dip's label under the curve: its ratio on one row, and its name (NameWidth 0 without
// one) on one of the rows below it. Widths in pixels, as the window's font sets them (the
// bold font of a chosen dip, for every label, so that choosing one moves none).
struct DipLabel {
  int X;
  double Rank;  // the larger first
  int RatioWidth;
  int NameWidth;
};
struct LabelPlace {
  bool Shown = false;  // the ratio shows, from RatioLeft
  int RatioLeft = 0;
  std::optional<int> NameRow;  // the name shows on this row (0 first), from NameLeft
  int NameLeft = 0;
};
// The pixels kept free between two labels of a row.
inline constexpr int LabelGap = 6;
// Which labels show, and where: each centred on its dip and moved inside left … right where it
// would reach beyond, in the order of rank (of two as high, the left one). A ratio that would
// come closer than LabelGap to a ratio already shown, or lie over a name shown, is left out
// with its name. A name goes on the first of nameRows rows where it keeps that distance from
// the names there and lies under no other dip's ratio, centred on its dip or else beginning
// or ending with its ratio; it is left out where it fits on none. So a label never moves when
// another dip is chosen, and a name never stands under a ratio it does not belong to.
std::vector<LabelPlace> PlaceLabels(std::span<const DipLabel> labels, int left, int right,
                                    int nameRows);
// A dip's rank for a label: its depth (as a fraction of the curve's largest value) over the
// simplicity of its meeting pair, so that of two as deep the pair of lower partial numbers
// comes first; a meeting of a folded partial after every other.
double LabelRank(const RoughnessDip& dip, double largest);

// --- The curve as a line.

// A point of the line through the curve as the bridge plays it: every place of the bridge
// (each tenth of a length, at its own x, at the roughness of the whole hertz it plays). Where
// one pixel column holds many places (near the short end, up to eighteen), only the first,
// the lowest, the highest and the last of them are kept, in order: a line through those covers
// the same pixels. Towards the short end one place's frequency lies hertz, then tens of hertz,
// from the next one's, and no place plays what lies between: where two such places stand
// GapPixels or more apart on the axis (zoomed in), the line comes to the second across a gap.
struct CurvePoint {
  int X;
  double Level;
  bool Gap = false;  // from the point before to this one no place plays
};
inline constexpr int GapPixels = 3;

// --- When the window and its button may be seen.

struct CurveAccess {
  bool ButtonShown;  // the button (and with it Ctrl+K); the explanation panel would lie under it
  bool WindowShown;  // the window may show; an exercise or the hunt after exercise 1 hides it,
                     // since it gives the answer away
};
// The window and its button may be seen where every open screen of the main window allows
// them (instrument/screens.h), and not while the pupil hunts the consonances by ear.
CurveAccess CurveAccessOn(const std::vector<const ScreenRow*>& open, bool hunting);

// The same, from the three facts of the lesson flow: the start screen, an open exercise, the
// explanation panel.
struct MainScreen {
  bool StartScreen = false;
  bool ExerciseOpen = false;
  bool ExplanationOpen = false;
  bool Hunting = false;  // the pupil hunts the consonances by ear: the curve would give them away
};
CurveAccess CurveAccessOn(const MainScreen& screen);

// --- The curve of the timbre that sounds.

// Where the bridge stands on the curve, for a screen reader and the window's readout.
struct BridgeReading {
  double Length;                          // the bridge length
  std::optional<std::size_t> NearestDip;  // the dip the bridge is at, else the nearest along
                                          // the bridge, in its places
  std::optional<int> RoughnessPercent;    // of the curve's largest value, rounded; none
                                          // where the tone is refused
};

// Why the strings sound as they do at a place: at a dip the place's tone meets (or nearly
// meets), that dip and how fast its pair beats there; and the heard beats of the other pairs
// that beat most there (HeardBeats, the meeting pair not again).
struct PlaceWhy {
  std::optional<std::size_t> Dip;
  bool InValley = false;  // within a smooth valley, where no partials meet
  double MeetingBeat = 0.0;
  std::vector<HeardBeat> Beats;
};

// A stretch of the axis, in pixels from Left to Right (both drawn, held to the axis' ends).
struct AxisSpan {
  int Left, Right;
};
// A coincidence on the axis: a tick, as strong as the weaker of the two partials.
struct CoincidenceTick {
  int X;
  double Strength;
};

class ConsonanceCurve {
 public:
  // The strings at base frequency B with partial factors and amplitudes, as RoughnessCurve
  // for a tone sampled as `sampling`; the dips named in `octaves`, or, without, in the
  // factors' own stretched octave: partial 2's factor (the series' stretch).
  ConsonanceCurve(double baseFrequency, const PartialValues& factors,
                  const PartialValues& amplitudes, const ToneSampling& sampling = {},
                  std::optional<Octaves> octaves = std::nullopt);

  const RoughnessCurve& Roughness() const { return curve_; }
  // The octaves the dips are named in.
  const Octaves& Names() const { return names_; }
  // The dips, from the full length to the shortest, and where each stands.
  const std::vector<RoughnessDip>& Dips() const { return dips_; }
  const std::vector<DipMark>& Marks() const { return marks_; }
  // The curve as the bridge plays it.
  const std::vector<CurvePoint>& Line() const { return line_; }
  // The flat smooth stretches, the coincidences, where the tone folds (or leaves out) a
  // partial, and where the tone is refused, on the axis.
  const std::vector<AxisSpan>& Smooth() const { return smooth_; }
  // The smooth valleys (SmoothValleys): each where the curve lies below half its depth, and
  // its bottom.
  const std::vector<SmoothValley>& Valleys() const { return valleys_; }
  const std::vector<AxisSpan>& ValleySpans() const { return valleySpans_; }
  const std::vector<CurvePoint>& ValleyBottoms() const { return valleyBottoms_; }
  const std::vector<CoincidenceTick>& Ticks() const { return ticks_; }
  // The axis everything above stands on; a new one places it all anew (the curve and its dips
  // stay as they are).
  const CurveAxis& Axis() const { return axis_; }
  void SetAxis(const CurveAxis& axis);
  std::optional<AxisSpan> Changed() const { return changed_; }
  std::optional<AxisSpan> Refused() const { return refused_; }

  // Whether the tone at a bridge length is played (not refused).
  bool Playable(double length) const;
  // The roughness at a bridge length as a fraction of the largest (0 when the strings are
  // silent, and the curve with them); a length beyond 30 … 1000 reads at the limit; none
  // where the tone is refused.
  std::optional<double> LevelAt(double length) const;
  // A click at x: the dip it takes (SnapDip), and the length it takes the bridge to, the
  // dip's (its played frequency's nearest tenth) or the one under the pointer; none on the
  // refused stretch. With the ordinary string's curve shown (`ghost`), a click within the
  // reach of one of its dips and nearer to it than to any dip of this curve takes that dip.
  std::optional<std::size_t> ClickedDip(int x) const;
  std::optional<double> ClickedLength(int x, const ConsonanceCurve* ghost = nullptr) const;
  BridgeReading Reading(double length) const;
  // The dip the bridge is at: the one whose meeting the tone played at that length meets or
  // nearly meets (its pair beats no faster than NearlyMeetsWithin), the slowest of them; none
  // elsewhere, and where the tone is refused.
  std::optional<std::size_t> DipAt(double length) const;
  // The dip at a place and the `count` heard beats there; nothing where the tone is refused.
  PlaceWhy WhyAt(double length, std::size_t count) const;

 private:
  void Place();
  RoughnessCurve curve_;
  Octaves names_;
  CurveAxis axis_;
  std::vector<RoughnessDip> dips_;
  std::vector<SmoothValley> valleys_;
  std::vector<SmoothStretch> stretches_;
  std::vector<Coincidence> coincidences_;
  std::vector<DipMark> marks_;
  std::vector<CurvePoint> line_;
  std::vector<AxisSpan> smooth_, valleySpans_;
  std::vector<CurvePoint> valleyBottoms_;
  std::vector<CoincidenceTick> ticks_;
  std::optional<AxisSpan> changed_, refused_;
};

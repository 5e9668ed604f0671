// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the roughness curve (instrument/curve.h) says about the sound: where a partial of
// string 2 meets one of string 1, the dips that such a meeting makes (the consonances of the
// timbre: smooth because partials that would beat coincide), the flat smooth stretches where
// nothing beats at all, and the pairs of partials that beat at a given place.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "instrument/curve.h"
#include "instrument/interval_names.h"

// A place where a sounding partial of string 2 meets a sounding partial of string 1.
struct Coincidence {
  double Frequency;  // string 2's frequency F at which the two are equal (not whole)
  int Partial2;      // string 2's partial, 1 … 8
  int Partial1;      // string 1's partial, 1 … 8
  double Strength;   // the smaller of the two amplitudes
  bool Folded;       // string 2's partial meets it folded back by the sample rate
};
// Every coincidence on the curve's range, the lowest frequency first.
std::vector<Coincidence> Coincidences(const RoughnessCurve& curve);

// A dip of the curve: a minimum where partials meet, audibly smoother than its surroundings,
// as the bridge plays it.
struct RoughnessDip {
  std::int64_t Frequency;  // string 2's played frequency, whole Hz, one a bridge place plays
  double Length;           // the bridge length for it, BridgeLengthFor(base, Frequency)
  double Ratio;            // the meeting's ratio, its frequency over the base: the same at
                           // every base for the timbre's own partials (3,24 / 2,1 = 1,54)
  double Depth;            // how much rougher its surroundings are, in the curve's own units
  std::int64_t HalfLow, HalfHigh;  // where the curve has risen by half the depth either side
  Coincidence Meeting;             // the pair that meets there
  double Beat;                     // how fast that pair beats at Frequency, below NearlyMeetsWithin
  std::optional<int> Steps;        // the interval (of the curve's octaves) it lies on, if any
};

// How rough the surroundings of a dip are: the highest the curve climbs within one stretched
// semitone (a factor 2.1^(1/12) of string 2's frequency, 107 cents) to either side before it
// reaches a lower point, the lower of the two sides (the right one alone for the unison, where
// the curve begins). The width is the ear's, the same whatever the series' stretch, so that
// a dip's depth is measured alike at every stretch.
inline constexpr double Surroundings = 1.0638836598400875;

// Slower than once a second two partials are heard as one, waxing and waning slowly, not as a
// beat; that close they meet.
inline constexpr double MeetsWithin = 1.0;
// Up to five beats a second a listener can still count the beats of two partials, and hears
// them slow down and stop as the bridge comes to the meeting: they nearly meet. Faster, the
// pair is heard as rough, and that place is no meeting the pupil can hear.
inline constexpr double NearlyMeetsWithin = 5.0;

// A dip is a place the bridge plays, and so a dip of the curve as the bridge plays it: only
// the frequencies of PlayedFrequencies count, and a place is a dip when
// - its roughness lies below that of the played frequencies next to it,
// - a sounding partial of string 2 and one of string 1 meet there, or nearly meet (beat no
//   faster than NearlyMeetsWithin), and
// - it lies at least RelativeDepth below its surroundings (of played frequencies) and
//   AbsoluteDepth of the curve's largest value below them.
// Roughness differences of less than about a tenth are hard to hear even side by side, so a
// shallower minimum is no smooth place a pupil can find by ear; and where the surroundings
// themselves are all but smooth (a hundredth of the roughest place), nothing beats that could
// stop beating, however the ratio of two near-zero values goes. A minimum of the whole-hertz
// curve that no place plays, or that the places beside it play as smooth, is no dip.
inline constexpr double RelativeDepth = 0.10;
inline constexpr double AbsoluteDepth = 0.01;

// The dips, lowest frequency first; names count in `octaves`.
std::vector<RoughnessDip> FindDips(const RoughnessCurve& curve, const Octaves& octaves);

// A smooth valley: a minimum of the curve as the bridge plays it that lies as far below its
// surroundings as a dip must, where no partials meet (none beats slower than
// NearlyMeetsWithin), and broad: at least ValleyCents from where it has risen by half its
// depth on one side to the other (a dip, where partials meet, is 20 to 40 cents wide; the broad
// valleys between the default timbre's dips are 90 to 160). Every
// pair beats there, only none of them strongly: a pupil hunting by ear finds it, and it is
// no consonance of the timbre.
struct SmoothValley {
  std::int64_t Frequency;  // string 2's played frequency at its bottom
  double Length;           // the bridge length for it
  double Depth;
  std::int64_t HalfLow, HalfHigh;
};
inline constexpr double ValleyCents = 80.0;
std::vector<SmoothValley> SmoothValleys(const RoughnessCurve& curve);

// A flat smooth stretch: at least a stretched semitone wide, where the curve varies by no
// more than FlatVariation of its largest value and stays below SmoothLevel of it. Nothing
// beats there to speak of, and no place in it is smoother than the next.
struct SmoothStretch {
  std::int64_t First, Last;  // string 2's frequencies
};
inline constexpr double FlatVariation = 0.01;
inline constexpr double SmoothLevel = 0.2;
std::vector<SmoothStretch> SmoothStretches(const RoughnessCurve& curve);

// One of the sixteen partials, as the tone contains it.
struct SoundingPartial {
  int String;        // 1 or 2
  int Number;        // 1 … 8
  double Frequency;  // where it sounds (folded back where the tone folds it)
  bool Folded;
};
// A pair of sounding partials and what it adds to the roughness at one place.
struct BeatingPair {
  SoundingPartial Lower, Higher;
  double Beat;       // |f1 − f2|, beats per second
  double Roughness;  // its term
  double Share;      // of the roughness of all pairs there, 0 … 1
};
// The pairs that add most to the roughness with string 2 at F, most first, at most `count`;
// pairs that add less than a hundredth of the whole are left out.
std::vector<BeatingPair> BeatingPairs(const RoughnessCurve& curve, double frequency2,
                                      std::size_t count);

// A beat as a listener tells it apart: the pairs of partials that sound at the same two
// frequencies (at the unison every pair of string 1's partials sounds again between string 2's
// and across the strings) beat as one, and their shares add up.
struct HeardBeat {
  double Lower, Higher;  // the two frequencies
  double Beat;           // beats per second
  double Share;          // of the roughness of all pairs there, 0 … 1
};
// The heard beats with string 2 at F, most first, at most `count`, of the pairs that add at
// least a hundredth of the whole (as BeatingPairs). A meeting told on its own line (at a dip)
// is left out, with every pair at its two frequencies: it is told once.
std::vector<HeardBeat> HeardBeats(const RoughnessCurve& curve, double frequency2, std::size_t count,
                                  const Coincidence* toldApart = nullptr);

// How fast the two partials of a meeting beat with string 2 at F: not at all at the meeting's
// own frequency, faster the farther F lies from it. Its frequency is not whole, and high up
// the bridge's places are hertz apart, so that the nearest place may only nearly meet it.
double MeetingBeat(const RoughnessCurve& curve, const Coincidence& meeting, double frequency2);
// Two of the sixteen partials by their places: string 1's partials 0 … 7, then string 2's
// 8 … 15, the order of the spectrum view's columns.
using PartialPlaces = std::array<std::size_t, 2>;
// The pairs told of at one place: the pair that meets at a dip there first (when there is
// one), then the pairs that beat most, each once.
std::vector<PartialPlaces> ToldPairs(const Coincidence* meeting,
                                     const std::vector<BeatingPair>& beating);

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consonance curve's rules: the bridge's scale in pixels, where a click takes the bridge,
// the dips the keys step between, the labels that fit, the readout, when the window may show,
// and the interval names in another language.

#include "instrument/consonance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

const PartialValues Stretched = ComputePartialFactors();
const PartialValues Default = StartValue::DefaultAmplitudes;
const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};
const PartialValues Sine = {1, 0, 0, 0, 0, 0, 0, 0};
const PartialValues Silent = {};

// The index of the dip on the stretched interval of m steps.
std::size_t DipOn(const ConsonanceCurve& curve, int steps) {
  const auto& dips = curve.Dips();
  const auto dip = std::find_if(dips.begin(), dips.end(),
                                [steps](const RoughnessDip& d) { return d.Steps == steps; });
  if (dip == dips.end()) throw std::runtime_error("no dip on " + std::to_string(steps));
  return std::size_t(dip - dips.begin());
}

}  // namespace

TEST(ConsonanceAxis, ALengthStandsWhereTheBlocksMiddleIs) {
  const struct {
    double length;
    int x;
  } cases[] = {
      {1000, 41},   {30, 578},   // the ends: the block's Lefts 37 and 574, plus 4
      {885, 105},   {500, 318},  // the block at 101 and 314
      {476.2, 331}, {250, 456},  // 452.5 rounds to the even 452
      {29, 579},    {1001, 40},  // a step beyond a limit
  };
  for (const auto& c : cases) EXPECT_EQ(CurveX(c.length), c.x) << c.length;
  EXPECT_EQ(LongestX(), 41);
  EXPECT_EQ(ShortestX(), 578);
}

TEST(ConsonanceAxis, TheLengthUnderThePointer) {
  const struct {
    int x;
    double length;
  } cases[] = {
      {41, 1000}, {42, 998.2}, {331, 476.5}, {577, 32.5}, {578, 30.7},
      {0, 1000},  {40, 1000},  {579, 30},    {754, 30},  // beyond the ends: the limits
  };
  for (const auto& c : cases) EXPECT_EQ(LengthAtX(c.x), c.length) << c.x;
  // Every pixel of the axis: a tenth that stands there, the one nearest the pixel's middle.
  for (int x = LongestX(); x <= ShortestX(); ++x) {
    SCOPED_TRACE(x);
    const double length = LengthAtX(x);
    EXPECT_EQ(CurveX(length), x);
    EXPECT_EQ(std::round(length * 10), length * 10);
    const double middle = FullLength - (x - LongestX()) / 0.554;
    EXPECT_LE(std::fabs(length - middle), 0.05 + 1e-9);
  }
}

TEST(ConsonanceDips, AClickTakesADipOnlyOnItsNarrowBottom) {
  // Dips at 100 (reach 3), 110 (reach 1: a narrow one), 130 and 134 (reach 3, as deep).
  const DipMark dips[] = {
      {100, 0.5, 0.3, 3}, {110, 0.2, 0.3, 1}, {130, 0.9, 0.1, 3}, {134, 0.9, 0.1, 3}};
  const struct {
    int x;
    std::optional<std::size_t> snapped, nearest;
  } cases[] = {
      {100, 0, 0},
      {103, 0, 0},             // 3 pixels off: the bottom's edge
      {104, std::nullopt, 0},  // the dip's side: the length under the pointer
      {97, 0, 0},
      {96, std::nullopt, 0},
      {105, std::nullopt, 1},  // 5 either side, neither within reach
      {109, 1, 1},             // the narrow dip's half width
      {108, std::nullopt, 1},
      {132, 2, 2},  // 2 either side, as deep: the left one
      {133, 3, 3},
      {0, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SnapDip(dips, c.x), c.snapped) << c.x;
    EXPECT_EQ(NearestDip(dips, c.x), c.nearest) << c.x;
  }
  EXPECT_EQ(SnapDip({}, 100), std::nullopt);
  EXPECT_EQ(NearestDip({}, 100), std::nullopt);
}

TEST(ConsonanceDips, TheArrowKeysStepFromDipToDip) {
  const DipMark dips[] = {{50, 0.3}, {100, 0.1}, {150, 0.2}};
  using enum Toward;
  const struct {
    std::optional<std::size_t> highlighted;
    int bridgeX;
    Toward toward;
    std::optional<std::size_t> to;
  } cases[] = {
      {1, 0, Longer, 0},
      {1, 0, Shorter, 2},  // a neighbour, wherever the bridge is
      {0, 0, Longer, 0},
      {2, 0, Shorter, 2},               // the ends hold
      {std::nullopt, 120, Shorter, 2},  // from the bridge: the first dip beyond it
      {std::nullopt, 120, Longer, 1},
      {std::nullopt, 100, Shorter, 2},  // the bridge on a dip: the next one
      {std::nullopt, 100, Longer, 0},
      {std::nullopt, 200, Shorter, 2},  // none beyond: the farthest the other way
      {std::nullopt, 20, Longer, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepDip(dips, c.highlighted, c.bridgeX, c.toward), c.to)
        << (c.highlighted ? int(*c.highlighted) : -1) << " " << c.bridgeX;
  EXPECT_EQ(StepDip({}, std::nullopt, 100, Toward::Shorter), std::nullopt);
}

TEST(ConsonanceLabels, TheHigherRankKeepsItsLabelWhereTwoWouldCrowd) {
  struct Shown {
    bool ratio;
    int ratioLeft;
    std::optional<int> nameRow;
    bool operator==(const Shown&) const = default;
  };
  const auto none = std::nullopt;
  const struct {
    const char* what;
    std::vector<DipLabel> labels;
    int nameRows;
    std::vector<Shown> shown;
  } cases[] = {
      {"apart", {{100, 0.5, 30, 0}, {200, 0.8, 30, 0}}, 1, {{true, 85, none}, {true, 185, none}}},
      {"crowding: the deeper",
       {{100, 0.5, 30, 0}, {120, 0.8, 30, 0}},
       1,
       {{false, 0, none}, {true, 105, none}}},
      {"six pixels between",
       {{100, 0.5, 30, 0}, {136, 0.8, 30, 0}},
       1,
       {{true, 85, none}, {true, 121, none}}},
      {"five", {{100, 0.5, 30, 0}, {135, 0.8, 30, 0}}, 1, {{false, 0, none}, {true, 120, none}}},
      {"as deep: the left one",
       {{100, 0.8, 30, 0}, {120, 0.8, 30, 0}},
       1,
       {{true, 85, none}, {false, 0, none}}},
      {"a name beside another dip's ratio: beginning with its own",
       {{100, 0.9, 30, 0}, {140, 0.8, 30, 120}},
       1,
       {{true, 85, none}, {true, 125, 0}}},
      {"a lower dip's ratio never over a higher one's name",
       {{100, 0.9, 30, 0}, {140, 0.8, 30, 120}, {180, 0.7, 30, 0}},
       1,
       {{true, 85, none}, {true, 125, 0}, {false, 0, none}}},
      {"a name never under another dip's ratio",
       {{100, 0.9, 30, 0}, {140, 0.8, 30, 120}, {180, 0.85, 30, 0}},
       1,
       {{true, 85, none}, {true, 125, none}, {true, 165, none}}},
      {"a name on the row below where only a name is in the way",
       {{100, 0.9, 30, 100}, {172, 0.8, 30, 100}, {250, 0.85, 30, 0}},
       2,
       {{true, 85, 0}, {true, 157, 1}, {true, 235, none}}},
      {"none where the rows are full",
       {{100, 0.9, 30, 100}, {172, 0.8, 30, 100}, {250, 0.85, 30, 0}},
       1,
       {{true, 85, 0}, {true, 157, none}, {true, 235, none}}},
      {"no name without a ratio",
       {{100, 0.7, 30, 120}, {110, 0.8, 30, 0}},
       2,
       {{false, 0, none}, {true, 95, none}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LabelPlace> places = PlaceLabels(c.labels, 0, 600, c.nameRows);
    ASSERT_EQ(places.size(), c.labels.size());
    std::vector<Shown> shown;
    for (const LabelPlace& p : places)
      shown.push_back({p.Shown, p.Shown ? p.RatioLeft : 0, p.NameRow});
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(ConsonanceLabels, TheDefaultTimbresLabelsNeverCrowd) {
  for (double base : {110.0, 220.0, 440.0}) {
    SCOPED_TRACE(base);
    const ConsonanceCurve curve(base, ToneFactors, AllUp, ListenToneSampling());
    std::vector<DipLabel> labels;
    for (std::size_t i = 0; i < curve.Dips().size(); ++i)
      labels.push_back({curve.Marks()[i].X, curve.Marks()[i].Rank, 26, 90});
    const std::vector<LabelPlace> places = PlaceLabels(labels, 0, 600, 2);
    int shown = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i].Shown) continue;
      ++shown;
      for (std::size_t j = i + 1; j < places.size(); ++j) {
        if (!places[j].Shown) continue;
        EXPECT_GE(std::abs(places[i].RatioLeft - places[j].RatioLeft), 26 + LabelGap);
        if (places[i].NameRow && places[i].NameRow == places[j].NameRow) {
          EXPECT_GE(std::abs(places[i].NameLeft - places[j].NameLeft), 90 + LabelGap);
        }
      }
    }
    EXPECT_GE(shown, 5);
    // The highest ranked dip of all keeps its label, and the unison outranks every other.
    const auto first = std::max_element(curve.Marks().begin(), curve.Marks().end(),
                                        [](auto& a, auto& b) { return a.Rank < b.Rank; });
    EXPECT_TRUE(places[std::size_t(first - curve.Marks().begin())].Shown);
    EXPECT_EQ(first - curve.Marks().begin(), 0);
  }
}

TEST(ConsonanceAccess, TheButtonAndTheWindowOnEachScreen) {
  const struct {
    MainScreen screen;
    bool button, window;
  } cases[] = {
      {{false, false, false}, true, true},   // the instrument
      {{true, false, false}, false, false},  // the start screen
      {{true, false, true}, false, false},   //   with the explanation open
      {{false, true, false}, false, false},  // an exercise: it would give the answer away
      {{false, false, true}, false, true},   // the explanation panel would lie under the button
      {{false, true, true}, false, false},
      // The hunt after exercise 1: the pupil listens first, on the instrument screen.
      {{false, false, false, true}, false, false},
      {{false, false, true, true}, false, false},
  };
  for (const auto& c : cases) {
    const CurveAccess access = CurveAccessOn(c.screen);
    EXPECT_EQ(access.ButtonShown, c.button)
        << c.screen.StartScreen << c.screen.ExerciseOpen << c.screen.ExplanationOpen;
    EXPECT_EQ(access.WindowShown, c.window)
        << c.screen.StartScreen << c.screen.ExerciseOpen << c.screen.ExplanationOpen;
  }
}

TEST(ConsonanceCurve, AClickTakesTheDipOnItsBottomAndTheSidesAsTheyAre) {
  const ConsonanceCurve curve(220, ToneFactors, Default, ListenToneSampling());
  const std::size_t octave = DipOn(curve, 12);
  ASSERT_EQ(curve.Marks()[octave].X, 331);
  ASSERT_EQ(curve.Marks()[octave].Reach, SnapPixels);
  ASSERT_EQ(curve.Dips()[octave].Length, 476.2);  // 461.99 Hz: it plays 462
  const struct {
    int x;
    std::optional<std::size_t> dip;
    double length;
  } cases[] = {
      {331, octave, 476.2},
      {328, octave, 476.2},
      {334, octave, 476.2},
      {327, std::nullopt, LengthAtX(327)},  // the flat side: a mistuned pseudo-octave
      {335, std::nullopt, LengthAtX(335)},  // the sharp side
      {41, 0, 1000},                        // the unison
      {0, std::nullopt, 1000},  // left of the axis, off the unison's bottom: the full length
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curve.ClickedDip(c.x), c.dip) << c.x;
    EXPECT_EQ(curve.ClickedLength(c.x), c.length) << c.x;
  }
  // With the ordinary string's curve shown, a click on its octave takes 2,00, the ordinary
  // octave on the stretched string; a click nearer the stretched dip still takes that one.
  const ConsonanceCurve ghost(220, HarmonicFactors, Default, ListenToneSampling(),
                              Octaves::Ordinary);
  const int ordinaryOctave = CurveX(500.0);
  EXPECT_EQ(curve.ClickedLength(ordinaryOctave, &ghost), 500.0);
  EXPECT_EQ(curve.ClickedLength(331, &ghost), 476.2);
  // The tone is refused beyond 13230 Hz: at 440 Hz the shortest lengths take no click.
  const ConsonanceCurve high(440, ToneFactors, Default, ListenToneSampling());
  ASSERT_TRUE(high.Refused());
  EXPECT_EQ(high.ClickedLength(ShortestX()), std::nullopt);
  EXPECT_FALSE(high.Playable(33.2));
  EXPECT_TRUE(high.Playable(33.3));
  EXPECT_EQ(high.LevelAt(30), std::nullopt);
  EXPECT_EQ(high.Reading(30).RoughnessPercent, std::nullopt);
}

TEST(ConsonanceCurve, TheOctaveDipMovesFromTwoToTwoPointOne) {
  const struct {
    const PartialValues& factors;
    double length;
    const char* ratio;
  } cases[] = {{HarmonicFactors, 500.0, "2,00"}, {Stretched, 476.2, "2,10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const ConsonanceCurve curve(220, c.factors, Default);
    // The smoothest dip between ratios 1.9 and 2.3.
    std::optional<std::size_t> octave;
    for (std::size_t i = 0; i < curve.Dips().size(); ++i)
      if (curve.Dips()[i].Ratio > 1.9 && curve.Dips()[i].Ratio < 2.3 &&
          (!octave || curve.Marks()[i].Level < curve.Marks()[*octave].Level))
        octave = i;
    ASSERT_TRUE(octave);
    EXPECT_EQ(curve.Dips()[*octave].Length, c.length);
    EXPECT_EQ(RatioText(curve.Dips()[*octave].Length, ','), c.ratio);
  }
}

TEST(ConsonanceCurve, TheReadoutOfTheBridgesPlace) {
  const ConsonanceCurve curve(220, Stretched, Default);
  const RoughnessCurve& r = curve.Roughness();
  const std::int64_t roughest = r.Frequencies()[std::size_t(
      std::max_element(r.Values().begin(), r.Values().end()) - r.Values().begin())];
  const struct {
    double length;
    std::optional<int> nearestSteps;
    std::optional<int> percent;  // where it is known apart from the curve's values
  } cases[] = {
      {476.2, 12, std::nullopt},
      {480, 12, std::nullopt},
      {1000, 0, 3},  // the unison: 2.7 % of the largest
      {1001, 0, 3},  // a step beyond the full length reads there
      {30, std::nullopt, std::nullopt},
      {220000.0 / double(roughest), std::nullopt, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const BridgeReading reading = curve.Reading(c.length);
    EXPECT_EQ(reading.Length, c.length);
    ASSERT_TRUE(reading.NearestDip);
    if (c.nearestSteps) {
      EXPECT_EQ(curve.Dips()[*reading.NearestDip].Steps, c.nearestSteps);
    }
    if (c.percent) {
      EXPECT_EQ(reading.RoughnessPercent, *c.percent);
    }
    EXPECT_GE(reading.RoughnessPercent, 0);
    EXPECT_LE(reading.RoughnessPercent, 100);
  }
  // Dips are smooth; beside the pseudo-octave the strings are rough.
  EXPECT_LE(curve.Reading(476.2).RoughnessPercent, 3);
  EXPECT_GE(curve.Reading(500).RoughnessPercent, 30);
  EXPECT_EQ(curve.Reading(29).RoughnessPercent, curve.Reading(30).RoughnessPercent);
}

namespace {

const PartialValues Clarinet = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};

// How fast string 2's partial q and string 1's partial p beat with string 2 at F, as the
// 22050 Hz listen tone sounds them (folded about 11025 Hz), by hand.
double BeatByHand(double base, double F, int q, int p) {
  const auto fold = [](double f) {
    f = std::fmod(f, 22050.0);
    return f > 11025.0 ? 22050.0 - f : f;
  };
  return std::fabs(fold(ToneFactors[q - 1] * F) - fold(ToneFactors[p - 1] * base));
}

}  // namespace

// What the window says of the bridge's place is true of the tone that place plays. Where the
// bridge shared a pixel with a dip the window used to say the pair nearly meets however fast
// it beat ("nearly meet, 160 beats per second" at 440 Hz and length 100), and named the dip
// deepest in that pixel rather than the one the bridge was at.
TEST(ConsonanceCurve, ThePanelsClaimsAreTrueAtTheBridgesPlace) {
  const struct {
    double base;
    const PartialValues& amplitudes;
    double length;
    double slowestBeat;  // of the heard beats told there, by hand
  } faulty[] = {
      // 4400 Hz: its fastest pairs beat 160 and 164 times a second; none meets.
      {440, Default, 100, 76},
      // 5000 Hz: string 2's 7th (40900 folds to 3200 Hz) 399 a second from string 1's 7th.
      {440, Clarinet, 88, 350},
      // 3866 Hz: its 5th, 21843 Hz, folds to 207 Hz, 13 beats a second from 220 Hz.
      {220, Clarinet, 56.9, 13},
  };
  for (const auto& c : faulty) {
    SCOPED_TRACE(::testing::Message() << c.base << " Hz, length " << c.length);
    const ConsonanceCurve curve(c.base, ToneFactors, c.amplitudes, ListenToneSampling());
    const PlaceWhy why = curve.WhyAt(c.length, 3);
    EXPECT_FALSE(why.Dip.has_value());
    ASSERT_FALSE(why.Beats.empty());
    double slowest = why.Beats[0].Beat;
    for (const HeardBeat& beat : why.Beats) slowest = std::min(slowest, beat.Beat);
    EXPECT_NEAR(slowest, c.slowestBeat, 0.5);
    // The nearest dip is the nearest along the bridge, in its places.
    const std::optional<std::size_t> nearest = curve.Reading(c.length).NearestDip;
    ASSERT_TRUE(nearest.has_value());
    for (const RoughnessDip& dip : curve.Dips())
      EXPECT_GE(std::fabs(dip.Length - c.length) + 1e-9,
                std::fabs(curve.Dips()[*nearest].Length - c.length));
  }

  // At every place of the bridge, at four bases and for two timbres: a dip is told exactly
  // where its pair beats no more than five times a second, it is the readout's dip, and its
  // pair is not told again among those that beat.
  for (double base : {110.0, 220.0, 330.0, 440.0})
    for (const PartialValues* amplitudes : {&Default, &Clarinet}) {
      SCOPED_TRACE(::testing::Message() << base << " Hz, " << (*amplitudes)[1]);
      const ConsonanceCurve curve(base, ToneFactors, *amplitudes, ListenToneSampling());
      ASSERT_FALSE(curve.Dips().empty());
      int told = 0;
      for (int tenths = 10000; tenths >= 300; --tenths) {
        const double length = tenths / 10.0;
        if (!curve.Playable(length)) break;
        const auto F = double(PlayedFrequency2(base, length));
        const PlaceWhy why = curve.WhyAt(length, 3);
        // A dip's pair meets near its own meeting (elsewhere the same two partials may meet
        // again, folded, where the curve has no dip).
        bool meets = false;
        for (const RoughnessDip& dip : curve.Dips())
          meets = meets || (std::fabs(F - dip.Meeting.Frequency) <= NearlyMeetsWithin &&
                            BeatByHand(base, F, dip.Meeting.Partial2, dip.Meeting.Partial1) <=
                                NearlyMeetsWithin);
        ASSERT_EQ(why.Dip.has_value(), meets) << length;
        if (!why.Dip) continue;
        ++told;
        const Coincidence& meeting = curve.Dips()[*why.Dip].Meeting;
        const double beat = BeatByHand(base, F, meeting.Partial2, meeting.Partial1);
        EXPECT_NEAR(why.MeetingBeat, beat, 1e-9) << length;
        EXPECT_EQ(curve.Reading(length).NearestDip, why.Dip) << length;
        const std::array<Partial, 16> partials = curve.Roughness().PartialsAt(F);
        const double a = partials[std::size_t(meeting.Partial1 - 1)].Frequency;
        const double b = partials[std::size_t(PartialCount + meeting.Partial2 - 1)].Frequency;
        for (const HeardBeat& heard : why.Beats)
          EXPECT_FALSE(heard.Lower == std::min(a, b) && heard.Higher == std::max(a, b)) << length;
      }
      // At its own place every dip is told, its pair meeting or nearly meeting there.
      for (const RoughnessDip& dip : curve.Dips()) {
        const std::optional<std::size_t> at = curve.DipAt(dip.Length);
        ASSERT_TRUE(at.has_value()) << dip.Length;
        EXPECT_LE(
            BeatByHand(base, double(dip.Frequency), dip.Meeting.Partial2, dip.Meeting.Partial1),
            NearlyMeetsWithin);
      }
      EXPECT_GT(told, 0);
      // At a smooth valley's bottom the panel says so, and names no dip.
      for (const SmoothValley& valley : curve.Valleys()) {
        const PlaceWhy why = curve.WhyAt(valley.Length, 3);
        EXPECT_TRUE(why.InValley) << valley.Length;
        EXPECT_FALSE(why.Dip.has_value()) << valley.Length;
      }
    }
}

TEST(ConsonanceAxis, TheBoardTheIntervalAndTheZoom) {
  // The default axis is the main window's board, pixel for pixel.
  const CurveAxis board;
  EXPECT_TRUE(board.Board());
  for (int tenths = 300; tenths <= 10000; tenths += 7)
    ASSERT_EQ(board.X(tenths / 10.0), CurveX(tenths / 10.0)) << tenths;
  for (int x = LongestX(); x <= ShortestX(); ++x) ASSERT_EQ(board.LengthAt(x), LengthAtX(x)) << x;

  // The interval's axis over the whole board: x linear in cents, 1200 log2(1000 / L), from 0
  // at x 41 to 6070 cents at x 578; by hand the pseudo-octave, 1284 cents, at
  // 41 + 537 × 1284 / 6070 = 154,6.
  const CurveAxis interval = board.OnScale(CurveAxis::Scale::Interval);
  EXPECT_FALSE(interval.Board());
  EXPECT_EQ(interval.X(1000), LongestX());
  EXPECT_EQ(interval.X(30), ShortestX());
  EXPECT_EQ(interval.X(476.2), 155);
  EXPECT_NEAR(interval.LengthAt(155), 476.2, 1.5);  // a pixel holds 11 cents: 3 lengths here
  EXPECT_NEAR(interval.SpanCents(), 6070.7, 0.1);

  // Zoomed in around the pseudo-octave on either scale: it stays where it stands, down to one
  // stretched octave or narrower, never narrower than a quarter of one; zoomed out, the whole
  // board again.
  for (const CurveAxis& start : {board.OnScale(CurveAxis::Scale::Bridge), interval}) {
    SCOPED_TRACE(start.Kind() == CurveAxis::Scale::Bridge ? "bridge" : "interval");
    CurveAxis axis = start;
    int steps = 0;
    for (CurveAxis in = axis.ZoomedIn(476.2); !(in == axis); in = axis.ZoomedIn(476.2)) {
      EXPECT_LT(in.SpanCents(), axis.SpanCents());
      EXPECT_NEAR(in.X(476.2), axis.X(476.2), 1);
      EXPECT_TRUE(in.Shows(476.2));
      axis = in;
      ASSERT_LT(++steps, 20);
    }
    EXPECT_LE(axis.SpanCents(), 1284.0);
    EXPECT_GE(axis.SpanCents(), NarrowestCents);
    for (int i = 0; i < steps + 2 && !axis.Whole(); ++i) axis = axis.ZoomedOut(476.2);
    EXPECT_TRUE(axis.Whole());
    // Centred on a length; near the board's end held to it, as wide as it was.
    const CurveAxis narrow = start.ZoomedIn(476.2).ZoomedIn(476.2);
    EXPECT_NEAR(narrow.Centred(400).X(400), (LongestX() + ShortestX()) / 2, 1);
    const CurveAxis end = narrow.Centred(990);
    EXPECT_EQ(end.Longer(), 1000);
    EXPECT_LT(end.X(990), (LongestX() + ShortestX()) / 2);
    if (start.Kind() == CurveAxis::Scale::Bridge) {
      EXPECT_NEAR(end.Longer() - end.Shorter(), narrow.Longer() - narrow.Shorter(), 0.1);
    } else {
      EXPECT_NEAR(end.SpanCents(), narrow.SpanCents(), 1.0);
    }
  }
}

TEST(ConsonanceCurve, OnAZoomedAxisTheCurveItsDipsAndTheGapsBetweenPlaces) {
  ConsonanceCurve curve(440, ToneFactors, Default, ListenToneSampling());
  const std::vector<RoughnessDip> dips = curve.Dips();
  // As narrow as it goes at the short end on the interval's axis.
  CurveAxis axis = CurveAxis().OnScale(CurveAxis::Scale::Interval);
  for (int i = 0; i < 8; ++i) axis = axis.ZoomedIn(34);
  ASSERT_LT(axis.SpanCents(), 2 * NarrowestCents);
  ASSERT_TRUE(axis.Shows(34));
  curve.SetAxis(axis);
  EXPECT_EQ(curve.Dips().size(), dips.size());  // the same dips, placed anew
  for (std::size_t i = 0; i < dips.size(); ++i)
    EXPECT_EQ(curve.Marks()[i].X, axis.X(dips[i].Length));
  ASSERT_FALSE(curve.Line().empty());
  for (const CurvePoint& point : curve.Line()) {
    EXPECT_GE(point.X, LongestX());
    EXPECT_LE(point.X, ShortestX());
  }
  // Up here neighbouring places play frequencies nearly 40 hertz apart, 5 cents, 8 pixels
  // here: between them the line crosses a gap, where no place plays. By hand: length 34,0
  // plays 440000 / 34 = 12941 Hz, 34,1 plays 12903 Hz, 1200 log2(34,1 / 34) = 5,1 cents.
  int gaps = 0;
  for (std::size_t i = 1; i < curve.Line().size(); ++i)
    if (curve.Line()[i].Gap) {
      ++gaps;
      EXPECT_GE(curve.Line()[i].X - curve.Line()[i - 1].X, GapPixels);
    }
  EXPECT_GT(gaps, 10);
  EXPECT_GE(axis.X(34.0) - axis.X(34.1), GapPixels);
  // Back on the whole board, every mark where it stood.
  curve.SetAxis(CurveAxis());
  for (std::size_t i = 0; i < dips.size(); ++i)
    EXPECT_EQ(curve.Marks()[i].X, CurveX(dips[i].Length));
}

// A dip is labelled by its meeting's ratio, the same at every base, though the place that
// plays it differs: at 110 Hz the fifth's place, 647,1, plays 170 Hz, 1,545 times the base,
// where the meeting lies at 3,24 / 2,1 = 1,543.
TEST(ConsonanceCurve, AnIntervalsLabelIsTheSameAtEveryBase) {
  const struct {
    int steps;
    const char* ratio;
  } intervals[] = {{7, "1,54"}, {12, "2,10"}, {19, "3,24"}};
  for (double base : {110.0, 220.0, 330.0, 440.0}) {
    const ConsonanceCurve curve(base, ToneFactors, Default, ListenToneSampling());
    for (const auto& interval : intervals) {
      SCOPED_TRACE(::testing::Message() << base << " Hz, " << interval.ratio);
      const std::size_t dip = DipOn(curve, interval.steps);
      EXPECT_EQ(RatioValueText(curve.Dips()[dip].Ratio, ','), interval.ratio);
    }
  }
  const ConsonanceCurve low(110, ToneFactors, Default, ListenToneSampling());
  EXPECT_EQ(RatioText(low.Dips()[DipOn(low, 7)].Length, ','), "1,55");  // the place's own
}

TEST(ConsonanceCurve, SilentStringsAreSmoothEverywhere) {
  const ConsonanceCurve curve(220, Stretched, Silent);
  EXPECT_TRUE(curve.Dips().empty());
  for (const CurvePoint& point : curve.Line()) EXPECT_EQ(point.Level, 0.0);
  EXPECT_EQ(curve.LevelAt(476.2), 0.0);
  const BridgeReading reading = curve.Reading(476.2);
  EXPECT_EQ(reading.NearestDip, std::nullopt);
  EXPECT_EQ(reading.RoughnessPercent, 0);
  EXPECT_EQ(curve.ClickedLength(331), LengthAtX(331));
}

TEST(ConsonanceCurve, TheLineCoversEveryPixelTheCurveDoes) {
  const struct {
    double base;
    const PartialValues& factors;
    const PartialValues& amplitudes;
  } cases[] = {{220, Stretched, Default},
               {440, Stretched, AllUp},
               {110, Stretched, Sine},
               {220, HarmonicFactors, Default},
               {330.5, Stretched, Default}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const ConsonanceCurve curve(c.base, c.factors, c.amplitudes);
    const RoughnessCurve& r = curve.Roughness();
    // The curve as the bridge plays it: every place, at its own x, the level of the whole
    // hertz it plays.
    std::map<int, std::pair<double, double>> places;
    for (int tenths = 10000; tenths >= 300; --tenths) {
      const std::int64_t played = PlayedFrequency2(c.base, tenths / 10.0);
      if (!r.Covers(played)) break;
      const double level = r.AtFrequency(played) / r.Maximum();
      auto [at, fresh] = places.try_emplace(CurveX(tenths / 10.0), level, level);
      at->second = {std::min(at->second.first, level), std::max(at->second.second, level)};
    }
    const std::vector<CurvePoint>& line = curve.Line();
    std::map<int, std::pair<double, double>> drawn;
    int previousX = line.front().X;
    for (const CurvePoint& point : line) {
      EXPECT_GE(point.X, previousX);
      previousX = point.X;
      EXPECT_FALSE(point.Gap);  // on the board the places stand in every pixel column
      auto [at, fresh] = drawn.try_emplace(point.X, point.Level, point.Level);
      at->second = {std::min(at->second.first, point.Level),
                    std::max(at->second.second, point.Level)};
    }
    EXPECT_EQ(drawn, places);
    EXPECT_EQ(line.front().X, LongestX());
    EXPECT_EQ(line.back().X, ShortestX());
    EXPECT_LE(line.size(), 4 * places.size());
  }
}

TEST(IntervalNames, InAnotherLanguagePartByPart) {
  const std::map<std::string, std::string> english = {
      {"prim", "unison"},
      {"kvint", "fifth"},
      {"lille terts", "minor third"},
      {"pseudo-oktav", "pseudo-octave"},
      {"%1 pseudo-oktaver", "%1 pseudo-octaves"},
      {"to", "two"},
      {"tre", "three"},
      {"%1 + %2", "%1 and a %2"},
  };
  const auto translate = [&](const char* part) {
    const auto found = english.find(part);
    return found == english.end() ? std::string("?") : found->second;
  };
  const struct {
    int steps;
    const char* name;
  } cases[] = {
      {0, "unison"},
      {7, "fifth"},
      {12, "pseudo-octave"},
      {19, "pseudo-octave and a fifth"},
      {24, "two pseudo-octaves"},
      {39, "three pseudo-octaves and a minor third"},
      {72, "6 pseudo-octaves"},  // beyond five in digits
      {-1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IntervalName(c.steps, translate, Octaves::Stretched(DefaultStretch)), c.name)
        << c.steps;
  // A translation may turn the sum round.
  const auto turned = [](const char* part) {
    return std::string(part) == "%1 + %2" ? std::string("%2 over %1") : std::string(part);
  };
  EXPECT_EQ(IntervalName(19, turned, Octaves::Stretched(DefaultStretch)),
            "kvint over pseudo-oktav");
}

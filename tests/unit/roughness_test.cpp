// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/roughness.h"
#include "instrument/curve.h"
#include "instrument/dips.h"
#include "instrument/interval_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

const PartialValues Stretched = ComputePartialFactors();
const PartialValues Default = StartValue::DefaultAmplitudes;
const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};

// Seven partials of amplitude 1 at 500 × factor(n), n = 1..7, against the same seven at
// r times those frequencies, for r = 1, 1.0005, … 2.3: the ratios where the roughness has a
// local minimum.
template <class Factor>
std::vector<double> SweepMinima(Factor factor) {
  std::vector<double> ratios, roughness;
  for (int k = 0; k <= 2600; ++k) {
    const double r = 1.0 + 0.0005 * k;
    std::vector<Partial> partials;
    for (int n = 1; n <= 7; ++n) {
      partials.push_back({500.0 * factor(n), 1.0});
      partials.push_back({500.0 * factor(n) * r, 1.0});
    }
    ratios.push_back(r);
    roughness.push_back(Roughness(partials));
  }
  std::vector<double> minima;
  for (std::size_t i = 1; i + 1 < roughness.size(); ++i)
    if (roughness[i] < roughness[i - 1] && roughness[i] < roughness[i + 1])
      minima.push_back(ratios[i]);
  return minima;
}

double Nearest(const std::vector<double>& values, double target) {
  return *std::min_element(values.begin(), values.end(), [target](double a, double b) {
    return std::fabs(a - target) < std::fabs(b - target);
  });
}

// The just ratios where a harmonic timbre is smooth.
const double JustRatios[] = {7.0 / 6, 6.0 / 5, 5.0 / 4, 4.0 / 3, 7.0 / 5,
                             3.0 / 2, 5.0 / 3, 7.0 / 4, 2.0};

}  // namespace

TEST(Roughness, PairsFollowThePlompLeveltCurve) {
  // Values worked out separately from the published formula.
  const struct {
    Partial a, b;
    double roughness;
  } cases[] = {
      {{500, 1}, {500, 1}, 0.0},                   // unison
      {{500, 1}, {520, 0.5}, 0.08687373},          // s = 0.00818833, x = 0.163767
      {{520, 0.5}, {500, 1}, 0.08687373},          // either order
      {{500, 1}, {520, 0}, 0.0},                   // a silent partial
      {{220, 0.3}, {247, 0.3}, 0.05283881},        // x = 0.275581, past the peak
      {{1000, 1}, {1036.4605313, 1}, 0.18077452},  // x = ln(5.75 / 3.5) / 2.25, the peak
      {{1000, 1}, {2000, 1}, 6.3332875e-10},       // x = 6.05144
      {{100, 1}, {1100, 1}, 4.4978208e-18},        // x = 11.4123
  };
  for (const auto& c : cases) {
    const Partial pair[] = {c.a, c.b};
    EXPECT_NEAR(Roughness(pair), c.roughness, 1e-7 * c.roughness + 1e-40)
        << c.a.Frequency << " " << c.b.Frequency;
  }
  // A sound is the sum of its pairs; silent partials are left out.
  const Partial three[] = {{500, 1}, {520, 0.5}, {540, 0.25}, {530, 0}};
  const Partial ab[] = {three[0], three[1]}, ac[] = {three[0], three[2]},
                bc[] = {three[1], three[2]};
  EXPECT_DOUBLE_EQ(Roughness(three), Roughness(ab) + Roughness(ac) + Roughness(bc));
}

TEST(Roughness, HarmonicTimbreIsSmoothAtJustRatios) {
  const std::vector<double> minima = SweepMinima([](int n) { return double(n); });
  for (double r : JustRatios) EXPECT_NEAR(Nearest(minima, r), r, 0.001) << r;
  // The model's own shallow minima, found on a sweep a hundred times finer.
  for (double r : {1.1278, 1.8226, 2.2207}) EXPECT_NEAR(Nearest(minima, r), r, 0.001) << r;
}

TEST(Roughness, StretchedTimbreMovesEachMinimumAlong) {
  const std::vector<double> minima =
      SweepMinima([](int n) { return std::pow(2.1, std::log2(double(n))); });
  for (double r : JustRatios) {
    const double moved = std::pow(2.1, std::log2(r));
    EXPECT_NEAR(Nearest(minima, moved), moved, 0.002) << r;
  }
}

TEST(RoughnessCurve, CoversTheBridgesRangeOfPlayedFrequencies) {
  const ToneSampling Listen = ListenToneSampling();
  const ToneSampling Plain{};
  const struct {
    double base;
    const ToneSampling& sampling;
    std::int64_t lowest, highest;
    std::int64_t unplayed;  // a whole hertz between two places' frequencies
  } cases[] = {
      {220, Plain, 220, 7333, 7332},
      {440, Plain, 440, 14667, 14666},  // 440000 / 30,1 = 14618
      {110, Plain, 110, 3667, 3666},
      {220.5, Plain, 220, 7350, 7349},
      {220, Listen, 220, 7333, 7300},
      // The listen tone up to 13230 Hz: the last place below, 33,3, plays 13213 Hz.
      {440, Listen, 440, 13213, 13230},
      {333.3, Listen, 333, 11110, 11100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const RoughnessCurve curve(c.base, Stretched, Default, c.sampling);
    EXPECT_EQ(curve.LowestFrequency(), c.lowest);
    EXPECT_EQ(curve.HighestFrequency(), c.highest);
    EXPECT_EQ(curve.ShortestLengthFrequency(), PlayedFrequency2(c.base, 30));
    // A value at every frequency a place plays, and only there.
    std::set<std::int64_t> played;
    for (int tenths = 10000; tenths >= 300; --tenths)
      if (const std::int64_t f = PlayedFrequency2(c.base, tenths / 10.0); f <= c.highest)
        played.insert(f);
    EXPECT_EQ(std::vector<std::int64_t>(played.begin(), played.end()), curve.Frequencies());
    EXPECT_EQ(curve.Values().size(), curve.Frequencies().size());
    EXPECT_EQ(curve.Maximum(), *std::max_element(curve.Values().begin(), curve.Values().end()));
    EXPECT_THROW(curve.AtFrequency(c.lowest - 1), std::out_of_range);
    EXPECT_THROW(curve.AtFrequency(c.highest + 1), std::out_of_range);
    EXPECT_EQ(played.count(c.unplayed), 0u);
    EXPECT_THROW(curve.AtFrequency(c.unplayed), std::out_of_range);
  }
}

TEST(RoughnessCurve, FastCurveEqualsThePlainSumOverTheSoundingPartials) {
  const PartialValues Single = {1, 0, 0, 0, 0, 0, 0, 0};
  const PartialValues Clarinet = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
  const PartialValues Weak = {0.01, 0.02, 0, 0.5, 0.03, 0.01, 0.01, 0.01};
  const PartialValues Custom = {1, 0, 0, 0.8, 0, 0, 0, 0.6};
  const ToneSampling Plain{};
  const ToneSampling Listen = ListenToneSampling();
  // A band-limited tone at 48000 Hz that leaves out what lies above 0.45 of the rate.
  const ToneSampling Live{48000, ToneSampling::Above::LeftOut, 0.45, 0};
  const struct {
    double base;
    const PartialValues& factors;
    const PartialValues& amplitudes;
    const ToneSampling& sampling;
  } cases[] = {
      {110, Stretched, Default, Plain},       {220, Stretched, Default, Plain},
      {440, Stretched, AllUp, Plain},         {333.3, Stretched, Clarinet, Plain},
      {220.5, Stretched, Weak, Plain},        {440, HarmonicFactors, Default, Plain},
      {110, HarmonicFactors, AllUp, Plain},   {247.3, Stretched, Single, Plain},
      {110, ToneFactors, Default, Listen},    {220, ToneFactors, Default, Listen},
      {440, ToneFactors, Default, Listen},    {440, ToneFactors, AllUp, Listen},
      {333.3, ToneFactors, Clarinet, Listen}, {440, ToneFactors, Custom, Listen},
      {220.5, ToneFactors, Weak, Listen},     {440, HarmonicFactors, Default, Listen},
      {440, ToneFactors, AllUp, Live},        {220, ToneFactors, Custom, Live},
  };
  // With the processor's widest vectors, and with the baseline ones every x86-64 processor
  // has (a school's small laptop may have no others).
  for (const CurveVectors vectors : {CurveVectors::Widest, CurveVectors::Baseline})
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << c.base << " Hz, rate " << c.sampling.Rate << ", "
                   << (vectors == CurveVectors::Widest ? "widest" : "baseline") << " vectors");
      UseCurveVectors(vectors);
      const RoughnessCurve curve(c.base, c.factors, c.amplitudes, c.sampling);
      UseCurveVectors(CurveVectors::Widest);
      const std::vector<double> reference =
          RoughnessCurveReference(c.base, c.factors, c.amplitudes, c.sampling);
      ASSERT_EQ(curve.Values().size(), reference.size());
      // Equal to 1e-12 of each value; where the value all but vanishes (a lone partial far
      // from its partner), to 1e-14 of the curve's largest. A folded partial is q F − j × 22050
      // with q F up to 10^5, whose rounding (1e-11 Hz) moves a pair's term near a coincidence
      // by up to 2.25 s × 1e-11 < 3e-13 (s ≤ 0.0127 per hertz) in either sum, so there the
      // allowance is 1e-12 of the largest.
      const double floor = (c.sampling.Rate > 0 ? 1e-12 : 1e-14) * curve.Maximum();
      int misses = 0;
      for (std::size_t i = 0; i < reference.size(); ++i) {
        const double allowed = 1e-12 * reference[i] + floor;
        if (std::fabs(curve.Values()[i] - reference[i]) > allowed && misses++ < 5)
          ADD_FAILURE() << "at " << curve.Frequencies()[i] << " Hz: " << curve.Values()[i]
                        << " against " << reference[i];
      }
    }
}

TEST(RoughnessCurve, TheListenTonesPartialsAreFoldedAboutHalfTheSampleRate) {
  // String 2 at 3301 Hz (length 133.3 at 440 Hz): 5.65 × 3301 = 18650.65 folds to 3399.35,
  // 6.8 × 3301 = 22446.8 to 396.8, 8.18 × 3301 = 27002.18 to 4952.18, and 4.41 × 3301 and
  // 9.26 × 3301 to 7492.59 and 8517.26.
  const std::array<Partial, 16> partials =
      SoundingPartials(440, 3301, ToneFactors, StartValue::DefaultAmplitudes, ListenToneSampling());
  const double expected[16] = {440,  924,    1425.6,   1940.4,  2486,    2992,  3599.2,  4074.4,
                               3301, 6932.1, 10695.24, 7492.59, 3399.35, 396.8, 4952.18, 8517.26};
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_NEAR(partials[k].Frequency, expected[k], 1e-9) << k;
    EXPECT_EQ(partials[k].Amplitude, StartValue::DefaultAmplitudes[k % 8]) << k;
  }
  // Folding again past the rate, and a band-limited tone leaving a partial out.
  EXPECT_NEAR(*SoundingFrequency(30000, ListenToneSampling()), 30000 - 22050, 1e-9);
  EXPECT_NEAR(*SoundingFrequency(40000, ListenToneSampling()), 44100 - 40000, 1e-9);
  EXPECT_EQ(SoundingFrequency(21600, {48000, ToneSampling::Above::LeftOut, 0.45, 0}), std::nullopt);
  EXPECT_EQ(SoundingFrequency(21599, {48000, ToneSampling::Above::LeftOut, 0.45, 0}), 21599);
  // Where the curve first differs from the plain partials': with the eighth partial silent,
  // 8.18 F passes 11025 at 1348 Hz; with all of them up, 9.26 F does at 1191 Hz.
  EXPECT_EQ(RoughnessCurve(440, ToneFactors, Default, ListenToneSampling()).ChangedFrom(), 1348);
  EXPECT_EQ(RoughnessCurve(440, ToneFactors, AllUp, ListenToneSampling()).ChangedFrom(), 1191);
  EXPECT_EQ(RoughnessCurve(440, ToneFactors, Default).ChangedFrom(), std::nullopt);
}

// The dips of a timbre at a base frequency that must be there: string 2's frequency, the
// partials that meet, the interval's name (empty where the ratio lies on no step).
struct ExpectedDip {
  std::int64_t frequency;
  int partial2, partial1;
  const char* name;
};

TEST(RoughnessDips, WherePartialsMeetAndAudiblyDeep) {
  const PartialValues Clarinet = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
  const PartialValues Flute = {1, 1, 0.11, 0.18, 0.15, 0, 0, 0};
  const PartialValues Sine = {1, 0, 0, 0, 0, 0, 0, 0};
  const PartialValues Custom = {1, 0, 0, 0.8, 0, 0, 0, 0.6};
  const struct {
    double base;
    const PartialValues& amplitudes;
    std::vector<ExpectedDip> present;
    std::vector<std::int64_t> absent;  // no dip within 3 Hz
  } cases[] = {
      {220,
       Default,
       {{220, 1, 1, "prim"},
        {339, 2, 3, "kvint"},
        {384, 3, 5, "stor sekst"},
        {462, 1, 2, "pseudo-oktav"},
        {592, 2, 5, "pseudo-oktav + stor terts"},
        {713, 1, 3, "pseudo-oktav + kvint"},
        {970, 1, 4, "to pseudo-oktaver"},
        {1243, 1, 5, "to pseudo-oktaver + stor terts"}},
       {1109, 1656}},  // 5,04 and 7,52: no partials meet there
      {440,
       Default,
       {{440, 1, 1, "prim"},
        {679, 2, 3, "kvint"},
        {924, 1, 2, "pseudo-oktav"},
        {1425, 1, 3, "pseudo-oktav + kvint"}},
       {1274, 2210, 3301}},
      {110,
       Default,
       {{110, 1, 1, "prim"}, {231, 1, 2, "pseudo-oktav"}, {356, 1, 3, "pseudo-oktav + kvint"}},
       {554, 828}},
      // The clarinet has odd partials only: nothing meets at the pseudo-octave.
      {220,
       Clarinet,
       {{220, 1, 1, "prim"}, {713, 1, 3, "pseudo-oktav + kvint"}},
       {462, 288, 352, 464}},
      {440, Clarinet, {{440, 1, 1, "prim"}}, {924, 576, 704, 928}},
      {110, Clarinet, {{110, 1, 1, "prim"}, {356, 1, 3, "pseudo-oktav + kvint"}}, {231, 144, 176}},
      {220, Flute, {{220, 1, 1, "prim"}, {462, 1, 2, "pseudo-oktav"}}, {}},
      // A single partial meets only its partner at the unison.
      {220, Sine, {{220, 1, 1, "prim"}}, {462, 713}},
      // 2,82 lies inside a flat smooth stretch: no dip there.
      {220, Custom, {{220, 1, 1, "prim"}, {970, 1, 4, "to pseudo-oktaver"}}, {620}},
  };
  for (const auto& c : cases) {
    const RoughnessCurve curve(c.base, ToneFactors, c.amplitudes, ListenToneSampling());
    const std::vector<RoughnessDip> dips = FindDips(curve, Octaves::Stretched(DefaultStretch));
    const auto near = [&](std::int64_t F, std::int64_t within) {
      return std::find_if(dips.begin(), dips.end(), [&](const RoughnessDip& d) {
        return std::llabs(d.Frequency - F) <= within;
      });
    };
    for (const ExpectedDip& e : c.present) {
      SCOPED_TRACE(::testing::Message() << c.base << " Hz, " << e.frequency << " Hz");
      const auto dip = near(e.frequency, 0);
      ASSERT_NE(dip, dips.end());
      EXPECT_EQ(dip->Meeting.Partial2, e.partial2);
      EXPECT_EQ(dip->Meeting.Partial1, e.partial1);
      EXPECT_FALSE(dip->Meeting.Folded);
      EXPECT_EQ(dip->Steps ? IntervalName(*dip->Steps, Octaves::Stretched(DefaultStretch)) : "",
                e.name);
      EXPECT_EQ(dip->Length, BridgeLengthFor(c.base, dip->Frequency));
      // Labelled by the meeting's own ratio, the same at every base: string 1's partial over
      // string 2's.
      EXPECT_NEAR(dip->Ratio, ToneFactors[e.partial1 - 1] / ToneFactors[e.partial2 - 1], 1e-12);
      EXPECT_GE(dip->Depth, RelativeDepth * (curve.AtFrequency(dip->Frequency) + dip->Depth));
      EXPECT_LE(dip->HalfLow, dip->Frequency);
      EXPECT_GE(dip->HalfHigh, dip->Frequency);
    }
    for (std::int64_t F : c.absent) EXPECT_EQ(near(F, 3), dips.end()) << c.base << " Hz, " << F;
    // Every dip lies where a place of the bridge plays, and its pair meets or nearly meets
    // there: the two partials as the 22050 Hz tone sounds them (folded about 11025 Hz), by
    // hand. One where only folded partials meet has no interval's name.
    const auto fold = [](double f) {
      f = std::fmod(f, 22050.0);
      return f > 11025.0 ? 22050.0 - f : f;
    };
    for (const RoughnessDip& dip : dips) {
      SCOPED_TRACE(::testing::Message() << c.base << " Hz, dip at " << dip.Frequency << " Hz");
      EXPECT_TRUE(!dip.Meeting.Folded || !dip.Steps);
      EXPECT_EQ(PlayedFrequency2(c.base, dip.Length), dip.Frequency);
      const double beat =
          std::fabs(fold(ToneFactors[dip.Meeting.Partial2 - 1] * double(dip.Frequency)) -
                    fold(ToneFactors[dip.Meeting.Partial1 - 1] * c.base));
      EXPECT_LE(beat, NearlyMeetsWithin);
      EXPECT_NEAR(dip.Beat, beat, 1e-9);
    }
  }
}

TEST(RoughnessDips, BroadMinimaWhereNoPartialsMeetAreSmoothValleys) {
  const PartialValues Clarinet = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
  const auto fold = [](double f) {
    f = std::fmod(f, 22050.0);
    return f > 11025.0 ? 22050.0 - f : f;
  };
  const struct {
    double base;
    const PartialValues& amplitudes;
    std::vector<std::int64_t> valleys;  // string 2's frequency at the bottom, within 2 Hz
    std::vector<std::int64_t> none;     // a dip, not a valley
  } cases[] = {
      // The clarinet's odd partials meet nothing near the pseudo-octave: a broad valley at
      // 2,11, deeper than the named fifth, where a pupil hunting by ear finds it.
      {220, Clarinet, {464}, {220, 713}},
      {220, Default, {1109}, {462, 339}},  // 5,04
      {440, Default, {1275}, {924}},       // 2,90
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const RoughnessCurve curve(c.base, ToneFactors, c.amplitudes, ListenToneSampling());
    const std::vector<SmoothValley> valleys = SmoothValleys(curve);
    const auto near = [&](std::int64_t F) {
      return std::any_of(valleys.begin(), valleys.end(),
                         [F](const SmoothValley& v) { return std::llabs(v.Frequency - F) <= 2; });
    };
    for (std::int64_t F : c.valleys) EXPECT_TRUE(near(F)) << F;
    for (std::int64_t F : c.none) EXPECT_FALSE(near(F)) << F;
    const std::vector<RoughnessDip> dips = FindDips(curve, Octaves::Stretched(DefaultStretch));
    for (const SmoothValley& valley : valleys) {
      SCOPED_TRACE(valley.Frequency);
      // Broad, played by a place, below its surroundings, and no pair meets at its bottom.
      EXPECT_GE(1200 * std::log2(double(valley.HalfHigh) / double(valley.HalfLow)), ValleyCents);
      EXPECT_EQ(PlayedFrequency2(c.base, valley.Length), valley.Frequency);
      EXPECT_GE(valley.Depth, RelativeDepth * (curve.AtFrequency(valley.Frequency) + valley.Depth));
      for (int q = 1; q <= 8; ++q)
        for (int p = 1; p <= 8; ++p) {
          if (c.amplitudes[q - 1] <= 0 || c.amplitudes[p - 1] <= 0) continue;
          EXPECT_GT(std::fabs(fold(ToneFactors[q - 1] * double(valley.Frequency)) -
                              fold(ToneFactors[p - 1] * c.base)),
                    NearlyMeetsWithin)
              << q << " " << p;
        }
      EXPECT_TRUE(std::none_of(dips.begin(), dips.end(), [&](const RoughnessDip& d) {
        return d.Frequency == valley.Frequency;
      }));
    }
  }
}

TEST(RoughnessDips, FlatSmoothStretchesAreShownAsSuch) {
  const PartialValues Custom = {1, 0, 0, 0.8, 0, 0, 0, 0.6};
  const PartialValues Sine = {1, 0, 0, 0, 0, 0, 0, 0};
  // The custom timbre lies flat from about 2,47 to 3,42 at 220 Hz; a single partial from
  // well above the unison to the end of the bridge.
  const RoughnessCurve custom(220, ToneFactors, Custom, ListenToneSampling());
  const std::vector<SmoothStretch> stretches = SmoothStretches(custom);
  const auto covering = [](const std::vector<SmoothStretch>& all, std::int64_t F) {
    return std::any_of(all.begin(), all.end(),
                       [F](const SmoothStretch& s) { return s.First <= F && F <= s.Last; });
  };
  EXPECT_TRUE(covering(stretches, 620));  // 2,82
  for (const SmoothStretch& s : stretches) {
    const auto first = custom.Values().begin() + std::ptrdiff_t(*custom.IndexOf(s.First));
    const auto last = custom.Values().begin() + std::ptrdiff_t(*custom.IndexOf(s.Last)) + 1;
    EXPECT_LE(*std::max_element(first, last), SmoothLevel * custom.Maximum());
    EXPECT_GE(static_cast<double>(s.Last), static_cast<double>(s.First) * Surroundings);
  }
  const RoughnessCurve sine(220, ToneFactors, Sine, ListenToneSampling());
  EXPECT_TRUE(covering(SmoothStretches(sine), 2000));
  EXPECT_FALSE(covering(SmoothStretches(sine), 225));  // the unison's beats
  // The default timbre's rough middle has none.
  const RoughnessCurve standard(220, ToneFactors, Default, ListenToneSampling());
  EXPECT_FALSE(covering(SmoothStretches(standard), 300));
}

TEST(RoughnessDips, TheBeatingPairsAtAPlace) {
  // String 2 at 249 Hz against 220 Hz with one partial each: one pair, 29 beats a second,
  // the whole roughness; computed by hand: s = 0.24 / (0.0207 × 220 + 18.96) = 0.0102067,
  // x = 29 s = 0.295994, e^(−1.035979) − e^(−1.701965) = 0.354879 − 0.182325 = 0.172554.
  const PartialValues Sine = {1, 0, 0, 0, 0, 0, 0, 0};
  const RoughnessCurve sine(220, ToneFactors, Sine, ListenToneSampling());
  const std::vector<BeatingPair> one = BeatingPairs(sine, 249, 4);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].Lower.String, 1);
  EXPECT_EQ(one[0].Higher.String, 2);
  EXPECT_DOUBLE_EQ(one[0].Beat, 29);
  EXPECT_NEAR(one[0].Roughness, 0.172554, 1e-6);
  EXPECT_DOUBLE_EQ(one[0].Share, 1.0);
  // The default timbre at the pseudo-octave's mistuned side (string 2 at 470 Hz): string 2's
  // fundamental beats 8 times a second against string 1's second partial (462 Hz), and the
  // pairs' shares add up to no more than the whole.
  const RoughnessCurve standard(220, ToneFactors, Default, ListenToneSampling());
  const std::vector<BeatingPair> pairs = BeatingPairs(standard, 470, 5);
  ASSERT_FALSE(pairs.empty());
  double shares = 0;
  for (const BeatingPair& p : pairs) shares += p.Share;
  EXPECT_LE(shares, 1.0 + 1e-12);
  const auto octave = std::find_if(pairs.begin(), pairs.end(), [](const BeatingPair& p) {
    return p.Lower.String == 1 && p.Lower.Number == 2 && p.Higher.String == 2 &&
           p.Higher.Number == 1;
  });
  ASSERT_NE(octave, pairs.end());
  EXPECT_NEAR(octave->Beat, 8, 1e-9);
  for (std::size_t i = 1; i < pairs.size(); ++i)
    EXPECT_GE(pairs[i - 1].Roughness, pairs[i].Roughness);
}

TEST(RoughnessDips, ThePairsToldAtAPlaceByTheirColumns) {
  // The meeting pair first (string 1's partial, then string 2's), then each beating pair once
  // by its places among the sixteen, lower place first whichever partial sounds lower.
  const auto sounding = [](int string, int number, double frequency) {
    return SoundingPartial{string, number, frequency, false};
  };
  const Coincidence meeting{462, 1, 2, 1.0, false};
  const std::vector<BeatingPair> beating = {
      {sounding(1, 2, 462), sounding(2, 1, 470), 8, 0.3, 0.5},
      {sounding(2, 3, 1400), sounding(1, 6, 1410), 10, 0.2, 0.3},  // string 2's sounds lower
      {sounding(1, 3, 712), sounding(1, 4, 970), 258, 0.1, 0.1},
  };
  EXPECT_EQ(ToldPairs(&meeting, beating),
            (std::vector<PartialPlaces>{{1, 8}, {5, 10}, {2, 3}}));  // 462/470 told once
  EXPECT_EQ(ToldPairs(nullptr, beating), (std::vector<PartialPlaces>{{1, 8}, {5, 10}, {2, 3}}));
  EXPECT_EQ(ToldPairs(&meeting, {}), (std::vector<PartialPlaces>{{1, 8}}));
  EXPECT_TRUE(ToldPairs(nullptr, {}).empty());
}

TEST(RoughnessDips, BridgeLengthWhoseFrequencyIsNearest) {
  const struct {
    double base;
    std::int64_t frequency;
    double length;
  } cases[] = {
      {220, 462, 476.2},     // 461.99 Hz beats 462.08 Hz at 476.1
      {220, 220, 1000.0},    // the longest
      {220.5, 220, 1000.0},  // 1002.3 would be nearer, but the bridge stops at 1000
      {220, 221, 995.5},     // 220.994 Hz beats 221.017 Hz at 995.4
      {220, 7333, 30.0},     // the shortest
      {440, 14667, 30.0},    // 29.9993 rounds up to it
      {110, 2138, 51.5},     // 51.44995 is nearer 51.4, but 2135.92 Hz is nearer than 2140.08 Hz
  };
  for (const auto& c : cases)
    EXPECT_EQ(BridgeLengthFor(c.base, c.frequency), c.length) << c.base << " " << c.frequency;
}

TEST(RoughnessDips, RatioTextWithTwoDecimalsAndTheRegionalSeparator) {
  const struct {
    double length;
    char separator;
    const char* text;
  } cases[] = {
      {476.2, ',', "2,10"}, {476.2, '.', "2.10"}, {1000, ',', "1,00"}, {30, '.', "33.33"},
      {400, ',', "2,50"},   {885, ',', "1,13"},   {320, '.', "3.12"},  // 3.125: halves to even
      {649, '.', "1.54"},   {226.8, ',', "4,41"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RatioText(c.length, c.separator), c.text) << c.length << c.separator;
}

TEST(RoughnessDips, IntervalNamesForStretchedStepsWithinTenCents) {
  const auto stretched = [](double m) { return std::pow(2.1, m / 12.0); };
  const auto cents = [](double c) { return std::pow(2.0, c / 1200.0); };
  const struct {
    double ratio;
    std::optional<int> steps;
  } cases[] = {
      {1.0, 0},
      {2.1, 12},
      {stretched(7), 7},
      {stretched(19) * cents(9.5), 19},
      {stretched(19) * cents(10.5), std::nullopt},
      {stretched(3) / cents(9.5), 3},
      {stretched(3) / cents(10.5), std::nullopt},
      {4.41, 24},
      {1.5, std::nullopt},   // 47 cents below the stretched fifth
      {2.0, std::nullopt},   // 23 cents above 2.1^(11/12)
      {0.99, std::nullopt},  // 17 cents below the unison
  };
  for (const auto& c : cases) EXPECT_EQ(StretchedSteps(c.ratio), c.steps) << c.ratio;

  const struct {
    int steps;
    const char* name;
  } names[] = {
      {0, "prim"},
      {3, "lille terts"},
      {4, "stor terts"},
      {5, "kvart"},
      {6, "tritonus"},
      {7, "kvint"},
      {8, "lille sekst"},
      {9, "stor sekst"},
      {10, "lille septim"},
      {11, "stor septim"},
      {12, "pseudo-oktav"},
      {14, "pseudo-oktav + stor sekund"},
      {19, "pseudo-oktav + kvint"},
      {24, "to pseudo-oktaver"},
      {31, "to pseudo-oktaver + kvint"},
      {36, "tre pseudo-oktaver"},
      {49, "fire pseudo-oktaver + lille sekund"},
  };
  for (const auto& n : names)
    EXPECT_EQ(IntervalName(n.steps, Octaves::Stretched(DefaultStretch)), n.name) << n.steps;
}

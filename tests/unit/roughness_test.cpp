// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/roughness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "instrument/state.h"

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
  const struct {
    double base;
    std::int64_t lowest, highest;
  } cases[] = {{220, 220, 7333}, {440, 440, 14667}, {110, 110, 3667}, {220.5, 220, 7350}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const RoughnessCurve curve(c.base, Stretched, Default);
    EXPECT_EQ(curve.LowestFrequency(), c.lowest);
    EXPECT_EQ(curve.HighestFrequency(), c.highest);
    EXPECT_EQ(curve.Values().size(), std::size_t(c.highest - c.lowest + 1));
    EXPECT_EQ(curve.Maximum(), *std::max_element(curve.Values().begin(), curve.Values().end()));
    EXPECT_EQ(curve.AtLength(1000), curve.Values().front());
    EXPECT_EQ(curve.AtLength(30), curve.Values().back());
    EXPECT_THROW(curve.AtFrequency(c.lowest - 1), std::out_of_range);
    EXPECT_THROW(curve.AtFrequency(c.highest + 1), std::out_of_range);
  }
  // A length plays its rounded frequency: 220000 / 476.2 = 461.99 Hz.
  const RoughnessCurve curve(220, Stretched, Default);
  EXPECT_EQ(curve.AtLength(476.2), curve.AtFrequency(462));
  EXPECT_EQ(curve.AtFrequency(462), curve.Values()[462 - 220]);
}

TEST(RoughnessCurve, FastCurveEqualsThePlainSum) {
  const PartialValues Single = {1, 0, 0, 0, 0, 0, 0, 0};
  const PartialValues Clarinet = {1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
  const PartialValues Weak = {0.01, 0.02, 0, 0.5, 0.03, 0.01, 0.01, 0.01};
  const struct {
    double base;
    const PartialValues& factors;
    const PartialValues& amplitudes;
  } cases[] = {
      {110, Stretched, Default},     {220, Stretched, Default},  {440, Stretched, Default},
      {110, Stretched, AllUp},       {220, Stretched, AllUp},    {440, Stretched, AllUp},
      {333.3, Stretched, Clarinet},  {220.5, Stretched, Weak},   {440, HarmonicFactors, Default},
      {110, HarmonicFactors, AllUp}, {247.3, Stretched, Single},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const RoughnessCurve curve(c.base, c.factors, c.amplitudes);
    const std::vector<double> reference = RoughnessCurveReference(c.base, c.factors, c.amplitudes);
    ASSERT_EQ(curve.Values().size(), reference.size());
    // Equal to 1e-12 of each value; where the value all but vanishes (a lone partial far
    // from its partner), to 1e-14 of the curve's largest.
    int misses = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const double allowed = 1e-12 * reference[i] + 1e-14 * curve.Maximum();
      if (std::fabs(curve.Values()[i] - reference[i]) > allowed && misses++ < 5)
        ADD_FAILURE() << "at " << curve.LowestFrequency() + std::int64_t(i)
                      << " Hz: " << curve.Values()[i] << " against " << reference[i];
    }
  }
}

TEST(RoughnessCurve, DefaultTimbreDipsAtStretchedIntervals) {
  const RoughnessCurve curve(220, Stretched, Default);
  const std::vector<RoughnessDip> dips = curve.Dips();
  const struct {
    std::int64_t frequency;  // 220 × 2.1^(m/12), rounded
    int steps;
    const char* interval;
  } cases[] = {
      {462, 12, "pseudo-oktav"},
      {339, 7, "kvint"},
      {712, 19, "pseudo-oktav + kvint"},
      {384, 9, "stor sekst"},
      {592, 16, "pseudo-oktav + stor terts"},
      {970, 24, "to pseudo-oktaver"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    const auto dip = std::min_element(dips.begin(), dips.end(), [&](const auto& a, const auto& b) {
      return std::llabs(a.Frequency - c.frequency) < std::llabs(b.Frequency - c.frequency);
    });
    ASSERT_NE(dip, dips.end());
    EXPECT_LE(std::llabs(dip->Frequency - c.frequency), 1);
    EXPECT_EQ(dip->Length, BridgeLengthFor(220, dip->Frequency));
    EXPECT_EQ(dip->Ratio, 1000.0 / dip->Length);
    EXPECT_EQ(dip->Steps, c.steps);
    EXPECT_EQ(dip->Interval, c.interval);
  }
  // The pseudo-octave is where this timbre is smooth, not the true octave.
  EXPECT_GT(curve.AtFrequency(440), 15 * curve.AtFrequency(462));
  // The unison counts as a dip; the end of the bridge's range does not.
  EXPECT_EQ(dips.front().Frequency, 220);
  EXPECT_EQ(dips.front().Interval, "prim");
  EXPECT_LT(dips.back().Frequency, 2000);
}

TEST(RoughnessCurve, HarmonicStringDipsAtJustRatios) {
  const RoughnessCurve curve(220, HarmonicFactors, Default);
  std::vector<std::int64_t> frequencies;
  for (const RoughnessDip& dip : curve.Dips()) frequencies.push_back(dip.Frequency);
  for (std::int64_t F : {264, 275, 293, 330, 367, 385, 440, 550, 660, 880})
    EXPECT_NE(std::find(frequencies.begin(), frequencies.end(), F), frequencies.end()) << F;
  // The octave is the smoothest interval here, far smoother than the pseudo-octave.
  EXPECT_GT(curve.AtFrequency(462), 8 * curve.AtFrequency(440));
}

TEST(RoughnessDips, MarkedWhenDeeperThanOnePercentOfTheLargestValue) {
  const struct {
    std::vector<double> values;
    std::vector<std::size_t> marked;
  } cases[] = {
      {{3, 1, 3}, {1}},
      {{1, 2, 3}, {0}},                            // the first point, where the curve rises
      {{3, 2, 1}, {}},                             // never the last
      {{5, 2, 2, 2, 5}, {2}},                      // the middle of a run
      {{5, 2, 2, 5}, {1}},                         //   (of an even one, the earlier middle)
      {{10, 5, 5.05, 4.99, 10}, {3}},              // the ripple at 5 rises only 0.05 before 4.99
      {{100, 99, 100}, {1}},                       // 1 % deep
      {{100, 99.5, 100}, {}},                      // half of it
      {{100, 60, 60.5, 50, 100}, {3}},             // 60 rises to 60.5 only, before 50
      {{100, 50, 90, 60, 95, 40, 45}, {1, 3, 5}},  // 50 rises to 95 before it meets 40,
                                                   // 60 to 90 before 50, 40 to 45 at the end
      {{2, 2, 2}, {}},
      {{}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MarkedMinima(c.values), c.marked) << ::testing::PrintToString(c.values);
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
  for (const auto& n : names) EXPECT_EQ(IntervalName(n.steps), n.name) << n.steps;
}

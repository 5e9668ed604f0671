// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The listening game: the seeded draw of its places, the staircase on the difference in
// roughness, and the threshold it says at the end.

#include "instrument/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "instrument/dips.h"
#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

const RoughnessCurve& DefaultCurve() {
  static const RoughnessCurve curve(220, ComputePartialFactors(), StartValue::DefaultAmplitudes,
                                    ListenToneSampling());
  return curve;
}

// Plays a whole game, answering each round right or wrong as `right` says.
template <typename Rule>
ListeningGame Play(std::uint32_t seed, Rule right) {
  ListeningGame game(DefaultCurve(), seed);
  for (int round = 0; !game.Finished(); ++round) {
    const Rougher answer = game.Current().Answer();
    const Rougher other = answer == Rougher::A ? Rougher::B : Rougher::A;
    EXPECT_EQ(game.Answer(right(round) ? answer : other), right(round));
  }
  return game;
}

}  // namespace

TEST(ListeningGame, TheGeneratorIsTheStandardsAndTheDrawIsUniformAndInRange) {
  // The engine is the standard's mt19937: its 10000th word from the default seed is fixed.
  std::mt19937 standard;
  standard.discard(9999);
  EXPECT_EQ(standard(), 4123659995u);

  for (std::uint32_t n : {1u, 2u, 3u, 7u, 750u}) {
    std::mt19937 generator(7);
    std::vector<int> seen(n, 0);
    for (int i = 0; i < 2000 * int(n > 10 ? 1 : 10); ++i) {
      const std::uint32_t index = DrawIndex(generator, n);
      ASSERT_LT(index, n);
      ++seen[index];
    }
    if (n <= 10) {
      for (int count : seen) EXPECT_NEAR(count, 20000.0 / n, 20000.0 / n * 0.1) << n;
    }
  }
  // A word in the rejected top (at or above the largest multiple of n) is drawn again: with
  // n = 2^31 + 1 only the words below it are taken, so the first word of this seed that lies
  // above is skipped.
  std::mt19937 a(11), b(11);
  const std::uint32_t n = (1u << 31) + 1;
  std::uint32_t expected = 0;
  for (;;) {
    const std::uint32_t word = b();
    if (word < n) {
      expected = word;
      break;
    }
  }
  EXPECT_EQ(DrawIndex(a, n), expected);
}

TEST(ListeningGame, ASeedGivesOneGameAndEveryRoundAsksWhatItSays) {
  const ListeningGame first = Play(2027, [](int r) { return r % 3 != 2; });
  const ListeningGame again = Play(2027, [](int r) { return r % 3 != 2; });
  const ListeningGame other = Play(2028, [](int r) { return r % 3 != 2; });
  std::set<std::int64_t> frequencies;
  bool differs = false;
  for (std::size_t i = 0; i < first.Results().size(); ++i) {
    const GameRound& round = first.Results()[i].Round;
    EXPECT_EQ(round.A.Frequency, again.Results()[i].Round.A.Frequency);
    EXPECT_EQ(round.B.Frequency, again.Results()[i].Round.B.Frequency);
    differs |= round.A.Frequency != other.Results()[i].Round.A.Frequency;
    // Two places a stretched semitone apart, within the game's range, on the curve's values,
    // differing by about the staircase's difference.
    const auto [low, high] = std::minmax(round.A.Frequency, round.B.Frequency);
    EXPECT_GE(double(high), double(low) * Surroundings) << i;
    for (const GamePlace& place : {round.A, round.B}) {
      EXPECT_GE(place.Frequency, 220);
      EXPECT_LE(place.Frequency, 970);
      EXPECT_EQ(place.Length, BridgeLengthFor(220, place.Frequency));
      EXPECT_DOUBLE_EQ(place.Level,
                       DefaultCurve().AtFrequency(place.Frequency) / DefaultCurve().Maximum());
      frequencies.insert(place.Frequency);
    }
    EXPECT_GE(round.Difference(), round.Target * DifferenceBelow) << i;
    EXPECT_LE(round.Difference(), round.Target * DifferenceAbove) << i;
    EXPECT_EQ(round.Answer(), round.A.Level > round.B.Level ? Rougher::A : Rougher::B);
  }
  EXPECT_TRUE(differs);
  EXPECT_GT(frequencies.size(), 10u);  // the places are spread, not one pair again and again
}

TEST(ListeningGame, TheStaircaseAndTheThreshold) {
  const struct {
    const char* name;
    bool (*right)(int);
    double lastTarget;  // the staircase's difference after the tenth answer
    int turns;          // rounds before a turn, whose differences the threshold averages
  } cases[] = {
      {"all right", [](int) { return true; },
       std::max(StartDifference * std::pow(StepDown, 10), SmallestDifference), 0},
      {"all wrong", [](int) { return false; }, LargestDifference, 0},
      {"right, right, wrong, …", [](int r) { return r % 3 != 2; },
       StartDifference * std::pow(StepDown, 4), 6},
  };
  for (const auto& c : cases) {
    const ListeningGame game = Play(5, c.right);
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(game.RoundNumber(), GameRounds);
    EXPECT_NEAR(game.Target(), c.lastTarget, 1e-12) << c.name;
    // Each round's target follows from the answer before it.
    double target = StartDifference;
    for (const GameResult& r : game.Results()) {
      EXPECT_NEAR(r.Round.Target, target, 1e-12) << c.name;
      target = std::clamp(r.Right ? target * StepDown : target / StepDown, SmallestDifference,
                          LargestDifference);
    }
    // An answer after the end changes nothing.
    ListeningGame after = game;
    EXPECT_FALSE(after.Answer(Rougher::A));
    EXPECT_EQ(after.Results().size(), game.Results().size());

    const std::optional<double> threshold = game.Threshold();
    const auto& results = game.Results();
    if (c.turns > 0) {
      double logSum = 0;
      int turns = 0;
      for (std::size_t i = 1; i < results.size(); ++i)
        if (results[i].Right != results[i - 1].Right) {
          logSum += std::log(results[i - 1].Round.Difference());
          ++turns;
        }
      EXPECT_EQ(turns, c.turns) << c.name;
      ASSERT_TRUE(threshold);
      EXPECT_NEAR(*threshold, std::exp(logSum / turns), 1e-12) << c.name;
    } else if (results[0].Right) {
      ASSERT_TRUE(threshold);  // all right: the smallest difference heard, the last round's
      EXPECT_DOUBLE_EQ(*threshold, results.back().Round.Difference());
    } else {
      EXPECT_FALSE(threshold) << c.name;  // nothing heard
    }
  }
  EXPECT_FALSE(ListeningGame(DefaultCurve(), 5).Threshold());  // not before the end
}

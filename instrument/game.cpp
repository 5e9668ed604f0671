// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "instrument/dips.h"
#include "instrument/numbers.h"

// Runs a seeded listening game whose difficulty follows the answers. The constructor lists the
// candidate places and draws the first round; Answer records each reply, moves the target and
// draws the next round from it. Threshold reads the recorded results once the game is over. A seed
// repeats its rounds only while the generator is called in the same order.
double GameRound::Difference() const {
  return std::abs(A.Level - B.Level);
}

Rougher GameRound::Answer() const {
  return B.Level > A.Level ? Rougher::B : Rougher::A;
}

std::uint32_t DrawIndex(std::mt19937& generator, std::uint32_t n) {
  const std::uint64_t words = std::uint64_t(1) << 32;
  // For n = 10 the limit is 4294967290, so the six highest words are drawn again. n must not be 0.
  const std::uint64_t limit = words - words % n;
  for (;;) {
    const std::uint64_t word = generator();
    if (word < limit) return std::uint32_t(word % n);
  }
}

ListeningGame::ListeningGame(const RoughnessCurve& curve, std::uint32_t seed) : generator_(seed) {
  const double largest = curve.Maximum();
  const std::int64_t highest =
      std::min(curve.HighestFrequency(), Round(curve.BaseFrequency() * GameRange));
  for (std::int64_t f = curve.LowestFrequency(); f <= highest; ++f)
    candidates_.push_back({f, BridgeLengthFor(curve.BaseFrequency(), f),
                           largest > 0 ? curve.AtFrequency(f) / largest : 0.0});
  current_ = Draw();
}

namespace {

bool Apart(const GamePlace& a, const GamePlace& b) {
  const auto [low, high] = std::minmax(a.Frequency, b.Frequency);
  // From 500 Hz, 531 is too near and 532 far enough (500 × 1.06388 = 531.9).
  return double(high) >= double(low) * Surroundings;
}

}  // namespace

GameRound ListeningGame::Draw() {
  const auto n = std::uint32_t(candidates_.size());
  GameRound round{};
  round.Target = target_;
  bool drawn = false;
  double nearest = std::numeric_limits<double>::infinity();
  for (int attempt = 0; attempt < 100 && !drawn && n > 0; ++attempt) {
    const GamePlace& a = candidates_[DrawIndex(generator_, n)];
    std::vector<const GamePlace*> partners;
    for (const GamePlace& b : candidates_) {
      if (!Apart(a, b)) continue;
      const double difference = std::abs(a.Level - b.Level);
      if (difference >= target_ * DifferenceBelow && difference <= target_ * DifferenceAbove)
        partners.push_back(&b);
      else if (std::abs(difference - target_) < nearest) {
        // Kept across attempts, so the fallback is the closest pair of them all; an accepted pair
        // overwrites it.
        nearest = std::abs(difference - target_);
        round.A = a;
        round.B = b;
      }
    }
    if (!partners.empty()) {
      round.A = a;
      round.B = *partners[DrawIndex(generator_, std::uint32_t(partners.size()))];
      drawn = true;
    }
  }
  if (generator_() & 1u) std::swap(round.A, round.B);
  return round;
}

bool ListeningGame::Answer(Rougher chosen) {
  if (Finished()) return false;
  const bool right = chosen == current_.Answer();
  // Recorded first, because Finished counts the results and Draw replaces current_.
  results_.push_back({current_, chosen, right});
  // From 0.30, a right answer gives 0.21 and a wrong one about 0.43; a second wrong one is held at
  // 0.60.
  target_ = std::clamp(right ? target_ * StepDown : target_ / StepDown, SmallestDifference,
                       LargestDifference);
  if (!Finished()) current_ = Draw();
  return right;
}

int ListeningGame::RightAnswers() const {
  return int(
      std::count_if(results_.begin(), results_.end(), [](const GameResult& r) { return r.Right; }));
}

std::optional<double> ListeningGame::Threshold() const {
  if (!Finished()) return std::nullopt;
  double logSum = 0.0;
  int turns = 0;
  for (std::size_t i = 1; i < results_.size(); ++i)
    if (results_[i].Right != results_[i - 1].Right) {
      // The floor avoids log 0, which would pull the whole mean to 0. Turns at 0.2 and 0.05 give
      // 0.1.
      logSum += std::log(std::max(results_[i - 1].Round.Difference(), 1e-9));
      ++turns;
    }
  if (turns > 0) return std::exp(logSum / turns);
  std::optional<double> smallest;
  for (const GameResult& r : results_)
    if (r.Right && (!smallest || r.Round.Difference() < *smallest)) smallest = r.Round.Difference();
  return smallest;
}

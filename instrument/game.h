// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The listening game "Hvilken lyder mest ru?": two places of the bridge are played one after
// the other, A and then B, and the pupil says which of the two sounds rougher. Ten rounds; the
// difference in roughness between the two places follows a staircase (smaller after a right
// answer, larger after a wrong one), so that the game closes in on the smallest difference the
// pupil still hears, and says it at the end.
//
// The places come from a seeded generator, so that a seed gives the same game on every
// machine: a teacher can give a whole class the same ten rounds, and a test can play them.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "instrument/curve.h"

inline constexpr int GameRounds = 10;

// The staircase, in fractions of the curve's largest roughness: it starts at a difference
// anyone hears, multiplies it by StepDown after a right answer and divides it by StepDown
// after a wrong one, within the limits. With 0,7 two right answers halve it.
inline constexpr double StartDifference = 0.30;
inline constexpr double StepDown = 0.7;
inline constexpr double SmallestDifference = 0.01;
inline constexpr double LargestDifference = 0.60;
// A round's two places differ by the staircase's difference within these factors, and lie
// at least a stretched semitone apart (instrument/dips.h: Surroundings), so that they are two
// places and not one.
inline constexpr double DifferenceBelow = 0.8;
inline constexpr double DifferenceAbove = 1.25;
// The places are drawn from the unison to two stretched octaves above it (2,1 × 2,1), where
// the exercises hunt: a stretch of the board (lengths 1000 to 226,8), the same whatever the
// "Strækning" control sets, since the game asks which of two places is rougher, not where the
// series' intervals lie, and a seed gives a class the same places at every stretch.
inline constexpr double GameRange = 4.41;

// A place of the bridge in the game.
struct GamePlace {
  std::int64_t Frequency;  // string 2's played frequency
  double Length;           // the bridge length for it
  double Level;            // its roughness, a fraction of the curve's largest
};
enum class Rougher { A, B };
struct GameRound {
  GamePlace A, B;
  double Target;              // the staircase's difference for the round
  double Difference() const;  // |A.Level − B.Level|, what the round really asks
  Rougher Answer() const;     // the rougher of the two (A where both are alike)
};
struct GameResult {
  GameRound Round;
  Rougher Chosen;
  bool Right;
};

// An index from 0 to n − 1, every one as likely, from the generator's 32-bit words: a word
// at or above the largest multiple of n below 2^32 is drawn again, else the word modulo n.
// (std::uniform_int_distribution may differ between standard libraries; this may not.)
std::uint32_t DrawIndex(std::mt19937& generator, std::uint32_t n);

class ListeningGame {
 public:
  // A game on the curve (the strings' timbre and base frequency), from `seed`.
  //
  // A round is drawn so: a place A among the candidates (every frequency the curve covers
  // from its lowest up to GameRange × the base, in order), DrawIndex over them; the places
  // that differ from A in roughness by Target × DifferenceBelow … DifferenceAbove and lie a
  // stretched semitone from it, in order, and one of them, DrawIndex over them; when there
  // is none, A is drawn again, up to 100 times, after which the pair of A's with the nearest
  // difference is taken. Last one more word: its lowest bit set swaps A and B.
  ListeningGame(const RoughnessCurve& curve, std::uint32_t seed);

  int RoundNumber() const { return int(results_.size()); }  // 0 … GameRounds
  bool Finished() const { return RoundNumber() >= GameRounds; }
  // The round to answer; only before the game has finished.
  const GameRound& Current() const { return current_; }
  // The staircase's difference for the next round.
  double Target() const { return target_; }
  // Answers the current round: whether it was right. Draws the next round unless the game has
  // finished; an answer after the end does nothing (false).
  bool Answer(Rougher chosen);
  const std::vector<GameResult>& Results() const { return results_; }
  int RightAnswers() const;

  // The smallest difference the pupil heard, once the game has finished: the geometric mean
  // of the differences at the staircase's turns (where a right answer follows a wrong one or
  // a wrong one a right one, the difference of the round before the turn); without a turn,
  // the smallest difference answered right; none when no answer was right.
  std::optional<double> Threshold() const;

 private:
  GameRound Draw();

  std::vector<GamePlace> candidates_;
  std::mt19937 generator_;
  double target_ = StartDifference;
  GameRound current_{};
  std::vector<GameResult> results_;
};

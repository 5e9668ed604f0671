// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's marks and the curve's answer to them: which dip each mark is nearest, how far
// in cents, whether it found it, and the dips that no mark found.

#include "instrument/marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

// A length `cents` higher (shorter) than `length`.
double Above(double length, double cents) {
  return length / std::exp2(cents / 1200.0);
}

DipAsPlayed DipAt(double length, int p2, int p1) {
  return {length, 0, 1000.0 / length, p2, p1, false, std::nullopt};
}

}  // namespace

TEST(LessonMarks, KeepsEightDistinctPlacesLeftToRight) {
  LessonMarks marks;
  const struct {
    double length;
    LessonMarks::Added added;
  } steps[] = {
      {476.2, LessonMarks::Added::Marked},
      {900, LessonMarks::Added::Marked},
      {476.2, LessonMarks::Added::AlreadyMarked},   // the same place twice
      {476.23, LessonMarks::Added::AlreadyMarked},  // the same tenth
      {476.3, LessonMarks::Added::Marked},
      {30, LessonMarks::Added::Marked},
      {1000, LessonMarks::Added::Marked},
      {650, LessonMarks::Added::Marked},
      {300, LessonMarks::Added::Marked},
      {700, LessonMarks::Added::Marked},
      {500, LessonMarks::Added::Full},  // a ninth
  };
  for (const auto& s : steps) EXPECT_EQ(marks.Add(s.length), s.added) << s.length;
  EXPECT_EQ(marks.Lengths(), (std::vector<double>{1000, 900, 700, 650, 476.3, 476.2, 300, 30}));

  marks.Remove(4);   // 476.3
  marks.Remove(99);  // no such mark: nothing happens
  EXPECT_EQ(marks.Lengths(), (std::vector<double>{1000, 900, 700, 650, 476.2, 300, 30}));
  EXPECT_EQ(marks.IndexOf(476.2), 4u);
  EXPECT_FALSE(marks.IndexOf(476.3));
  EXPECT_EQ(marks.Add(500), LessonMarks::Added::Marked);  // room again
  marks.Clear();
  EXPECT_TRUE(marks.Empty());
}

TEST(MarkAnswer, CentsToTheNearestDipAndWhetherItIsFound) {
  const std::vector<DipAsPlayed> dips = {DipAt(1000, 1, 1), DipAt(714.3, 3, 2), DipAt(476.2, 1, 2),
                                         DipAt(312.5, 3, 1)};
  const struct {
    double mark;
    std::size_t dip;
    double cents;
    bool found;
  } cases[] = {
      {1000, 0, 0, true},                              // right on the unison
      {476.2, 2, 0, true},                             // right on the pseudo-octave
      {Above(476.2, 9.9), 2, 9.9, true},               // just within the tolerance, above
      {Above(476.2, -9.9), 2, -9.9, true},             // and below
      {Above(476.2, 10.1), 2, 10.1, false},            // just beyond it
      {500, 2, 1200 * std::log2(476.2 / 500), false},  // the ordinary octave: 84 cents low
      {30, 3, 1200 * std::log2(312.5 / 30), false},    // far beyond the last dip
  };
  std::vector<double> marks;
  for (const auto& c : cases) marks.push_back(c.mark);
  const LessonAnswer answer = AnswerMarks(marks, dips);
  ASSERT_EQ(answer.Marks.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const MarkAnswer& line = answer.Marks[i];
    EXPECT_EQ(line.Length, cases[i].mark);
    EXPECT_EQ(line.Dip, cases[i].dip) << cases[i].mark;
    EXPECT_NEAR(line.Cents, cases[i].cents, 1e-9) << cases[i].mark;
    EXPECT_EQ(line.Found, cases[i].found) << cases[i].mark;
  }
  // The dip at 714,3 was found by no mark, nor the one at 312,5 (the mark at 30 is far off).
  EXPECT_EQ(answer.Unmarked, (std::vector<std::size_t>{1, 3}));
}

TEST(MarkAnswer, EdgeCases) {
  // Halfway between two dips in cents, the longer (left) one answers.
  const std::vector<DipAsPlayed> two = {DipAt(800, 1, 1), DipAt(400, 1, 2)};
  const double middle = std::sqrt(800.0 * 400.0);
  const LessonAnswer tie = AnswerMarks(std::vector<double>{middle}, two);
  EXPECT_EQ(tie.Marks[0].Dip, 0u);
  EXPECT_FALSE(tie.Marks[0].Found);
  EXPECT_EQ(tie.Unmarked, (std::vector<std::size_t>{0, 1}));

  // Without dips a mark answers with none; without marks every dip is unmarked.
  const LessonAnswer none = AnswerMarks(std::vector<double>{500}, {});
  EXPECT_FALSE(none.Marks[0].Dip);
  EXPECT_FALSE(none.Marks[0].Found);
  EXPECT_EQ(AnswerMarks({}, two).Unmarked, (std::vector<std::size_t>{0, 1}));

  // Two marks on the same dip: both found, the dip once off the unmarked list.
  const LessonAnswer both = AnswerMarks(std::vector<double>{400, Above(400, 5)}, two);
  EXPECT_TRUE(both.Marks[0].Found && both.Marks[1].Found);
  EXPECT_EQ(both.Unmarked, (std::vector<std::size_t>{0}));
}

TEST(MarkAnswer, OnTheCurveOfTheDefaultTimbre) {
  const ConsonanceCurve curve(220, ComputePartialFactors(), StartValue::DefaultAmplitudes,
                              ListenToneSampling());
  const std::vector<DipAsPlayed> dips = DipsAsPlayed(curve);
  ASSERT_EQ(dips.size(), curve.Dips().size());
  // A pupil who marks the pseudo-octave (2,10 at 476,2) and the ordinary octave (500).
  const LessonAnswer answer = AnswerMarks(std::vector<double>{476.2, 500}, dips);
  const DipAsPlayed& octave = dips[*answer.Marks[0].Dip];
  EXPECT_TRUE(answer.Marks[0].Found);
  EXPECT_EQ(octave.Steps, 12);
  EXPECT_EQ(octave.Partial2, 1);
  EXPECT_EQ(octave.Partial1, 2);
  EXPECT_LT(std::abs(answer.Marks[0].Cents), 1.0);
  EXPECT_FALSE(answer.Marks[1].Found);  // the ordinary octave is no consonance of this timbre
  // Every dip but the one found is listed as unmarked.
  EXPECT_EQ(answer.Unmarked.size(), dips.size() - 1);
}

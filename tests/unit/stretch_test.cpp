// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stretch of the partial series: the factors it gives, the tone, the curve's dips and their
// names, and the scale, at the ends of the control's range and at the instrument's own 2,10,
// where everything is as the fixed series has it, and comes back to it byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "instrument/consonance.h"
#include "instrument/curve.h"
#include "instrument/interval_names.h"
#include "instrument/lesson.h"
#include "instrument/marks.h"
#include "instrument/model.h"
#include "instrument/scale.h"
#include "instrument/state.h"
#include "instrument/tone.h"

namespace {

constexpr int Exponents[PartialCount] = {0, 12, 19, 24, 28, 31, 34, 36};

InstrumentModel Started() {
  InstrumentModel model;
  model.SetStartValues();
  model.SetStartPartials();
  model.String2Length = 476.2;
  return model;
}

ConsonanceCurve HeardCurve(const InstrumentModel& model) {
  return ConsonanceCurve(model.BaseFrequency, model.SynthesisFactors(), model.PartialAmplitudes,
                         ListenToneSampling());
}

// The dip whose meeting is string 2's partial p2 on string 1's partial p1, if the curve has it.
const RoughnessDip* DipOf(const ConsonanceCurve& curve, int p2, int p1) {
  for (const RoughnessDip& dip : curve.Dips())
    if (dip.Meeting.Partial2 == p2 && dip.Meeting.Partial1 == p1 && !dip.Meeting.Folded)
      return &dip;
  return nullptr;
}

}  // namespace

// The factors at the ends and the middle of the range, against the series' own definition
// computed here independently (in double precision, so to within a few units of the last
// place), and the synthesis's factors, the same rounded to two decimals.
TEST(Stretch, FactorsOfTheSeries) {
  const struct {
    int hundredths;
    PartialValues tone;
  } cases[] = {
      // 2,00: the ordinary octave, an equal-tempered harmonic series (2^(19/12) = 2,9966 ≈ 3).
      {200, {1, 2, 3, 4, 5.04, 5.99, 7.13, 8}},
      // 2,10: the synthesis's fixed table.
      {210, {1, 2.1, 3.24, 4.41, 5.65, 6.8, 8.18, 9.26}},
      {220, {1, 2.2, 3.48, 4.84, 6.29, 7.67, 9.34, 10.65}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hundredths);
    const double stretch = StretchOf(c.hundredths);
    const PartialValues exact = PartialFactorsOf(stretch);
    const PartialValues tone = ToneFactorsOf(stretch);
    for (int k = 0; k < PartialCount; ++k) {
      const double expected = std::pow(c.hundredths / 100.0, Exponents[k] / 12.0);
      EXPECT_NEAR(exact[std::size_t(k)], expected, 1e-14 * expected) << k;
      EXPECT_EQ(PartialFactor(stretch, k), exact[std::size_t(k)]) << k;
      EXPECT_EQ(tone[std::size_t(k)], c.tone[std::size_t(k)]) << k;
    }
    EXPECT_EQ(exact[0], 1.0);
    EXPECT_EQ(exact[1], stretch);  // partial 2 is one stretched octave up
  }
  // At 2,10 the exact factors are those of the fixed series bit for bit: 2,1 raised in
  // extended precision from 2,1 itself.
  const PartialValues fixed = ComputePartialFactors();
  const PartialValues atDefault = PartialFactorsOf(2.1);
  for (int k = 2; k < PartialCount; ++k)
    EXPECT_EQ(atDefault[std::size_t(k)], static_cast<double>(std::pow(2.1L, Exponents[k] / 12.0L)))
        << k;
  EXPECT_EQ(atDefault, fixed);
  EXPECT_EQ(ToneFactors, ToneFactorsOf(DefaultStretch));
}

TEST(Stretch, TheModelHoldsOneStretchWithinTheControlsRange) {
  InstrumentModel model = Started();
  EXPECT_EQ(model.Stretch(), 2.1);
  EXPECT_EQ(model.StretchSliderPosition(), DefaultStretchHundredths);
  const struct {
    double asked, held;
  } cases[] = {{2.0, 2.0}, {2.2, 2.2}, {2.15, 2.15}, {1.5, 2.0}, {3.0, 2.2}, {2.104, 2.1}};
  for (const auto& c : cases) {
    model.SetStretch(c.asked);
    EXPECT_EQ(model.Stretch(), c.held) << c.asked;
    EXPECT_EQ(model.PartialFactors, PartialFactorsOf(c.held)) << c.asked;
    EXPECT_EQ(model.SynthesisFactors(), ToneFactorsOf(c.held)) << c.asked;
  }
  model.SetStretchFromSlider(205);
  EXPECT_EQ(model.Stretch(), 2.05);
  EXPECT_EQ(model.StretchSliderPosition(), 205);
}

// The listen tone, the live tone's image and the spectrum columns follow the stretch; moved
// away and back, every byte and every column is as it was.
TEST(Stretch, TheToneFollowsAndComesBackByteForByte) {
  InstrumentModel model = Started();
  const ToneSound fixed = ListenToneSound(model);
  const std::vector<std::uint8_t> live = LiveToneImage(model, 0.5);
  const auto columns = model.Columns('.');
  // The listen tone at 2,10 is the synthesis's fixed table's, formula and all.
  InstrumentModel armed = model;
  armed.ArmTogetherTone(ListenDuration);
  EXPECT_EQ(fixed.Image, ToneImageReference(ListenDuration, 100, 220, armed.PlayFrequency2,
                                            StartValue::DefaultAmplitudes,
                                            {1, 2.1, 3.24, 4.41, 5.65, 6.8, 8.18, 9.26}));

  for (const double stretch : {2.0, 2.2}) {
    SCOPED_TRACE(stretch);
    model.SetStretch(stretch);
    const ToneSound moved = ListenToneSound(model);
    ASSERT_EQ(moved.Image.size(), fixed.Image.size());
    EXPECT_NE(moved.Image, fixed.Image);
    // What the fast builder gives is the plain formula's, at this stretch too.
    EXPECT_EQ(moved.Image,
              ToneImageReference(ListenDuration, 100, 220, armed.PlayFrequency2,
                                 StartValue::DefaultAmplitudes, ToneFactorsOf(stretch)));
    EXPECT_NE(LiveToneImage(model, 0.5), live);
    const auto movedColumns = model.Columns('.');
    // String 1's second column stands at the stretch × 220 Hz.
    EXPECT_EQ(movedColumns[1].Caption, stretch == 2.0 ? "440" : "484");
    EXPECT_EQ(movedColumns[0].Caption, "220");
  }
  model.SetStretch(2.1);
  EXPECT_EQ(ListenToneSound(model).Image, fixed.Image);
  EXPECT_EQ(LiveToneImage(model, 0.5), live);
  const auto back = model.Columns('.');
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].Left, columns[i].Left) << i;
    EXPECT_EQ(back[i].Caption, columns[i].Caption) << i;
  }
}

// How the octave is called: "oktav" where it lies within the names' 10 cents of 2:1, a
// pseudo-octave beyond; the intervals within it keep their names.
TEST(Stretch, TheOctavesName) {
  const struct {
    int hundredths;
    const char* octave;
    const char* twoOctavesAndFifth;
  } cases[] = {
      {200, "oktav", "to oktaver + kvint"},
      {201, "oktav", "to oktaver + kvint"},  // 8,6 cents above 2:1
      {202, "pseudo-oktav", "to pseudo-oktaver + kvint"},
      {210, "pseudo-oktav", "to pseudo-oktaver + kvint"},
      {220, "pseudo-oktav", "to pseudo-oktaver + kvint"},
  };
  for (const auto& c : cases) {
    const Octaves octaves = Octaves::Stretched(StretchOf(c.hundredths));
    EXPECT_EQ(IntervalName(12, octaves), c.octave) << c.hundredths;
    EXPECT_EQ(IntervalName(31, octaves), c.twoOctavesAndFifth) << c.hundredths;
    EXPECT_EQ(IntervalName(7, octaves), "kvint") << c.hundredths;
    // The steps count in the series' own octave.
    EXPECT_EQ(StepsOf(StretchOf(c.hundredths), octaves), 12) << c.hundredths;
  }
  EXPECT_FALSE(Octaves::Ordinary.Pseudo());
  EXPECT_EQ(IntervalName(12, Octaves::Ordinary), "oktav");
}

// The curve of the heard tone: its dips move with the stretch, their labels are the meetings'
// ratios of the series, and they are named in its octave.
TEST(Stretch, TheCurvesDipsAndNamesFollow) {
  const struct {
    double stretch;
    const char* ratio;  // where string 2's partial 1 meets string 1's partial 2
    const char* octaveName;
    const char* fifthRatio;  // string 2's 1. on string 1's 3.: the octave and a fifth above
  } cases[] = {
      {2.0, "2,00", "oktav", "3,00"},
      {2.1, "2,10", "pseudo-oktav", "3,24"},
      {2.2, "2,20", "pseudo-oktav", "3,48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stretch);
    InstrumentModel model = Started();
    model.SetStretch(c.stretch);
    const ConsonanceCurve curve = HeardCurve(model);
    EXPECT_EQ(curve.Names(), Octaves::Stretched(c.stretch));
    const RoughnessDip* octave = DipOf(curve, 1, 2);
    ASSERT_NE(octave, nullptr);
    EXPECT_EQ(RatioValueText(octave->Ratio, ','), c.ratio);
    ASSERT_TRUE(octave->Steps);
    EXPECT_EQ(*octave->Steps, 12);
    EXPECT_EQ(IntervalName(*octave->Steps, curve.Names()), c.octaveName);
    // The bridge plays it at the length 1000 / ratio, to the tenth.
    EXPECT_NEAR(octave->Length, 1000 / c.stretch, 0.5);
    const RoughnessDip* fifth = DipOf(curve, 1, 3);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(RatioValueText(fifth->Ratio, ','), c.fifthRatio);
    EXPECT_EQ(IntervalName(*fifth->Steps, curve.Names()), std::string(c.octaveName) + " + kvint");
  }
}

// The scale of the dips reaches two octaves of the series, wherever they lie, and keeps each
// dip's name.
TEST(Stretch, TheScaleFollows) {
  for (const double stretch : {2.0, 2.1, 2.2}) {
    SCOPED_TRACE(stretch);
    InstrumentModel model = Started();
    model.SetStretch(stretch);
    const ConsonanceCurve curve = ConsonanceCurve(model.BaseFrequency, model.PartialFactors,
                                                  model.PartialAmplitudes, ListenToneSampling());
    const std::vector<ScaleStep> scale = DipScale(DipsAsPlayed(curve), curve.Names().Octave());
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(scale.front().Ratio, 1.0);
    EXPECT_NEAR(scale.back().Ratio, stretch * stretch, 1e-9);  // partial 4 on the fundamental
    EXPECT_NEAR(scale.back().Cents, 2 * 1200 * std::log2(stretch), 1e-6);
    const auto octave = std::find_if(scale.begin(), scale.end(), [&](const ScaleStep& step) {
      return std::abs(step.Ratio - stretch) < 1e-9;
    });
    ASSERT_NE(octave, scale.end());
    EXPECT_EQ(octave->Steps, 12);
    // A note on the own timbre is the listen tone of the series at its stretch.
    const ToneSound note = ScaleNoteSound({octave->Frequency, false}, model.BaseFrequency,
                                          model.PartialAmplitudes, 100, model.SynthesisFactors());
    EXPECT_EQ(note.Image,
              ToneImage(ScaleNoteDuration, 100, model.BaseFrequency, double(octave->Frequency),
                        model.PartialAmplitudes, ToneFactorsOf(stretch)));
  }
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/state.h"

#include "instrument/model.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

// Checks the numbers and texts that follow from a base frequency and a bridge length, and how the
// decimal separator in those texts is chosen. Frequency is base × 1000 / length, and the played
// value, window text and block position are compared with tables of worked cases. The separator is
// passed into the formatting calls or held as a process-wide setting, and may be derived from a
// locale name or environment variables, so the tests touching that shared state set it before
// reading it.
TEST(InstrumentState, PartialFactorsAreTheStretchedSeries) {
  // These values equal 2.1 to the power n/12 for n = 0, 12, 19, 24, 28, 31, 34, 36: 2.1 takes the
  // place of the pure octave's 2, so the 4th is 2.1² = 4.41.
  const PartialValues expected = {1, 2.1, 3.23728, 4.41, 5.64735, 6.79829, 8.18379, 9.261};
  const PartialValues factors = ComputePartialFactors();
  for (int k = 0; k < PartialCount; ++k) EXPECT_NEAR(factors[k], expected[k], 5e-6) << k;
  EXPECT_EQ(factors[0], 1.0);
  EXPECT_EQ(factors[1], 2.1);
}

// For 220 and 885 the quotient is 248.587…: one decimal in the text, a whole 249 for playing. The
// block positions fit 591 − 0.554 × length, so 885 gives 100.71, hence 101.
TEST(InstrumentState, DerivedQuantities) {
  const struct {
    double base;
    double length;
    char separator;
    const char* frequencyText;
    std::int64_t played;
    const char* lengthText;
    std::int32_t blockLeft;
  } cases[] = {
      {220, 885, '.', "248.6Hz", 249, "885", 101},  // program start
      {220, 885, ',', "248,6Hz", 249, "885", 101},
      {220, 1000, ',', "220Hz", 220, "1000", 37},  // after START
      {220, 30, '.', "7333.3Hz", 7333, "30", 574},
      {220, 30, ',', "7333,3Hz", 7333, "30", 574},
      {440, 30, '.', "14666.7Hz", 14667, "30", 574},  // above the synthesis limit
      {220, 500, ',', "440Hz", 440, "500", 314},
      {220, 733.3, ',', "300Hz", 300, "733,3", 185},
      {220, 250, '.', "880Hz", 880, "250", 452},    // 452.5 exactly: to the even neighbour
      {220, 750, '.', "293.3Hz", 293, "750", 176},  // 175.5 exactly
      {220.1, 1000, ',', "220,1Hz", 220, "1000", 37},
      {220, 29, '.', "7586.2Hz", 7586, "29", 575},  // a bridge step below 30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.base << " Hz, L " << c.length << ", '" << c.separator << "'");
    EXPECT_EQ(FrequencyText(c.base, c.length, c.separator), c.frequencyText);
    EXPECT_EQ(PlayedFrequency2(c.base, c.length), c.played);
    EXPECT_EQ(LengthText(c.length, c.separator), c.lengthText);
    EXPECT_EQ(BlockLeft(c.length), c.blockLeft);
    EXPECT_DOUBLE_EQ(String2Frequency(c.base, c.length), c.base * 1000 / c.length);
  }
}

// What a screen reader speaks for a frequency: the window's number, a blank, the unit.
TEST(InstrumentState, SpokenHertz) {
  const struct {
    double frequency;
    char separator;
    const char* spoken;
  } cases[] = {
      {220.1, ',', "220,1 Hz"},    {220.1, '.', "220.1 Hz"}, {220, ',', "220 Hz"},
      {248.5875, ',', "248,6 Hz"},  // to one decimal, as the window shows it
      {1200, '.', "1200 Hz"},       // no thousands separator
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenHertz(c.frequency, c.separator), c.spoken);
}

// The model is not touched between the two reads, so the text has to be formed anew from the
// separator given at each call.
TEST(InstrumentState, TextsFollowTheRegionalSeparator) {
  InstrumentModel model;
  model.SetStartValues();
  SetDecimalSeparator(',');
  EXPECT_EQ(model.Bridge(DecimalSeparator()).Frequency, "248,6Hz");
  EXPECT_EQ(LengthText(733.3, DecimalSeparator()), "733,3");
  SetDecimalSeparator('.');
  EXPECT_EQ(model.Bridge(DecimalSeparator()).Frequency, "248.6Hz");
}

TEST(RegionalSettings, SeparatorOfLocaleNames) {
  EXPECT_EQ(DecimalSeparatorOfLocale("da_DK.UTF-8"), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("da_DK"), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("de_DE.UTF-8"), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("en_GB.UTF-8"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("C"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("C.UTF-8"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("POSIX"), '.');
}

// Danish and English values alternate, so each step must change the answer and a wrongly ranked
// variable shows. With none set, the point is the default.
TEST(RegionalSettings, TakenFromTheEnvironmentInOrder) {
  unsetenv("LC_ALL");
  unsetenv("LC_NUMERIC");
  setenv("LANG", "da_DK.UTF-8", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
  setenv("LC_NUMERIC", "en_US.UTF-8", 1);  // LC_NUMERIC before LANG
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  setenv("LC_ALL", "da_DK.UTF-8", 1);  // LC_ALL before both
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',');
  unsetenv("LC_ALL");
  unsetenv("LC_NUMERIC");
  unsetenv("LANG");
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
}

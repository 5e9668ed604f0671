// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale of the dips: which dips it holds, its CSV, the order it is played in and the
// sound of its notes. Its Scala file is read by an independent parser (tests/scale).

#include "instrument/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "instrument/consonance.h"
#include "instrument/csv.h"
#include "instrument/curve.h"
#include "instrument/state.h"

namespace {

std::vector<ScaleStep> DefaultScale(double base = 220) {
  const ConsonanceCurve curve(base, ComputePartialFactors(), StartValue::DefaultAmplitudes,
                              ListenToneSampling());
  return DipScale(DipsAsPlayed(curve), curve.Names().Octave());
}

// The strength of frequency f in an 8-bit image's samples (Goertzel), 0 … about 1 per unit
// amplitude.
double Strength(const std::vector<std::uint8_t>& image, double f) {
  const std::size_t n = image.size() - WaveHeaderSize;
  const double w = 2 * std::numbers::pi * f / SampleRate;
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double s = (image[WaveHeaderSize + i] - 127.0) + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / double(n);
}

}  // namespace

TEST(DipScale, FromTheUnisonToTwoStretchedOctaves) {
  const std::vector<ScaleStep> steps = DefaultScale();
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.front().Ratio, 1.0);
  EXPECT_EQ(steps.front().Cents, 0.0);
  bool octave = false, twoOctaves = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ScaleStep& s = steps[i];
    if (i) {
      EXPECT_GT(s.Ratio, steps[i - 1].Ratio);
    }
    EXPECT_LE(s.Ratio, 4.41 * std::exp2(10 / 1200.0));
    EXPECT_NEAR(s.Cents, 1200 * std::log2(s.Ratio), 1e-9);
    // The step is its meeting's interval; the place that plays it stands near it.
    if (!s.Folded && i) {
      const PartialValues factors = ComputePartialFactors();
      EXPECT_NEAR(s.Ratio,
                  factors[std::size_t(s.Partial1) - 1] / factors[std::size_t(s.Partial2) - 1],
                  1e-12);
    }
    EXPECT_NEAR(s.Cents, 1200 * std::log2(1000 / s.Length), 25);
    EXPECT_EQ(s.Frequency, PlayedFrequency2(220, s.Length));
    octave |= s.Steps == 12 && s.Partial2 == 1 && s.Partial1 == 2;
    twoOctaves |= s.Steps == 24 && s.Partial2 == 1 && s.Partial1 == 4;
  }
  EXPECT_TRUE(octave);      // 2,10: string 2's 1st on string 1's 2nd
  EXPECT_TRUE(twoOctaves);  // 4,41: string 2's 1st on string 1's 4th
}

TEST(DipScale, CsvFollowsTheDecimalSeparator) {
  const std::vector<ScaleStep> steps = {{1, 0, 1000, 220, 1, 1, false, 0},
                                        {2.1, 1284.467, 476.2, 462, 1, 2, false, 12}};
  const std::array<std::string, 6> header = {"a", "b", "c", "d", "e", "f"};
  const struct {
    char separator;
    const char* text;
  } cases[] = {
      {',',
       "\xEF\xBB\xBF"
       "a;b;c;d;e;f\r\n1,000;0,0;1000,0;220;1;1\r\n2,100;1284,5;476,2;462;1;2\r\n"},
      {'.',
       "\xEF\xBB\xBF"
       "a,b,c,d,e,f\r\n1.000,0.0,1000.0,220,1,1\r\n2.100,1284.5,476.2,462,1,2\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvText(steps, c.separator, header), c.text);
}

// The one writer of the program's CSV files: the byte-order mark, the separator given, a field
// quoted where it holds the separator, a quote or a line break, CR LF.
TEST(CsvWriter, QuotesWhatWouldSplitAField) {
  const struct {
    char separator;
    std::vector<std::string> fields;
    const char* row;
  } cases[] = {
      {';', {"1,5", "a;b", "plain"}, "1,5;\"a;b\";plain\r\n"},
      {',', {"1,5", "a;b", "plain"}, "\"1,5\",a;b,plain\r\n"},
      {';',
       {"streng 2's \"1.\"", "two\nlines", ""},
       "\"streng 2's \"\"1.\"\"\";\"two\nlines\";\r\n"},
      {';', {"kvint"}, "kvint\r\n"},
  };
  for (const auto& c : cases) {
    CsvWriter writer(c.separator);
    EXPECT_EQ(writer.Text(), "\xEF\xBB\xBF");
    writer.Row(c.fields);
    EXPECT_EQ(writer.Text(), std::string("\xEF\xBB\xBF") + c.row) << c.row;
  }
}

TEST(DipScale, PlayedUpAndDownOnEachTimbre) {
  const std::vector<ScaleStep> steps = {{1, 0, 1000, 220, 1, 1, false, 0},
                                        {1.5, 0, 666.7, 330, 2, 3, false, 7},
                                        {2.1, 0, 476.2, 462, 1, 2, false, 12}};
  const std::vector<ScaleNote> notes = ScalePlayOrder(steps);
  const std::vector<std::pair<std::int64_t, bool>> expected = {
      {220, false}, {330, false}, {462, false}, {330, false}, {220, false},
      {220, true},  {330, true},  {462, true},  {330, true},  {220, true}};
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].Frequency, expected[i].first) << i;
    EXPECT_EQ(notes[i].Ordinary, expected[i].second) << i;
  }
  EXPECT_TRUE(ScalePlayOrder({}).empty());
}

TEST(DipScale, TheNotesSound) {
  const PartialValues amplitudes = StartValue::DefaultAmplitudes;
  // On the own timbre a note is the listen tone, byte for byte.
  const ToneSound own = ScaleNoteSound({462, false}, 220, amplitudes, 100, ToneFactors);
  EXPECT_EQ(own.Image, BuildTone(ScaleNoteDuration, 100, 220, 462, amplitudes).Image);
  // With a sine the two timbres are one: only the first partials sound, factor 1 in both.
  const PartialValues sine = {1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ScaleNoteSound({462, true}, 220, sine, 100, ToneFactors).Image,
            ScaleNoteSound({462, false}, 220, sine, 100, ToneFactors).Image);
  // The ordinary timbre has string 1's third partial at 3 × 220 = 660 Hz, the own one at
  // 3,24 × 220 = 712,8 Hz; both images have the listen tone's header and length.
  const ToneSound ordinary = ScaleNoteSound({462, true}, 220, amplitudes, 100, ToneFactors);
  ASSERT_EQ(ordinary.Image.size(), own.Image.size());
  EXPECT_TRUE(
      std::equal(own.Image.begin(), own.Image.begin() + WaveHeaderSize, ordinary.Image.begin()));
  EXPECT_GT(Strength(ordinary.Image, 660), 5 * Strength(ordinary.Image, 712.8));
  EXPECT_GT(Strength(own.Image, 712.8), 5 * Strength(own.Image, 660));
  // Volume 0 is a silence, and above the limit the note is refused like a listen tone.
  const ToneSound silent = ScaleNoteSound({462, true}, 220, amplitudes, 0, ToneFactors);
  EXPECT_TRUE(std::all_of(silent.Image.begin() + WaveHeaderSize, silent.Image.end(),
                          [](std::uint8_t b) { return b == 127; }));
  EXPECT_TRUE(ScaleNoteSound({14000, true}, 220, amplitudes, 100, ToneFactors).Refused());
}

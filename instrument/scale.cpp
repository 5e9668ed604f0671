// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/scale.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "instrument/csv.h"
#include "instrument/curve.h"

// Turns the dips of a consonance curve into a scale and gives it out as Scala text, as CSV and as
// notes to play. DipScale filters the dips into ScaleStep rows, and the other functions take those
// rows in the order given, without sorting. ScaleNoteSound renders one note of ScalePlayOrder's
// list at a time. No state is kept between calls.
double ScaleTop(double octave) {
  return octave * octave;
}

// The margin is in cents, so it multiplies the top by 2^(cents / 1200) instead of adding to it.
// There is no lower bound: a ratio under 1 passes too.
bool InScaleRange(double ratio, double octave) {
  return ratio <= ScaleTop(octave) * std::exp2(FoundWithinCents / 1200.0);
}

// Keeps the order of dips, so the steps run lowest first only when the dips do.
std::vector<ScaleStep> DipScale(std::span<const DipAsPlayed> dips, double octave) {
  std::vector<ScaleStep> steps;
  for (const DipAsPlayed& dip : dips)
    if (InScaleRange(dip.Ratio, octave))
      steps.push_back({dip.Ratio, 1200.0 * std::log2(dip.Ratio), dip.Length, dip.Frequency,
                       dip.Partial2, dip.Partial1, dip.Folded, dip.Steps});
  return steps;
}

namespace {

// A number with `decimals` decimals and the given separator, whatever the C library's locale.
std::string Fixed(double x, int decimals, char separator) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
  // to_chars writes no terminating null, so the text is bounded by end.
  std::string text(buffer, end);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace

std::string ScalaText(std::span<const ScaleStep> steps, const std::string& description) {
  // Gathered before any text is built, because the count stands ahead of the pitches. The pointers
  // refer into the caller's steps.
  std::vector<const ScaleStep*> pitches;
  for (const ScaleStep& step : steps)
    if (step.Cents > 0.0005) pitches.push_back(&step);
  std::string text = "! Strimbel: the dips of the consonance curve\r\n!\r\n" + description +
                     "\r\n " + std::to_string(pitches.size()) + "\r\n!\r\n";
  for (const ScaleStep* step : pitches) {
    text += ' ';
    text += Fixed(step->Cents, 3, '.');
    text += "\r\n";
  }
  return text;
}

std::string CsvText(std::span<const ScaleStep> steps, char decimalSeparator,
                    const std::array<std::string, 6>& header) {
  CsvWriter table(decimalSeparator == ',' ? ';' : ',');
  table.Row({header.begin(), header.end()});
  for (const ScaleStep& step : steps)
    table.Row({Fixed(step.Ratio, 3, decimalSeparator), Fixed(step.Cents, 1, decimalSeparator),
               Fixed(step.Length, 1, decimalSeparator), std::to_string(step.Frequency),
               std::to_string(step.Partial2), std::to_string(step.Partial1)});
  return table.Text();
}

std::vector<ScaleNote> ScalePlayOrder(std::span<const ScaleStep> steps) {
  std::vector<ScaleNote> notes;
  for (bool ordinary : {false, true}) {
    for (const ScaleStep& step : steps) notes.push_back({step.Frequency, ordinary});
    // Starts below the top and ends on the lowest step: three steps play 0 1 2, then 1 0. With no
    // steps or one, the way down is empty.
    for (std::size_t i = steps.size(); i-- > 1;)
      notes.push_back({steps[i - 1].Frequency, ordinary});
  }
  return notes;
}

ToneSound ScaleNoteSound(const ScaleNote& note, double baseFrequency,
                         const PartialValues& amplitudes, std::uint8_t volume,
                         const PartialValues& factors) {
  const double frequency2 = double(note.Frequency);
  // Volume 0 makes BuildTone lay out a silent image for the ordinary timbre, while its refusal
  // still applies.
  ToneSound sound = BuildTone(ScaleNoteDuration, note.Ordinary ? 0 : volume, baseFrequency,
                              frequency2, amplitudes, factors);
  // A refused sound must leave here, before the loop writes into Image.
  if (!note.Ordinary || sound.Refused() || volume == 0) return sound;
  // The silent image has the header and the length; the ordinary timbre's samples go in it,
  // each as the listen tone's formula forms it: the sum of the sixteen terms times volume / 10,
  // truncated, plus the silent level 127.
  constexpr double twoPi = 2.0 * std::numbers::pi;
  const std::int32_t n = ToneSampleCount(ScaleNoteDuration);
  for (std::int32_t L = 0; L < n; ++L) {
    double sum = 0.0;
    for (double frequency : {baseFrequency, frequency2})
      for (std::size_t k = 0; k < PartialCount; ++k)
        sum += amplitudes[k] * std::sin(twoPi * HarmonicFactors[k] * frequency * L / SampleRate);
    sound.Image[WaveHeaderSize + std::size_t(L)] =
        ToneSampleByte(std::int32_t(std::trunc(sum * volume / 10.0)));
  }
  return sound;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scale of the dips: the consonances of the timbre from the unison up to two octaves of its
// series (2,1 × 2,1 at the instrument's own stretch), as a table, as a Scala file (the format
// synthesizers read their tunings from), as CSV for a spreadsheet, and as the tones that play it up
// and down, on the strings' own timbre and then on an ordinary one for comparison.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "instrument/marks.h"
#include "instrument/state.h"
#include "instrument/tone.h"

// The scale reaches two octaves of the series (its stretch squared: 4,41 at 2,1), and a dip
// within FoundWithinCents above it still belongs to it (the whole-hertz curve may put the dip a
// little off).
double ScaleTop(double octave);
// Whether a ratio lies within the scale's range: up to ScaleTop and FoundWithinCents above.
bool InScaleRange(double ratio, double octave);

struct ScaleStep {
  double Ratio;            // the meeting's ratio, the same at every base (the dip's label)
  double Cents;            // 1200 × log2(Ratio)
  double Length;           // the bridge length that plays the dip (near 1000 / Ratio)
  std::int64_t Frequency;  // string 2's played frequency
  int Partial2, Partial1;  // the pair that meets
  bool Folded;
  std::optional<int> Steps;  // the stretched interval it lies on, if any
};
// The dips from the unison (ratio 1) to ScaleTop of the octave the dips are named in (the
// curve's Names()), lowest first.
std::vector<ScaleStep> DipScale(std::span<const DipAsPlayed> dips, double octave);

// The scale as a Scala file: a comment naming the program, the description line, the number
// of pitches, then one pitch a line in cents with a point and three decimals, the unison left
// out (Scala's 1/1 is implied). Lines end with CR LF, as the format's own files do.
std::string ScalaText(std::span<const ScaleStep> steps, const std::string& description);

// The scale as CSV (instrument/csv.h, as the curve's table is written): the header, then one
// row a step with the ratio (three decimals), the cents (one), the length (one), the frequency
// and the two partials. Numbers take the decimal separator given; where it is a comma the
// fields are parted by semicolons, as a spreadsheet under those regional settings reads them,
// else by commas.
std::string CsvText(std::span<const ScaleStep> steps, char decimalSeparator,
                    const std::array<std::string, 6>& header);

// A tone of the scale: string 2 at a step's frequency, string 1 at the base, on the strings'
// own timbre or on an ordinary one.
struct ScaleNote {
  std::int64_t Frequency;
  bool Ordinary;
};
// Up and down on the own timbre, then up and down on the ordinary one: the top is played
// once in each pass, so n steps give 2 × (2n − 1) notes.
std::vector<ScaleNote> ScalePlayOrder(std::span<const ScaleStep> steps);
inline constexpr std::int32_t ScaleNoteDuration = 700;  // ms

// The sound of a note. On the own timbre it is the listen tone of the two strings (BuildTone
// with the synthesis's factors of the series, `factors`), byte for byte; on the ordinary
// timbre the same formula with the factors 1 … 8, the same amplitudes and volume. A frequency
// above the tone's limit is refused as a listen tone is.
ToneSound ScaleNoteSound(const ScaleNote& note, double baseFrequency,
                         const PartialValues& amplitudes, std::uint8_t volume,
                         const PartialValues& factors);

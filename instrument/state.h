// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The instrument's basic quantities: the sound format, the partials, the start values, and the
// derived quantities of string 2 that every part of the program shows alike.

#include <array>
#include <cstdint>
#include <string>

// The sound format of every tone.
inline constexpr std::int32_t SampleRate = 22050;
inline constexpr std::uint16_t ChannelCount = 1;
inline constexpr char RiffTag[] = "RIFF";
inline constexpr char WaveTag[] = "WAVE";
inline constexpr char FormatTag[] = "fmt ";
inline constexpr char DataTag[] = "data";

inline constexpr int PartialCount = 8;
// Partials are indexed 0..7 here (partial 1, the fundamental, is index 0).
using PartialValues = std::array<double, PartialCount>;

// String 1 is always the full length; string 2 is typed or moved between the two limits.
inline constexpr double FullLength = 1000.0;
inline constexpr double ShortestLength = 30.0;

// The values that start-up and the start screen give the instrument.
namespace StartValue {
inline constexpr double BaseFrequency = 220.0;
inline constexpr double String2Length = 885.0;              // at program start
inline constexpr double WorkingString2Length = FullLength;  // when the pupil presses START
inline constexpr PartialValues DefaultAmplitudes = {1.0, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0.0};
inline constexpr std::int32_t SpectrumSpan = 1200;
inline constexpr std::int32_t ColumnScale = 60;
inline constexpr std::int32_t AxisLift1 = 30;
inline constexpr std::int32_t AxisLift2 = 5;
inline constexpr std::int32_t ToneDuration = 2000;
inline constexpr std::int32_t ToneVolume = 100;
}  // namespace StartValue

// The partials lie on a stretched series: partial k is the stretch raised to e/12, e = 0, 12,
// 19, 24, 28, 31, 34, 36, so that partial 2 lies one stretched octave (the stretch itself)
// above the fundamental and the others on that octave's equal-tempered steps. The stretch is
// the instrument's own 2,1 unless the "Strækning" control moves it, between 2,00 (the ordinary
// octave: an equal-tempered harmonic series) and 2,20, in steps of 0,01: one step moves the
// octave by 7 to 9 cents, about the least difference in an interval a trained ear tells apart,
// and the synthesis's factors are themselves given to two decimals.
inline constexpr std::array<int, PartialCount> PartialSteps = {0, 12, 19, 24, 28, 31, 34, 36};
// The stretch in hundredths, as the control sets it.
inline constexpr int DefaultStretchHundredths = 210;
inline constexpr int LowestStretchHundredths = 200;
inline constexpr int HighestStretchHundredths = 220;
constexpr double StretchOf(int hundredths) {
  return hundredths / 100.0;
}
int StretchHundredths(double stretch);  // Round(stretch × 100)
inline constexpr double DefaultStretch = StretchOf(DefaultStretchHundredths);

// The factor of partial k (0 … 7) on the series of the given stretch (a whole number of
// hundredths): the stretch raised to PartialSteps[k] / 12, the power taken in extended
// precision and stored as a double (1 and the stretch itself exactly). Every factor of the
// program comes from here.
double PartialFactor(double stretch, int k);
PartialValues PartialFactorsOf(double stretch);
// The synthesis's factors: each PartialFactor rounded to two decimals (1, 2,1, 3,24, 4,41,
// 5,65, 6,8, 8,18, 9,26 at 2,1).
PartialValues ToneFactorsOf(double stretch);
// The factors of the default series, 1, 2.1, then 2.1 raised to 19/12 … 36/12.
PartialValues ComputePartialFactors();

// The derived quantities of string 2 at length L, string 1 sounding at `base` Hz.
double String2Frequency(double base, double L);        // base × 1000 / L
std::int64_t PlayedFrequency2(double base, double L);  // Round(base × 1000 / L), whole hertz
// String 2's frequency as it is shown: to one decimal, Round(10 × base × 1000 / L) / 10.
double ShownFrequency(double base, double L);
// Caption of frek2: ShownFrequency followed by "Hz" ("248.6Hz" at L = 885).
std::string FrequencyText(double base, double L, char separator);
// Caption of streng2: the length to one decimal ("885").
std::string LengthText(double L, char separator);
// Left of the bridge block klods: Round((1000 − L) × 0.554 + 37), exact halves kept exact.
std::int32_t BlockLeft(double L);
// A frequency to one decimal followed by "Hz", as frek1 and Edit1 show the base frequency.
std::string HertzText(double frequency, char separator);
// The same frequency as a screen reader speaks it, with a blank before the unit ("248,6 Hz"),
// so that a speech synthesizer says "hertz" rather than spelling "Hz" out.
std::string SpokenHertz(double frequency, char separator);

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/state.h"

#include <cmath>

#include "instrument/numbers.h"

int StretchHundredths(double stretch) {
  return static_cast<int>(Round(stretch * 100.0));
}

double PartialFactor(double stretch, int k) {
  const int steps = PartialSteps[std::size_t(k)];
  const int hundredths = StretchHundredths(stretch);
  if (steps == 0) return 1.0;
  if (steps == 12) return StretchOf(hundredths);
  // The base in extended precision from its hundredths (2,1 is 210 / 100, not the double
  // nearest 2,1 widened), so that every stretch's powers are those of its exact decimal.
  return static_cast<double>(std::pow(hundredths / 100.0L, steps / 12.0L));
}

PartialValues PartialFactorsOf(double stretch) {
  PartialValues factors{};
  for (int k = 0; k < PartialCount; ++k) factors[std::size_t(k)] = PartialFactor(stretch, k);
  return factors;
}

PartialValues ToneFactorsOf(double stretch) {
  PartialValues factors{};
  for (int k = 0; k < PartialCount; ++k)
    factors[std::size_t(k)] = static_cast<double>(Round(PartialFactor(stretch, k) * 100.0)) / 100.0;
  return factors;
}

PartialValues ComputePartialFactors() {
  return PartialFactorsOf(DefaultStretch);
}

double String2Frequency(double base, double L) {
  return base * FullLength / L;
}

std::int64_t PlayedFrequency2(double base, double L) {
  return Round(String2Frequency(base, L));
}

double ShownFrequency(double base, double L) {
  // Ten times the frequency, formed as 10 × base × 1000 / L so that it rounds as it always has.
  return static_cast<double>(Round(10.0 * base * FullLength / L)) / 10.0;
}

std::string FrequencyText(double base, double L, char separator) {
  return GeneralFormat(ShownFrequency(base, L), separator) + "Hz";
}

std::string LengthText(double L, char separator) {
  return GeneralFormat(RoundToTenths(L), separator);
}

std::string HertzText(double frequency, char separator) {
  return GeneralFormat(RoundToTenths(frequency), separator) + "Hz";
}

std::string SpokenHertz(double frequency, char separator) {
  return GeneralFormat(RoundToTenths(frequency), separator) + " Hz";
}

std::int32_t BlockLeft(double L) {
  // With L in tenths the position is a fraction with denominator 10000, so it is formed in
  // integers and rounded there: L = 250 gives 452.5, which rounds to 452.
  const std::int64_t tenths = Round(L * 10.0);
  const std::int64_t scaled = (10000 - tenths) * 554 + 370000;  // position × 10000
  std::int64_t whole = scaled / 10000;
  std::int64_t rest = scaled % 10000;
  if (rest < 0) rest += 10000, whole -= 1;  // floor division for a length beyond 1000
  if (rest > 5000 || (rest == 5000 && whole % 2 != 0)) whole += 1;
  return static_cast<std::int32_t>(whole);
}

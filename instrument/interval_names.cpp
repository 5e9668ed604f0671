// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/interval_names.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "instrument/intervals.h"
#include "instrument/numbers.h"
#include "instrument/state.h"

namespace {

// The steps of 1/12 octave (of `octave`) nearest the ratio, if it lies within `cents`.
std::optional<int> Steps(double ratio, double octave, double cents) {
  // Written as a negation so that NaN is refused too, along with zero and negative ratios, which
  // have no usable logarithm.
  if (!(ratio > 0.0)) return std::nullopt;
  const double octaves = std::log2(ratio);
  const double octaveInOctaves = std::log2(octave);
  const std::int64_t steps = Round(12.0 * octaves / octaveInOctaves);
  // The distance is in ordinary cents, 1200 to a 2:1, also where the steps divide another octave.
  // For 7:4 with octave 2, 12 × 0.8074 = 9.69 gives step 10, and the ratio lies 31.2 cents below
  // it: inside 35, outside 10.
  const double off = 1200.0 * (octaves - static_cast<double>(steps) / 12.0 * octaveInOctaves);
  // A ratio just under 1 still rounds to step 0 and may pass; only one that rounds to a negative
  // step is refused here.
  if (steps < 0 || std::fabs(off) > cents) return std::nullopt;
  return static_cast<int>(steps);
}

// The pattern with its %1 (and %2) filled in.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = "") {
  // Each mark is searched for by its text, so a translation may put %2 before %1. Only its first
  // occurrence is filled, and a pattern without the mark stays as it is.
  for (const auto& [mark, text] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
    if (const std::size_t at = pattern.find(mark); at != std::string::npos)
      pattern.replace(at, 2, *text);
  return pattern;
}

}  // namespace

bool Octaves::Pseudo() const {
  // Octave 2.01 is 8.6 cents wide of 2:1 and so ordinary; 2.02 is 17.2 cents wide and so pseudo.
  return std::fabs(1200.0 * std::log2(octave_ / 2.0)) > StretchedWithinCents;
}

std::optional<int> StepsOf(double ratio, const Octaves& octaves) {
  return Steps(ratio, octaves.Octave(), octaves.WithinCents());
}

std::optional<int> StretchedSteps(double ratio) {
  return StepsOf(ratio, Octaves::Stretched(DefaultStretch));
}

std::optional<int> OrdinarySteps(double ratio) {
  return StepsOf(ratio, Octaves::Ordinary);
}

std::string IntervalName(int steps, const Octaves& octaves) {
  return IntervalName(
      steps, [](const char* part) { return std::string(part); }, octaves);
}

std::string IntervalName(int steps, const std::function<std::string(const char*)>& translate,
                         const Octaves& octaves) {
  // This also keeps `rest` from going negative and indexing before the start of Within.
  if (steps < 0) return "";
  const bool stretched = octaves.Pseudo();
  // 27 steps give count 2 and rest 3: "to pseudo-oktaver + lille terts".
  const int count = steps / 12, rest = steps % 12;
  if (count == 0) return translate(IntervalPart::Within[rest]);
  std::string name = translate(stretched ? IntervalPart::One : IntervalPart::OrdinaryOne);
  if (count > 1) {
    // The words begin at two, hence the index count - 2: five is the last entry, and six is
    // written "6".
    const bool inWords = count - 2 < static_cast<int>(std::size(IntervalPart::SeveralInWords));
    name =
        Fill(translate(stretched ? IntervalPart::Several : IntervalPart::OrdinarySeveral),
             inWords ? translate(IntervalPart::SeveralInWords[count - 2]) : std::to_string(count));
  }
  if (rest > 0)
    name = Fill(translate(IntervalPart::Sum), name, translate(IntervalPart::Within[rest]));
  return name;
}

std::string MeetingName(int partial2, int partial1, bool folded,
                        const std::function<std::string(const char*)>& translate) {
  return Fill(translate(folded ? IntervalPart::MeetingFolded : IntervalPart::Meeting),
              std::to_string(partial2), std::to_string(partial1));
}

namespace {
// A value rounded once to hundredths, in the general format with the zeros it leaves off put
// back.
std::string Hundredths(double hundredths, char separator) {
  // 210 hundredths become 2.1, written "2,1"; the padding below makes it "2,10".
  std::string text = GeneralFormat(static_cast<double>(Round(hundredths)) / 100.0, separator);
  const std::size_t point = text.find(separator);
  // A whole number comes without a separator: "2" becomes "2,00".
  if (point == std::string::npos) {
    text += separator;
    text += "00";
  } else {
    text.append(2 - (text.size() - point - 1), '0');
  }
  return text;
}
}  // namespace

std::string RatioText(double length, char separator) {
  // One rounding of the exact quotient.
  return Hundredths(100000.0 / length, separator);
}

std::string RatioValueText(double ratio, char separator) {
  // 3.24 / 2.1 is 1.5429, so 154 hundredths and "1,54".
  return Hundredths(100.0 * ratio, separator);
}

double Cents(double ratio) {
  return 1200.0 * std::log2(ratio);
}

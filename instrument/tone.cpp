// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "instrument/numbers.h"

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

void Append32(std::vector<std::uint8_t>& image, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) image.push_back(std::uint8_t(value >> shift));
}
void Append16(std::vector<std::uint8_t>& image, std::uint16_t value) {
  image.push_back(std::uint8_t(value));
  image.push_back(std::uint8_t(value >> 8));
}
void AppendTag(std::vector<std::uint8_t>& image, const char (&tag)[5]) {
  image.insert(image.end(), tag, tag + 4);
}

// The header of the image table, with room reserved for the N samples that follow.
std::vector<std::uint8_t> WaveHeader(std::int32_t sampleCount) {
  constexpr std::uint16_t bitsPerSample = 8;
  constexpr std::uint16_t blockAlign = (ChannelCount * bitsPerSample) >> 3;
  const auto n = static_cast<std::uint32_t>(sampleCount);
  std::vector<std::uint8_t> image;
  image.reserve(WaveHeaderSize + n);
  AppendTag(image, RiffTag);
  Append32(image, 38 + n);
  AppendTag(image, WaveTag);
  AppendTag(image, FormatTag);
  Append32(image, 18);
  Append16(image, 1);  // PCM
  Append16(image, ChannelCount);
  Append32(image, SampleRate);
  Append32(image, blockAlign * SampleRate);
  Append16(image, blockAlign);
  Append16(image, bitsPerSample);
  Append16(image, 0);  // no extra format bytes
  AppendTag(image, DataTag);
  Append32(image, n);
  return image;
}

// One partial of one string: amplitude × sin(Rate × L / SampleRate).
struct Term {
  double Amplitude;
  double Rate;  // 2π × factor × frequency, formed in the formula's order
};

double Phase(const Term& term, double L) {
  return term.Rate * L / SampleRate;
}

std::vector<Term> Terms(double frequency1, double frequency2, const PartialValues& amplitudes,
                        const PartialValues& factors) {
  std::vector<Term> terms;
  for (double frequency : {frequency1, frequency2})
    for (int k = 0; k < PartialCount; ++k)
      terms.push_back({amplitudes[std::size_t(k)], TwoPi * factors[std::size_t(k)] * frequency});
  return terms;
}

double TruncatedValue(double sum, std::uint8_t volume) {
  return std::trunc(sum * volume / 10.0);
}

// The fast builder computes the sum S with rotating phasors instead of one sine per term and
// sample, which puts it within a tiny, bounded distance of the formula's S. Truncation only
// changes its result at a nonzero integer, so wherever S × volume / 10 lies farther than that
// distance from one, both give the same byte; the few samples that lie closer are computed by
// the formula itself.
class FastSynthesis {
 public:
  FastSynthesis(std::uint8_t volume, double frequency1, double frequency2,
                const PartialValues& amplitudes, const PartialValues& factors,
                std::int32_t sampleCount)
      : volume_(volume), exact_(Terms(frequency1, frequency2, amplitudes, factors)) {
    // Silent partials add nothing; equal strings are one string of double amplitude.
    const bool sameFrequency = frequency1 == frequency2;
    double largestPhase = 0.0;
    double amplitudeSum = 0.0;
    for (std::size_t i = 0; i < exact_.size(); ++i) {
      if (exact_[i].Amplitude == 0.0 || (sameFrequency && i >= PartialCount)) continue;
      Term term = exact_[i];
      if (sameFrequency) term.Amplitude *= 2.0;
      fast_.push_back(term);
      amplitudeSum += std::fabs(term.Amplitude);
      largestPhase = std::max(largestPhase, std::fabs(Phase(term, sampleCount)));
    }
    // The formula's own phase carries a rounding error of a few units in the last place of
    // the phase; the phasors add at most ~3e-13 over a block. Four times both, for margin.
    const double termError = 4.0 * (1e-15 * largestPhase + 1e-12);
    tolerance_ = volume / 10.0 * (amplitudeSum * termError + 1e-12);
  }

  void Fill(std::uint8_t* out, std::int32_t sampleCount) {
    for (std::int32_t start = 0; start < sampleCount; start += Block) {
      const std::int32_t count = std::min(Block, sampleCount - start);
      Sums(start, count);
      for (std::int32_t j = 0; j < count; ++j) out[start + j] = Byte(start + j, sums_[j]);
    }
  }

 private:
  // Two doubles side by side: the phasor arithmetic runs on both at once.
  using Pair = double __attribute__((vector_size(16)));
  static constexpr std::int32_t Block = 4096;
  static constexpr int Lanes = 8;
  static constexpr int Pairs = Lanes / 2;

  // S for samples start .. start + count − 1 into sums_. Each term runs eight phasors, for
  // eight neighbouring samples, and turns each of them eight samples on per step.
  void Sums(std::int32_t start, std::int32_t count) {
    const std::int32_t steps = (count + Lanes - 1) / Lanes;
    std::fill(sums_, sums_ + steps * Lanes, 0.0);
    for (const Term& term : fast_) {
      Pair re[Pairs], im[Pairs];
      for (int i = 0; i < Pairs; ++i) {
        const double even = Phase(term, start + 2 * i), odd = Phase(term, start + 2 * i + 1);
        re[i] = Pair{std::cos(even), std::cos(odd)};
        im[i] = Pair{std::sin(even), std::sin(odd)};
      }
      const double stepPhase = Lanes * (term.Rate / SampleRate);
      const Pair c = Pair{} + std::cos(stepPhase), s = Pair{} + std::sin(stepPhase);
      const Pair a = Pair{} + term.Amplitude;
      Pair* sums = reinterpret_cast<Pair*>(sums_);
      for (std::int32_t j = 0; j < steps; ++j, sums += Pairs) {
        for (int i = 0; i < Pairs; ++i) {
          sums[i] += a * im[i];
          const Pair r = re[i] * c - im[i] * s;
          im[i] = re[i] * s + im[i] * c;
          re[i] = r;
        }
      }
    }
  }

  std::uint8_t Byte(std::int32_t L, double fastSum) const {
    const double scaled = fastSum * volume_ / 10.0;
    const double nearest = std::nearbyint(scaled);
    if (nearest != 0.0 && std::fabs(scaled - nearest) <= tolerance_) {
      double sum = 0.0;
      for (const Term& term : exact_) sum += term.Amplitude * std::sin(Phase(term, L));
      return ToneSampleByte(static_cast<std::int32_t>(TruncatedValue(sum, volume_)));
    }
    return ToneSampleByte(static_cast<std::int32_t>(std::trunc(scaled)));
  }

  std::uint8_t volume_;
  std::vector<Term> exact_;  // all sixteen, in the formula's order
  std::vector<Term> fast_;
  double tolerance_ = 0.0;
  alignas(16) double sums_[Block];
};

}  // namespace

std::int32_t ToneSampleCount(std::int32_t duration) {
  const std::int64_t count = std::int64_t(duration) * SampleRate / 1000;
  return static_cast<std::int32_t>(std::max<std::int64_t>(count, 0));
}

std::int32_t ToneSampleValue(std::int32_t L, std::uint8_t volume, double frequency1,
                             double frequency2, const PartialValues& amplitudes,
                             const PartialValues& factors) {
  double sum = 0.0;
  for (const Term& term : Terms(frequency1, frequency2, amplitudes, factors))
    sum += term.Amplitude * std::sin(Phase(term, L));
  return static_cast<std::int32_t>(TruncatedValue(sum, volume));
}

std::uint8_t ToneSampleByte(std::int32_t value) {
  return static_cast<std::uint8_t>(std::clamp(value + 127, 0, 255));
}

std::vector<std::uint8_t> ToneImageReference(std::int32_t duration, std::uint8_t volume,
                                             double frequency1, double frequency2,
                                             const PartialValues& amplitudes,
                                             const PartialValues& factors) {
  const std::int32_t n = ToneSampleCount(duration);
  std::vector<std::uint8_t> image = WaveHeader(n);
  for (std::int32_t L = 0; L < n; ++L)
    image.push_back(
        ToneSampleByte(ToneSampleValue(L, volume, frequency1, frequency2, amplitudes, factors)));
  return image;
}

std::vector<std::uint8_t> ToneImage(std::int32_t duration, std::uint8_t volume, double frequency1,
                                    double frequency2, const PartialValues& amplitudes,
                                    const PartialValues& factors) {
  const std::int32_t n = ToneSampleCount(duration);
  std::vector<std::uint8_t> image = WaveHeader(n);
  image.resize(WaveHeaderSize + std::size_t(n), ToneSampleByte(0));
  if (volume != 0) {
    FastSynthesis synthesis(volume, frequency1, frequency2, amplitudes, factors, n);
    synthesis.Fill(image.data() + WaveHeaderSize, n);
  }
  return image;
}

std::string ToneRefusalText(double frequency1, double frequency2) {
  return "Sample rate of " + std::to_string(SampleRate) + " is too Low to play a tone of " +
         std::to_string(Round(frequency1)) + "Hz or " + std::to_string(Round(frequency2)) + "Hz";
}

ToneSound BuildTone(std::int32_t duration, std::uint8_t volume, double frequency1,
                    double frequency2, const PartialValues& amplitudes,
                    const PartialValues& factors) {
  if (frequency1 > ToneFrequencyLimit || frequency2 > ToneFrequencyLimit)
    return {{}, ToneRefusalText(frequency1, frequency2)};
  return {ToneImage(duration, volume, frequency1, frequency2, amplitudes, factors), {}};
}

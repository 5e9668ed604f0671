// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The instrument's one sound source: two strings of eight stretched partials each,
// synthesized into an 8-bit mono RIFF/WAVE image, which the window plays.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "instrument/state.h"

// The synthesis's own frequency factors on the default series: 2.1^(e/12) rounded to two
// decimals (ToneFactorsOf). A tone of another stretch is given its factors.
inline const PartialValues ToneFactors = ToneFactorsOf(DefaultStretch);

// The highest frequency a tone may have: 0.6 × SampleRate, 13230 Hz.
inline constexpr double ToneFrequencyLimit = 0.6 * SampleRate;

inline constexpr std::size_t WaveHeaderSize = 46;

// Samples in a tone of the given length in ms: duration × SampleRate / 1000, truncated.
std::int32_t ToneSampleCount(std::int32_t duration);

// The sample value v at index L before the silent level is added: the sum S of the sixteen
// partial terms (string 1's partials 1..8, then string 2's, each at factor × its frequency)
// times volume / 10, truncated toward zero. This is the plain formula, one sine per term.
std::int32_t ToneSampleValue(std::int32_t L, std::uint8_t volume, double frequency1,
                             double frequency2, const PartialValues& amplitudes,
                             const PartialValues& factors = ToneFactors);

// The stored byte: v + 127, held within 0..255 so that a loud tone saturates instead of
// wrapping around into noise.
std::uint8_t ToneSampleByte(std::int32_t value);

// The whole RIFF/WAVE image of a tone (46 + N bytes). Byte for byte what the plain formula
// gives, built fast enough for the listen button.
std::vector<std::uint8_t> ToneImage(std::int32_t duration, std::uint8_t volume, double frequency1,
                                    double frequency2, const PartialValues& amplitudes,
                                    const PartialValues& factors = ToneFactors);

// The same image, one ToneSampleValue per sample: the reference the fast builder is held to.
std::vector<std::uint8_t> ToneImageReference(std::int32_t duration, std::uint8_t volume,
                                             double frequency1, double frequency2,
                                             const PartialValues& amplitudes,
                                             const PartialValues& factors = ToneFactors);

// The refusal shown when a frequency is above ToneFrequencyLimit.
std::string ToneRefusalText(double frequency1, double frequency2);

// What a tone comes to: the RIFF/WAVE image to play or, for a frequency above the limit, the
// refusal the pupil is told instead. The model says it; the window plays or tells it.
struct ToneSound {
  std::vector<std::uint8_t> Image;  // empty when refused
  std::string Refusal;              // empty when the image is to be played
  bool Refused() const { return !Refusal.empty(); }
};

// The sound of a tone of both strings with the given amplitudes and factors. Volume 0 gives a
// silence of the same length; a frequency above the limit gives the refusal, whatever the
// volume.
ToneSound BuildTone(std::int32_t duration, std::uint8_t volume, double frequency1,
                    double frequency2, const PartialValues& amplitudes,
                    const PartialValues& factors = ToneFactors);

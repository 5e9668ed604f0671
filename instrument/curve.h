// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The roughness of the two strings sounding together (instrument/roughness.h) for every whole
// frequency that string 2 can play: the consonance curve's values, for the tone as it is
// heard. The listen tones are synthesized at 22050 samples per second without a filter, so a
// partial above 11025 Hz folds back (f → 22050 − f, and so on) and sounds where it lands;
// the curve is computed from the partials the tone really contains. What the tone does with
// its partials is a parameter (ToneSampling), so that the same model serves a tone at another
// sample rate, a band-limited one, or the plain partials of an ideal string.
//
// Nothing here reads the instrument's state: the base frequency, the partial factors and the
// amplitudes are passed in, so the same model serves the stretched string and an ordinary
// harmonic one.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "instrument/roughness.h"
#include "instrument/state.h"

// The factors of an ordinary string, 1 … 8, for the comparison with a harmonic timbre.
inline constexpr PartialValues HarmonicFactors = {1, 2, 3, 4, 5, 6, 7, 8};

// What a tone does with its partials.
struct ToneSampling {
  // A partial above half the sample rate either folds back (a tone synthesized without a
  // filter) or is left out (a band-limited tone).
  enum class Above { Folds, LeftOut };
  double Rate = 0.0;  // samples per second; 0: no sampling, every partial sounds as it is
  Above Kind = Above::Folds;
  double PassBand = 0.5;  // LeftOut: a partial sounds while below PassBand × Rate
  // The highest frequency of string 2 the tone is played at; 0: every one on the bridge.
  double Playable = 0.0;
};
// The listen tones: 22050 samples per second, no filter, refused above 0.6 × 22050 Hz.
ToneSampling ListenToneSampling();

// Where a partial of frequency f sounds in such a tone; none where it is left out.
std::optional<double> SoundingFrequency(double frequency, const ToneSampling& sampling);

// The sixteen partials of both strings as the tone contains them: string 1's at
// factor × base, then string 2's at factor × F, each where SoundingFrequency puts it (silent
// where it is left out).
std::array<Partial, 16> SoundingPartials(double baseFrequency, double frequency2,
                                         const PartialValues& factors,
                                         const PartialValues& amplitudes,
                                         const ToneSampling& sampling);

// The roughness of both strings for every frequency of string 2 that a place of the bridge
// plays (each tenth of a length, at its whole hertz), from Round(B), at length 1000, up to
// Round(B × 1000 / 30), at length 30, or up to the highest the tone is played at where that is
// lower (the lengths beyond give no tone). The whole hertz between two places' frequencies
// (towards the short end most of them) no place plays, and the curve has no value there. Each
// string has eight partials at factor × its frequency, both with the same amplitudes; the value at
// F is the Roughness of the sixteen SoundingPartials, string 1 at B and string 2 at F.
class RoughnessCurve {
 public:
  // baseFrequency above 0; factors above 0; amplitudes from 0 (silent) to 1.
  RoughnessCurve(double baseFrequency, const PartialValues& factors,
                 const PartialValues& amplitudes, const ToneSampling& sampling = {});

  double BaseFrequency() const { return base_; }
  const PartialValues& Factors() const { return factors_; }
  const PartialValues& Amplitudes() const { return amplitudes_; }
  const ToneSampling& Sampling() const { return sampling_; }
  std::int64_t LowestFrequency() const { return lowest_; }  // at length 1000
  // The last frequency the curve has a value for: at length 30, or the highest played.
  std::int64_t HighestFrequency() const { return frequencies_.back(); }
  // String 2's frequency at length 30, played or not.
  std::int64_t ShortestLengthFrequency() const { return shortest_; }
  // The first frequency of string 2 at which a sounding partial folds or is left out: from
  // there on the curve differs from that of the plain partials. None where none does.
  std::optional<std::int64_t> ChangedFrom() const { return changedFrom_; }

  // The frequencies of string 2 the curve has values for: those a place of the bridge plays
  // (PlayedFrequencies), from LowestFrequency() to HighestFrequency(), the lowest first; and
  // the roughness at each.
  const std::vector<std::int64_t>& Frequencies() const { return frequencies_; }
  const std::vector<double>& Values() const { return values_; }
  // Where a frequency stands among them; none where no place plays it.
  std::optional<std::size_t> IndexOf(std::int64_t frequency) const;
  // The largest value, to show the curve on a scale from 0 to 1.
  double Maximum() const { return maximum_; }

  // The roughness at a played frequency; std::out_of_range at one no place plays.
  double AtFrequency(std::int64_t frequency) const;
  bool Covers(std::int64_t frequency) const {
    return frequency >= lowest_ && frequency <= HighestFrequency();
  }
  // The partials sounding with string 2 at F.
  std::array<Partial, 16> PartialsAt(double frequency) const {
    return SoundingPartials(base_, frequency, factors_, amplitudes_, sampling_);
  }

 private:
  double base_;
  PartialValues factors_, amplitudes_;
  ToneSampling sampling_;
  std::int64_t lowest_, shortest_;
  std::optional<std::int64_t> changedFrom_;
  std::vector<std::int64_t> frequencies_;
  std::vector<double> values_;
  double maximum_ = 0.0;
};

// The same values as RoughnessCurve(...).Values(), each one the plain Roughness of the
// sixteen SoundingPartials: the reference the fast curve is held to.
std::vector<double> RoughnessCurveReference(double baseFrequency, const PartialValues& factors,
                                            const PartialValues& amplitudes,
                                            const ToneSampling& sampling = {});

// The vectors the fast curve is computed with: the widest the processor has (four doubles,
// with AVX2 and fused multiply-adds), or the two of SSE2 that every x86-64 processor has. Both
// give the same curve within rounding; tests and benchmarks choose, to hold both to the plain
// sum and to time both. Widest is the default; it falls back to Baseline where the processor
// has no wider vectors.
enum class CurveVectors { Widest, Baseline };
void UseCurveVectors(CurveVectors vectors);
CurveVectors CurveVectorsInUse();

// The bridge length, in tenths from 30 to 1000, whose exact frequency B × 1000 / L lies
// nearest the played frequency; of two equally near, the longer.
double BridgeLengthFor(double baseFrequency, std::int64_t frequency);

// The frequencies the bridge's places play string 2 at (every tenth of a length from 1000
// down to 30, each at its whole hertz), each once, the lowest first. Near the full length
// many places play one frequency; towards the short end the frequency of one place lies
// hertz, then tens of hertz, from the next one's, and no place plays the whole hertz between.
std::vector<std::int64_t> PlayedFrequencies(double baseFrequency);

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The live tone: both strings sounding for as long as the pupil holds them, following every
// change of the bridge, the base frequency and the partials while it sounds. The renderer
// writes it block by block; it knows nothing of windows or sound devices, so that what it
// writes can be checked sample by sample.
//
// Each of the sixteen partials (string 1's eight, then string 2's, at the listen tone's
// factors) is an oscillator of its own whose phase runs on across every change. A change of
// frequency or amplitude is ramped over RampTime, a start fades in and a stop fades out over
// FadeTime, so that a moving bridge glides without a click. Partials at or above
// BandLimit × the rate are left out (faded away) so that nothing folds back.

#include <array>
#include <cstdint>
#include <span>

#include "instrument/curve.h"
#include "instrument/state.h"
#include "instrument/tone.h"

// What sounds now: the two strings' frequencies, the partial amplitudes and the factors of the
// series (the listen tones' at its stretch), or nothing.
struct LiveSound {
  bool Sounding = false;
  double Frequency1 = 0;
  double Frequency2 = 0;
  PartialValues Amplitudes{};
  PartialValues Factors = ToneFactors;
  bool operator==(const LiveSound&) const = default;
};

inline constexpr double LiveRampTime = 0.012;  // seconds: a frequency or amplitude glide
inline constexpr double LiveFadeTime = 0.030;  // seconds: fade in at a start, out at a stop
// seconds: the fade in after the device ran dry (an underrun), where the sound broke off and
// would otherwise come back at full strength with a click
inline constexpr double LiveResumeTime = 0.005;
inline constexpr double LiveBandLimit = 0.45;  // × the rate: partials above are left out
// The rate the live tone is asked of the device at first (another where the device has not
// that one).
inline constexpr unsigned LiveRate = 48000;

// What the live tone does with its partials, for the curve that describes it: nothing folds,
// those at or above its band are left out, and it is played at every bridge place.
ToneSampling LiveToneSampling();

// The listen tone's loudness: its sample value is S × volume / 10 in steps of 1/127 of the
// full range, so at full volume one unit of the partial sum S is 10 × 256 in 16 bits. Where
// the loudest sum the partials could reach would pass the 16-bit range, the live tone is made
// quieter instead, so that it never clips.
inline constexpr double ListenLoudness = 10.0 * 256.0;

class LiveToneRenderer {
 public:
  using Sound = LiveSound;
  explicit LiveToneRenderer(unsigned rate);

  unsigned Rate() const { return rate_; }
  // What is to sound from the next sample on. The same sound again changes nothing.
  void Set(const LiveSound& sound);
  // The next block of 16-bit mono samples.
  void Render(std::span<std::int16_t> block);
  // The device ran dry before the next block: the sound broke off there, so it comes back
  // fading in from silence over LiveResumeTime, each partial's phase running on.
  void Resume();
  // Nothing sounds and nothing is fading: the rest is silence until the next start.
  bool Silent() const { return !target_.Sounding && envelope_.Settled() && envelope_.Value == 0; }

  // The gain from the partial sum S to a 16-bit sample for these amplitudes and
  // frequencies: the listen tone's, or less where the sum could otherwise leave the range.
  double GainFor(const LiveSound& sound) const;
  // The amplitude a partial at `frequency` gets at this rate: its own, or 0 above the band.
  double AudibleAmplitude(double amplitude, double frequency) const;

 private:
  // A value that walks in equal steps to a target over a set number of samples.
  struct Ramp {
    double Value = 0;
    double Target = 0;
    double Step = 0;
    std::int32_t Left = 0;
    void To(double target, std::int32_t samples);
    void Jump(double value) { Value = Target = value, Step = 0, Left = 0; }
    bool Settled() const { return Left == 0; }
    double Next() {
      if (Left == 0) return Value;
      if (--Left == 0) return Value = Target;
      return Value += Step;
    }
  };
  struct Oscillator {
    double Phase = 0;  // radians, within [0, 2π)
    Ramp Increment;    // radians per sample
    Ramp Amplitude;
  };
  static constexpr std::size_t Oscillators = 2 * PartialCount;

  void Retarget(bool jump);

  unsigned rate_;
  std::int32_t rampSamples_;
  std::int32_t fadeSamples_;
  LiveSound target_;
  std::array<Oscillator, Oscillators> oscillators_{};
  Ramp gain_;
  Ramp envelope_;
};

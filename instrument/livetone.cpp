// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/livetone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "instrument/tone.h"

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double FullScale = 32767.0;

std::int32_t Samples(double seconds, unsigned rate) {
  return std::max<std::int32_t>(1, std::int32_t(std::ceil(seconds * rate)));
}

}  // namespace

void LiveToneRenderer::Ramp::To(double target, std::int32_t samples) {
  Target = target;
  if (samples <= 0 || target == Value) {
    Jump(target);
    return;
  }
  Left = samples;
  Step = (target - Value) / samples;
}

ToneSampling LiveToneSampling() {
  return {double(LiveRate), ToneSampling::Above::LeftOut, LiveBandLimit, 0.0};
}

LiveToneRenderer::LiveToneRenderer(unsigned rate)
    : rate_(rate),
      rampSamples_(Samples(LiveRampTime, rate)),
      fadeSamples_(Samples(LiveFadeTime, rate)) {}

double LiveToneRenderer::AudibleAmplitude(double amplitude, double frequency) const {
  return frequency > 0 && frequency < LiveBandLimit * rate_ ? amplitude : 0.0;
}

double LiveToneRenderer::GainFor(const LiveSound& sound) const {
  double loudest = 0;
  for (double frequency : {sound.Frequency1, sound.Frequency2})
    for (int k = 0; k < PartialCount; ++k)
      loudest += std::fabs(AudibleAmplitude(sound.Amplitudes[std::size_t(k)],
                                            sound.Factors[std::size_t(k)] * frequency));
  return loudest * ListenLoudness > FullScale ? FullScale / loudest : ListenLoudness;
}

void LiveToneRenderer::Retarget(bool jump) {
  const std::int32_t samples = jump ? 0 : rampSamples_;
  std::size_t i = 0;
  for (double frequency : {target_.Frequency1, target_.Frequency2}) {
    for (int k = 0; k < PartialCount; ++k, ++i) {
      const double partial = target_.Factors[std::size_t(k)] * frequency;
      Oscillator& oscillator = oscillators_[i];
      oscillator.Increment.To(TwoPi * partial / rate_, samples);
      oscillator.Amplitude.To(AudibleAmplitude(target_.Amplitudes[std::size_t(k)], partial),
                              samples);
      if (jump) oscillator.Phase = 0;
    }
  }
  gain_.To(GainFor(target_), samples);
}

void LiveToneRenderer::Set(const LiveSound& sound) {
  if (sound == target_) return;
  const bool wasSounding = target_.Sounding;
  const bool fromSilence = envelope_.Value == 0 && envelope_.Settled();
  if (!sound.Sounding) {
    // A stop keeps what sounded and fades it out; from part of the way in, part of the time.
    target_.Sounding = false;
    envelope_.To(0.0, std::int32_t(std::ceil(envelope_.Value * fadeSamples_)));
    return;
  }
  target_ = sound;
  // From silence every partial starts at once at phase 0, as the listen tone's do, and the
  // whole fades in; a tone that still sounds (or still fades out) glides to the new values.
  Retarget(fromSilence);
  if (!wasSounding)
    envelope_.To(1.0, std::int32_t(std::ceil((1.0 - envelope_.Value) * fadeSamples_)));
}

void LiveToneRenderer::Resume() {
  if (envelope_.Value == 0 && envelope_.Settled()) return;  // silent anyway
  const double target = envelope_.Target;
  envelope_.Jump(0.0);
  if (target > 0) envelope_.To(target, Samples(LiveResumeTime, rate_));
}

void LiveToneRenderer::Render(std::span<std::int16_t> block) {
  // A chunk at a time: the envelope and the gain first, then each partial over the chunk.
  constexpr std::size_t Chunk = 256;
  double scale[Chunk];
  double sum[Chunk];
  for (std::size_t start = 0; start < block.size(); start += Chunk) {
    const std::size_t count = std::min(Chunk, block.size() - start);
    bool audible = false;
    for (std::size_t j = 0; j < count; ++j) {
      const double envelope = envelope_.Next();
      scale[j] = envelope * gain_.Next();
      audible = audible || envelope != 0;
      sum[j] = 0;
    }
    for (Oscillator& oscillator : oscillators_) {
      const bool silentPartial = oscillator.Amplitude.Settled() && oscillator.Amplitude.Value == 0;
      if (oscillator.Increment.Settled() && (silentPartial || !audible)) {
        // Nothing of it is heard: only its phase runs on.
        oscillator.Phase =
            std::fmod(oscillator.Phase + double(count) * oscillator.Increment.Value, TwoPi);
        continue;
      }
      for (std::size_t j = 0; j < count; ++j) {
        sum[j] += oscillator.Amplitude.Next() * std::sin(oscillator.Phase);
        oscillator.Phase += oscillator.Increment.Next();
        if (oscillator.Phase >= TwoPi) oscillator.Phase -= TwoPi;
      }
    }
    for (std::size_t j = 0; j < count; ++j)
      block[start + j] =
          std::int16_t(std::lrint(std::clamp(sum[j] * scale[j], -FullScale, FullScale)));
  }
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/livetone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "instrument/tone.h"

namespace {

const PartialValues Default = StartValue::DefaultAmplitudes;
const PartialValues AllUp = {1, 1, 1, 1, 1, 1, 1, 1};
const PartialValues Sine = {1, 0, 0, 0, 0, 0, 0, 0};

LiveSound Sounding(double f1, double f2, const PartialValues& amplitudes = Default) {
  return {true, f1, f2, amplitudes};
}

std::vector<std::int16_t> Render(LiveToneRenderer& renderer, double seconds) {
  std::vector<std::int16_t> samples(std::size_t(std::lround(seconds * renderer.Rate())));
  // In blocks of 5 ms, as the stream asks for them.
  const std::size_t block = renderer.Rate() / 200;
  for (std::size_t at = 0; at < samples.size(); at += block)
    renderer.Render(std::span(samples).subspan(at, std::min(block, samples.size() - at)));
  return samples;
}

void Append(std::vector<std::int16_t>& to, const std::vector<std::int16_t>& samples) {
  to.insert(to.end(), samples.begin(), samples.end());
}

// The frequency of a single sine between two sample indices, from its upward zero crossings
// (interpolated between samples).
double FrequencyBetween(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to,
                        unsigned rate) {
  std::vector<double> crossings;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0)
      crossings.push_back(double(i - 1) + s[i - 1] / double(s[i - 1] - s[i]));
  if (crossings.size() < 2) return 0;
  return (crossings.size() - 1) * rate / (crossings.back() - crossings.front());
}

double Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

// The largest step from one sample to the next.
int LargestStep(const std::vector<std::int16_t>& s) {
  int largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  return largest;
}

// The steepest a sum of these partials can rise in one sample: the sum of each partial's
// amplitude × its phase step, at the gain the renderer uses.
double SteepestStep(const LiveToneRenderer& renderer, const LiveSound& sound) {
  double slope = 0;
  for (double frequency : {sound.Frequency1, sound.Frequency2})
    for (std::size_t k = 0; k < PartialCount; ++k) {
      const double partial = ToneFactors[k] * frequency;
      slope += renderer.AudibleAmplitude(sound.Amplitudes[k], partial) * 2 * std::numbers::pi *
               partial / renderer.Rate();
    }
  return slope * renderer.GainFor(sound);
}

// The magnitude of the samples' component at `frequency` (a Hann-windowed single DFT bin).
double Magnitude(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to,
                 double frequency, unsigned rate) {
  std::complex<double> sum;
  const double n = double(to - from);
  for (std::size_t i = from; i < to; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i - from) / n);
    sum += window * s[i] * std::polar(1.0, -2 * std::numbers::pi * frequency * double(i) / rate);
  }
  return std::abs(sum) / (n / 4);
}

}  // namespace

// A bridge move glides: the frequency leaves the old value at the first sample after the
// change, takes at least the ramp time to get there, and then stays at the new value.
TEST(LiveTone, AGlideRunsFromTheOldFrequencyToTheNewOne) {
  const struct {
    unsigned rate;
    double from, to;
  } cases[] = {{48000, 440, 462}, {48000, 480, 420}, {44100, 400, 500}, {22050, 300, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << ": " << c.from << " → " << c.to);
    LiveToneRenderer renderer(c.rate);
    // Both strings alike: the sum is one sine whose crossings give its frequency.
    renderer.Set(Sounding(c.from, c.from, Sine));
    std::vector<std::int16_t> s = Render(renderer, 0.2);
    const std::size_t change = s.size();
    renderer.Set(Sounding(c.to, c.to, Sine));
    Append(s, Render(renderer, 0.2));
    const std::size_t ms = c.rate / 1000;
    EXPECT_NEAR(FrequencyBetween(s, change - 100 * ms, change, c.rate), c.from, 0.05);
    EXPECT_NEAR(FrequencyBetween(s, change + 20 * ms, change + 200 * ms, c.rate), c.to, 0.05);
    // Halfway through the ramp it is between the two, not yet at the new value.
    const double middle = FrequencyBetween(s, change + 4 * ms, change + 8 * ms, c.rate);
    EXPECT_GT(std::abs(middle - c.from), 0.2 * std::abs(c.to - c.from));
    EXPECT_GT(std::abs(middle - c.to), 0.2 * std::abs(c.to - c.from));
    EXPECT_GE(LiveRampTime, 0.010);
  }
}

// Whatever changes (a start, a glide, a new timbre, a stop, a restart while it fades), no
// step from one sample to the next is steeper than the waveform itself can be: no click.
TEST(LiveTone, NoChangeMakesAClick) {
  const LiveSound low = Sounding(220, 440), high = Sounding(220, 484);
  const LiveSound clarinet = Sounding(220, 484, {1, 0, 0.45, 0, 0.56, 0, 0.48, 0});
  const LiveSound loud = Sounding(220, 484, AllUp);
  const struct {
    const char* what;
    std::vector<LiveSound> changes;  // one every 7 ms, then 60 ms to settle
  } cases[] = {
      {"start and stop", {low, {}}},
      {"a drag across the pseudo-octave", {low, Sounding(220, 450), Sounding(220, 462), high, {}}},
      {"a preset while it sounds", {high, clarinet, loud, high, {}}},
      {"a restart while it fades out", {low, {}, high, {}}},
      {"the base frequency slider", {low, Sounding(230, 460), Sounding(240, 480), {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LiveToneRenderer renderer(48000);
    std::vector<std::int16_t> s;
    double steepest = 0;
    for (const LiveSound& sound : c.changes) {
      renderer.Set(sound);
      if (sound.Sounding) steepest = std::max(steepest, SteepestStep(renderer, sound));
      Append(s, Render(renderer, 0.007));
    }
    Append(s, Render(renderer, 0.06));
    EXPECT_LE(LargestStep(s), steepest * 1.02 + 2);
    EXPECT_TRUE(renderer.Silent());
    EXPECT_EQ(s.back(), 0);
  }
}

// A start fades in over about 30 ms from silence; a stop fades out as long and then is
// silence; the phase of a start is the listen tone's (zero at the first sample).
TEST(LiveTone, StartsFadeInAndStopsFadeOut) {
  for (unsigned rate : {48000u, 44100u}) {
    SCOPED_TRACE(rate);
    const std::size_t ms = rate / 1000;
    LiveToneRenderer renderer(rate);
    EXPECT_TRUE(renderer.Silent());
    renderer.Set(Sounding(220, 249));
    std::vector<std::int16_t> s = Render(renderer, 0.2);
    EXPECT_EQ(s[0], 0);
    const double full = Peak(s, 100 * ms, 200 * ms);
    EXPECT_LT(Peak(s, 0, 5 * ms), 0.25 * full);        // still fading in
    EXPECT_GT(Peak(s, 20 * ms, 30 * ms), 0.4 * full);  // well on its way
    const std::size_t stop = s.size();
    renderer.Set({});
    EXPECT_FALSE(renderer.Silent());
    Append(s, Render(renderer, 0.1));
    EXPECT_GT(Peak(s, stop, stop + 5 * ms), 0.6 * full);              // not cut off
    EXPECT_GT(Peak(s, stop + 15 * ms, stop + 20 * ms), 0.15 * full);  // fading
    EXPECT_EQ(Peak(s, stop + 31 * ms, s.size()), 0);                  // and gone
    EXPECT_TRUE(renderer.Silent());
  }
}

// Partials at or above 0.45 × the rate are left out, those below it are heard: nothing folds
// back below the band.
TEST(LiveTone, PartialsAboveTheBandAreLeftOut) {
  const struct {
    unsigned rate;
    std::size_t partial;  // 0..7, the one partial that sounds
    double frequency;     // of string 2 (string 1 at the same)
    bool heard;
  } cases[] = {
      {48000, 7, 2000, true},   // 18520 Hz < 21600 Hz
      {48000, 7, 2400, false},  // 22224 Hz ≥ 21600 Hz
      {22050, 7, 1000, true},   // 9260 Hz < 9922.5 Hz
      {22050, 7, 1100, false},  // 10186 Hz ≥ 9922.5 Hz
      {22050, 4, 1800, false},  // 10170 Hz
      {22050, 0, 9900, true},   // the fundamental just below
      {22050, 0, 9923, false},  // and just above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rate << " Hz, partial " << c.partial + 1 << " of " << c.frequency << " Hz");
    PartialValues only{};
    only[c.partial] = 1.0;
    LiveToneRenderer renderer(c.rate);
    renderer.Set(Sounding(c.frequency, c.frequency, only));
    const std::vector<std::int16_t> s = Render(renderer, 0.1);
    const double partial = ToneFactors[c.partial] * c.frequency;
    if (c.heard) {
      EXPECT_GT(Magnitude(s, s.size() / 2, s.size(), partial, c.rate), 1000);
    } else {
      EXPECT_EQ(Peak(s, 0, s.size()), 0);
    }
  }
}

// The live tone is as loud as the listen tone: at the listen tone's rate, once faded in, a
// sample is 256 times the listen tone's value before truncation; where the loudest possible
// sum would leave the 16-bit range, it is made quieter instead and never clips.
TEST(LiveTone, LoudnessFollowsTheListenTone) {
  LiveToneRenderer renderer(SampleRate);
  renderer.Set(Sounding(220, 249));
  const std::vector<std::int16_t> s = Render(renderer, 0.2);
  for (std::int32_t L = 2000; L < 4000; ++L) {
    const double listen = ToneSampleValue(L, 100, 220, 249, Default);  // truncated toward 0
    ASSERT_NEAR(s[std::size_t(L)] / 256.0, listen, 1.0) << L;
  }

  const struct {
    PartialValues amplitudes;
    double gain;
  } cases[] = {
      {Default, ListenLoudness},  // 2 × 2.48 × 2560 = 12698 fits
      {AllUp, 32767.0 / 16},      // 16 × 2560 would not
      {{1, 1, 1, 1, 1, 1, 1, 0.4}, 32767.0 / 14.8},
  };
  for (const auto& c : cases) {
    LiveToneRenderer loud(48000);
    const LiveSound sound = Sounding(220, 220, c.amplitudes);  // both strings in phase
    EXPECT_DOUBLE_EQ(loud.GainFor(sound), c.gain);
    loud.Set(sound);
    const std::vector<std::int16_t> samples = Render(loud, 0.5);
    // Well within the range, but loud: the gain leaves no room to clip.
    EXPECT_GT(Peak(samples, 0, samples.size()), 0.3 * 32767);
    EXPECT_LT(Peak(samples, 0, samples.size()), 32767);
  }
}

// After an underrun the tone comes back as it would have gone on, only faded in from silence
// over LiveResumeTime: each sample is the undisturbed tone's times a ramp, then the same tone.
// A tone that was fading out, or silent, stays as quiet as it was.
TEST(LiveTone, AfterAnUnderrunTheToneFadesBackIn) {
  const unsigned rate = 48000;
  const std::size_t resume = std::size_t(std::ceil(LiveResumeTime * rate));
  const struct {
    const char* what;
    bool stop;  // the tone was told to stop just before the underrun
  } cases[] = {{"a sounding tone", false}, {"a tone fading out", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LiveToneRenderer undisturbed(rate), resumed(rate);
    for (LiveToneRenderer* renderer : {&undisturbed, &resumed}) {
      renderer->Set(Sounding(220, 462));
      Render(*renderer, 0.2);
      if (c.stop) renderer->Set({});
    }
    resumed.Resume();
    const std::vector<std::int16_t> expected = Render(undisturbed, 0.05);
    const std::vector<std::int16_t> got = Render(resumed, 0.05);
    if (c.stop) {
      EXPECT_EQ(Peak(got, 0, got.size()), 0);  // a stop is not undone by a resumption
      continue;
    }
    for (std::size_t i = 0; i < resume; ++i)
      EXPECT_NEAR(got[i], expected[i] * double(i + 1) / double(resume), 1.0) << "sample " << i;
    EXPECT_TRUE(std::equal(got.begin() + std::ptrdiff_t(resume), got.end(),
                           expected.begin() + std::ptrdiff_t(resume)));
    EXPECT_LE(LargestStep(got), SteepestStep(resumed, Sounding(220, 462)) + 2);
  }
  LiveToneRenderer silent(rate);
  silent.Resume();
  EXPECT_TRUE(silent.Silent());
}

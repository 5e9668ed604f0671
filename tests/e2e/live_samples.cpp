// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads what the sound device received of the live tone (raw 16-bit mono at 48000 Hz, as
// ALSA's file device writes it) and checks it the way a listener would:
//
//   live_samples glide FILE LOW HIGH THROUGH
//     string 2's frequency, the strongest component between LOW and HIGH Hz in each 50 ms,
//     rises along the file and passes through THROUGH Hz; no click, no gap; the tone fades in
//     at its start and out at its end. Prints the frequency track.
//   live_samples listen FILE BASE LOW HIGH
//     the file is byte for byte the listen tone of both strings (3000 ms at full volume, the
//     default partials) with string 1 at BASE and string 2 at a whole hertz in LOW … HIGH;
//     prints that frequency.
//   live_samples stretches FILE
//     what a sound server's monitor recorded (the same format): each stretch of sound, apart
//     from the next by at least 100 ms of silence, as a line "START_MS LENGTH_MS ended" (or
//     "sounding" when the file ends in it); fails at a gap (5 ms of silence within a stretch)
//     or a run of DC (2 ms at one value far from silence, as a starved stream's filler; the
//     listen tones' own rest, one step of 8 bits below 0, is silence).
//   live_samples cut FILE FROM_MS LENGTH_MS OUT
//     writes that stretch of FILE to OUT.
//
// Exits 1 with the reason when a check fails.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "instrument/livetone.h"
#include "instrument/tone.h"

namespace {

constexpr unsigned Rate = 48000;
constexpr std::size_t Ms = Rate / 1000;

std::vector<std::uint8_t> Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::int16_t> Samples(const char* path) {
  const std::vector<std::uint8_t> bytes = Bytes(path);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return samples;
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "live_samples: %s\n", why.c_str());
  std::exit(1);
}

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

// The magnitude of the component at `frequency` in a Hann-windowed stretch.
double Magnitude(const std::vector<std::int16_t>& s, std::size_t from, std::size_t n,
                 double frequency) {
  std::complex<double> sum;
  const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * frequency / Rate);
  std::complex<double> phasor = 1;
  for (std::size_t i = 0; i < n; ++i, phasor *= turn)
    sum += (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n))) *
           double(s[from + i]) * phasor;
  return std::abs(sum);
}

// The strongest frequency between low and high in the 100 ms from `from`, to a tenth of a
// hertz (a scan by whole hertz, then by tenths about the best).
double Strongest(const std::vector<std::int16_t>& s, std::size_t from, double low, double high) {
  constexpr std::size_t n = 100 * Ms;
  double best = low, bestMagnitude = -1;
  for (double f = low; f <= high; f += 1.0)
    if (const double m = Magnitude(s, from, n, f); m > bestMagnitude) best = f, bestMagnitude = m;
  for (double f = best - 1; f <= best + 1; f += 0.1)
    if (const double m = Magnitude(s, from, n, f); m > bestMagnitude) best = f, bestMagnitude = m;
  return best;
}

int Glide(const char* path, double low, double high, double through) {
  const std::vector<std::int16_t> s = Samples(path);
  if (s.size() < 500 * Ms) Fail("only " + std::to_string(s.size()) + " samples");
  // Where it sounds: from the first sample that is not silence to the last.
  const auto loud = [](std::int16_t v) { return v != 0; };
  const std::size_t first = std::size_t(std::find_if(s.begin(), s.end(), loud) - s.begin());
  const std::size_t last =
      s.size() - std::size_t(std::find_if(s.rbegin(), s.rend(), loud) - s.rbegin());
  if (last - first < 400 * Ms) Fail("it sounds for less than 0.4 s");

  // A fade in and a fade out of about 30 ms, not a cut.
  const double body = Rms(s, first + 100 * Ms, last - 100 * Ms);
  if (Rms(s, first, first + 5 * Ms) > 0.5 * body) Fail("the start is not faded in");
  if (Rms(s, last - 5 * Ms, last) > 0.5 * body) Fail("the end is not faded out");
  if (Rms(s, last - 20 * Ms, last - 15 * Ms) < 0.02 * body) Fail("the fade out is too short");

  // No gap: every 5 ms between the fades carries sound.
  for (std::size_t at = first + 40 * Ms; at + 5 * Ms < last - 40 * Ms; at += 5 * Ms)
    if (Rms(s, at, at + 5 * Ms) < 0.2 * body) Fail("a gap at " + std::to_string(at / Ms) + " ms");

  // The frequency track, every 50 ms.
  std::vector<double> track;
  for (std::size_t at = first + 40 * Ms; at + 100 * Ms < last - 40 * Ms; at += 50 * Ms)
    track.push_back(Strongest(s, at, low, high));
  std::printf("string 2 (Hz, every 50 ms):");
  for (double f : track) std::printf(" %.1f", f);
  std::printf("\n");
  // It rises: no step falls by more than the estimate's own spread (within 10 Hz of a partial
  // of string 1, at 462 Hz for one, the two pull at each other in a 100 ms window).
  for (std::size_t i = 1; i < track.size(); ++i)
    if (track[i] < track[i - 1] - 8) Fail("the frequency fell at step " + std::to_string(i));
  if (track.front() > through - 3 || track.back() < through + 3)
    Fail("the frequency did not pass through " + std::to_string(through));

  // No click: no step from one sample to the next steeper than the tone itself can be at the
  // highest frequency it reached.
  LiveToneRenderer renderer(Rate);
  const LiveSound top = {true, 220, *std::max_element(track.begin(), track.end()) + 10,
                         StartValue::DefaultAmplitudes};
  double steepest = 0;
  for (double frequency : {top.Frequency1, top.Frequency2})
    for (std::size_t k = 0; k < PartialCount; ++k)
      steepest += top.Amplitudes[k] * 2 * std::numbers::pi * ToneFactors[k] * frequency / Rate;
  steepest *= renderer.GainFor(top);
  int largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  std::printf("largest step %d of at most %.0f; %.2f s sounding\n", largest, steepest,
              double(last - first) / Rate);
  if (largest > steepest * 1.02 + 2) Fail("a click: a step of " + std::to_string(largest));
  return 0;
}

int Listen(const char* path, double base, int low, int high) {
  const std::vector<std::uint8_t> bytes = Bytes(path);
  for (int f2 = low; f2 <= high; ++f2) {
    const std::vector<std::uint8_t> image =
        ToneImage(3000, 100, base, f2, StartValue::DefaultAmplitudes);
    if (std::equal(image.begin() + WaveHeaderSize, image.end(), bytes.begin(), bytes.end())) {
      std::printf("%d\n", f2);
      return 0;
    }
  }
  Fail(std::string(path) + " is no listen tone with string 2 between " + std::to_string(low) +
       " and " + std::to_string(high) + " Hz");
}

// Within this of 0 a sample is silence (a server's resampler leaves no more than that).
constexpr int Quiet = 2;

int Stretches(const char* path) {
  const std::vector<std::int16_t> s = Samples(path);
  // DC: 2 ms within ±Quiet of one value more than four steps of 8 bits away from 0.
  for (std::size_t at = 0, run = 0; at < s.size(); ++at) {
    run = at > 0 && std::abs(s[at] - s[at - 1]) <= Quiet && std::abs(s[at]) > 4 * 256 ? run + 1 : 0;
    if (run >= 2 * Ms)
      Fail("a run of DC at " + std::to_string(at / Ms) + " ms, value " + std::to_string(s[at]));
  }
  const auto silent = [](std::int16_t v) { return std::abs(int(v)) <= Quiet; };
  std::size_t at = 0;
  while (true) {
    while (at < s.size() && silent(s[at])) ++at;
    if (at >= s.size()) break;
    const std::size_t start = at;
    std::size_t end = at;  // one past the last sounding sample
    bool ended = false;
    while (at < s.size()) {
      if (!silent(s[at])) {
        end = ++at;
        continue;
      }
      std::size_t quiet = at;
      while (quiet < s.size() && silent(s[quiet])) ++quiet;
      if (quiet - at >= 100 * Ms) {
        ended = true;
        at = quiet;
        break;
      }
      if (quiet >= s.size()) {
        at = quiet;
        break;
      }
      if (quiet - at >= 5 * Ms)
        Fail("a gap of " + std::to_string((quiet - at) / Ms) + " ms at " + std::to_string(at / Ms) +
             " ms");
      at = quiet;
    }
    std::printf("%zu %zu %s\n", start / Ms, (end - start + Ms / 2) / Ms,
                ended ? "ended" : "sounding");
  }
  return 0;
}

int Cut(const char* path, std::size_t fromMs, std::size_t lengthMs, const char* out) {
  const std::vector<std::uint8_t> bytes = Bytes(path);
  const std::size_t from = std::min(bytes.size(), fromMs * Ms * 2);
  const std::size_t to = std::min(bytes.size(), from + lengthMs * Ms * 2);
  std::ofstream(out, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data() + from), std::streamsize(to - from));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "glide" && argc == 6)
    return Glide(argv[2], std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]));
  if (mode == "listen" && argc == 6)
    return Listen(argv[2], std::atof(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (mode == "stretches" && argc == 3) return Stretches(argv[2]);
  if (mode == "cut" && argc == 6)
    return Cut(argv[2], std::size_t(std::atol(argv[3])), std::size_t(std::atol(argv[4])), argv[5]);
  std::fprintf(stderr,
               "usage: live_samples glide FILE LOW HIGH THROUGH | listen FILE BASE LOW HIGH | "
               "stretches FILE | cut FILE FROM_MS LENGTH_MS OUT\n");
  return 2;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows sound paths under wine, whose sound driver plays through ALSA: tests/windows/
// wine-run points ALSA's "default" device at a file (STRIMBEL_WINE_CAPTURE names it, as the
// Linux side sees it) or, with STRIMBEL_WINE_SOUND=none, at a card that does not exist. The
// bytes in the file are the bytes that winmm handed on to the loudspeaker.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "instrument/livetone.h"
#include "instrument/tone.h"
#include "platform/core/sound.h"
#include "platform/core/sound_win.h"
#include "platform/core/stream.h"
#include "platform/core/streamed.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using LiveTone = StreamedTone<LiveToneRenderer>;

// The capture file as this Windows program sees it: wine's drive Z: is the Linux root.
fs::path CaptureFile() {
  const char* capture = std::getenv("STRIMBEL_WINE_CAPTURE");
  return capture == nullptr ? fs::path() : fs::path(std::string("Z:") + capture);
}

// Everything the device has received: each opening of it writes a file of its own (the
// capture's name, then with .0001, .0002, … appended), in that order.
std::vector<std::uint8_t> Captured() {
  const fs::path capture = CaptureFile();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(capture.parent_path()))
    if (entry.path().filename().string().starts_with(capture.filename().string()))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::uint8_t> bytes;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return bytes;
}

double SecondsToPlay(const std::vector<std::uint8_t>& image) {
  const auto start = Clock::now();
  EXPECT_TRUE(winmm::sndPlaySoundA(image.data(), winmm::SND_MEMORY));
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class WindowsSound : public testing::Test {
 protected:
  void SetUp() override {
    UseSoundDevices();  // as the program chooses them at start
    if (CaptureFile().empty()) GTEST_SKIP() << "needs tests/windows/wine-run's capture";
  }
};

}  // namespace

// The listen tones through winmm's own sndPlaySoundA: every sample arrives as it is in the
// image, and the call lasts as long as the tone (at least; at most its end and the margin,
// with room for a busy machine).
TEST_F(WindowsSound, TheListenToneArrivesByteForByteAndHoldsForItsLength) {
  const struct {
    int milliseconds;
    double f1, f2;
  } tones[] = {{500, 220, 249}, {300, 440, 440}};
  std::vector<std::uint8_t> expected;
  for (const auto& tone : tones) {
    const auto image =
        ToneImage(tone.milliseconds, 100, tone.f1, tone.f2, StartValue::DefaultAmplitudes);
    const double seconds = SecondsToPlay(image);
    EXPECT_GE(seconds, tone.milliseconds / 1000.0);
    EXPECT_LT(seconds, tone.milliseconds / 1000.0 + 1.0);
    expected.insert(expected.end(), image.begin() + WaveHeaderSize, image.end());
  }
  EXPECT_EQ(Captured(), expected);
}

// The live tone through the stream and a waveOut device: what arrives is what the renderer
// makes, sample for sample from the first on, with nothing left out and no silence put in
// between the blocks; after the hush it fades to silence and the device is let go.
TEST_F(WindowsSound, TheLiveToneStreamsWithoutAGap) {
  const LiveSound strings = {true, 220, 462, StartValue::DefaultAmplitudes};
  constexpr std::size_t Sounding = 48000 / 4;  // a quarter of a second at the stream's rate
  {
    LiveTone tone;
    tone.Sound(strings);
    const auto deadline = Clock::now() + 20s;
    while (Captured().size() < 2 * Sounding && Clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    tone.Hush();
    while (!tone.Quiet() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(tone.Quiet());
  }
  const std::vector<std::uint8_t> bytes = Captured();
  ASSERT_GE(bytes.size(), 2 * Sounding);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

  // The same tone rendered here, in the stream's blocks of 2.5 ms.
  LiveToneRenderer renderer(48000);
  std::vector<std::int16_t> expected(Sounding);
  for (std::size_t at = 0; at < expected.size(); at += 120) {
    renderer.Set(strings);
    renderer.Render(std::span(expected).subspan(at, std::min<std::size_t>(120, Sounding - at)));
  }
  const auto [wrong, _] = std::mismatch(expected.begin(), expected.end(), samples.begin());
  const std::size_t at = std::size_t(wrong - expected.begin());
  std::size_t zeros = 0;
  while (at + zeros < samples.size() && samples[at + zeros] == 0) ++zeros;
  EXPECT_EQ(at, expected.size()) << "the capture differs from the renderer's from sample " << at
                                 << " on, with " << zeros << " samples of silence there";
  EXPECT_EQ(samples.back(), 0);
}

// Without a sound device the call still lasts the tone's length, and the trouble is told
// once a run, in the same words as on Linux with Windows' reason.
TEST(WindowsNoSound, HoldsForTheToneAndWarnsOnce) {
  const char* sound = std::getenv("STRIMBEL_WINE_SOUND");
  if (sound == nullptr || std::string(sound) != "none")
    GTEST_SKIP() << "needs tests/windows/wine-run without a device";
  UseSoundDevices();
  const auto image = ToneImage(300, 100, 220, 249, StartValue::DefaultAmplitudes);
  testing::internal::CaptureStderr();
  const double first = SecondsToPlay(image);
  const double second = SecondsToPlay(image);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_GE(first, 0.3);
  EXPECT_GE(second, 0.3);
  EXPECT_EQ(errors.find("strimbel: cannot open the sound device \"default\" ("), 0u) << errors;
  EXPECT_EQ(errors.find("strimbel:", 1), std::string::npos) << errors;
}

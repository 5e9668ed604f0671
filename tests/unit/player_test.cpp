// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real ALSA player, pointed at a configuration whose "default" device writes the raw
// samples into a file: the bytes that would reach the loudspeaker, without a sound card.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "instrument/livetone.h"
#include "instrument/tone.h"
#include "platform/core/sound.h"
#include "platform/core/stream.h"
#include "platform/core/streamed.h"

namespace {

using LiveTone = StreamedTone<LiveToneRenderer>;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AlsaPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/strimbel-alsa-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    capture_ = dir_ / "capture.raw";
    UseSoundDevices();  // as the program chooses them at start
  }
  void TearDown() override {
    unsetenv("ALSA_CONFIG_PATH");
    fs::remove_all(dir_);
  }

  // Makes the named ALSA configuration the only one this process reads.
  void UseAlsaConfiguration(const std::string& text) {
    const fs::path config = dir_ / "asound.conf";
    std::ofstream(config) << text;
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  }

  void CaptureIntoFile() {
    UseAlsaConfiguration("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
                         capture_.string() + "\"\n  format \"raw\"\n}\n");
  }

  std::vector<std::uint8_t> Captured() const {
    std::ifstream in(capture_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  fs::path capture_;
};

double SecondsToPlay(const std::vector<std::uint8_t>& image) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(winmm::sndPlaySoundA(image.data(), winmm::SND_MEMORY));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(WaveReader, FindsFormatAndSamples) {
  const auto image = ToneImage(1500, 100, 220, 249, StartValue::DefaultAmplitudes);
  const auto wave = ReadWaveImage(image);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->FormatTag, 1);
  EXPECT_EQ(wave->Channels, 1);
  EXPECT_EQ(wave->SamplesPerSecond, 22050u);
  EXPECT_EQ(wave->BitsPerSample, 8);
  EXPECT_EQ(wave->Data.size(), 33075u);
  EXPECT_EQ(wave->Data.data(), image.data() + 46);

  auto broken = image;
  broken[42] = 0xFF;  // a data chunk longer than the image
  EXPECT_FALSE(ReadWaveImage(broken));
  EXPECT_FALSE(ReadWaveImage(std::span(image).first(20)));
  EXPECT_FALSE(winmm::sndPlaySoundA(image.data(), 0));  // only in-memory images are played
}

TEST_F(AlsaPlayerTest, PlaysEverySampleAndHoldsForTheTone) {
  CaptureIntoFile();
  const auto image = ToneImage(500, 100, 220, 249, StartValue::DefaultAmplitudes);
  const double seconds = SecondsToPlay(image);
  EXPECT_GE(seconds, 0.5);
  EXPECT_LT(seconds, 1.5);
  EXPECT_EQ(Captured(), std::vector<std::uint8_t>(image.begin() + 46, image.end()));
}

TEST_F(AlsaPlayerTest, WithoutADeviceHoldsAndWarnsOnce) {
  UseAlsaConfiguration("pcm.!default { type hw card 31 }\n");
  const auto image = ToneImage(300, 100, 220, 249, StartValue::DefaultAmplitudes);
  testing::internal::CaptureStderr();
  const double first = SecondsToPlay(image);
  const double second = SecondsToPlay(image);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_GE(first, 0.3);
  EXPECT_GE(second, 0.3);
  EXPECT_EQ(errors,
            "strimbel: cannot open the sound device \"default\" (No such file or directory); "
            "tones are silent\n");
}

// The live tone through the real stream and ALSA's "default" device: 16-bit samples at 48000
// Hz, the device that takes them at once paced by the clock, a fade at the end and then the
// device let go.
TEST_F(AlsaPlayerTest, TheLiveToneStreamsThroughTheDefaultDevice) {
  CaptureIntoFile();
  const auto start = std::chrono::steady_clock::now();
  {
    LiveTone tone;
    tone.Sound({true, 220, 462, StartValue::DefaultAmplitudes});
    std::this_thread::sleep_for(300ms);
    tone.Hush();
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!tone.Quiet() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(tone.Quiet());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::vector<std::uint8_t> bytes = Captured();
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  EXPECT_GE(samples.size(), std::size_t(0.25 * 48000));
  EXPECT_LE(samples.size(), std::size_t((seconds + 0.03) * 48000));
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 8000);
  EXPECT_EQ(samples.back(), 0);
}

TEST_F(AlsaPlayerTest, EmptyToneReturnsAtOnce) {
  CaptureIntoFile();
  const auto image = ToneImage(0, 100, 220, 249, StartValue::DefaultAmplitudes);
  EXPECT_LT(SecondsToPlay(image), 0.1);
  EXPECT_TRUE(Captured().empty());
}

namespace {

// A device that takes frames as its script says, one entry a write: a positive count of
// frames, or an error; past the script's end every write gives the last entry again.
class ScriptedDevice final : public PcmDevice {
 public:
  ScriptedDevice(std::vector<long> writes, int recovery)
      : writes_(std::move(writes)), recovery_(recovery) {}
  int Open(const WaveImage&) override { return 0; }
  long Write(const std::uint8_t*, std::size_t frames) override {
    const long scripted = writes_[std::min(calls, writes_.size() - 1)];
    ++calls;
    return scripted > 0 ? std::min(scripted, long(frames)) : scripted;
  }
  int Wait(int) override { return 1; }
  int Recover(int error) override { return recovery_ == 0 ? 0 : error; }
  int Drain(int) override { return 0; }
  void Close() override { ++closes; }

  std::size_t calls = 0;
  int closes = 0;

 private:
  std::vector<long> writes_;
  int recovery_;
};

}  // namespace

TEST(WriteFrames, GivesUpOnADeviceThatKeepsFailing) {
  const auto image = ToneImage(100, 100, 220, 249, StartValue::DefaultAmplitudes);  // 2205 frames
  const WaveImage wave = *ReadWaveImage(image);
  const struct {
    const char* what;
    std::vector<long> writes;
    int recovery;  // 0: every recovery succeeds; else it fails with the write's error
    std::size_t frames;
    std::size_t maxWrites;
    const char* warning;
  } cases[] = {
      {"xruns after the first write",
       {500, -EPIPE},
       0,
       500,
       4,
       "strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is "
       "silent\n"},
      {"suspended for good",
       {500, -ESTRPIPE},
       0,
       500,
       4,
       "strimbel: the sound device keeps failing (Streams pipe error); the rest of the tone is "
       "silent\n"},
      {"an I/O error mid-tone",
       {1000, -EIO},
       -1,
       1000,
       2,
       "strimbel: the sound device failed (Input/output error); the rest of the tone is "
       "silent\n"},
      {"a device gone mid-tone",
       {1000, -EBADFD},
       -1,
       1000,
       2,
       "strimbel: the sound device failed (File descriptor in bad state); the rest of the tone "
       "is silent\n"},
      {"a full device",
       {1000, -ENOSPC},
       -1,
       1000,
       2,
       "strimbel: the sound device failed (No space left on device); the rest of the tone is "
       "silent\n"},
      {"an xrun now and then", {700, -EPIPE, 700, -EPIPE, -EPIPE, 1000}, 0, 2205, 6, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDevice device(c.writes, c.recovery);
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteFrames(device, wave, Deadline::AfterSound(Deadline::Clock::now(), 1h)),
              c.frames);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning);
    EXPECT_LE(device.calls, c.maxWrites);
  }
}

TEST(WriteFrames, GivesUpWhenTheTonesTimeIsPast) {
  const auto image = ToneImage(100, 100, 220, 249, StartValue::DefaultAmplitudes);
  const WaveImage wave = *ReadWaveImage(image);
  // One frame at a time between xruns: progress, but too slow to ever end on its own.
  ScriptedDevice device({1, -EPIPE}, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(WriteFrames(device, wave, Deadline(Deadline::Clock::now())), 1u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is "
            "silent\n");
}

TEST(AlsaPlayer, HoldsForTheToneWhenTheDeviceFails) {
  const auto image = ToneImage(300, 100, 220, 249, StartValue::DefaultAmplitudes);
  ScriptedDevice device({100, -EPIPE}, 0);
  AlsaPlayer player(device);
  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  player.Play(image);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  testing::internal::GetCapturedStderr();
  EXPECT_GE(seconds, 0.3);
  EXPECT_EQ(device.closes, 1);
}

TEST(AlsaPlayer, NamesEachCauseOnceARun) {
  const auto image = ToneImage(50, 100, 220, 249, StartValue::DefaultAmplitudes);
  ScriptedDevice failing({100, -EPIPE}, 0);
  ScriptedDevice broken({100, -EIO}, -1);
  testing::internal::CaptureStderr();
  for (int tone = 0; tone < 3; ++tone) {
    AlsaPlayer(failing).Play(image);
    AlsaPlayer(broken).Play(image);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is "
            "silent\n"
            "strimbel: the sound device failed (Input/output error); the rest of the tone is "
            "silent\n");
}

namespace {

// A device that stops taking sound, as a stalled sound server or a Bluetooth speaker that has
// gone away does: every wait on it lasts as long as it may, and it never gets anywhere.
class StalledDevice final : public PcmDevice {
 public:
  enum Stall { InWrite, InDrain, ClaimsRoom };
  explicit StalledDevice(Stall stall) : stall_(stall) {}
  int Open(const WaveImage&) override { return 0; }
  long Write(const std::uint8_t*, std::size_t frames) override {
    ++writes;
    return stall_ == InDrain ? long(frames) : -EAGAIN;
  }
  int Wait(int milliseconds) override {
    if (stall_ == ClaimsRoom) return 1;  // says it has room, then takes nothing
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return 0;
  }
  int Recover(int error) override { return error; }
  int Drain(int milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return -EAGAIN;
  }
  void Close() override { ++closes; }

  int writes = 0;
  int closes = 0;

 private:
  Stall stall_;
};

}  // namespace

// However the device stalls, a tone holds the caller for its own length and at most the margin
// more; the stall is named once a run and tells the pupil once.
TEST(AlsaPlayer, NeverWaitsOnAStalledDevicePastTheTonesEnd) {
  const auto image = ToneImage(300, 100, 220, 249, StartValue::DefaultAmplitudes);
  const struct {
    const char* what;
    StalledDevice::Stall stall;
  } cases[] = {
      {"a write that never finds room", StalledDevice::InWrite},
      {"a drain that never ends", StalledDevice::InDrain},
      {"a device that says it has room and takes nothing", StalledDevice::ClaimsRoom},
  };
  int told = 0;
  SetOnFirstSilence([&] { ++told; });
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StalledDevice device(c.stall);
    AlsaPlayer player(device);
    for (int tone = 0; tone < 2; ++tone) {
      const auto start = std::chrono::steady_clock::now();
      player.Play(image);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_GE(seconds, 0.3);
      EXPECT_LT(seconds, 0.3 + 0.25 + 0.1);
    }
    EXPECT_EQ(device.closes, 2);
    EXPECT_LT(device.writes, 400);  // it paused between attempts rather than spin
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "strimbel: the sound device stalls; the rest of the tone is silent\n");
  EXPECT_EQ(told, 1);
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "instrument/livetone.h"
#include "platform/core/streamed.h"
#include "platform/core/trouble.h"

namespace {

using LiveTone = StreamedTone<LiveToneRenderer>;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A device that takes every sample at once, as ALSA's null and file devices do, and keeps
// them; or one that fails in the way `trouble` says from the `failFrom`th frame on.
class FakeDevice final : public PcmDevice {
 public:
  enum class Trouble { None, CannotOpen, Vanishes, KeepsRefusing, Blocks };
  explicit FakeDevice(Trouble trouble = Trouble::None, std::size_t failFrom = 4800)
      : trouble_(trouble), failFrom_(failFrom) {}

  int Open(const WaveImage& format) override {
    const std::lock_guard guard(lock_);
    if (trouble_ == Trouble::CannotOpen) return -ENOENT;
    // 16-bit mono at 44100 Hz is what this device offers.
    if (format.SamplesPerSecond != 44100 || format.BitsPerSample != 16 || format.Channels != 1)
      return -EINVAL;
    ++opens_;
    open_ = true;
    return 0;
  }
  long Write(const std::uint8_t* data, std::size_t frames) override {
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    const std::lock_guard guard(lock_);
    if (samples_.size() >= failFrom_) {
      switch (trouble_) {
        case Trouble::Vanishes:
          return -ENODEV;
        case Trouble::KeepsRefusing:
          return -EPIPE;
        case Trouble::Blocks:
          return -EAGAIN;
        default:
          break;
      }
    }
    samples_.insert(samples_.end(), samples, samples + frames);
    return long(frames);
  }
  int Wait(int timeout) override {
    if (trouble_ == Trouble::Blocks && Taken() >= failFrom_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
      return 0;
    }
    return 1;
  }
  int Recover(int error) override { return error == -EPIPE ? 0 : error; }
  int Drain(int) override { return 0; }
  void Close() override {
    const std::lock_guard guard(lock_);
    open_ = false;
  }

  std::size_t Taken() const {
    const std::lock_guard guard(lock_);
    return samples_.size();
  }
  std::vector<std::int16_t> Samples() const {
    const std::lock_guard guard(lock_);
    return samples_;
  }
  int Opens() const {
    const std::lock_guard guard(lock_);
    return opens_;
  }
  bool IsOpen() const {
    const std::lock_guard guard(lock_);
    return open_;
  }

 private:
  Trouble trouble_;
  std::size_t failFrom_;
  mutable std::mutex lock_;
  std::vector<std::int16_t> samples_;
  int opens_ = 0;
  bool open_ = false;
};

// The stream and the live tone, the stream in use for as long as it lives.
struct Live {
  explicit Live(FakeDevice& device) : stream(device), previous(SoundStreams::Install(&stream)) {}
  ~Live() {
    tone.reset();
    SoundStreams::Install(previous);
  }
  PcmStream stream;
  SoundStream* previous;
  std::unique_ptr<LiveTone> tone = std::make_unique<LiveTone>();
};

const LiveSound Strings = {true, 220, 462, StartValue::DefaultAmplitudes};

// Waits (a bounded time) for a condition that the stream's thread brings about.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = 2000ms) {
  const auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace

// A device that takes samples at once is fed at the pace of the clock, a buffer ahead of it,
// at the rate it offers; the device is let go once the tone has faded and lingered.
TEST(LiveStream, PacesADeviceFasterThanRealTime) {
  FakeDevice device;
  Live live(device);
  const auto start = Clock::now();
  live.tone->Sound(Strings);
  std::this_thread::sleep_for(300ms);
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  const std::size_t taken = device.Taken();
  // Never more than the elapsed time's samples plus a buffer and a block.
  EXPECT_LE(taken, std::size_t(elapsed * 44100) +
                       std::size_t(StreamTiming::BufferMicroseconds) * 44100 / 1000000 + 110);
  EXPECT_GE(taken, std::size_t(0.2 * 44100));
  EXPECT_TRUE(device.IsOpen());
  EXPECT_FALSE(live.tone->Quiet());

  live.tone->Sound({});
  ASSERT_TRUE(Eventually([&] { return live.tone->Quiet(); }, 4000ms));
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(device.Opens(), 1);
  // The tone faded out and the rest was silence.
  const std::vector<std::int16_t> samples = device.Samples();
  EXPECT_EQ(samples.back(), 0);
  EXPECT_NE(*std::max_element(samples.begin(), samples.end()), 0);
}

// A listen tone that is to follow hushes the live tone: the device is let go as soon as the
// fade has been handed over.
TEST(LiveStream, AHushLetsTheDeviceGoAfterTheFade) {
  FakeDevice device;
  Live live(device);
  live.tone->Sound(Strings);
  ASSERT_TRUE(Eventually([&] { return device.Taken() > 4410; }));
  live.tone->Hush();
  ASSERT_TRUE(Eventually([&] { return live.tone->Quiet(); }, 200ms));
  const std::vector<std::int16_t> samples = device.Samples();
  EXPECT_EQ(samples.back(), 0);
}

// A device that cannot be opened, vanishes, keeps refusing or stops taking samples ends the
// live tone: the device is closed, the start is given up (the window's further changes do not
// bring it back until a new start), the warning is given once however often it recurs, and
// the pupil's notice once in the run.
TEST(LiveStream, ADeviceInTroubleEndsTheToneWithOneWarning) {
  std::atomic<int> notices = 0;
  SetOnFirstSilence([&] { ++notices; });
  const struct {
    FakeDevice::Trouble trouble;
    const char* warning;
  } cases[] = {
      {FakeDevice::Trouble::CannotOpen,
       "strimbel: cannot open the sound device \"default\" (No such file or directory); tones "
       "are silent\n"},
      {FakeDevice::Trouble::Vanishes,
       "strimbel: the sound device failed (No such device); the rest of the tone is silent\n"},
      {FakeDevice::Trouble::KeepsRefusing,
       "strimbel: the sound device keeps failing (Broken pipe); the rest of the tone is silent\n"},
      {FakeDevice::Trouble::Blocks,
       "strimbel: the sound device stalls; the rest of the tone is silent\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    testing::internal::CaptureStderr();
    {
      FakeDevice device(c.trouble);
      Live live(device);
      for (int start = 0; start < 2; ++start) {
        live.tone->Sound(Strings);
        ASSERT_TRUE(Eventually([&] { return !live.tone->Sounding(); }));
        // A bridge move while it is given up changes nothing.
        live.tone->Sound({true, 220, 470, StartValue::DefaultAmplitudes});
        EXPECT_FALSE(live.tone->Sounding());
        ASSERT_TRUE(Eventually([&] { return live.tone->Quiet() && !device.IsOpen(); }));
        live.tone->Sound({});
      }
      EXPECT_EQ(device.Opens(), c.trouble == FakeDevice::Trouble::CannotOpen ? 0 : 2);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, c.warning);  // once, though both starts met it
  }
  EXPECT_EQ(notices.load(), 1);
  SetOnFirstSilence(nullptr);
}

// Closing the program while the tone sounds ends the stream's thread at once.
TEST(LiveStream, ShutEndsThePlayingStreamAtOnce) {
  FakeDevice device;
  PcmStream stream(device);
  SoundStream* previous = SoundStreams::Install(&stream);
  {
    LiveTone tone;
    tone.Sound(Strings);
    ASSERT_TRUE(Eventually([&] { return device.Taken() > 0; }));
    const auto start = Clock::now();
    stream.Shut();
    EXPECT_LT(Clock::now() - start, 100ms);
    EXPECT_FALSE(device.IsOpen());
  }
  SoundStreams::Install(previous);
}

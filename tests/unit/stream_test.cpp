// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/stream.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

// A suspended device's error is ALSA's (Linux's ESTRPIPE); the fake device gives it elsewhere too.
#ifndef ESTRPIPE
#define ESTRPIPE 86
#endif

#include "instrument/livetone.h"
#include "instrument/tone.h"
#ifdef __linux__
#include "platform/core/realtime.h"
#endif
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
  // Underruns: one underrun reported at `failFrom` (EPIPE), or the stream's thread held up
  // there for longer than the device's buffer (Hiccup), the device run dry unreported. Marks()
  // say where in the samples the sound broke off.
  // Suspends: suspended (ESTRPIPE), and it does not resume.
  enum class Trouble {
    None,
    CannotOpen,
    Vanishes,
    KeepsRefusing,
    Suspends,
    Blocks,
    Underruns,
    Hiccup
  };
  explicit FakeDevice(Trouble trouble = Trouble::None, std::size_t failFrom = 4800)
      : trouble_(trouble), failFrom_(failFrom) {}

  int Open(const WaveImage& format) override {
    const std::lock_guard guard(lock_);
    if (trouble_ == Trouble::CannotOpen || (down_ && trouble_ == Trouble::Vanishes)) return -ENOENT;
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
    if (samples_.size() >= failFrom_ || down_) {
      switch (trouble_) {
        case Trouble::Vanishes:
          return -ENODEV;
        case Trouble::KeepsRefusing:
          return -EPIPE;
        case Trouble::Suspends:
          return -ESTRPIPE;
        case Trouble::Blocks:
          return -EAGAIN;
        case Trouble::Underruns:
          if (!hiccuped_) {
            hiccuped_ = true;
            marks_.push_back(samples_.size());
            return -EPIPE;
          }
          break;
        case Trouble::Hiccup:
          if (!hiccuped_) {
            hiccuped_ = true;
            samples_.insert(samples_.end(), samples, samples + frames);
            marks_.push_back(samples_.size());
            // The thread held up after it: three buffers' time.
            std::this_thread::sleep_for(
                std::chrono::microseconds(3 * StreamTiming::BufferMicroseconds));
            return long(frames);
          }
          break;
        default:
          break;
      }
    }
    samples_.insert(samples_.end(), samples, samples + frames);
    return long(frames);
  }
  int Wait(int timeout) override {
    if (trouble_ == Trouble::Blocks && (Taken() >= failFrom_ || down_)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
      return 0;
    }
    return 1;
  }
  int Recover(int error) override {
    if (error == -ESTRPIPE) return -EAGAIN;  // not resumed yet
    return error == -EPIPE ? 0 : error;
  }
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
  // From now on the device is in its trouble (a vanished one cannot be opened either), or out
  // of it again: a device that comes back.
  void SetDown(bool down) { down_.store(down); }
  // Where in the samples the device ran dry.
  std::vector<std::size_t> Marks() const {
    const std::lock_guard guard(lock_);
    return marks_;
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
  std::vector<std::size_t> marks_;
  std::atomic<bool> down_ = false;
  bool hiccuped_ = false;
  int opens_ = 0;
  bool open_ = false;
};

// Short pauses between a failed device's retries, so that the tests need not wait out the
// program's.
constexpr std::chrono::milliseconds ShortRetries[] = {5ms, 10ms};

// The stream and the live tone, the stream in use for as long as it lives.
struct Live {
  explicit Live(FakeDevice& device,
                std::span<const std::chrono::milliseconds> retries = ShortRetries)
      : stream(device, retries), previous(SoundStreams::Install(&stream)) {}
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

// A device that cannot be opened, vanishes, keeps refusing or stops taking samples, and does
// not come back when it is tried again, ends the live tone: the device is closed, the start is
// given up (the window's further changes do not bring it back until a new start), the warning
// is given once however often it recurs, with the line that the held tone is off, and the
// pupil's notice once in the run.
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
#ifdef __linux__  // (a suspended device is ALSA's)
      {FakeDevice::Trouble::Suspends,
       "strimbel: the sound device keeps failing (Streams pipe error); the rest of the tone is "
       "silent\n"},
#endif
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
      // Each start: the first try and one a retry pause.
      EXPECT_EQ(device.Opens(), c.trouble == FakeDevice::Trouble::CannotOpen ? 0 : 2 * 3);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Each once, though both starts met it; the line that the tone is off once in the run.
    EXPECT_EQ(log, std::string(c.warning) +
                       (&c == &cases[0] ? "strimbel: the sound device did not come back; the "
                                          "held tone is turned off\n"
                                        : ""));
  }
  EXPECT_EQ(notices.load(), 1);
  SetOnFirstSilence(nullptr);
}

// A device that runs dry, reported or not, gets the tone back faded in: the first samples after
// it rise from silence, with no step a click would make; the tone goes on with no warning.
TEST(LiveStream, AfterAnUnderrunTheToneFadesBackIn) {
  for (FakeDevice::Trouble trouble :
       {FakeDevice::Trouble::Underruns, FakeDevice::Trouble::Hiccup}) {
    SCOPED_TRACE(trouble == FakeDevice::Trouble::Underruns ? "reported" : "unreported");
    testing::internal::CaptureStderr();
    FakeDevice device(trouble, 8820);
    Live live(device);
    live.tone->Sound(Strings);
    ASSERT_TRUE(Eventually([&] { return device.Taken() > 8820 + 4410; }));
    live.tone->Sound({});
    ASSERT_TRUE(Eventually([&] { return live.tone->Quiet(); }, 4000ms));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::int16_t> samples = device.Samples();
    ASSERT_EQ(device.Marks().size(), 1u);
    const std::size_t at = device.Marks()[0];
    // Before: the tone at full strength; after: a fade from silence within a block (2.5 ms)
    // and the resumption's 5 ms.
    int before = 0, first = 0, later = 0;
    for (std::size_t i = at - 441; i < at; ++i)
      before = std::max(before, std::abs(int(samples[i])));
    for (std::size_t i = at; i < at + 22; ++i) first = std::max(first, std::abs(int(samples[i])));
    for (std::size_t i = at + 441; i < at + 882; ++i)
      later = std::max(later, std::abs(int(samples[i])));
    EXPECT_GT(before, 8000);
    EXPECT_LT(first, before / 4) << "the tone came back at full strength";
    EXPECT_GT(later, 8000);
    LiveToneRenderer renderer(44100);
    double steepest = 0;
    for (double f : {Strings.Frequency1, Strings.Frequency2})
      for (std::size_t k = 0; k < PartialCount; ++k)
        steepest += Strings.Amplitudes[k] * 2 * std::numbers::pi * ToneFactors[k] * f / 44100;
    steepest *= renderer.GainFor(Strings);
    // (At the mark itself the sound broke off: the device played nothing in between.)
    for (std::size_t i = at + 1; i < at + 882; ++i)
      ASSERT_LE(std::abs(samples[i] - samples[i - 1]), steepest + 2) << "a click at " << i;
  }
}

// A device in trouble while the tone is held is tried again, and when it comes back so does the
// tone, without a new start; meanwhile the tone still counts as sounding (the window's caption
// stays true). A failure after it came back is news: warned of and told to the pupil again.
// Given up after the last retry, the tone is off and the window is told.
TEST(LiveStream, TheToneComesBackWithTheDevice) {
  const FakeDevice::Trouble troubles[] = {
      FakeDevice::Trouble::Vanishes, FakeDevice::Trouble::KeepsRefusing,
      FakeDevice::Trouble::Suspends, FakeDevice::Trouble::Blocks};
  constexpr std::chrono::milliseconds retries[] = {20ms, 20ms, 20ms, 20ms};
  for (FakeDevice::Trouble trouble : troubles) {
    SCOPED_TRACE(int(trouble));
    ForgetDeviceTrouble();
    std::atomic<int> notices = 0, givenUp = 0;
    SetOnFirstSilence([&] { ++notices; });
    testing::internal::CaptureStderr();
    {
      FakeDevice device(trouble, std::size_t(-1));
      Live live(device, retries);
      live.tone->SetOnGivenUp([&] { ++givenUp; });
      live.tone->Sound(Strings);
      for (int failure = 1; failure <= 2; ++failure) {
        ASSERT_TRUE(Eventually([&] { return device.Taken() > 0 && device.IsOpen(); }));
        const std::size_t before = device.Taken();
        device.SetDown(true);
        ASSERT_TRUE(Eventually([&] { return notices.load() == failure; }));
        EXPECT_TRUE(live.tone->Sounding());
        device.SetDown(false);
        // Back: it takes sound again, past the time after which it counts as come back.
        ASSERT_TRUE(Eventually([&] { return device.Taken() > before + 44100 / 2; }, 4000ms));
        EXPECT_TRUE(live.tone->Sounding());
      }
      EXPECT_EQ(givenUp.load(), 0);
      device.SetDown(true);
      ASSERT_TRUE(Eventually([&] { return !live.tone->Sounding(); }, 4000ms));
      EXPECT_EQ(givenUp.load(), 1);
      ASSERT_TRUE(Eventually([&] { return live.tone->Quiet(); }));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(notices.load(), 3);  // each failure after the device came back, as news
    const std::string giveUp = "the held tone is turned off";
    EXPECT_EQ(log.find(giveUp), log.rfind(giveUp)) << log;
    EXPECT_NE(log.find(giveUp), std::string::npos) << log;
    SetOnFirstSilence(nullptr);
  }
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

#ifdef __linux__  // the kernel's and RealtimeKit's real-time scheduling
// The kernel is asked first, RealtimeKit only where the kernel refuses; where both refuse the
// thread goes on as it was, without a word.
TEST(RealTime, AsksTheKernelFirstThenTheBrokerAndIsSilentWhereRefused) {
  const struct {
    bool direct, broker;
    int brokerAsked;
    bool granted;
  } cases[] = {{true, true, 0, true}, {false, true, 1, true}, {false, false, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kernel " << c.direct << ", broker " << c.broker);
    int brokerAsked = 0;
    testing::internal::CaptureStderr();
    const bool granted = AskRealTimePriority(
        [&](int priority) {
          EXPECT_EQ(priority, RealTimePriority);
          return c.direct;
        },
        [&](int priority) {
          EXPECT_EQ(priority, RealTimePriority);
          ++brokerAsked;
          return c.broker;
        });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(brokerAsked, c.brokerAsked);
  }
}

// The real request on a thread of its own, wherever this runs: it is granted exactly where the
// thread then runs at SCHED_FIFO, and a refusal says nothing.
TEST(RealTime, ARealRequestLeavesTheThreadAsItSays) {
  std::thread([] {
    testing::internal::CaptureStderr();
    const bool granted = AskRealTimePriority();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ((sched_getscheduler(0) & ~SCHED_RESET_ON_FORK) == SCHED_FIFO, granted);
  }).join();
}
#endif

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/drain.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = DrainWatch::Clock;
using Verdict = DrainWatch::Verdict;

// A device seen by a drain that looks every millisecond: what it reports at each moment (in ms
// after the drain began), as a sound server or a driver reports it. The sound was written up
// to the drain's start; it ends 50 ms later, and the drain may wait 250 ms past that.
struct Server {
  const char* what;
  std::int64_t queued;  // the delay after the last frame was written
  std::function<std::int64_t(int ms)> delay;
  std::optional<int> playedAt;  // ms at which the sound counts as heard; nullopt: a stall
};

constexpr int SoundEndsAt = 50;
constexpr int DeadlineAt = SoundEndsAt + 250;

// 48 frames a millisecond: 2400 frames queued at the start, played in real time.
std::int64_t Falling(int ms) {
  return std::max<std::int64_t>(0, 2400 - 48 * ms);
}

}  // namespace

TEST(DrainWatch, TheSoundIsHeardWhenItsLengthHasPassedAndTheDelayStopsFalling) {
  const Server servers[] = {
      {"a driver whose delay reaches 0 at the sound's end", 2400, Falling, SoundEndsAt},
      // pipewire-alsa and the pulse plugin: a few frames reported for ever after the end.
      {"a server that reports 27 frames for ever", 2400,
       [](int ms) { return std::max<std::int64_t>(27, Falling(ms)); },
       SoundEndsAt + int(DrainWatch::Settle / 1ms)},
      {"a server whose figure wobbles by a frame about 235", 2400,
       [](int ms) { return std::max<std::int64_t>(235 + ms % 2, Falling(ms)); }, 0},
      {"a device that starts late and ends 30 ms after the sound's length", 2400,
       [](int ms) { return ms < 30 ? 2400 : std::max<std::int64_t>(0, 2400 - 48 * (ms - 30)); },
       SoundEndsAt + 30},
      {"a device that stops, then goes on before the deadline", 2400,
       [](int ms) { return ms < 100 ? 1200 : Falling(ms - 75); }, 125},
      // The drain began late, after the device had played everything but its last few frames.
      {"everything but the residue played before the drain began", 2400,
       [](int) { return std::int64_t(110); }, SoundEndsAt},
      // Stalls: the device never plays what it holds.
      {"a device that never plays", 2400, [](int) { return std::int64_t(2400); }, std::nullopt},
      {"a device that stops with 25 ms still queued", 2400,
       [](int ms) { return std::max<std::int64_t>(1200, Falling(ms)); }, std::nullopt},
      {"a device whose figure grows", 2400, [](int ms) { return std::int64_t(2400 + ms); },
       std::nullopt},
  };
  for (const Server& server : servers) {
    SCOPED_TRACE(server.what);
    const Clock::time_point start{};  // any origin
    DrainWatch watch(start + SoundEndsAt * 1ms, start + DeadlineAt * 1ms, server.queued,
                     DrainWatch::ResidueFrames(48000));
    std::optional<int> played;
    int stalledAt = -1;
    for (int ms = 0; ms <= DeadlineAt + 10; ++ms) {
      const Verdict verdict = watch.Look(start + ms * 1ms, server.delay(ms));
      if (verdict == Verdict::Played) {
        played = ms;
        break;
      }
      if (verdict == Verdict::Stalled) {
        stalledAt = ms;
        break;
      }
    }
    if (server.playedAt) {
      ASSERT_TRUE(played) << "taken for a stall at " << stalledAt << " ms";
      // Heard at its time, never before the sound's own length, at most a look or two late.
      if (*server.playedAt == 0) {
        EXPECT_GE(*played, SoundEndsAt);
        EXPECT_LE(*played, SoundEndsAt + 2 * int(DrainWatch::Settle / 1ms));
      } else {
        EXPECT_GE(*played, *server.playedAt);
        EXPECT_LE(*played, *server.playedAt + int(DrainWatch::Settle / 1ms) + 1);
      }
    } else {
      EXPECT_FALSE(played) << "taken as played at " << *played << " ms";
      EXPECT_EQ(stalledAt, DeadlineAt);  // and not a moment before the deadline
    }
  }
}

// Silence fed after the sound keeps the device from starving; it is not sound still to play.
TEST(DrainWatch, SilenceFedAfterTheSoundIsNotCounted) {
  const Clock::time_point start{};
  DrainWatch watch(start + 50ms, start + 300ms, 2400, DrainWatch::ResidueFrames(48000));
  // 40 ms in, 480 frames of sound are left and 1920 of silence have been fed behind them.
  EXPECT_EQ(watch.Look(start + 40ms, 2400, 1920), Verdict::Playing);
  // 50 ms in, the sound has played; what is queued is silence and 27 frames of the server's own.
  EXPECT_EQ(watch.Look(start + 50ms, 1947, 1920), Verdict::Playing);
  EXPECT_EQ(watch.Look(start + 51ms, 1900, 1920), Verdict::Played);
}

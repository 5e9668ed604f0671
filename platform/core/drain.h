// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// When a device has played what it was given, judged from what it says it still holds (ALSA's
// delay) while the caller watches it. A sound server does not always report an empty queue at
// the end: pipewire-alsa and ALSA's pulse plugin keep reporting a few milliseconds queued for
// as long as the stream is open, so "the delay reached 0" alone would wait for ever. A sound
// has been heard when its own length has passed and the delay has stopped falling at a few
// milliseconds (or reached 0); a device whose delay never falls, or stops falling with more
// than that still queued, has stalled. Silence the watcher feeds the device
// behind the sound, so that it never starves while it is watched, is not counted as sound.

#include <chrono>
#include <cstdint>

class DrainWatch {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Verdict { Playing, Played, Stalled };

  // How long the delay must stay where it is, once the sound's length has passed, to count as
  // a figure that no longer moves. Servers interpolate their delay between their own cycles,
  // so a playing stream's delay falls from one look to the next a millisecond apart.
  static constexpr auto Settle = std::chrono::milliseconds(6);

  // The most a server reports queued for ever after a sound has ended: 20 ms of frames (the
  // servers seen report 1 to 11 ms). More than that, when it stops falling, is a stall.
  static constexpr std::int64_t ResidueFrames(unsigned rate) { return rate / 50; }

  // `soundEnd`: the earliest the sound can have been heard (its first frame's time plus its
  // length); `deadline`: the latest the device is watched; `queued`: the delay the device
  // reported right after the sound's last frame was written; `residue`: ResidueFrames.
  DrainWatch(Clock::time_point soundEnd, Clock::time_point deadline, std::int64_t queued,
             std::int64_t residue)
      : soundEnd_(soundEnd), deadline_(deadline), lowest_(queued), residue_(residue) {}

  // One look at the device: at `now` it reports `delay` frames still to play, `silence` of them
  // the silence fed after the sound.
  Verdict Look(Clock::time_point now, std::int64_t delay, std::int64_t silence = 0);

 private:
  Clock::time_point soundEnd_;
  Clock::time_point deadline_;
  std::int64_t lowest_;  // the least of the sound the device has reported left
  std::int64_t residue_;
  bool fell_ = false;           // the device has played some of what it held
  Clock::time_point lastFall_;  // when that figure last fell
};

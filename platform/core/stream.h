// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sound stream: 16-bit mono samples pulled from a source, block by block, and handed to the
// sound device on a thread of the stream's own, for as long as the source has something to
// play. The caller's thread never waits on the device: it only wakes the stream.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

#include "platform/core/service.h"

// What a stream asks of the device, and what the device gives.
struct StreamFormat {
  unsigned Rate = 48000;
  std::size_t PeriodFrames = 240;  // 5 ms at 48000 Hz
  std::size_t BufferFrames = 960;  // 20 ms
};

// The calls the stream makes of a PCM device, so that tests can make one fail, block or
// vanish. Errors are negative error codes, as ALSA gives them.
class PcmStreamDevice {
 public:
  virtual ~PcmStreamDevice() = default;
  // Opens the device for 16-bit mono playback without ever waiting for it: `format` says what
  // is asked and is set to what the device gives. 0, or an error.
  virtual int Open(StreamFormat& format) = 0;
  // Writes up to `frames` frames without waiting: how many it took (-EAGAIN or 0 when it has
  // no room), or an error.
  virtual long Write(const std::int16_t* samples, std::size_t frames) = 0;
  // Waits at most `timeout` ms for room: 1 when there is room, 0 when the time ran out, or an
  // error.
  virtual int Wait(int timeout) = 0;
  // Tries to bring the device back after an error: 0 when it can go on, or an error.
  virtual int Recover(int error) = 0;
  // Closes the device at once; what it has not played yet is dropped.
  virtual void Close() = 0;
};

// Where a stream's samples come from. Wanted() is asked from any thread; the other calls come
// from the stream's thread.
class StreamSource {
 public:
  virtual ~StreamSource() = default;
  // There is something to play.
  virtual bool Wanted() const = 0;
  // The device is open at `rate`; blocks follow.
  virtual void Begin(unsigned rate) = 0;
  // Writes the next block; false when the device is to be closed after it.
  virtual bool Fill(std::span<std::int16_t> block) = 0;
  // The device failed: what was wanted is given up until the source is wanted anew.
  virtual void Abandon() = 0;
  // The device is closed again.
  virtual void End() = 0;
};

// The stream the program plays its live tone through: ALSA's by default, a stand-in in tests.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // The source has something new: the stream plays it (opening the device when it is
  // closed). Returns at once.
  virtual void Wake(StreamSource& source) = 0;
  // Stops playing and ends the stream's thread, so that no source is called any more (a
  // source that goes away, the program closing); returns within a few milliseconds. A later
  // Wake starts it again.
  virtual void Shut() = 0;
};
using SoundStreams = Replaceable<SoundStream>;

// How the stream keeps its pace and when it gives a device up.
namespace StreamTiming {
// The longest single wait on the device, so that a stop is seen at once.
inline constexpr int WaitMilliseconds = 10;
// A device that takes nothing for this long is given up.
inline constexpr auto StallLimit = std::chrono::milliseconds(250);
// Refused writes in a row after which the device is given up.
inline constexpr int RefusalsToGiveUp = 3;
}  // namespace StreamTiming

// The stream through a PCM device (ALSA's "default" unless another is given). Blocks of 2.5 ms
// are rendered just before they are handed over, so that a change reaches the device within a
// block; the device is asked for periods of at most 5 ms and a buffer of at most 20 ms. A
// device that takes samples faster than real time is paced by the clock: the stream is never
// more than a buffer ahead of it. A device that fails, stops taking samples or vanishes ends
// the stream with a warning on stderr (the first time for each cause) and the notice of
// SetOnFirstSilence.
class PcmStream final : public SoundStream {
 public:
  PcmStream();
  explicit PcmStream(PcmStreamDevice& device) : device_(device) {}
  ~PcmStream() override { Shut(); }
  PcmStream(const PcmStream&) = delete;
  PcmStream& operator=(const PcmStream&) = delete;

  void Wake(StreamSource& source) override;
  void Shut() override;
  // The device is open (tests watch it close after a failure).
  bool Open() const { return open_.load(); }

 private:
  void Run();
  void Play(StreamSource& source);
  std::mutex shutting_;  // one Shut at a time
  // Hands a block to the device; false when the device has to be given up.
  bool Deliver(std::span<const std::int16_t> block, std::chrono::steady_clock::time_point& anchor,
               std::uint64_t sent, unsigned rate);

  PcmStreamDevice& device_;
  std::thread thread_;
  std::atomic<StreamSource*> source_ = nullptr;
  std::atomic<std::uint32_t> wakes_ = 0;
  std::atomic<bool> shut_ = false;
  std::atomic<bool> open_ = false;
};

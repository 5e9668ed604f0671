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

#include <memory>

#include "platform/core/service.h"
#include "platform/core/sound.h"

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

// How the stream asks for the device, keeps its pace and when it gives a device up.
namespace StreamTiming {
// The rates asked for, in turn: the first the device takes is the stream's.
inline constexpr unsigned Rates[] = {48000, 44100};
// The sound the device is asked to hold ahead: its buffer, in four periods of 5 ms.
#ifdef _WIN32
// On Windows in eight: winmm hands the sound on to the system's mixer in periods of 10 ms,
// and with 20 ms queued the mixer ran dry on a busy machine (10 ms of silence put in).
inline constexpr unsigned BufferMicroseconds = 40000;
#else
inline constexpr unsigned BufferMicroseconds = 20000;
#endif
// The longest single wait on the device, so that a stop is seen at once.
inline constexpr int WaitMilliseconds = 10;
// A device that takes nothing for this long is given up.
inline constexpr auto StallLimit = std::chrono::milliseconds(250);
// Refused writes in a row after which the device is given up.
inline constexpr int RefusalsToGiveUp = 3;
}  // namespace StreamTiming

// The stream through a PCM device (ALSA's "default" unless another is given), 16-bit mono at
// the first of Rates the device takes. Blocks of 2.5 ms are rendered just before they are
// handed over, so that a change reaches the device within a block; the device is asked for a
// buffer of 20 ms in periods of 5 ms. A
// device that takes samples faster than real time is paced by the clock: the stream is never
// more than a buffer ahead of it. A device that fails, stops taking samples or vanishes ends
// the stream with a warning on stderr (the first time for each cause) and the notice of
// SetOnFirstSilence.
class PcmStream final : public SoundStream {
 public:
  PcmStream();
  explicit PcmStream(PcmDevice& device) : device_(device) {}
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
  // Opens the device at the first rate it takes: the rate, or 0 when it takes none.
  unsigned OpenDevice();
  // Hands a block to the device; false when the device has to be given up.
  bool Deliver(std::span<const std::int16_t> block, std::chrono::steady_clock::time_point& anchor,
               std::uint64_t sent, unsigned rate);

  std::unique_ptr<PcmDevice> own_;  // ALSA's, unless another is given
  PcmDevice& device_;
  std::thread thread_;
  std::atomic<StreamSource*> source_ = nullptr;
  std::atomic<std::uint32_t> wakes_ = 0;
  std::atomic<bool> shut_ = false;
  std::atomic<bool> open_ = false;
};

// The program's sound devices, chosen at start: the listen tones' player and the live tone's
// stream, both through ALSA's "default" device. They live until the program ends; the stream's
// thread is ended then.
void UseSoundDevices();

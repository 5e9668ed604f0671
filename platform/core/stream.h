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
  // The device failed and did not come back (StreamTiming::RetryDelays): what was wanted is
  // given up until the source is wanted anew.
  virtual void Abandon() = 0;
  // The device ran dry before the next block (an underrun): what was playing broke off.
  virtual void Underran() {}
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
// A device given up is tried again after each of these pauses in turn, for as long as the
// source still wants it (a USB headset plugged in again, a sound server restarted, a laptop
// back from sleep); after the last the source is given up. About 14 s in all.
inline constexpr std::chrono::milliseconds RetryDelays[] = {
    std::chrono::milliseconds(250), std::chrono::milliseconds(500), std::chrono::seconds(1),
    std::chrono::seconds(2),        std::chrono::seconds(2),        std::chrono::seconds(2),
    std::chrono::seconds(2),        std::chrono::seconds(2),        std::chrono::seconds(2)};
// A device tried again has come back once it has taken this much sound: the next failure is
// news again (ForgetDeviceTrouble), and the pauses start again from the first.
inline constexpr auto RecoveredAfter = std::chrono::milliseconds(250);
}  // namespace StreamTiming

// The stream through a PCM device (ALSA's "default" unless another is given), 16-bit mono at
// the first of Rates the device takes. Blocks of 2.5 ms are rendered just before they are
// handed over, so that a change reaches the device within a block; the device is asked for a
// buffer of 20 ms in periods of 5 ms. A
// device that takes samples faster than real time is paced by the clock: the stream is never
// more than a buffer ahead of it. An underrun (reported by the device, or seen by the clock
// when the stream was held up for longer than the device's buffer) is told to the source, whose
// sound then fades back in rather than click. A device that fails, stops taking samples or vanishes
// ends the stream with a warning on stderr (the first time for each cause) and the notice of
// SetOnFirstSilence; while the source still wants to sound, the device is tried again after
// each of the retry pauses, and the source given up (Abandon) after the last.
class PcmStream final : public SoundStream {
 public:
  PcmStream();
  // Through another device, as tests do, and with other pauses between its retries.
  explicit PcmStream(PcmDevice& device, std::span<const std::chrono::milliseconds> retryDelays =
                                            StreamTiming::RetryDelays)
      : device_(device), retryDelays_(retryDelays) {}
  ~PcmStream() override { Shut(); }
  PcmStream(const PcmStream&) = delete;
  PcmStream& operator=(const PcmStream&) = delete;

  void Wake(StreamSource& source) override;
  void Shut() override;
  // The device is open (tests watch it close after a failure).
  bool Open() const { return open_.load(); }

 private:
  void Run();
  // Plays the source for as long as it has something to play; true when the device failed.
  bool Play(StreamSource& source);
  // Waits out a retry's pause; false when the stream is shut or the source no longer wants
  // to sound meanwhile.
  bool Pause(StreamSource& source, std::chrono::milliseconds pause);
  std::mutex shutting_;  // one Shut at a time
  // Opens the device at the first rate it takes: the rate, or 0 when it takes none.
  unsigned OpenDevice();
  // Hands a block to the device; false when the device has to be given up. After an underrun
  // that the device reports, the rest of the block is dropped and `underran_` set.
  bool Deliver(std::span<const std::int16_t> block, std::chrono::steady_clock::time_point& anchor,
               std::uint64_t sent, unsigned rate);

  std::unique_ptr<PcmDevice> own_;  // ALSA's, unless another is given
  PcmDevice& device_;
  std::span<const std::chrono::milliseconds> retryDelays_ = StreamTiming::RetryDelays;
  std::size_t retries_ = 0;  // since the device last failed without coming back
  bool recovering_ = false;  // the device failed and has not yet taken RecoveredAfter again
  std::thread thread_;
  std::atomic<StreamSource*> source_ = nullptr;
  std::atomic<std::uint32_t> wakes_ = 0;
  std::atomic<bool> shut_ = false;
  std::atomic<bool> open_ = false;
  // The stream's thread's: an underrun the device reported, and refused writes in a row
  // (over blocks) without a frame taken.
  bool underran_ = false;
  int refusals_ = 0;
};

// The program's sound devices, chosen at start: the listen tones' player and the live tone's
// stream, both through ALSA's "default" device. They live until the program ends; the stream's
// thread is ended then.
void UseSoundDevices();

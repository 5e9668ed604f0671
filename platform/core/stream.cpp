// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

#include "platform/core/alsa.h"
#ifdef _WIN32
#include "platform/core/sound_win.h"
#include "platform/core/wait_win.h"
#else
#include "platform/core/realtime.h"
#endif
#include "platform/core/trouble.h"

namespace {

using Clock = std::chrono::steady_clock;

// How much later than the device's buffer the stream may be before it takes the device to have
// run dry: a wake-up's usual lateness on a busy machine.
constexpr auto LateMargin = std::chrono::milliseconds(2);

Clock::duration FramesTime(std::int64_t frames, unsigned rate) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(double(frames) / rate));
}

// The stream's thread sleeps until it is woken.
void WaitForWake(const std::atomic<std::uint32_t>& wakes, std::uint32_t seen) {
#ifdef _WIN32
  WaitWhileEqual(wakes, seen);
#else
  wakes.wait(seen);
#endif
}
void WakeThread(std::atomic<std::uint32_t>& wakes) {
  wakes.fetch_add(1);
#ifdef _WIN32
  WakeOneWaiter(wakes);
#else
  wakes.notify_one();
#endif
}

}  // namespace

#ifdef _WIN32
PcmStream::PcmStream()
    : own_(std::make_unique<WaveOutDevice>(StreamTiming::BufferMicroseconds, 8)), device_(*own_) {}
#else
PcmStream::PcmStream()
    : own_(std::make_unique<AlsaDevice>(StreamTiming::BufferMicroseconds)), device_(*own_) {}
#endif

unsigned PcmStream::OpenDevice() {
  int error = 0;
  for (unsigned rate : StreamTiming::Rates) {
    WaveImage format;
    format.FormatTag = 1;  // PCM
    format.Channels = 1;
    format.SamplesPerSecond = rate;
    format.BitsPerSample = 16;
    if ((error = device_.Open(format)) == 0) return rate;
  }
  ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::CannotOpen, error));
  return 0;
}

void PcmStream::Wake(StreamSource& source) {
  source_.store(&source);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  WakeThread(wakes_);
}

void PcmStream::Shut() {
  const std::lock_guard guard(shutting_);
  shut_.store(true);
  WakeThread(wakes_);
  if (thread_.joinable()) thread_.join();
  shut_.store(false);
}

void PcmStream::Run() {
  // A block late is a gap in the sound: the thread renders ahead of every normal thread where
  // the system allows it. Named so that a listener (and a test) can find it.
#ifdef _WIN32
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
#else
  pthread_setname_np(pthread_self(), "strimbel-tone");
  AskRealTimePriority();
#endif
  while (!shut_.load()) {
    const std::uint32_t seen = wakes_.load();
    StreamSource* source = source_.load();
    if (source != nullptr && source->Wanted()) {
      if (!Play(*source)) continue;
      // The device failed while the source wanted it: it is tried again after a pause, and
      // the source given up after the last.
      recovering_ = true;
      if (retries_ < retryDelays_.size()) {
        if (Pause(*source, retryDelays_[retries_++])) continue;
      } else if (source->Wanted() && !shut_.load()) {
        ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::DidNotComeBack));
        source->Abandon();
      }
      retries_ = 0;
      continue;
    }
    WaitForWake(wakes_, seen);
  }
}

bool PcmStream::Pause(StreamSource& source, std::chrono::milliseconds pause) {
  const Clock::time_point until = Clock::now() + pause;
  while (Clock::now() < until) {
    if (shut_.load() || source_.load() != &source || !source.Wanted()) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(
        std::chrono::milliseconds(StreamTiming::WaitMilliseconds), until - Clock::now()));
  }
  return true;
}

bool PcmStream::Play(StreamSource& source) {
  const unsigned rate = OpenDevice();
  if (rate == 0) {
    source.End();
    return true;
  }
  open_.store(true);
  refusals_ = 0;
  underran_ = false;
  source.Begin(rate);
  // Blocks of 2.5 ms, half a period: what changes is in the next block handed over.
  const std::size_t blockFrames = rate / 400;
  std::vector<std::int16_t> block(blockFrames);
  const Clock::duration buffer = std::chrono::microseconds(StreamTiming::BufferMicroseconds);
  // The clock's reading at which the stream would have handed over nothing yet; the stream
  // keeps at most a buffer ahead of it.
  Clock::time_point anchor = Clock::now();
  std::uint64_t sent = 0;
  bool more = true, failed = false;
  for (; more && !shut_.load(); sent += blockFrames) {
    const Clock::time_point due =
        anchor + FramesTime(std::int64_t(sent + blockFrames), rate) - buffer;
    const Clock::time_point now = Clock::now();
    if (now < due) std::this_thread::sleep_until(due);
    // Everything handed over should have been played a buffer ago: the device has run dry
    // meanwhile, reported or not (a sound server plays silence in its place).
    const bool late = now > anchor + FramesTime(std::int64_t(sent), rate) + buffer + LateMargin;
    if (std::exchange(underran_, false) || late) {
      source.Underran();
      anchor = now - FramesTime(std::int64_t(sent), rate);
    }
    more = source.Fill(block);
    if (!Deliver(block, anchor, sent, rate)) {
      failed = true;
      break;
    }
    // A device tried again that takes sound again has come back: its next failure is told
    // anew, and the retries start from the first pause.
    if (recovering_ &&
        FramesTime(std::int64_t(sent + blockFrames), rate) >= StreamTiming::RecoveredAfter) {
      recovering_ = false;
      retries_ = 0;
      ForgetDeviceTrouble();
    }
  }
  // The source has ended (a fade out, then silence): what the device still holds is played
  // before it is let go, so that the fade is heard whole (a sound server holds more than the
  // stream's own buffer); a closing program does not wait.
  if (!failed && !shut_.load()) device_.Drain(int(DeviceMargin.count()));
  device_.Close();
  open_.store(false);
  source.End();
  return failed;
}

bool PcmStream::Deliver(std::span<const std::int16_t> block, Clock::time_point& anchor,
                        std::uint64_t sent, unsigned rate) {
  std::size_t done = 0;
  bool saidReady = false;
  Clock::time_point lastTaken = Clock::now();
  while (done < block.size() && !shut_.load()) {
    long result = device_.Write(reinterpret_cast<const std::uint8_t*>(block.data() + done),
                                block.size() - done);
    if (result > 0) {
      done += std::size_t(result);
      lastTaken = Clock::now();
      refusals_ = 0;
      saidReady = false;
      continue;
    }
    if (result == 0 || result == -EAGAIN) {
      // Full: the device sets the pace now, a buffer ahead of the clock.
      anchor = Clock::now() - FramesTime(std::int64_t(sent + done), rate);
      if (Clock::now() - lastTaken > StreamTiming::StallLimit) {
        ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::Stalls));
        return false;
      }
      // A device that said it had room and then took nothing must not keep a core busy.
      if (saidReady) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      result = device_.Wait(StreamTiming::WaitMilliseconds);
      saidReady = result > 0;
      if (result >= 0) continue;
    }
    const int error = int(result);
    const int recovery = device_.Recover(error);
    if (recovery < 0 && recovery != -EAGAIN) {
      ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::Failed, error));
      return false;
    }
    if (++refusals_ >= StreamTiming::RefusalsToGiveUp ||
        Clock::now() - lastTaken > StreamTiming::StallLimit) {
      ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::KeepsFailing, error));
      return false;
    }
    // After an underrun the device starts afresh: so does the clock. The rest of the block,
    // rendered as if nothing had happened, is dropped; the next fades in.
    anchor = Clock::now() - FramesTime(std::int64_t(sent + done), rate);
#ifdef ESTRPIPE
    const bool underrun = error == -EPIPE || error == -ESTRPIPE;
#else
    const bool underrun = error == -EPIPE;  // (a suspended device, ESTRPIPE, is ALSA's alone)
#endif
    if (underrun) {
      underran_ = true;
      return true;
    }
  }
  return true;
}

void UseSoundDevices() {
#ifdef _WIN32
  static WinmmPlayer player;
#else
  static AlsaPlayer player;
#endif
  static PcmStream stream;
  SoundPlayers::SetDefault(player);
  SoundStreams::SetDefault(stream);
}

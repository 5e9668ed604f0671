// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/stream.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/core/sound.h"

namespace {

// The causes of trouble the stream reports, each with the listen tones' own words.
enum class SoundTrouble { CannotOpen, Stalled, Failed, KeepsFailing };

void ReportSoundTrouble(SoundTrouble trouble, int error) {
  static std::atomic<bool> told[4]{};
  if (told[int(trouble)].exchange(true)) return;
  switch (trouble) {
    case SoundTrouble::CannotOpen:
      std::fprintf(stderr,
                   "strimbel: cannot open the sound device \"default\" (%s); tones are silent\n",
                   snd_strerror(error));
      break;
    case SoundTrouble::Stalled:
      std::fprintf(
          stderr,
          "strimbel: the sound device stopped taking samples; the rest of the tone is silent\n");
      break;
    case SoundTrouble::Failed:
      std::fprintf(stderr,
                   "strimbel: the sound device failed (%s); the rest of the tone is silent\n",
                   snd_strerror(error));
      break;
    case SoundTrouble::KeepsFailing:
      std::fprintf(
          stderr, "strimbel: the sound device keeps failing (%s); the rest of the tone is silent\n",
          snd_strerror(error));
      break;
  }
}

using Clock = std::chrono::steady_clock;

// ALSA reports every configuration and device problem on stderr by itself; the stream
// reports once on its own terms instead.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// The ALSA "default" device, opened without blocking, for 16-bit mono.
class AlsaStreamDevice final : public PcmStreamDevice {
 public:
  int Open(StreamFormat& format) override {
    snd_lib_error_set_handler(SilentAlsaErrors);
    int error = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) return error;
    error = Configure(format);
    if (error < 0) Close();
    return error;
  }
  long Write(const std::int16_t* samples, std::size_t frames) override {
    return snd_pcm_writei(pcm_, samples, frames);
  }
  int Wait(int timeout) override { return snd_pcm_wait(pcm_, timeout); }
  int Recover(int error) override { return snd_pcm_recover(pcm_, error, 1); }
  void Close() override {
    if (pcm_ == nullptr) return;
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

 private:
  // The rate nearest the one asked (the device's own when it has one), then the period and
  // the buffer within their limits where the device allows it, nearest them where not.
  int Configure(StreamFormat& format) {
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    int error = snd_pcm_hw_params_any(pcm_, hw);
    if (error >= 0) error = snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
    if (error >= 0) error = snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16_LE);
    if (error >= 0) error = snd_pcm_hw_params_set_channels(pcm_, hw, 1);
    unsigned rate = format.Rate;
    if (error >= 0) error = snd_pcm_hw_params_set_rate_near(pcm_, hw, &rate, nullptr);
    if (error < 0) return error;
    snd_pcm_uframes_t period = format.PeriodFrames * rate / format.Rate;
    snd_pcm_uframes_t buffer = format.BufferFrames * rate / format.Rate;
    snd_pcm_uframes_t most = period;
    snd_pcm_hw_params_set_period_size_max(pcm_, hw, &most, nullptr);
    snd_pcm_hw_params_set_period_size_near(pcm_, hw, &period, nullptr);
    most = buffer;
    snd_pcm_hw_params_set_buffer_size_max(pcm_, hw, &most);
    snd_pcm_hw_params_set_buffer_size_near(pcm_, hw, &buffer);
    if ((error = snd_pcm_hw_params(pcm_, hw)) < 0) return error;
    snd_pcm_hw_params_get_period_size(hw, &period, nullptr);
    snd_pcm_hw_params_get_buffer_size(hw, &buffer);

    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_sw_params_current(pcm_, sw);
    // Play from the second period on, and wake for room as soon as a block fits.
    snd_pcm_sw_params_set_start_threshold(pcm_, sw, std::min(2 * period, buffer));
    snd_pcm_sw_params_set_avail_min(pcm_, sw, std::max<snd_pcm_uframes_t>(1, period / 2));
    if ((error = snd_pcm_sw_params(pcm_, sw)) < 0) return error;
    format = {rate, std::size_t(period), std::size_t(buffer)};
    return 0;
  }

  snd_pcm_t* pcm_ = nullptr;
};

AlsaStreamDevice& DefaultStreamDevice() {
  static AlsaStreamDevice device;
  return device;
}

Clock::duration FramesTime(std::int64_t frames, unsigned rate) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(double(frames) / rate));
}

}  // namespace

PcmStream::PcmStream() : PcmStream(DefaultStreamDevice()) {}

void PcmStream::Wake(StreamSource& source) {
  source_.store(&source);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wakes_.fetch_add(1);
  wakes_.notify_one();
}

void PcmStream::Shut() {
  const std::lock_guard guard(shutting_);
  shut_.store(true);
  wakes_.fetch_add(1);
  wakes_.notify_one();
  if (thread_.joinable()) thread_.join();
  shut_.store(false);
}

void PcmStream::Run() {
  while (!shut_.load()) {
    const std::uint32_t seen = wakes_.load();
    StreamSource* source = source_.load();
    if (source != nullptr && source->Wanted()) {
      Play(*source);
      continue;
    }
    wakes_.wait(seen);
  }
}

void PcmStream::Play(StreamSource& source) {
  StreamFormat format;
  if (const int error = device_.Open(format); error < 0) {
    ReportSoundTrouble(SoundTrouble::CannotOpen, error);
    source.Abandon();
    source.End();
    return;
  }
  open_.store(true);
  source.Begin(format.Rate);
  // Blocks of half a period, at most 2.5 ms: what changes is in the next block handed over.
  const std::size_t blockFrames =
      std::clamp<std::size_t>(format.PeriodFrames / 2, 1, format.Rate / 400);
  std::vector<std::int16_t> block(blockFrames);
  const Clock::duration buffer = FramesTime(std::int64_t(format.BufferFrames), format.Rate);
  // The clock's reading at which the stream would have handed over nothing yet; the stream
  // keeps at most a buffer ahead of it.
  Clock::time_point anchor = Clock::now();
  std::uint64_t sent = 0;
  for (bool more = true; more && !shut_.load(); sent += blockFrames) {
    const Clock::time_point due =
        anchor + FramesTime(std::int64_t(sent + blockFrames), format.Rate) - buffer;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    more = source.Fill(block);
    if (!Deliver(block, anchor, sent, format.Rate)) {
      source.Abandon();
      break;
    }
  }
  device_.Close();
  open_.store(false);
  source.End();
}

bool PcmStream::Deliver(std::span<const std::int16_t> block, Clock::time_point& anchor,
                        std::uint64_t sent, unsigned rate) {
  std::size_t done = 0;
  int refusals = 0;
  Clock::time_point lastTaken = Clock::now();
  while (done < block.size() && !shut_.load()) {
    long result = device_.Write(block.data() + done, block.size() - done);
    if (result > 0) {
      done += std::size_t(result);
      lastTaken = Clock::now();
      refusals = 0;
      continue;
    }
    if (result == 0 || result == -EAGAIN) {
      // Full: the device sets the pace now, a buffer ahead of the clock.
      anchor = Clock::now() - FramesTime(std::int64_t(sent + done), rate);
      if (Clock::now() - lastTaken > StreamTiming::StallLimit) {
        ReportSoundTrouble(SoundTrouble::Stalled, -EAGAIN);
        return false;
      }
      result = device_.Wait(StreamTiming::WaitMilliseconds);
      if (result >= 0) continue;
    }
    const int error = int(result);
    if (device_.Recover(error) < 0) {
      ReportSoundTrouble(SoundTrouble::Failed, error);
      return false;
    }
    if (++refusals >= StreamTiming::RefusalsToGiveUp ||
        Clock::now() - lastTaken > StreamTiming::StallLimit) {
      ReportSoundTrouble(SoundTrouble::KeepsFailing, error);
      return false;
    }
    // After an underrun the device starts afresh: so does the clock.
    anchor = Clock::now() - FramesTime(std::int64_t(sent + done), rate);
  }
  return true;
}

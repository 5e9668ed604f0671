// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/sound.h"

#include "platform/core/alsa.h"
#include "platform/core/drain.h"

#ifdef _WIN32
#include "platform/core/sound_win.h"
#else
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t Read16(const std::uint8_t* p) {
  return std::uint16_t(p[0] | p[1] << 8);
}
bool IsTag(const std::uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

#ifndef _WIN32
// ALSA reports every configuration and device problem on stderr by itself; the player
// reports once on its own terms instead.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t AlsaFormat(const WaveImage& wave) {
  if (wave.FormatTag != 1) return SND_PCM_FORMAT_UNKNOWN;
  if (wave.BitsPerSample == 8) return SND_PCM_FORMAT_U8;
  if (wave.BitsPerSample == 16) return SND_PCM_FORMAT_S16_LE;
  return SND_PCM_FORMAT_UNKNOWN;
}
#endif

std::size_t FrameBytes(const WaveImage& wave) {
  return std::size_t(wave.Channels) * ((wave.BitsPerSample + 7) / 8);
}

#ifndef _WIN32
AlsaDevice& DefaultDevice() {
  static AlsaDevice device;
  return device;
}
#endif

std::function<void()>& BeforeHold() {
  static std::function<void()> bringUpToDate;
  return bringUpToDate;
}

// Refused writes in a row, without a frame taken, after which a tone is given up.
constexpr int RefusalsToGiveUp = 3;
// How long to pause when a device said it had room and then took nothing, so that such a
// device cannot keep a core busy.
constexpr auto Pause = std::chrono::milliseconds(5);
// How long a drain sleeps between looks at the device at most, and at least.
constexpr auto LongestStepOfDrain = std::chrono::milliseconds(20);
constexpr auto ShortestStepOfDrain = std::chrono::milliseconds(1);

}  // namespace

std::string DeviceTroubleLine(DeviceTrouble trouble, int error) {
  const char* format = "";
  switch (trouble) {
    case DeviceTrouble::CannotOpen:
      format = "cannot open the sound device \"default\" (%s); tones are silent";
      break;
    case DeviceTrouble::Failed:
      format = "the sound device failed (%s); the rest of the tone is silent";
      break;
    case DeviceTrouble::KeepsFailing:
      format = "the sound device keeps failing (%s); the rest of the tone is silent";
      break;
    case DeviceTrouble::Stalls:
      return "the sound device stalls; the rest of the tone is silent";
    case DeviceTrouble::DidNotComeBack:
      return "the sound device did not come back; the held tone is turned off";
  }
  char line[200];
#ifdef _WIN32
  std::snprintf(line, sizeof line, format, DeviceErrorText(error).c_str());
#else
  std::snprintf(line, sizeof line, format, snd_strerror(error));
#endif
  return line;
}

#ifndef _WIN32
int AlsaDevice::Open(const WaveImage& wave) {
  snd_lib_error_set_handler(SilentAlsaErrors);
  Close();
  int error = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (error < 0) {
    pcm_ = nullptr;
    return error;
  }
  // A sound server's plugin (pulse, pipewire) may start its stream before the first frame is
  // written, and pipewire-pulse fills what its unsigned 8-bit stream lacks with zero bytes, the
  // loudest negative value: unsigned 8-bit samples go to a server as the same values in 16
  // bits, whose filler is silence. Every other device gets the image's own bytes.
  widen_ = AlsaFormat(wave) == SND_PCM_FORMAT_U8 && snd_pcm_type(pcm_) == SND_PCM_TYPE_IOPLUG;
  const snd_pcm_format_t format = widen_ ? SND_PCM_FORMAT_S16_LE : AlsaFormat(wave);
  error = snd_pcm_set_params(pcm_, format, SND_PCM_ACCESS_RW_INTERLEAVED, wave.Channels,
                             wave.SamplesPerSecond, 1, latency_);
  if (error < 0) {
    Close();
    return error;
  }
  rate_ = wave.SamplesPerSecond;
  channels_ = wave.Channels;
  frameBytes_ = std::size_t(snd_pcm_format_physical_width(format) / 8) * wave.Channels;
  snd_pcm_uframes_t buffer = 0, period = 0;
  if (snd_pcm_get_params(pcm_, &buffer, &period) < 0 || buffer == 0) buffer = rate_ / 10;
  // Silence of the stream's own format: the middle value for unsigned samples, 0 for signed.
  silence_.assign(buffer * frameBytes_, format == SND_PCM_FORMAT_U8 ? 0x80 : 0x00);
  if (widen_) widened_.assign(std::size_t(buffer) * channels_, 0);
  written_ = 0;
  queued_ = 0;
  return 0;
}

long AlsaDevice::Write(const std::uint8_t* data, std::size_t frames) {
  long taken = 0;
  if (widen_) {
    // The same values, in 16 bits: (b − 128) × 256, exact.
    const std::size_t samples = std::min(frames * channels_, widened_.size());
    for (std::size_t i = 0; i < samples; ++i) widened_[i] = std::int16_t((data[i] - 128) * 256);
    taken = snd_pcm_writei(pcm_, widened_.data(), samples / channels_);
  } else {
    taken = snd_pcm_writei(pcm_, data, frames);
  }
  if (taken > 0) {
    if (written_ == 0) firstFrame_ = std::chrono::steady_clock::now();
    written_ += std::uint64_t(taken);
    snd_pcm_sframes_t delay = 0;
    queued_ = snd_pcm_delay(pcm_, &delay) == 0 ? long(delay) : 0;
  }
  return taken;
}

int AlsaDevice::Wait(int milliseconds) {
  return snd_pcm_wait(pcm_, milliseconds);
}

int AlsaDevice::Recover(int error) {
  // snd_pcm_recover would wait without bound for a suspended device to resume.
  if (error == -ESTRPIPE) {
    const int resumed = snd_pcm_resume(pcm_);
    // -EAGAIN means the device is still suspended, so the caller may try again; after another
    // error the device is prepared afresh instead.
    if (resumed == 0 || resumed == -EAGAIN) return resumed;
    return snd_pcm_prepare(pcm_);
  }
  if (error == -EPIPE) return snd_pcm_prepare(pcm_);
  // Other errors come back unchanged, which WriteFrames takes as a failure for good.
  return error;
}

long AlsaDevice::FeedSilence() {
  const snd_pcm_sframes_t room = snd_pcm_avail_update(pcm_);
  if (room <= 0) return 0;
  const auto frames =
      std::min<snd_pcm_uframes_t>(snd_pcm_uframes_t(room), silence_.size() / frameBytes_);
  const long taken = snd_pcm_writei(pcm_, silence_.data(), frames);
  return taken > 0 ? taken : 0;
}

int AlsaDevice::Drain(int milliseconds) {
  // snd_pcm_drain can wait without bound, and a sound server's delay may never reach 0;
  // instead, watch what the device still has to play, and keep it fed with silence meanwhile.
  using Clock = DrainWatch::Clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  const Clock::time_point soundEnd =
      firstFrame_ + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(double(written_) / rate_));
  DrainWatch watch(written_ > 0 ? soundEnd : Clock::now(), deadline, queued_,
                   DrainWatch::ResidueFrames(rate_));
  std::int64_t silence = 0;
  for (;;) {
    const snd_pcm_state_t state = snd_pcm_state(pcm_);
    if (state == SND_PCM_STATE_PREPARED) {  // a tone shorter than the start threshold
      if (const int error = snd_pcm_start(pcm_); error < 0) return error;
      continue;
    }
    // An underrun after the last frame: everything has been played.
    if (state != SND_PCM_STATE_RUNNING && state != SND_PCM_STATE_DRAINING) return 0;
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0) return 0;
    const Clock::time_point now = Clock::now();
    switch (watch.Look(now, delay, silence)) {
      case DrainWatch::Verdict::Played:
        return 0;
      case DrainWatch::Verdict::Stalled:
        return -EAGAIN;
      case DrainWatch::Verdict::Playing:
        break;
    }
    silence += FeedSilence();
    // Half of what is left of the sound, so that its end is seen within a millisecond or two.
    const Clock::duration left = std::chrono::microseconds(
        std::max<std::int64_t>(0, std::int64_t(delay) - silence) * 1000000 / rate_);
    std::this_thread::sleep_for(std::min({std::max<Clock::duration>(left / 2, ShortestStepOfDrain),
                                          Clock::duration(LongestStepOfDrain),
                                          std::max(deadline - now, Clock::duration::zero())}));
  }
}

void AlsaDevice::Close() {
  if (pcm_ == nullptr) return;
  snd_pcm_drop(pcm_);
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
}
#endif

std::optional<WaveImage> ReadWaveImage(std::span<const std::uint8_t> image) {
  if (image.size() < 12 || !IsTag(image.data(), "RIFF") || !IsTag(image.data() + 8, "WAVE"))
    return std::nullopt;
  WaveImage wave;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= image.size()) {
    const std::uint8_t* chunk = image.data() + at;
    const std::size_t size = Read32(chunk + 4);
    // The size is compared with what remains after the chunk's header; the loop condition
    // guarantees those 8 bytes, so the subtraction cannot wrap.
    if (size > image.size() - at - 8) return std::nullopt;
    const std::uint8_t* body = chunk + 8;
    // The last field read ends at byte 16 of the body, hence the minimum size; longer fmt chunks
    // are accepted and their extra bytes ignored.
    if (IsTag(chunk, "fmt ") && size >= 16) {
      wave.FormatTag = Read16(body);
      wave.Channels = Read16(body + 2);
      wave.SamplesPerSecond = Read32(body + 4);
      wave.BitsPerSample = Read16(body + 14);
      haveFormat = true;
    } else if (IsTag(chunk, "data")) {
      // The span points into the caller's image, which must outlive the WaveImage.
      wave.Data = std::span<const std::uint8_t>(body, size);
      haveData = true;
    }
    at += 8 + size + (size & 1);  // chunks are word-aligned; a last odd chunk has no pad
  }
  // Zero channels, rate or bits are refused because later code divides by the frame size and the
  // rate.
  if (!haveFormat || !haveData || wave.Channels == 0 || wave.SamplesPerSecond == 0 ||
      wave.BitsPerSample == 0)
    return std::nullopt;
  return wave;
}

std::size_t WriteFrames(PcmDevice& device, const WaveImage& wave, const Deadline& deadline) {
  const std::size_t frameBytes = FrameBytes(wave);
  const std::size_t frames = wave.Data.size() / frameBytes;
  std::size_t done = 0;
  int refusals = 0;
  bool saidReady = false;
  while (done < frames) {
    const long written = device.Write(wave.Data.data() + done * frameBytes, frames - done);
    if (written > 0) {
      done += std::size_t(written);
      refusals = 0;
      saidReady = false;
      continue;
    }
    int error = written < 0 ? int(written) : -EIO;
    if (error == -EAGAIN) {  // no room now: wait for it, but not past the deadline
      if (deadline.Passed()) {
        ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::Stalls));
        break;
      }
      if (saidReady)
        std::this_thread::sleep_for(
            std::min<Deadline::Clock::duration>(Pause, deadline.At() - Deadline::Clock::now()));
      const int ready = device.Wait(deadline.MillisecondsLeft());
      saidReady = ready > 0;
      if (ready >= 0) continue;
      error = ready;
    }
    saidReady = false;
    const int recovery = device.Recover(error);
    const bool recovered = recovery == 0 || recovery == -EAGAIN;
    if (!recovered || ++refusals >= RefusalsToGiveUp || deadline.Passed()) {
      ReportDeviceTrouble(DeviceTroubleLine(
          recovered ? DeviceTrouble::KeepsFailing : DeviceTrouble::Failed, error));
      break;
    }
  }
  return done;
}

#ifndef _WIN32
AlsaPlayer::AlsaPlayer() : device_(DefaultDevice()) {}

void AlsaPlayer::Play(std::span<const std::uint8_t> image) {
  const auto start = Deadline::Clock::now();
  const std::optional<WaveImage> wave = ReadWaveImage(image);
  if (!wave) return;
  const std::size_t frames = wave->Data.size() / FrameBytes(*wave);
  // The lesson's rhythm relies on the call lasting as long as the tone, whatever the device did.
  const auto length = std::chrono::microseconds(frames * 1000000 / wave->SamplesPerSecond);
  if (frames > 0 && AlsaFormat(*wave) != SND_PCM_FORMAT_UNKNOWN) {
    if (const int error = device_.Open(*wave); error < 0) {
      ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::CannotOpen, error));
    } else {
      const Deadline deadline = Deadline::AfterSound(start, length);
      if (WriteFrames(device_, *wave, deadline) == frames) {
        const int drained = device_.Drain(deadline.MillisecondsLeft());
        if (drained == -EAGAIN) ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::Stalls));
      }
      device_.Close();
    }
  }
  std::this_thread::sleep_until(start + length);
}
#endif

void SetBeforeHold(std::function<void()> bringUpToDate) {
  BeforeHold() = std::move(bringUpToDate);
}

bool winmm::sndPlaySoundA(const void* image, unsigned flags) {
  if (image == nullptr || (flags & SND_MEMORY) == 0) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  if (!IsTag(bytes, "RIFF")) return false;
  // The RIFF size field leaves out the tag and itself, 8 bytes in all: a field of 1036 means an
  // image of 1044 bytes.
  const std::size_t length = std::size_t(Read32(bytes + 4)) + 8;
  if (BeforeHold()) BeforeHold()();
  SoundPlayers::Current().Play(std::span<const std::uint8_t>(bytes, length));
  // True says that the call was passed on; Play reports no result, so a silent tone also ends
  // here.
  return true;
}

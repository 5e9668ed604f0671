// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/sound.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// ALSA reports every configuration and device problem on stderr by itself; the player
// reports once on its own terms instead.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t AlsaFormat(const WaveImage& wave) {
  if (wave.FormatTag != 1) return SND_PCM_FORMAT_UNKNOWN;
  if (wave.BitsPerSample == 8) return SND_PCM_FORMAT_U8;
  if (wave.BitsPerSample == 16) return SND_PCM_FORMAT_S16_LE;
  return SND_PCM_FORMAT_UNKNOWN;
}

std::size_t FrameBytes(const WaveImage& wave) {
  return std::size_t(wave.Channels) * ((wave.BitsPerSample + 7) / 8);
}

// The ALSA "default" device.
class AlsaDevice final : public PcmDevice {
 public:
  int Open(const WaveImage& wave) override {
    snd_lib_error_set_handler(SilentAlsaErrors);
    int error = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (error < 0) return error;
    error = snd_pcm_set_params(pcm_, AlsaFormat(wave), SND_PCM_ACCESS_RW_INTERLEAVED, wave.Channels,
                               wave.SamplesPerSecond, 1, 50000);
    if (error < 0) snd_pcm_close(pcm_);
    return error;
  }
  long Write(const std::uint8_t* data, std::size_t frames) override {
    return snd_pcm_writei(pcm_, data, frames);
  }
  int Recover(int error) override { return snd_pcm_recover(pcm_, error, 1); }
  void Close() override {
    snd_pcm_drain(pcm_);
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

 private:
  snd_pcm_t* pcm_ = nullptr;
};

AlsaDevice& DefaultDevice() {
  static AlsaDevice device;
  return device;
}

[[maybe_unused]] const bool registered = [] {
  static AlsaPlayer player;
  SoundPlayers::SetDefault(player);
  return true;
}();

std::function<void()>& BeforeHold() {
  static std::function<void()> bringUpToDate;
  return bringUpToDate;
}

std::function<void()>& OnFirstSilence() {
  static std::function<void()> tell;
  return tell;
}

// A tone that could not be played, whatever the cause: the first one in a run is told of.
void Silenced() {
  static bool told = false;
  if (told) return;
  told = true;
  if (OnFirstSilence()) OnFirstSilence()();
}

void WarnNoDeviceOnce(int error) {
  Silenced();
  static bool warned = false;
  if (warned) return;
  warned = true;
  std::fprintf(stderr,
               "strimbel: cannot open the sound device \"default\" (%s); tones are silent\n",
               snd_strerror(error));
}

// Refused writes in a row, without a frame taken, after which a tone is given up.
constexpr int RefusalsToGiveUp = 3;
// How long past the tone's own length the player may still try to play it.
constexpr auto Margin = std::chrono::milliseconds(250);

}  // namespace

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
    if (size > image.size() - at - 8) return std::nullopt;
    const std::uint8_t* body = chunk + 8;
    if (IsTag(chunk, "fmt ") && size >= 16) {
      wave.FormatTag = Read16(body);
      wave.Channels = Read16(body + 2);
      wave.SamplesPerSecond = Read32(body + 4);
      wave.BitsPerSample = Read16(body + 14);
      haveFormat = true;
    } else if (IsTag(chunk, "data")) {
      wave.Data = std::span<const std::uint8_t>(body, size);
      haveData = true;
    }
    at += 8 + size + (size & 1);  // chunks are word-aligned; a last odd chunk has no pad
  }
  if (!haveFormat || !haveData || wave.Channels == 0 || wave.SamplesPerSecond == 0 ||
      wave.BitsPerSample == 0)
    return std::nullopt;
  return wave;
}

std::size_t WriteFrames(PcmDevice& device, const WaveImage& wave,
                        const std::function<bool()>& overdue) {
  const std::size_t frameBytes = FrameBytes(wave);
  const std::size_t frames = wave.Data.size() / frameBytes;
  std::size_t done = 0;
  int refusals = 0;
  while (done < frames) {
    const long written = device.Write(wave.Data.data() + done * frameBytes, frames - done);
    if (written > 0) {
      done += std::size_t(written);
      refusals = 0;
      continue;
    }
    const int error = written < 0 ? int(written) : -EIO;
    const bool recovered = device.Recover(error) == 0;
    if (!recovered || ++refusals >= RefusalsToGiveUp || overdue()) {
      Silenced();
      std::fprintf(stderr, "strimbel: the sound device %s (%s); the rest of the tone is silent\n",
                   recovered ? "keeps failing" : "failed", snd_strerror(error));
      break;
    }
  }
  return done;
}

AlsaPlayer::AlsaPlayer() : device_(DefaultDevice()) {}

void AlsaPlayer::Play(std::span<const std::uint8_t> image) {
  const auto start = std::chrono::steady_clock::now();
  const std::optional<WaveImage> wave = ReadWaveImage(image);
  if (!wave) return;
  const std::size_t frames = wave->Data.size() / FrameBytes(*wave);
  // The lesson's rhythm relies on the call lasting as long as the tone, whatever the device did.
  const auto length = std::chrono::microseconds(frames * 1000000 / wave->SamplesPerSecond);
  if (frames > 0 && AlsaFormat(*wave) != SND_PCM_FORMAT_UNKNOWN) {
    if (const int error = device_.Open(*wave); error < 0) {
      WarnNoDeviceOnce(error);
    } else {
      const auto deadline = start + length + Margin;
      WriteFrames(device_, *wave, [&] { return std::chrono::steady_clock::now() > deadline; });
      device_.Close();
    }
  }
  std::this_thread::sleep_until(start + length);
}

void SetOnFirstSilence(std::function<void()> tell) {
  OnFirstSilence() = std::move(tell);
}

void SetBeforeHold(std::function<void()> bringUpToDate) {
  BeforeHold() = std::move(bringUpToDate);
}

bool sndPlaySoundA(const void* image, unsigned flags) {
  if (image == nullptr || (flags & SND_MEMORY) == 0) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  if (!IsTag(bytes, "RIFF")) return false;
  const std::size_t length = std::size_t(Read32(bytes + 4)) + 8;
  if (BeforeHold()) BeforeHold()();
  SoundPlayers::Current().Play(std::span<const std::uint8_t>(bytes, length));
  return true;
}

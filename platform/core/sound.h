// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/core/service.h"
#include "platform/core/trouble.h"

// The Windows multimedia call the program's tones are played with, emulated over the player
// seam below; it keeps to a namespace of its own so that its Windows names stay apart.
namespace winmm {

// The flag of sndPlaySoundA that says its first argument is a RIFF/WAVE image in memory.
inline constexpr unsigned SND_MEMORY = 4;

// Plays a RIFF/WAVE image held in memory, synchronously: returns when the sound has been
// heard. Only in-memory images are played (SND_MEMORY); the image's length is read from its
// RIFF header. Returns false for a call it cannot serve.
bool sndPlaySoundA(const void* image, unsigned flags);

}  // namespace winmm

// The parts of a RIFF/WAVE image that a player needs: its fmt chunk and its samples.
struct WaveImage {
  std::uint16_t FormatTag = 0;
  std::uint16_t Channels = 0;
  std::uint32_t SamplesPerSecond = 0;
  std::uint16_t BitsPerSample = 0;
  std::span<const std::uint8_t> Data;
};

// Reads the fmt and data chunks of an image; nothing when it is not a well-formed WAVE image.
std::optional<WaveImage> ReadWaveImage(std::span<const std::uint8_t> image);

// Where sndPlaySoundA sends its images: the ALSA player once the program has chosen it at start
// (UseSoundDevices; on Windows winmm's own sndPlaySoundA, sound_win.h); tests install a recorder.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the whole image and returns when it has been heard.
  virtual void Play(std::span<const std::uint8_t> image) = 0;
};
using SoundPlayers = Replaceable<SoundPlayer>;

// Runs before a tone holds the thread: the window part brings every window on screen up to
// date there, so that what it shows now is what the pupil sees while the tone sounds.
void SetBeforeHold(std::function<void()> bringUpToDate);

// The few calls the ALSA player makes of a PCM device, so that tests can make one fail or stall
// on demand. None of them may wait longer than it is told: the device is used non-blocking.
// Errors are negative error codes, as ALSA gives them.
class PcmDevice {
 public:
  virtual ~PcmDevice() = default;
  // Opens the device for the image's format, non-blocking: 0, or an error.
  virtual int Open(const WaveImage& wave) = 0;
  // Writes up to `frames` frames without waiting: how many it took, -EAGAIN when it has no
  // room now, or an error.
  virtual long Write(const std::uint8_t* data, std::size_t frames) = 0;
  // Waits at most `milliseconds` for room to write: 1 when there is, 0 when the time ran out,
  // or an error.
  virtual int Wait(int milliseconds) = 0;
  // Tries to bring the device back after a failed write, without waiting: 0 when it can go on,
  // or an error (-EAGAIN: not yet).
  virtual int Recover(int error) = 0;
  // Waits at most `milliseconds` for what was written to be played: 0 when it has been,
  // -EAGAIN when the time ran out first, or an error.
  virtual int Drain(int milliseconds) = 0;
  // Drops whatever has not been played yet and closes the device.
  virtual void Close() = 0;
};

// Writes every frame of the image's samples to an open device, waiting for room at most until
// `deadline`. A write the device refuses is retried after a recovery, but a device that keeps
// refusing (a few times in a row without taking a frame), fails for good, or still has no room
// at the deadline is given up on: the rest of the tone is silent, and the trouble is reported
// (ReportDeviceTrouble: once per cause and run). Returns the number of frames the device took.
std::size_t WriteFrames(PcmDevice& device, const WaveImage& wave, const Deadline& deadline);

// The real player: the image's PCM samples through the ALSA "default" device. It always holds
// the caller for the tone's length, also when the device plays faster than real time, fails
// or cannot be opened, and never longer than the tone's end plus DeviceMargin, whatever the
// device does (a device that stalls loses the rest of the tone). Each kind of trouble is
// reported once per run.
class AlsaPlayer final : public SoundPlayer {
 public:
  AlsaPlayer();
  // Plays through another device, as tests do.
  explicit AlsaPlayer(PcmDevice& device) : device_(device) {}
  void Play(std::span<const std::uint8_t> image) override;

 private:
  PcmDevice& device_;
};

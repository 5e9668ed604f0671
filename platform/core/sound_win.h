// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sound of the Windows build: the listen tones through winmm's own sndPlaySoundA, the live
// tone through a waveOut device behind the PcmDevice seam.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/sound.h"

// Plays each image through winmm's sndPlaySoundA(image, SND_MEMORY), the bytes as they are.
// Like the ALSA player it holds the caller for the tone's length, also when the sound ends
// early or cannot be played, and never longer than the tone's end plus DeviceMargin: a sound
// still playing then is stopped, and the stall reported.
class WinmmPlayer final : public SoundPlayer {
 public:
  void Play(std::span<const std::uint8_t> image) override;
};

// A waveOut device (the wave mapper: the user's default output) behind the PcmDevice seam: the
// frames written are gathered into blocks, and `blocks` of them are queued at most (fewer than
// four let wine's mixer run dry between them). Write never waits: with every block queued it
// answers -EAGAIN, and Wait waits for the next block to be played. Errors are negative:
// -(WaveOutErrorBase + the MMRESULT).
class WaveOutDevice final : public PcmDevice {
 public:
  static constexpr int WaveOutErrorBase = 10000;
  // `bufferMicroseconds`: how much sound is queued ahead, in all blocks together.
  explicit WaveOutDevice(unsigned bufferMicroseconds, unsigned blocks = 4);
  ~WaveOutDevice() override;
  WaveOutDevice(const WaveOutDevice&) = delete;
  WaveOutDevice& operator=(const WaveOutDevice&) = delete;

  int Open(const WaveImage& wave) override;
  long Write(const std::uint8_t* data, std::size_t frames) override;
  int Wait(int milliseconds) override;
  int Recover(int error) override;
  int Drain(int milliseconds) override;
  void Close() override;

 private:
  struct Queue;
  unsigned buffer_;
  unsigned blocks_;
  std::unique_ptr<Queue> queue_;
};

// The words for a negative error of the Windows sound paths (a waveOut MMRESULT, or an errno).
std::string DeviceErrorText(int error);

// Warnings go to stderr; a program started without one (a Windows program started from the
// desktop has none) writes them to strimbel.log beside the user's settings instead,
// %APPDATA%\strimbel\strimbel.log.
void KeepWarningsInLogFile();

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/sound.h"

typedef struct _snd_pcm snd_pcm_t;

// The ALSA "default" playback device behind the PcmDevice seam, opened non-blocking so that no
// call on it waits longer than it is told. ALSA's own messages on stderr are silenced: the
// program reports trouble once, on its own terms. A drain watches the device's delay
// (DrainWatch) and feeds it silence of its own format meanwhile, so that a sound server never
// plays a starved stream's filler (zero bytes, the loudest negative value of unsigned 8-bit).
class AlsaDevice final : public PcmDevice {
 public:
  // `latencyMicroseconds`: how much sound the device buffers ahead. The listen tones are
  // written from the window's thread, at normal priority: a fifth of a second ahead keeps them
  // whole while a busy machine holds that thread up (a tone is written at once, so it starts
  // as soon as with less).
  explicit AlsaDevice(unsigned latencyMicroseconds = 200000) : latency_(latencyMicroseconds) {}
  ~AlsaDevice() override { Close(); }
  AlsaDevice(const AlsaDevice&) = delete;
  AlsaDevice& operator=(const AlsaDevice&) = delete;

  int Open(const WaveImage& wave) override;
  long Write(const std::uint8_t* data, std::size_t frames) override;
  int Wait(int milliseconds) override;
  int Recover(int error) override;
  int Drain(int milliseconds) override;
  void Close() override;

 private:
  // Fills whatever room the device has with silence; how many frames it took.
  long FeedSilence();

  unsigned latency_;
  snd_pcm_t* pcm_ = nullptr;
  unsigned rate_ = 0;
  unsigned channels_ = 1;
  std::size_t frameBytes_ = 1;  // of the device's format
  // Unsigned 8-bit samples handed to a sound server as 16-bit ones, through this buffer.
  bool widen_ = false;
  std::vector<std::int16_t> widened_;
  std::vector<std::uint8_t> silence_;  // a buffer of the format's silence
  // Since the device was opened: when the first frame was taken, how many frames of sound,
  // and the delay the device reported after the last of them.
  std::chrono::steady_clock::time_point firstFrame_;
  std::uint64_t written_ = 0;
  long queued_ = 0;
};

// What a sound path says on stderr when the device is in trouble: the same words for the same
// cause on every path (the listen tones, the live tone), so that each cause is told once a run.
enum class DeviceTrouble { CannotOpen, Failed, KeepsFailing, Stalls, DidNotComeBack };
std::string DeviceTroubleLine(DeviceTrouble trouble, int error = 0);

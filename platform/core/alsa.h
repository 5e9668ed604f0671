// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/core/sound.h"

typedef struct _snd_pcm snd_pcm_t;

// The ALSA "default" playback device behind the PcmDevice seam, opened non-blocking so that no
// call on it waits longer than it is told. ALSA's own messages on stderr are silenced: the
// program reports trouble once, on its own terms.
class AlsaDevice final : public PcmDevice {
 public:
  // `latencyMicroseconds`: how much sound the device buffers ahead.
  explicit AlsaDevice(unsigned latencyMicroseconds = 50000) : latency_(latencyMicroseconds) {}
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
  unsigned latency_;
  snd_pcm_t* pcm_ = nullptr;
  unsigned rate_ = 0;
};

// What a sound path says on stderr when the device is in trouble: the same words for the same
// cause on every path (the listen tones, the live tone), so that each cause is told once a run.
enum class DeviceTrouble { CannotOpen, Failed, KeepsFailing, Stalls };
std::string DeviceTroubleLine(DeviceTrouble trouble, int error = 0);

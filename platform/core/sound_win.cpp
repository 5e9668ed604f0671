// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/sound_win.h"

#include <windows.h>
// (needs windows.h first)
#include <mmsystem.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/alsa.h"
#include "platform/core/trouble.h"

namespace {

using Clock = Deadline::Clock;

int WaveOutError(MMRESULT result) {
  return -(WaveOutDevice::WaveOutErrorBase + int(result));
}

// What a sndPlaySoundA call on the player's thread tells the caller.
struct Playing {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  bool played = false;
};

}  // namespace

std::string DeviceErrorText(int error) {
  if (error <= -WaveOutDevice::WaveOutErrorBase) {
    char text[MAXERRORLENGTH] = {};
    const auto result = MMRESULT(-error - WaveOutDevice::WaveOutErrorBase);
    if (waveOutGetErrorTextA(result, text, sizeof text) == MMSYSERR_NOERROR && text[0] != '\0')
      return text;
    return "waveOut error " + std::to_string(result);
  }
  return std::strerror(-error);
}

void WinmmPlayer::Play(std::span<const std::uint8_t> image) {
  const auto start = Clock::now();
  const std::optional<WaveImage> wave = ReadWaveImage(image);
  if (!wave) return;
  const std::size_t frameBytes = std::size_t(wave->Channels) * ((wave->BitsPerSample + 7) / 8);
  const std::size_t frames = frameBytes == 0 ? 0 : wave->Data.size() / frameBytes;
  // The lesson's rhythm relies on the call lasting as long as the tone, whatever the device did.
  const auto length = std::chrono::microseconds(frames * 1000000 / wave->SamplesPerSecond);
  if (frames > 0) {
    // sndPlaySoundA holds its thread until the sound has been played, and nothing bounds how
    // long a device may take: it runs on a thread of its own, with its own copy of the image
    // (the same bytes), so that a stalled device can be left behind.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(image.begin(), image.end());
    auto playing = std::make_shared<Playing>();
    std::thread player([bytes, playing] {
      // SND_NODEFAULT: an image winmm cannot play is silence, not the system's default sound.
      const bool played =
          ::sndPlaySoundA(reinterpret_cast<LPCSTR>(bytes->data()), SND_MEMORY | SND_NODEFAULT);
      const std::lock_guard guard(playing->lock);
      playing->done = true;
      playing->played = played;
      playing->finished.notify_all();
    });
    const Deadline deadline = Deadline::AfterSound(start, length);
    std::unique_lock wait(playing->lock);
    const bool done =
        playing->finished.wait_until(wait, deadline.At(), [&] { return playing->done; });
    const bool played = playing->played;
    wait.unlock();
    if (done) {
      player.join();
      if (!played) {
        const int error =
            WaveOutError(waveOutGetNumDevs() == 0 ? MMSYSERR_NODRIVER : MMSYSERR_ERROR);
        ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::CannotOpen, error));
      }
    } else {
      ::sndPlaySoundA(nullptr, 0);  // stops the sound that is playing
      player.detach();
      ReportDeviceTrouble(DeviceTroubleLine(DeviceTrouble::Stalls));
    }
  }
  // (One sleep may end a little early on Windows, whose sleeps count whole milliseconds.)
  while (Clock::now() < start + length) std::this_thread::sleep_until(start + length);
}

// --- WaveOutDevice

struct WaveOutDevice::Queue {
  struct Block {
    WAVEHDR header{};
    std::vector<char> bytes;
    bool prepared = false;
  };
  HWAVEOUT out = nullptr;
  HANDLE played = nullptr;  // set by winmm whenever a block has been played
  std::vector<Block> blocks;
  std::size_t frameBytes = 0;
  std::size_t filling = 0;  // the block being filled
  std::size_t filled = 0;   // its bytes so far

  static bool Queued(const Block& block) {
    return (static_cast<volatile const DWORD&>(block.header.dwFlags) & WHDR_INQUEUE) != 0;
  }
  bool AnyQueued() const {
    return std::any_of(blocks.begin(), blocks.end(), [](const Block& b) { return Queued(b); });
  }
  // Hands the block being filled to winmm.
  MMRESULT Send() {
    Block& block = blocks[filling];
    if (block.prepared) waveOutUnprepareHeader(out, &block.header, sizeof block.header);
    block.header = WAVEHDR{};
    block.header.lpData = block.bytes.data();
    block.header.dwBufferLength = DWORD(filled);
    block.prepared = false;
    MMRESULT result = waveOutPrepareHeader(out, &block.header, sizeof block.header);
    if (result != MMSYSERR_NOERROR) return result;
    block.prepared = true;
    result = waveOutWrite(out, &block.header, sizeof block.header);
    if (result != MMSYSERR_NOERROR) return result;
    filling = (filling + 1) % blocks.size();
    filled = 0;
    return MMSYSERR_NOERROR;
  }
};

WaveOutDevice::WaveOutDevice(unsigned bufferMicroseconds, unsigned blocks)
    : buffer_(bufferMicroseconds), blocks_(std::max(blocks, 4u)) {}

WaveOutDevice::~WaveOutDevice() {
  Close();
}

int WaveOutDevice::Open(const WaveImage& wave) {
  Close();
  if (wave.FormatTag != WAVE_FORMAT_PCM || (wave.BitsPerSample != 8 && wave.BitsPerSample != 16))
    return WaveOutError(WAVERR_BADFORMAT);
  auto queue = std::make_unique<Queue>();
  queue->frameBytes = std::size_t(wave.Channels) * (wave.BitsPerSample / 8);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = wave.Channels;
  format.nSamplesPerSec = wave.SamplesPerSecond;
  format.wBitsPerSample = wave.BitsPerSample;
  format.nBlockAlign = WORD(queue->frameBytes);
  format.nAvgBytesPerSec = DWORD(wave.SamplesPerSecond * queue->frameBytes);
  queue->played = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (queue->played == nullptr) return -ENOMEM;
  const MMRESULT result =
      waveOutOpen(&queue->out, WAVE_MAPPER, &format, DWORD_PTR(queue->played), 0, CALLBACK_EVENT);
  if (result != MMSYSERR_NOERROR) {
    CloseHandle(queue->played);
    return WaveOutError(result);
  }
  const std::size_t blockFrames =
      std::max<std::size_t>(1, std::size_t(wave.SamplesPerSecond) * buffer_ / 1000000 / blocks_);
  queue->blocks.resize(blocks_);
  for (Queue::Block& block : queue->blocks) block.bytes.resize(blockFrames * queue->frameBytes);
  queue_ = std::move(queue);
  return 0;
}

long WaveOutDevice::Write(const std::uint8_t* data, std::size_t frames) {
  if (!queue_) return -EBADF;
  Queue& q = *queue_;
  Queue::Block& block = q.blocks[q.filling];
  if (Queue::Queued(block)) return -EAGAIN;
  const std::size_t room = (block.bytes.size() - q.filled) / q.frameBytes;
  const std::size_t taken = std::min(room, frames);
  std::memcpy(block.bytes.data() + q.filled, data, taken * q.frameBytes);
  q.filled += taken * q.frameBytes;
  if (q.filled == block.bytes.size())
    if (const MMRESULT result = q.Send(); result != MMSYSERR_NOERROR) return WaveOutError(result);
  return long(taken);
}

int WaveOutDevice::Wait(int milliseconds) {
  if (!queue_) return -EBADF;
  Queue& q = *queue_;
  const Deadline until(Clock::now() + std::chrono::milliseconds(milliseconds));
  for (;;) {
    if (!Queue::Queued(q.blocks[q.filling])) return 1;
    if (until.Passed()) return 0;
    WaitForSingleObject(q.played, DWORD(until.MillisecondsLeft()));
  }
}

int WaveOutDevice::Recover(int error) {
  // waveOut has no underrun to recover from: a block that comes late is played late.
  return error;
}

int WaveOutDevice::Drain(int milliseconds) {
  if (!queue_) return 0;
  Queue& q = *queue_;
  if (q.filled > 0)
    if (const MMRESULT result = q.Send(); result != MMSYSERR_NOERROR) return WaveOutError(result);
  const Deadline until(Clock::now() + std::chrono::milliseconds(milliseconds));
  for (;;) {
    if (!q.AnyQueued()) return 0;
    if (until.Passed()) return -EAGAIN;
    WaitForSingleObject(q.played, DWORD(until.MillisecondsLeft()));
  }
}

void WaveOutDevice::Close() {
  if (!queue_) return;
  Queue& q = *queue_;
  waveOutReset(q.out);  // every queued block returned, not played
  for (Queue::Block& block : q.blocks)
    if (block.prepared) waveOutUnprepareHeader(q.out, &block.header, sizeof block.header);
  waveOutClose(q.out);
  CloseHandle(q.played);
  queue_.reset();
}

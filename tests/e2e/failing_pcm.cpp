// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for ALSA's snd_pcm_writei that an end-to-end test preloads into the program: a
// sound device that takes the first write only in part (at most 1000 frames) and then refuses
// every write with the error that FAILING_PCM_ERROR names (EPIPE, ESTRPIPE or EIO; EPIPE
// when unset), as a broken device does. FAILING_PCM_ERROR=STALL makes it stall instead, as a
// hung sound server or a Bluetooth speaker gone out of reach does: a write then sleeps 20 s
// when the device was opened blocking, and finds no room (EAGAIN) when it was opened
// non-blocking.
//
// With FAILING_PCM_CONTROL naming a file, the device fails only while that file exists, and
// comes back when it is removed, as a USB headset unplugged and plugged in again does: the file
// holds the error (EPIPE, ESTRPIPE, EIO, STALL as above, or VANISHED: the device cannot even be
// opened, and writes fail with ENODEV); without the file every call goes to the real device.
//
// With FAILING_PCM_SLOW_START=MS nothing fails: the first write after each open waits MS
// milliseconds first, as a program held up by a busy machine right after opening does.

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace {
int RefusalError() {
  const char* name = std::getenv("FAILING_PCM_ERROR");
  if (name != nullptr && std::strcmp(name, "ESTRPIPE") == 0) return ESTRPIPE;
  if (name != nullptr && std::strcmp(name, "EIO") == 0) return EIO;
  return EPIPE;
}

bool Stalls() {
  const char* name = std::getenv("FAILING_PCM_ERROR");
  return name != nullptr && std::strcmp(name, "STALL") == 0;
}

// Whether the program opened its last device non-blocking, and has not written to it since.
bool nonBlocking = false;
bool opened = false;

// What the control file says now: nothing (no file, or no control file set), or an error.
std::string Controlled() {
  const char* path = std::getenv("FAILING_PCM_CONTROL");
  if (path == nullptr) return "";
  std::ifstream file(path);
  if (!file) return "";
  std::string trouble;
  file >> trouble;
  return trouble.empty() ? "EPIPE" : trouble;
}

int ErrorNamed(const std::string& name) {
  if (name == "ESTRPIPE") return ESTRPIPE;
  if (name == "EIO") return EIO;
  if (name == "VANISHED") return ENODEV;
  return EPIPE;
}
}  // namespace

extern "C" int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode) {
  using Open = int (*)(snd_pcm_t**, const char*, snd_pcm_stream_t, int);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "snd_pcm_open"));
  nonBlocking = (mode & SND_PCM_NONBLOCK) != 0;
  opened = true;
  if (Controlled() == "VANISHED") return -ENODEV;
  return real(pcm, name, stream, mode);
}

extern "C" snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer,
                                            snd_pcm_uframes_t size) {
  using Write = snd_pcm_sframes_t (*)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "snd_pcm_writei"));
  if (const char* slow = std::getenv("FAILING_PCM_SLOW_START"); slow != nullptr) {
    if (std::exchange(opened, false))
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(slow)));
    return real(pcm, buffer, size);
  }
  if (std::getenv("FAILING_PCM_CONTROL") != nullptr) {
    const std::string trouble = Controlled();
    if (trouble.empty()) return real(pcm, buffer, size);
    if (trouble == "STALL") return -EAGAIN;
    return -ErrorNamed(trouble);
  }
  static bool first = true;
  if (first) {
    first = false;
    return real(pcm, buffer, std::min<snd_pcm_uframes_t>(size, 1000));
  }
  if (!Stalls()) return -RefusalError();
  if (nonBlocking) return -EAGAIN;
  std::this_thread::sleep_for(std::chrono::seconds(20));
  return -EIO;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for ALSA's snd_pcm_writei that an end-to-end test preloads into the program: a
// sound device that takes the first write only in part (at most 1000 frames) and then refuses
// every write with the error that FAILING_PCM_ERROR names (EPIPE, ESTRPIPE or EIO; EPIPE
// when unset), as a broken or stalled device does.

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
int RefusalError() {
  const char* name = std::getenv("FAILING_PCM_ERROR");
  if (name != nullptr && std::strcmp(name, "ESTRPIPE") == 0) return ESTRPIPE;
  if (name != nullptr && std::strcmp(name, "EIO") == 0) return EIO;
  return EPIPE;
}
}  // namespace

extern "C" snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer,
                                            snd_pcm_uframes_t size) {
  using Write = snd_pcm_sframes_t (*)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "snd_pcm_writei"));
  static bool first = true;
  if (first) {
    first = false;
    return real(pcm, buffer, std::min<snd_pcm_uframes_t>(size, 1000));
  }
  return -RefusalError();
}

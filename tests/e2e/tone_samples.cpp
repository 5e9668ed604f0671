// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the samples of a tone with the default timbre to standard output, as the instrument
// would hand them to the sound device. Usage: tone_samples DURATION VOLUME FREQUENCY1 FREQUENCY2

#include <cstdio>
#include <cstdlib>

#include "instrument/tone.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: tone_samples DURATION VOLUME FREQUENCY1 FREQUENCY2\n");
    return 2;
  }
  const auto image =
      ToneImage(std::atoi(argv[1]), std::uint8_t(std::atoi(argv[2])), std::atof(argv[3]),
                std::atof(argv[4]), StartValue::DefaultAmplitudes);
  std::fwrite(image.data() + WaveHeaderSize, 1, image.size() - WaveHeaderSize, stdout);
  return 0;
}

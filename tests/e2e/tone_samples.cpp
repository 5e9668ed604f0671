// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the samples of a tone with the default timbre to standard output, as the instrument
// would hand them to the sound device. Usage:
//   tone_samples DURATION VOLUME FREQUENCY1 FREQUENCY2 [STRETCH]
// Without STRETCH the partials are the synthesis's fixed table (1, 2,1, 3,24, 4,41, 5,65, 6,8,
// 8,18, 9,26), the tone of the instrument's own series; with it, the series of that stretch
// (2,00 … 2,20), as the "Strækning" control sets it.

#include <cstdio>
#include <cstdlib>

#include "instrument/tone.h"

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: tone_samples DURATION VOLUME FREQUENCY1 FREQUENCY2 [STRETCH]\n");
    return 2;
  }
  const PartialValues fixed = {1, 2.1, 3.24, 4.41, 5.65, 6.8, 8.18, 9.26};
  const PartialValues factors = argc == 6 ? ToneFactorsOf(std::atof(argv[5])) : fixed;
  const auto image =
      ToneImage(std::atoi(argv[1]), std::uint8_t(std::atoi(argv[2])), std::atof(argv[3]),
                std::atof(argv[4]), StartValue::DefaultAmplitudes, factors);
  std::fwrite(image.data() + WaveHeaderSize, 1, image.size() - WaveHeaderSize, stdout);
  return 0;
}

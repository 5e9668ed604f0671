#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What each desktop sound path adds (bench/sound_path_probe.cpp), on a private, headless
# PipeWire: through pipewire-alsa and through ALSA's pulse plugin.
# Usage: sound_path.sh SOUND_PATH_PROBE [BENCHMARK_ARGUMENTS…]
PROBE=$1
shift
STRIMBEL=unused WM_CLOSE=unused TONE_SAMPLES=unused LIVE_SAMPLES=unused
source "$(dirname "$0")/../tests/e2e/harness.sh"
source "$(dirname "$0")/../tests/e2e/pipewire.sh"

start_sound_server pipewire
for path in pipewire pulse; do
  echo "pcm.!default { type $path }" >"$ALSA_CONFIG_PATH"
  echo "== through $path"
  "$PROBE" "$@"
done

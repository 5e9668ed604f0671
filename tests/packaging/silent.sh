#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a checker and fails when it fails or says anything at all: for validators that report
# hints and warnings but still exit 0.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$output" ]; then
  echo "$* (exit status $status):"
  echo "$output"
  exit 1
fi

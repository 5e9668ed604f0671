// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the window benchmarks: one application on the offscreen platform with the
// program's look and services, the decimal point fixed, then the benchmarks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/core/regional.h"
#include "platform/core/stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/look.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ApplyToolkitLook();
  UseWidgetServices();
  UseSoundDevices();
  SetDecimalSeparator('.');
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One QApplication on the offscreen platform for every window test, with the program's look.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/widgets/application.h"
#include "platform/widgets/look.h"
#include "platform/widgets/timer.h"
#include "texts/texts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  ApplyToolkitLook();
  UseWidgetServices();
  UseLanguage("da", ":/translations/strimbel");  // as the program does by default
  SetApplicationTitle(Text::ApplicationTitle);
  TTimer::SetHandDriven(true);
  return RUN_ALL_TESTS();
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/session.h"

#include <QByteArray>
#include <QtGlobal>

// A program on a Windows desktop always has its window system: there is no display to reach.
std::optional<std::string> WhyNoDisplay(const WindowSystemArguments&) {
  return std::nullopt;
}

// The Windows Qt has no D-Bus.
void WithoutSessionBusIfNone() {}

void UseFreeTypeFontEngine() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("windows:fontengine=freetype"));
}

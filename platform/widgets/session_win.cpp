// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/session.h"

#include <QByteArray>
#include <QtGlobal>

// A program on a Windows desktop always has its window system: there is no display to reach.
std::optional<std::string> WhyNoDisplay(const WindowSystemArguments&) {
  return std::nullopt;
}

// Nor a display server that resets between clients: the start needs no look held open.
WindowSystemStart::WindowSystemStart(const WindowSystemArguments&, Report) {}
void WindowSystemStart::Started() {}
WindowSystemStart::~WindowSystemStart() = default;

// The Windows Qt has no D-Bus.
void WithoutSessionBusIfNone() {}

void UseFreeTypeFontEngine() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("windows:fontengine=freetype"));
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop session the program starts in, looked at before the application object is made:
// Qt would abort without a display, hang for seconds autolaunching a bus without a session bus,
// and leave the window unusable with a scale factor it cannot use.

#include <optional>
#include <string>

// What Qt is told on the command line about the window system (`-platform`, `-display`);
// empty when nothing.
struct WindowSystemArguments {
  std::string platform;
  std::string display;
};

// Why no window can be opened (no display set, or one that cannot be reached), in a few words
// for a message; nothing when one can, or when the platform needs no display (offscreen, …).
std::optional<std::string> WhyNoDisplay(const WindowSystemArguments& arguments);

#ifdef _WIN32
// Qt's FreeType font engine on Windows, the rasterizer of the Linux build: the texts keep the
// places they were laid out in (Windows' GDI engine drew a stand-in font's narrow glyphs, I
// and !, not at all). Unless QT_QPA_PLATFORM or -platform chooses otherwise.
void UseFreeTypeFontEngine();
#endif

// Without a session bus (no DBUS_SESSION_BUS_ADDRESS), D-Bus would autolaunch a bus daemon that
// takes seconds, outlives the program and writes under HOME. This turns that off: Qt's use of
// the bus then fails at once. Nothing when there is a bus.
void WithoutSessionBusIfNone();

// A QT_SCALE_FACTOR that the window cannot be shown at is dropped with one warning on stderr,
// and the window starts at scale 1: one that is not a positive number (an invisible or a
// giant window), one below 1 (Qt paints only the top left part of each control then), one
// beyond 16 (a window larger than X11 can address).
void DropUnusableScaleFactor();

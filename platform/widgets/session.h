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

// The start of the window system, from the look at the display until Qt has connected to it.
// The look's connection stays open until then: an X server left with no client resets itself
// (Xvfb does, as does any X server started without -noreset) and refuses the connections that
// come while it does, so that a look that let go at once would leave Qt to connect in the
// middle of the reset. Should Qt still fail to open the window system, which it would report in
// several lines and then abort, `report` is told why in a few words and the program ends with
// status 1. Qt's messages while it starts are held back, and passed on once it has started.
class WindowSystemStart {
 public:
  using Report = void (*)(const std::string& why);
  WindowSystemStart(const WindowSystemArguments& arguments, Report report);
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

  // As WhyNoDisplay: nothing when the window can be opened.
  const std::optional<std::string>& WhyNoDisplay() const { return whyNot_; }
  // Qt has started (the application object is made): lets go of the look's connection, and
  // Qt's messages pass as before.
  void Started();

 private:
  std::optional<std::string> whyNot_;
  struct Held;
  Held* held_ = nullptr;
};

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

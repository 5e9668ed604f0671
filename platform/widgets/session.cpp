// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/session.h"

#ifndef _WIN32  // session_win.cpp: a Windows desktop has no display to look for
#include <xcb/xcb.h>
#endif

#include <QByteArray>
#include <QList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/printable.h"

namespace {

#ifndef _WIN32
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The platform plugins Qt will try, in order.
QList<QByteArray> Platforms(const WindowSystemArguments& arguments) {
  QByteArray names = QByteArray::fromStdString(arguments.platform);
  if (names.isEmpty()) names = QByteArray::fromStdString(Environment("QT_QPA_PLATFORM"));
  if (names.isEmpty()) names = "xcb";
  QList<QByteArray> platforms;
  for (const QByteArray& name : names.split(';'))
    if (!name.trimmed().isEmpty()) platforms.append(name.trimmed().split(':').first());
  return platforms;
}

std::string XDisplay(const WindowSystemArguments& arguments) {
  return arguments.display.empty() ? Environment("DISPLAY") : arguments.display;
}

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

Connection Connect(const std::string& display, int* screen) {
  Connection connection(xcb_connect(display.c_str(), screen));
  if (xcb_connection_has_error(connection.get())) return nullptr;
  return connection;
}
#endif

// Beyond this, the window outgrows what X11 can address (32767 pixels).
constexpr double LargestScaleFactor = 16;

}  // namespace

#ifndef _WIN32
std::optional<std::string> WhyNoDisplay(const WindowSystemArguments& arguments) {
  bool needsDisplay = true;
  for (const QByteArray& platform : Platforms(arguments))
    if (platform != "xcb" && !platform.startsWith("wayland")) needsDisplay = false;
  if (!needsDisplay || !Environment("WAYLAND_DISPLAY").empty()) return std::nullopt;
  const std::string display = XDisplay(arguments);
  if (display.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  int screen = 0;
  if (!Connect(display, &screen))
    return "cannot connect to the X display \"" + PrintableExcerpt(display) + "\"";
  return std::nullopt;
}

void WithoutSessionBusIfNone() {
  if (!Environment("DBUS_SESSION_BUS_ADDRESS").empty()) return;
  // An address that no bus answers at: a connection fails at once instead of autolaunching.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
#endif

void DropUnusableScaleFactor() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr || *value == '\0') return;
  bool ok = false;
  const double factor = QByteArray(value).toDouble(&ok);
  if (ok && factor >= 1 && factor <= LargestScaleFactor) return;
  // Qt's painter never draws at a device pixel ratio below 1 (it takes 1 instead), so that at
  // such a factor the window would keep only its top left corner of every picture.
  const char* why = !ok || !(factor > 0) ? "is not a scale factor (a number above 0)"
                    : factor < 1         ? "is below 1, which Qt cannot paint"
                                         : "is larger than any screen needs";
  std::fprintf(stderr, "strimbel: QT_SCALE_FACTOR=%s %s; the window starts at scale 1\n",
               PrintableExcerpt(value).c_str(), why);
#ifdef _WIN32
  _putenv("QT_SCALE_FACTOR=");
#else
  unsetenv("QT_SCALE_FACTOR");
#endif
}

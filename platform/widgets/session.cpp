// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/session.h"

#ifndef _WIN32  // session_win.cpp: a Windows desktop has no display to look for
#include <xcb/xcb.h>
#endif

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

#ifndef _WIN32
std::string CannotConnect(const std::string& display) {
  return "cannot connect to the X display \"" + PrintableExcerpt(display) + "\"";
}

// Whether the platforms Qt will try need a display (X11, or Wayland with X11 beside it).
bool NeedsDisplay(const WindowSystemArguments& arguments) {
  for (const QByteArray& platform : Platforms(arguments))
    if (platform != "xcb" && !platform.startsWith("wayland")) return false;
  return Environment("WAYLAND_DISPLAY").empty();
}

// Why no window can be opened; on success `held` (when given) keeps the connection made.
std::optional<std::string> LookAtDisplay(const WindowSystemArguments& arguments, Connection* held) {
  if (!NeedsDisplay(arguments)) return std::nullopt;
  const std::string display = XDisplay(arguments);
  if (display.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  int screen = 0;
  Connection connection = Connect(display, &screen);
  if (!connection) return CannotConnect(display);
  if (held != nullptr) *held = std::move(connection);
  return std::nullopt;
}

// A message of Qt's, kept with its context to be passed on later.
struct HeldMessage {
  QtMsgType type;
  std::optional<std::string> category, file, function;
  int line;
  QString text;
};

std::optional<std::string> Copy(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}
const char* Text(const std::optional<std::string>& text) {
  return text ? text->c_str() : nullptr;
}
#endif

}  // namespace

#ifndef _WIN32
// What lives while the window system starts: the look's connection, what Qt said meanwhile,
// and the handler Qt's messages went to before.
struct WindowSystemStart::Held {
  Connection connection;
  Report report = nullptr;
  std::string whyIfFails;
  QtMessageHandler before = nullptr;
  std::mutex mutex;
  std::vector<HeldMessage> messages;

  static inline Held* active = nullptr;

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& held = *active;
    if (type == QtFatalMsg) {
      // Qt could not open the window system (the display refused it its connection, or the
      // platform plugin would not load) while starting: one line instead of its several and an
      // abort. Nothing is set up yet that needs an orderly end.
      bool refused = false;
      for (const HeldMessage& message : held.messages)
        refused = refused || message.text.startsWith("could not connect to display");
      held.report(refused && !held.whyIfFails.empty()
                      ? held.whyIfFails
                      : "the window system did not start: " +
                            PrintableExcerpt(text.section('\n', 0, 0).toStdString()));
      std::fflush(nullptr);
      std::_Exit(1);
    }
    const std::lock_guard lock(held.mutex);
    held.messages.push_back({type, Copy(context.category), Copy(context.file),
                             Copy(context.function), context.line, text});
  }
};

std::optional<std::string> WhyNoDisplay(const WindowSystemArguments& arguments) {
  return LookAtDisplay(arguments, nullptr);
}

WindowSystemStart::WindowSystemStart(const WindowSystemArguments& arguments, Report report) {
  Connection connection;
  whyNot_ = LookAtDisplay(arguments, &connection);
  if (whyNot_) return;
  held_ = new Held;
  held_->connection = std::move(connection);
  held_->report = report;
  if (NeedsDisplay(arguments)) held_->whyIfFails = CannotConnect(XDisplay(arguments));
  Held::active = held_;
  held_->before = qInstallMessageHandler(&Held::Handle);
}

void WindowSystemStart::Started() {
  if (held_ == nullptr) return;
  qInstallMessageHandler(held_->before);
  Held::active = nullptr;
  for (const HeldMessage& message : held_->messages) {
    const QMessageLogContext context(Text(message.file), message.line, Text(message.function),
                                     Text(message.category));
    held_->before(message.type, context, message.text);
  }
  delete held_;  // and with it the look's connection, now that Qt has its own
  held_ = nullptr;
}

WindowSystemStart::~WindowSystemStart() {
  Started();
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

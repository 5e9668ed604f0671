// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/realtime.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>

namespace {

// RealtimeKit's default ceiling on the real-time CPU time a thread may take without blocking;
// the kernel sends SIGXCPU past it. A sound thread blocks every few milliseconds.
constexpr rlim_t RealTimeMicroseconds = 200000;

const char* const Service = "org.freedesktop.RealtimeKit1";
const char* const Path = "/org/freedesktop/RealtimeKit1";
constexpr int BusMilliseconds = 500;  // a broker that does not answer is not waited on longer

// A limit of real-time CPU time, lowered to RealtimeKit's where it is higher (unlimited, as it
// is by default); never raised.
void LimitRealTime() {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= RealTimeMicroseconds) return;
  limit.rlim_cur = limit.rlim_max = RealTimeMicroseconds;
  setrlimit(RLIMIT_RTTIME, &limit);
}

bool Direct(int priority) {
  sched_param param{};
  param.sched_priority = priority;
  // Without SCHED_RESET_ON_FORK: the threads a sound library starts from this one (the pulse
  // plugin's main loop) serve the same stream and keep its priority.
  return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

}  // namespace

bool AskRealtimeKit(int priority) {
  // Qt's bus connections need the application object; a program without one asks nothing.
  if (QCoreApplication::instance() == nullptr) return false;
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return false;
  QDBusMessage get =
      QDBusMessage::createMethodCall(Service, Path, "org.freedesktop.DBus.Properties", "Get");
  get << QString(Service) << QString("MaxRealtimePriority");
  const QDBusMessage most = bus.call(get, QDBus::Block, BusMilliseconds);
  if (most.type() == QDBusMessage::ReplyMessage && !most.arguments().isEmpty()) {
    const int ceiling = most.arguments().first().value<QDBusVariant>().variant().toInt();
    if (ceiling > 0) priority = std::min(priority, ceiling);
  }
  QDBusMessage make = QDBusMessage::createMethodCall(Service, Path, Service, "MakeThreadRealtime");
  make << quint64(syscall(SYS_gettid)) << quint32(priority);
  return bus.call(make, QDBus::Block, BusMilliseconds).type() == QDBusMessage::ReplyMessage;
}

bool AskRealTimePriority(const std::function<bool(int)>& direct,
                         const std::function<bool(int)>& broker) {
  return direct(RealTimePriority) || broker(RealTimePriority);
}

bool AskRealTimePriority() {
  LimitRealTime();
  return AskRealTimePriority(Direct, AskRealtimeKit);
}

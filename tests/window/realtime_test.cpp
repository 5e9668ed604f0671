// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The request to RealtimeKit as it goes over the bus: a private bus stands in for the system
// bus, and a stand-in for RealtimeKit on it answers as the real one does (its priority ceiling
// as a property, MakeThreadRealtime with the thread's kernel id and the priority).

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <atomic>
#include <thread>

#include "platform/core/realtime.h"

namespace {

// RealtimeKit's two calls the program makes, answered as RealtimeKit answers them.
class FakeRealtimeKit final : public QDBusVirtualObject {
 public:
  explicit FakeRealtimeKit(int ceiling) : ceiling_(ceiling) {}
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == "Get" && message.arguments().size() == 2 &&
        message.arguments()[1].toString() == "MaxRealtimePriority") {
      connection.send(message.createReply(QVariant::fromValue(QDBusVariant(ceiling_))));
      return true;
    }
    if (message.member() == "MakeThreadRealtime" && message.signature() == "tu") {
      thread = message.arguments()[0].toULongLong();
      priority = int(message.arguments()[1].toUInt());
      connection.send(message.createReply());
      return true;
    }
    connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
    return true;
  }
  std::atomic<quint64> thread = 0;
  std::atomic<int> priority = 0;

 private:
  int ceiling_;
};

// Runs `ask` on a thread of its own while this thread serves the bus; its answer and the
// thread's kernel id.
std::pair<bool, quint64> OnAThread(const std::function<bool()>& ask) {
  std::atomic<bool> done = false, granted = false;
  std::atomic<quint64> id = 0;
  std::thread asker([&] {
    id = quint64(syscall(SYS_gettid));
    granted = ask();
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  asker.join();
  return {granted.load(), id.load()};
}

}  // namespace

TEST(RealtimeKit, AsksForTheCallingThreadWithinTheCeiling) {
  QProcess daemon;
  daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  ASSERT_TRUE(daemon.waitForStarted());
  ASSERT_TRUE(daemon.waitForReadyRead(10000));
  const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
  // The program's system bus is this private one; the stand-in serves on it under the name.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
  {
    // Without the service the request is refused at once, without a word.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OnAThread([] { return AskRealtimeKit(RealTimePriority); }).first);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    QDBusConnection service = QDBusConnection::connectToBus(address, "fake-realtimekit");
    ASSERT_TRUE(service.isConnected());
    FakeRealtimeKit kit(5);
    ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/RealtimeKit1", &kit));
    ASSERT_TRUE(service.registerService("org.freedesktop.RealtimeKit1"));
    const auto [granted, id] = OnAThread([] { return AskRealtimeKit(RealTimePriority); });
    EXPECT_TRUE(granted);
    EXPECT_EQ(kit.thread.load(), id);   // the asking thread, by its kernel id
    EXPECT_EQ(kit.priority.load(), 5);  // held to RealtimeKit's ceiling
    service.unregisterObject("/org/freedesktop/RealtimeKit1");
  }
  QDBusConnection::disconnectFromBus("fake-realtimekit");
  daemon.kill();
  daemon.waitForFinished();
}

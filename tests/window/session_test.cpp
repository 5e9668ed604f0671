// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start of the window system: what Qt says while it starts is held back and passed on,
// unchanged and in order, once it has started; a display that cannot be reached is named.

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

#include "platform/widgets/session.h"

namespace {

struct Heard {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<Heard> heard;

void Hear(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  heard.push_back({type, context.category ? context.category : "", text});
}

void NoReport(const std::string&) {
  ADD_FAILURE() << "the start reported a failure";
}

Q_LOGGING_CATEGORY(platformCategory, "qt.qpa.test")

class WindowSystemStartTest : public testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    before_ = qInstallMessageHandler(&Hear);
  }
  void TearDown() override { qInstallMessageHandler(before_); }

 private:
  QtMessageHandler before_ = nullptr;
};

TEST_F(WindowSystemStartTest, QtsMessagesWhileItStartsArePassedOnOnceItHasStarted) {
  WindowSystemStart start({"offscreen", ""}, &NoReport);
  ASSERT_FALSE(start.WhyNoDisplay());  // offscreen needs no display
  qCWarning(platformCategory, "first");
  qWarning("second");
  EXPECT_TRUE(heard.empty()) << "passed on before the start was over";

  start.Started();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].type, QtWarningMsg);
  EXPECT_EQ(heard[0].category, "qt.qpa.test");
  EXPECT_EQ(heard[0].text, "first");
  EXPECT_EQ(heard[1].category, "default");
  EXPECT_EQ(heard[1].text, "second");

  // And from then on Qt's messages go where they went before, at once.
  qWarning("third");
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].text, "third");
  start.Started();  // a second time changes nothing
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WindowSystemStartTest, ADisplayThatCannotBeReachedIsNamedAndNothingIsHeld) {
  WindowSystemStart start({"xcb", ":32000"}, &NoReport);
  ASSERT_TRUE(start.WhyNoDisplay());
  EXPECT_EQ(*start.WhyNoDisplay(), "cannot connect to the X display \":32000\"");
  qWarning("at once");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].text, "at once");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving the bridge: single clicks and held double arrows, from lengths at and near the limits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"

namespace {

// Drives the bridge of string 2 through its arrow buttons and the timers behind the held ones, and
// checks length, block position, captions, enabled arrows and redraws. The table of steps feeds
// one parameterised test, which sets a length directly, makes a single move and compares
// everything with the row. The held-arrow tests instead send real mouse presses and releases, and
// fire the timers by hand so that no test waits for the clock.
enum class Move { ClickRight, ClickLeft, TickRight, TickLeft };

// One row: the starting length, the move, the decimal separator, and then what must hold
// afterwards. The texts count only when the length changes.
struct Step {
  double from;
  Move move;
  char separator;
  double length;
  int blockLeft;
  const char* lengthText;
  const char* frequencyText;
  // The right pair is BitBtn1 and BitBtn3, the left pair BitBtn2 and BitBtn4. In tick rows the
  // flag also tells whether the timer is still running.
  bool rightPair, leftPair;
  int redraws;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row, so it
// must stay in the namespace of Step. The words are indexed by the enum's value and must keep its
// order.
void PrintTo(const Step& step, std::ostream* out) {
  const char* moves[] = {"click right", "click left", "tick right", "tick left"};
  *out << "from " << step.from << ", " << moves[int(step.move)];
}

// A step rounds the length first and then moves by one: 733.3 becomes 733 and then 732 or 734, and
// 500.5 becomes 501 and then 500 or 502. The limits look at the unrounded length, so 30.3 may
// still step to 29 and 999.7 to 1001. A click from 31 to 30 leaves the right pair on, and only the
// next click turns it off, whereas a tick turns it off on arrival. At a limit a click still
// redraws once and a tick does not.
const Step Steps[] = {
    {1000, Move::ClickRight, '.', 999, 38, "999", "220.2Hz", true, true, 1},
    {999, Move::ClickRight, ',', 998, 38, "998", "220,4Hz", true, true, 1},
    {1000, Move::ClickLeft, '.', 1000, 37, "1000", "220Hz", true, false, 1},
    {999, Move::ClickLeft, '.', 1000, 37, "1000", "220Hz", true, false, 1},
    {31, Move::ClickRight, ',', 30, 574, "30", "7333,3Hz", true, true, 1},
    {30, Move::ClickRight, '.', 30, 574, "30", "7333.3Hz", false, true, 1},
    {733.3, Move::ClickRight, ',', 732, 185, "732", "300,5Hz", true, true, 1},
    {733.3, Move::ClickLeft, ',', 734, 184, "734", "299,7Hz", true, true, 1},
    {500.5, Move::ClickRight, '.', 500, 314, "500", "440Hz", true, true, 1},
    {500.5, Move::ClickLeft, '.', 502, 313, "502", "438.2Hz", true, true, 1},
    {30.3, Move::ClickRight, '.', 29, 575, "29", "7586.2Hz", true, true, 1},
    {999.7, Move::ClickLeft, '.', 1001, 36, "1001", "219.8Hz", true, true, 1},
    {31, Move::TickRight, '.', 30, 574, "30", "7333.3Hz", false, true, 1},
    {30, Move::TickRight, '.', 30, 574, "30", "7333.3Hz", false, true, 0},
    {30.3, Move::TickRight, ',', 29, 575, "29", "7586,2Hz", true, true, 1},
    {999, Move::TickLeft, '.', 1000, 37, "1000", "220Hz", true, false, 1},
    {1000, Move::TickLeft, '.', 1000, 37, "1000", "220Hz", true, false, 0},
    {999.7, Move::TickLeft, ',', 1001, 36, "1001", "219,8Hz", true, true, 1},
};

}  // namespace

class BridgeTest : public WindowTest, public testing::WithParamInterface<Step> {
 protected:
  void SetUp() override {
    // Set ahead of the base SetUp, so that the window is built with the row's separator.
    separator_ = GetParam().separator;
    WindowTest::SetUp();
    form_->START->Click();
  }
};

TEST_P(BridgeTest, OneStep) {
  const Step& step = GetParam();
  TForm1& f = *form_;
  Instrument().String2Length = step.from;
  // The length was written behind the window's back; this brings the block to it, so that a row
  // that moves nothing still finds the block in the right place.
  f.RefreshBridge();
  // All four start enabled, so an arrow found disabled afterwards was disabled by this step.
  for (TBitBtn* button : {f.BitBtn1, f.BitBtn2, f.BitBtn3, f.BitBtn4}) button->SetEnabled(true);
  // Counting starts after the preparation, so only redraws from the step itself are included.
  int& redraws = CountRuns(f.opdatersojler);
  const std::string captionsBefore = f.streng2->Caption() + f.frek2->Caption();

  switch (step.move) {
    case Move::ClickRight:
      f.BitBtn3->Click();
      break;
    case Move::ClickLeft:
      f.BitBtn4->Click();
      break;
    case Move::TickRight:
      // The timer is switched on before firing, so that the check at the end shows whether the
      // tick stopped it.
      f.Timer3.SetEnabled(true), f.Timer3.Fire();
      break;
    case Move::TickLeft:
      f.Timer4.SetEnabled(true), f.Timer4.Fire();
      break;
  }

  EXPECT_EQ(Instrument().String2Length, step.length);
  EXPECT_EQ(f.klods->Left(), step.blockLeft);
  if (step.length != step.from) {
    EXPECT_EQ(f.streng2->Caption(), step.lengthText);
    EXPECT_EQ(f.frek2->Caption(), step.frequencyText);
  } else {
    EXPECT_EQ(f.streng2->Caption() + f.frek2->Caption(), captionsBefore);  // nothing moved
  }
  EXPECT_EQ(f.BitBtn1->Enabled(), step.rightPair);
  EXPECT_EQ(f.BitBtn3->Enabled(), step.rightPair);
  EXPECT_EQ(f.BitBtn2->Enabled(), step.leftPair);
  EXPECT_EQ(f.BitBtn4->Enabled(), step.leftPair);
  EXPECT_EQ(redraws, step.redraws);
  if (step.move == Move::TickRight) {
    EXPECT_EQ(f.Timer3.Enabled(), step.rightPair);
  }
  if (step.move == Move::TickLeft) {
    EXPECT_EQ(f.Timer4.Enabled(), step.leftPair);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, BridgeTest, testing::ValuesIn(Steps));

class HeldBridgeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LeaveTheStartScreen();
    ShowWindow();
  }
};

TEST_F(HeldBridgeTest, HoldingTheDoubleRightArrowStopsAt30) {
  TForm1& f = *form_;
  Instrument().String2Length = 35;
  QTest::mousePress(f.BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(f.Timer3.Enabled());
  // Four ticks of one unit each: 35, 34, 33, 32, 31. The timer must survive all of them.
  for (int tick = 1; tick <= 4; ++tick) f.Timer3.Fire();
  EXPECT_EQ(Instrument().String2Length, 31);
  EXPECT_TRUE(f.Timer3.Enabled());
  f.Timer3.Fire();  // the fifth tick reaches 30 and stops
  EXPECT_EQ(Instrument().String2Length, 30);
  EXPECT_FALSE(f.Timer3.Enabled());
  EXPECT_FALSE(f.BitBtn1->Enabled());
  EXPECT_FALSE(f.BitBtn3->Enabled());
  EXPECT_TRUE(f.BitBtn2->Enabled());
  // The arrow is already disabled here, and letting go must not move the bridge any further.
  QTest::mouseRelease(f.BitBtn1, Qt::LeftButton);
  EXPECT_EQ(Instrument().String2Length, 30);
  EXPECT_EQ(f.klods->Left(), 574);
}

TEST_F(HeldBridgeTest, PressAndReleaseStartAndStopTheTimers) {
  TForm1& f = *form_;
  // String 2 stands at full length, where the left pair can be off, and a disabled button would
  // not take the press.
  f.BitBtn2->SetEnabled(true);
  QTest::mousePress(f.BitBtn2, Qt::RightButton);  // any mouse button
  EXPECT_TRUE(f.Timer4.Enabled());
  QTest::mouseRelease(f.BitBtn2, Qt::RightButton);
  EXPECT_FALSE(f.Timer4.Enabled());
  QTest::mouseClick(f.BitBtn1, Qt::LeftButton);  // released before the first tick
  EXPECT_FALSE(f.Timer3.Enabled());
  // Pressing alone moves nothing; the length changes only with a tick, so a short click leaves
  // 1000.
  EXPECT_EQ(Instrument().String2Length, 1000);
  EXPECT_EQ(f.Timer3.Interval(), 10);
  EXPECT_EQ(f.Timer4.Interval(), 20);
}

// A lock that disables the held double arrow keeps its release from it: the release still ends
// the hold, wherever it happens.
TEST_F(HeldBridgeTest, AReleaseEndsTheHoldAlsoWhenTheArrowIsLocked) {
  TForm1& f = *form_;
  for (const char* where : {"BitBtn1", "Button1", "the board"}) {
    SCOPED_TRACE(where);
    // Lifts the lock that the previous round left behind.
    f.EnabledClick();
    // Far from both limits, so the timer cannot have stopped because the bridge reached an end.
    Instrument().String2Length = 500;
    QTest::mousePress(f.BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(f.Timer3.Enabled());
    f.disabledClick();
    const std::string target = where;
    if (target == "BitBtn1")
      QTest::mouseRelease(f.BitBtn1, Qt::LeftButton);
    else if (target == "Button1")
      QTest::mouseRelease(f.Button1, Qt::LeftButton);
    else
      QTest::mouseRelease(&f.Host(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(f.Timer3.Enabled());
  }
}

// The whole range shown with the arrows, as a teacher shows it: ▶▶ held to the right end,
// which locks the right arrows, then back to the left with ◀, ◀◀ or Ctrl+←. The way back frees
// the right arrows at once, with no listen tone between: ▶, ▶▶ and Ctrl+→ move the bridge
// again, also at the left end and also while "Hold tonen" sounds (then nothing is listened
// to). Real clicks, presses and keys; the hold timers ticked by hand.
enum class WayBack { ClickLeft, HoldLeft, CtrlLeft };
struct RangeCase {
  bool holdTone;
  WayBack wayBack;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  const char* ways[] = {"click on the single left arrow", "hold the double left arrow",
                        "Ctrl+Left"};
  *out << (c.holdTone ? "Hold tonen on, " : "") << ways[int(c.wayBack)];
}

class BridgeRangeTest : public WindowTest, public testing::WithParamInterface<RangeCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    form_->START->Click();
    if (GetParam().holdTone) {
      QTest::mouseClick(form_->Konsonanskurve, Qt::LeftButton);
      ASSERT_TRUE(form_->Consonance().Visible());
      QTest::mouseClick(form_->Consonance().HoldTone, Qt::LeftButton);
      ASSERT_TRUE(form_->Consonance().HoldTone->Checked());
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
  }

  void Keys(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : static_cast<QWidget*>(form_.get()), key,
                    Qt::ControlModifier);
  }
  // Holds a double arrow down until its timer stops by itself at the limit.
  void HoldToTheEnd(TBitBtn* arrow, TTimer& timer) {
    QTest::mousePress(arrow, Qt::LeftButton);
    ASSERT_TRUE(timer.Enabled());
    for (int tick = 0; tick < 2000 && timer.Enabled(); ++tick) timer.Fire();
    EXPECT_FALSE(timer.Enabled());
    QTest::mouseRelease(arrow, Qt::LeftButton);
  }
  void ExpectPairs(bool right, bool left) {
    EXPECT_EQ(form_->BitBtn1->Enabled(), right);
    EXPECT_EQ(form_->BitBtn3->Enabled(), right);
    EXPECT_EQ(form_->BitBtn2->Enabled(), left);
    EXPECT_EQ(form_->BitBtn4->Enabled(), left);
  }
};

TEST_P(BridgeRangeTest, TheWayBackFreesTheRightArrows) {
  TForm1& f = *form_;
  ASSERT_EQ(Instrument().String2Length, 1000);
  HoldToTheEnd(f.BitBtn1, f.Timer3);
  EXPECT_EQ(Instrument().String2Length, 30);
  ExpectPairs(false, true);

  switch (GetParam().wayBack) {
    case WayBack::ClickLeft:
      QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
      break;
    case WayBack::HoldLeft:
      QTest::mousePress(f.BitBtn2, Qt::LeftButton);
      f.Timer4.Fire();
      QTest::mouseRelease(f.BitBtn2, Qt::LeftButton);
      break;
    case WayBack::CtrlLeft:
      Keys(Qt::Key_Left);
      break;
  }
  EXPECT_EQ(Instrument().String2Length, 31);
  ExpectPairs(true, true);
  EXPECT_TRUE(sound_.images.empty());  // no listen tone freed them

  Keys(Qt::Key_Right);  // Ctrl+→ to the end again
  EXPECT_EQ(Instrument().String2Length, 30);
  QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
  QTest::mouseClick(f.BitBtn3, Qt::LeftButton);  // ▶
  EXPECT_EQ(Instrument().String2Length, 30);
  ExpectPairs(true, true);
  QTest::mouseClick(f.BitBtn3, Qt::LeftButton);  // at the end: the press locks its pair
  EXPECT_EQ(Instrument().String2Length, 30);
  ExpectPairs(false, true);

  // Back to the left end: the left arrows lock there, the right ones move the bridge.
  HoldToTheEnd(f.BitBtn2, f.Timer4);
  EXPECT_EQ(Instrument().String2Length, 1000);
  ExpectPairs(true, false);
  Keys(Qt::Key_Right);
  EXPECT_EQ(Instrument().String2Length, 999);
  HoldToTheEnd(f.BitBtn1, f.Timer3);
  EXPECT_EQ(Instrument().String2Length, 30);
  EXPECT_TRUE(sound_.images.empty());
  if (GetParam().holdTone) {
    EXPECT_TRUE(f.Consonance().HoldTone->Checked());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Range, BridgeRangeTest,
    testing::Values(RangeCase{false, WayBack::ClickLeft}, RangeCase{false, WayBack::HoldLeft},
                    RangeCase{false, WayBack::CtrlLeft}, RangeCase{true, WayBack::ClickLeft},
                    RangeCase{true, WayBack::HoldLeft}, RangeCase{true, WayBack::CtrlLeft}));

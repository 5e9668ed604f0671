// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paint box, the check box, Tab stops, the visibility event and the place of a window
// beside another, on their own.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/widgets/form.h"

namespace {

class Kinds : public TForm {
 public:
  Kinds() {
    resize(400, 300);
    box = new TPaintBox(*this, "box");
    box->SetBounds(10, 10, 200, 100);
    check = new TCheckBox(*this, "check");
    check->SetBounds(220, 10, 120, 20);
    check->SetCaption("Vis");
    button = new TButton(*this, "button");
    button->SetBounds(220, 40, 80, 25);
    cover = new TPanel(*this, "cover");
    cover->SetBounds(200, 30, 120, 50);
    cover->Hide();
    quiet = new TButton(*this, "quiet");
    quiet->SetBounds(220, 100, 80, 25);
    quiet->SetTabStop(false);
  }
  TPaintBox* box;
  TCheckBox* check;
  TButton* button;
  TPanel* cover;  // shown and hidden
  TButton* quiet;
};

class KindsTest : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.windowHandle()));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowHandle()));
  }
  Kinds form;
};

}  // namespace

TEST_F(KindsTest, APaintBoxPaintsWhatItsHandlerDraws) {
  int paints = 0;
  form.box->OnPaint = [&](QPainter& painter) {
    ++paints;
    painter.fillRect(QRect(0, 0, 200, 100), clWhite);
    painter.fillRect(QRect(50, 20, 3, 60), clRed);
  };
  form.box->Invalidate();
  const QImage shot = form.box->grab().toImage();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(shot.pixelColor(51, 50), clRed);
  EXPECT_EQ(shot.pixelColor(49, 50), clWhite);
  EXPECT_EQ(shot.pixelColor(53, 50), clWhite);
}

TEST_F(KindsTest, APaintBoxTellsWhereItWasClickedAndWhichKeysCame) {
  std::vector<QPoint> clicks;
  int plainClicks = 0;
  std::vector<int> keys;
  form.box->OnClickAt = [&](QPoint at) { clicks.push_back(at); };
  form.box->OnClick = [&] { ++plainClicks; };
  form.box->OnKeyDown = [&](int key) {
    keys.push_back(key);
    return key != Qt::Key_A;  // A is left to the window
  };
  QTest::mouseClick(form.box, Qt::LeftButton, {}, QPoint(37, 81));
  QTest::mouseClick(form.box, Qt::RightButton, {}, QPoint(5, 5));  // not a click
  EXPECT_EQ(clicks, (std::vector<QPoint>{{37, 81}}));
  EXPECT_EQ(plainClicks, 1);
  EXPECT_TRUE(form.box->Focused());  // a click gives it the keyboard

  QTest::keyClick(form.box, Qt::Key_Left);
  QTest::keyClick(form.box, Qt::Key_Space);
  QTest::keyClick(form.box, Qt::Key_A);
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Left, Qt::Key_Space, Qt::Key_A}));
  // Tab still moves on, to the check box, and Tab reaches the box again.
  QTest::keyClick(form.box, Qt::Key_Tab);
  EXPECT_TRUE(form.check->Focused());
  EXPECT_EQ(keys.size(), 3u);
  const std::vector<TControl*> chain = form.KeyboardChain();
  EXPECT_NE(std::find(chain.begin(), chain.end(), form.box), chain.end());
}

TEST_F(KindsTest, AScreenReaderKnowsAPaintBoxAsAChartWithItsDescription) {
  form.box->SetAccessibleName("Kurve");
  form.box->SetAccessibleDescription("Klodsen står ved 476,2.");
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form.box);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Chart);
  EXPECT_EQ(reader->text(QAccessible::Name), "Kurve");
  EXPECT_EQ(reader->text(QAccessible::Description), "Klodsen står ved 476,2.");
}

TEST_F(KindsTest, ACheckBoxClicksWheneverItsTickChanges) {
  std::vector<bool> clicks;
  form.check->OnClick = [&] { clicks.push_back(form.check->Checked()); };
  QTest::mouseClick(form.check, Qt::LeftButton);  // in the box, right of the short caption
  form.check->SetFocus();
  QTest::keyClick(form.check, Qt::Key_Space);
  form.check->SetChecked(true);
  form.check->SetChecked(true);  // already: no click
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(form.check->Caption(), "Vis");
}

TEST_F(KindsTest, TabPassesAComponentWithoutATabStopThatAClickStillFocuses) {
  const std::vector<TControl*> chain = form.KeyboardChain();
  EXPECT_EQ(std::find(chain.begin(), chain.end(), form.quiet), chain.end());
  EXPECT_NE(std::find(chain.begin(), chain.end(), form.button), chain.end());
  QTest::mouseClick(form.quiet, Qt::LeftButton);
  EXPECT_TRUE(form.quiet->Focused());
}

TEST_F(KindsTest, AComponentTellsWhenItsVisibilityChanges) {
  std::vector<bool> seen;
  form.cover->OnVisibleChange = [&] { seen.push_back(form.cover->Visible()); };
  form.cover->Show();
  form.cover->Show();
  form.cover->Hide();
  form.cover->SetVisible(false);
  form.cover->SetVisible(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(PlaceBeside, BelowThenAboveThenMovedOntoTheScreen) {
  const QRect main(115, 153, 770, 551);  // bottom edge at 703
  const QSize size(770, 261);
  const struct {
    QRect screen;
    QPoint placed;
  } cases[] = {
      {{0, 0, 1280, 1024}, {115, 704}},      // below, the left edges the same
      {{0, 0, 1280, 965}, {115, 704}},       // just fits below
      {{0, 0, 1280, 964}, {115, 703}},       // a pixel short, and no room above: moved up
      {{0, 0, 1280, 900}, {115, 639}},       // neither fits: below, moved up onto the screen
      {{0, 0, 800, 1024}, {30, 704}},        // moved left onto a narrow screen
      {{1280, 0, 1280, 1024}, {1280, 704}},  // a screen to the right
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceBeside(main, size, c.screen), c.placed) << c.screen.height();
  // Above where below does not fit.
  EXPECT_EQ(PlaceBeside(QRect(100, 500, 770, 551), size, QRect(0, 0, 1280, 1024)),
            QPoint(100, 239));
}

TEST(SecondaryWindow, ClosingItOnlyHidesIt) {
  TForm main;
  TForm* secondary = new TForm;  // the main window owns it from now on
  secondary->SetSecondaryOf(main);
  main.Show();
  secondary->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(secondary->windowHandle()));
  EXPECT_TRUE(secondary->isWindow());
  secondary->close();
  EXPECT_FALSE(secondary->Visible());
  EXPECT_TRUE(main.Visible());
  secondary->Show();
  EXPECT_TRUE(secondary->Visible());
}

// A held key's repeats run its action each time, but not for keys that act once per press
// (those that open or close a window); a new press acts again.
TEST(Shortcuts, KeysThatActOncePerPressIgnoreTheirRepeats) {
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once ? "once per press" : "repeating");
    TForm form;
    int ran = 0;
    form.AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), [&ran] { ++ran; });
    if (once) form.ActOncePerPress(QKeySequence(Qt::CTRL | Qt::Key_K));
    form.Show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowHandle()));
    const auto press = [&form](bool repeat) {
      QKeyEvent event(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, QString(), repeat);
      QApplication::sendEvent(&form, &event);
    };
    press(false);
    for (int repeat = 0; repeat < 5; ++repeat) press(true);
    EXPECT_EQ(ran, once ? 1 : 6);
    press(false);
    EXPECT_EQ(ran, once ? 2 : 7);
  }
}

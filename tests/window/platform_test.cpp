// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The component layer on its own: stacking, the canvas and its layer, scrolling, timers.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <thread>

#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"

namespace {

class Bare : public TForm {
 public:
  Bare() {
    resize(300, 200);
    // Created in an order that mixes the two groups.
    button = new TButton(*this, "button");
    button->SetBounds(20, 20, 60, 30);
    shape = new TShape(*this, "shape");
    shape->SetBounds(10, 10, 100, 100);
    shape->SetBrushColor(clRed);
    panel = new TPanel(*this, "panel");
    panel->SetBounds(150, 20, 100, 100);
    label = new TLabel(*panel, "label");
    label->SetBounds(10, 10, 80, 20);
    inner = new TButton(*panel, "inner");
    inner->SetBounds(0, 0, 30, 30);
  }
  TButton* button;
  TShape* shape;
  TPanel* panel;
  TLabel* label;
  TButton* inner;
};

class PlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.windowHandle()));
  }
  QColor PixelAt(int x, int y) { return form.grab().toImage().pixelColor(x, y); }
  Bare form;
};

}  // namespace

TEST_F(PlatformTest, WindowedComponentsLieAboveNonWindowedOnes) {
  // The shape came later but lies below the button; showing and hiding change nothing.
  EXPECT_EQ(form.Host().childAt(30, 30), &form.button->Widget());
  form.button->Hide();
  form.button->Show();
  EXPECT_EQ(form.Host().childAt(30, 30), &form.button->Widget());
  EXPECT_EQ(form.Host().childAt(70, 70), &form.shape->Widget());
  EXPECT_EQ(form.panel->Widget().childAt(15, 15), &form.inner->Widget());
  EXPECT_EQ(form.FindComponent("label"), form.label);
  EXPECT_EQ(form.FindComponent("nothing"), nullptr);
}

TEST_F(PlatformTest, CanvasLiesBetweenTheGroupsAndLetsClicksThrough) {
  TCanvas& canvas = form.Canvas();
  canvas.Pen = {3, clBlack};
  canvas.MoveTo(5, 60);
  canvas.LineTo(140, 60);  // across the shape and under the button's bottom edge
  canvas.MoveTo(30, 25);
  canvas.LineTo(70, 25);  // wholly under the button
  ASSERT_EQ(canvas.Lines().size(), 2u);
  EXPECT_EQ(canvas.Lines()[0], (CanvasLine{{5, 60}, {140, 60}, 3, clBlack}));
  EXPECT_EQ(PixelAt(100, 60), clBlack);  // over the shape
  EXPECT_NE(PixelAt(50, 25), clBlack);   // the button covers it

  int clicks = 0;
  form.shape->OnClick = [&] { ++clicks; };
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(100, 60));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PlatformTest, HidingAWindowedComponentWipesTheDrawingUnderIt) {
  TCanvas& canvas = form.Canvas();
  canvas.MoveTo(0, 150);
  canvas.LineTo(299, 150);
  canvas.MoveTo(200, 0);
  canvas.LineTo(200, 199);
  form.panel->Hide();  // 150..249 × 20..119: cuts the vertical line only
  ASSERT_EQ(canvas.Lines().size(), 3u);
  EXPECT_EQ(canvas.Lines()[0], (CanvasLine{{0, 150}, {299, 150}, 1, clBlack}));
  EXPECT_EQ(canvas.Lines()[1].From, QPoint(200, 0));
  EXPECT_EQ(canvas.Lines()[1].To, QPoint(200, 19));  // the last pixel above the panel
  EXPECT_EQ(canvas.Lines()[2].From, QPoint(200, 120));
  EXPECT_EQ(canvas.Lines()[2].To, QPoint(200, 199));
  form.shape->Hide();  // a non-windowed component does not wipe
  EXPECT_EQ(canvas.Lines().size(), 3u);
  form.panel->Show();
  form.panel->Hide();  // nothing more under it
  EXPECT_EQ(canvas.Lines().size(), 3u);
}

// A window with a paint interval (one that follows another's every step): a change after a
// rest is painted at once; those that follow within the interval wait and are painted together,
// showing the last state, when the interval is over or before the thread is held.
TEST_F(PlatformTest, APaintIntervalPaintsAtOnceThenTheLastStateOfABurst) {
  auto* box = new TPaintBox(form, "box");
  box->SetBounds(120, 130, 50, 50);
  box->Show();
  int state = 0;
  std::vector<int> shown;  // the state each paint of the box showed
  box->OnPaint = [&](QPainter&) { shown.push_back(state); };
  const auto change = [&](int to) {
    state = to;
    box->Invalidate();
    QCoreApplication::processEvents();
  };
  change(0);
  shown.clear();

  form.SetPaintInterval(60000);
  change(1);
  EXPECT_EQ(shown, std::vector<int>{1});
  change(2);
  change(3);
  EXPECT_EQ(shown, std::vector<int>{1});
  ShowPendingPaints();  // a tone is about to hold the thread
  EXPECT_EQ(shown, (std::vector<int>{1, 3}));

  // A short interval ends by itself, with one paint of the burst's last state.
  form.SetPaintInterval(30);
  shown.clear();
  change(4);
  change(5);
  change(6);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && shown.back() == 6; }, 5000));
  EXPECT_LE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), 4);

  // Without an interval every change is painted with the next turn of the event loop.
  form.SetPaintInterval(0);
  shown.clear();
  change(7);
  change(8);
  EXPECT_EQ(shown, (std::vector<int>{7, 8}));
}

TEST_F(PlatformTest, OuterSizeAndScrolling) {
  form.SetWidth(316);
  form.SetHeight(239);
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.Width(), 316);
  EXPECT_EQ(form.Height(), 239);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.horizontalScrollBar()->isVisible());

  // Smaller than its components: the client area keeps their extent and the window scrolls.
  form.SetWidth(216);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().width(), 250);
  EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
  // A component placed farther out widens it.
  form.panel->SetLeft(400);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().width(), 500);

  // One pixel beyond the inside is clipped, not scrolled to.
  form.SetWidth(516);
  form.panel->SetBounds(0, 0, 300, 201);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().size(), QSize(500, 200));
  EXPECT_FALSE(form.verticalScrollBar()->isVisible());
}

// The layer's rules whichever API shows, hides or places a component: its own (Show, Hide,
// SetBounds) or Qt's (show, hide, setGeometry), which a developer may call by mistake.
enum class Api { Layer, Qt };

class EitherApi : public PlatformTest, public testing::WithParamInterface<Api> {
 protected:
  static void Show(TControl& c) { GetParam() == Api::Layer ? c.Show() : c.Widget().show(); }
  static void Hide(TControl& c) { GetParam() == Api::Layer ? c.Hide() : c.Widget().hide(); }
  static void Place(TControl& c, const QRect& r) {
    if (GetParam() == Api::Layer)
      c.SetBounds(r.x(), r.y(), r.width(), r.height());
    else
      c.Widget().setGeometry(r);
  }
};

TEST_P(EitherApi, HidingAWindowedComponentWipesTheDrawingUnderIt) {
  TCanvas& canvas = form.Canvas();
  canvas.MoveTo(200, 0);
  canvas.LineTo(200, 199);
  Hide(*form.panel);  // 150..249 × 20..119
  ASSERT_EQ(canvas.Lines().size(), 2u);
  EXPECT_EQ(canvas.Lines()[0].To, QPoint(200, 19));
  EXPECT_EQ(canvas.Lines()[1].From, QPoint(200, 120));
  QCoreApplication::processEvents();
  EXPECT_NE(PixelAt(200, 60), clBlack);
  // Shown and hidden again: the panel's own drawing-free rectangle stays free.
  Show(*form.panel);
  canvas.MoveTo(160, 60);
  canvas.LineTo(240, 60);  // under the panel
  Hide(*form.panel);
  EXPECT_EQ(canvas.Lines().size(), 2u);
}

TEST_P(EitherApi, AChangeOfVisibilityIsReportedOnce) {
  std::vector<bool> seen;
  form.panel->OnVisibleChange = [&] { seen.push_back(form.panel->Visible()); };
  Hide(*form.panel);
  Hide(*form.panel);
  Show(*form.panel);
  Show(*form.panel);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_P(EitherApi, TheFocusLeavesAComponentThatHides) {
  form.button->SetFocus();
  ASSERT_EQ(form.focusWidget(), &form.button->Widget());
  Hide(*form.button);
  EXPECT_EQ(form.focusWidget(), &form.inner->Widget());
}

TEST_P(EitherApi, TheClientAreaReachesTheFarthestComponent) {
  form.SetWidth(216);
  Place(*form.panel, QRect(400, 20, 100, 100));
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().width(), 500);
  Hide(*form.panel);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().width(), 200);  // the shape's 110 and the window's inside
  Show(*form.panel);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Host().width(), 500);
}

INSTANTIATE_TEST_SUITE_P(Platform, EitherApi, testing::Values(Api::Layer, Api::Qt),
                         [](const testing::TestParamInfo<Api>& info) {
                           return info.param == Api::Layer ? "LayerApi" : "QtApi";
                         });

// Real ticks, for the timers' own tests.
class RealTimers : public testing::Test {
 protected:
  RealTimers() { TTimer::SetHandDriven(false); }
  ~RealTimers() override { TTimer::SetHandDriven(true); }
};

TEST_F(RealTimers, IntervalEnabledAndFire) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(5);
  timer.SetEnabled(false);
  timer.Fire();
  EXPECT_EQ(ticks, 1);
  QTest::qWait(30);
  EXPECT_EQ(ticks, 1);
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 1000));
  EXPECT_EQ(timer.Interval(), 5);
}

// What the event loop does with a held thread: the clicks made meanwhile are handled first,
// in their order, and each timer's overdue ticks arrive as one.
TEST_F(RealTimers, HeldThreadHandlesClicksInOrderThenOneTick) {
  Bare form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.windowHandle()));
  std::vector<std::string> events;
  form.button->OnClick = [&] { events.push_back("button"); };
  form.inner->OnClick = [&] { events.push_back("inner"); };
  TTimer timer;
  timer.SetInterval(10);
  timer.OnTimer = [&] { events.push_back("tick"); };
  QCoreApplication::processEvents();
  events.clear();

  // A tone holds the thread for 150 ms: 15 ticks fall due, two clicks are made.
  const auto click = [](QWidget& widget) {
    const QPointF at(5, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(&widget, new QMouseEvent(type, at, widget.mapToGlobal(at),
                                                           Qt::LeftButton, Qt::LeftButton, {}));
  };
  click(form.inner->Widget());
  click(form.button->Widget());
  std::this_thread::sleep_for(std::chrono::milliseconds(150));

  QCoreApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"inner", "button", "tick"}));
}

TEST_F(RealTimers, ATimerNeverInterruptsItsOwnHandler) {
  TTimer timer;
  timer.SetInterval(5);
  int entered = 0, nested = 0, depth = 0;
  timer.OnTimer = [&] {
    ++entered;
    if (++depth > 1) ++nested;
    if (entered == 1) {
      QEventLoop modal;  // as a message box waits for its OK
      QTimer::singleShot(60, &modal, &QEventLoop::quit);
      modal.exec();
    }
    --depth;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return entered >= 2; }, 2000));
  EXPECT_EQ(nested, 0);
  timer.Fire();
  EXPECT_EQ(nested, 0);
}

TEST(PlaceOnScreen, KeepsThePlaceWhereItFitsAndMovesJustEnoughElsewhere) {
  const struct {
    QRect screen;
    QPoint placed;
  } cases[] = {
      {{0, 0, 1280, 1024}, {115, 153}},  // fits where it stands
      {{0, 0, 885, 704}, {115, 153}},    // just fits
      {{0, 0, 800, 600}, {30, 49}},      // moved up and left, no more than needed
      {{0, 0, 1024, 600}, {115, 49}},
      {{0, 24, 1280, 600}, {115, 73}},      // a panel at the top of the screen
      {{0, 0, 640, 480}, {0, 0}},           // larger than the screen: from its top-left
      {{1280, 0, 1024, 768}, {1280, 153}},  // a second screen to the right
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceOnScreen(QRect(115, 153, 770, 551), c.screen), c.placed) << c.screen.width();
}

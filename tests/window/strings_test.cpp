// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strings drawn at rest and vibrating: the canvas's display list of each drawing action.

#include <gtest/gtest.h>

#include <set>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"

namespace {

const CanvasLine Rest1{{35, 158}, {595, 158}, 2, clBlack};
const CanvasLine Rest2{{35, 226}, {595, 226}, 2, clBlack};

struct PointOrder {
  bool operator()(const QPoint& a, const QPoint& b) const {
    return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
  }
};
using Points = std::set<QPoint, PointOrder>;

}  // namespace

class StringsTest : public WindowTest {
 protected:
  const std::vector<CanvasLine>& Lines() { return form_->Canvas().Lines(); }

  std::vector<CanvasLine> Black() {
    std::vector<CanvasLine> black;
    for (const CanvasLine& line : Lines())
      if (line.Color == clBlack) black.push_back(line);
    return black;
  }
  // The end points of the grey curves' segments.
  Points GreyPoints() {
    Points result;
    for (const CanvasLine& line : Lines())
      if (line.Color == clGray) {
        EXPECT_EQ(line.Width, 1);
        result.insert(line.From);
        result.insert(line.To);
      }
    return result;
  }
  // The lowest and highest x of string 2's curves (the points below y 195).
  std::pair<int, int> String2Span() {
    int low = 10000, high = -1;
    for (const QPoint& p : GreyPoints())
      if (p.y() > 195) low = std::min(low, p.x()), high = std::max(high, p.x());
    return {low, high};
  }
};

TEST_F(StringsTest, RestDrawsTwoBlackLinesWhateverTheLength) {
  for (double L : {885.0, 30.0, 1000.0}) {
    Instrument().String2Length = L;
    form_->StopStreng.Run();
    EXPECT_EQ(Lines(), (std::vector<CanvasLine>{Rest1, Rest2})) << L;
  }
  EXPECT_FALSE(form_->string1->Visible());  // the shapes are left as they were
}

TEST_F(StringsTest, BothStringsVibrating) {
  Instrument().String2Length = 885;
  form_->string1->Show();
  form_->string2->Show();
  form_->SvingStreng.Run();
  EXPECT_FALSE(form_->string1->Visible());
  EXPECT_FALSE(form_->string2->Visible());
  EXPECT_EQ(form_->Strings().VibrationLeftX, 35);
  EXPECT_EQ(form_->Strings().VibrationRightX, 590);
  EXPECT_EQ(form_->Strings().VibrationBridgeX, 103);

  const Points points = GreyPoints();
  for (QPoint p : {QPoint(315, 146), QPoint(315, 170), QPoint(346, 213), QPoint(346, 238),
                   QPoint(35, 158), QPoint(595, 158), QPoint(103, 226), QPoint(590, 226)})
    EXPECT_EQ(points.count(p), 1u) << p.x() << ", " << p.y();
  EXPECT_EQ(String2Span(), std::pair(103, 590));
  // Curve 4 lies on the rest lines: every point at x 315 or 346 is one of the seven curves.
  std::set<int> middle1, middle2;
  for (const QPoint& p : points) {
    if (p.x() == 315) middle1.insert(p.y());
    if (p.x() == 346) middle2.insert(p.y());
  }
  EXPECT_EQ(middle1, (std::set<int>{146, 150, 154, 158, 162, 166, 170}));
  EXPECT_EQ(middle2, (std::set<int>{213, 217, 221, 226, 230, 234, 238}));
  // String 2's part left of the bridge, straight and black.
  EXPECT_EQ(Black(), (std::vector<CanvasLine>{{{35, 226}, {103, 226}, 2, clBlack}}));
}

TEST_F(StringsTest, TheBridgeSetsString2sSpan) {
  const struct {
    double length;
    int bridge, middle;
  } cases[] = {{1000, 39, 314}, {500, 316, 453}, {30, 577, 584}, {885, 103, 346}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Instrument().String2Length = c.length;
    form_->SvingStreng2.Run();
    EXPECT_EQ(form_->Strings().VibrationBridgeX, c.bridge);
    EXPECT_EQ(String2Span(), std::pair(c.bridge, 590));
    EXPECT_EQ(GreyPoints().count(QPoint(c.middle, 226)), 1u);  // curve 4's middle point
    EXPECT_EQ(Black(), (std::vector<CanvasLine>{{{35, 226}, {c.bridge, 226}, 2, clBlack}, Rest1}));
  }
}

TEST_F(StringsTest, OneStringVibratingTheOtherAtRest) {
  form_->string2->Show();
  form_->SvingStreng1.Run();
  EXPECT_FALSE(form_->string1->Visible());
  EXPECT_TRUE(form_->string2->Visible());  // left as it was
  EXPECT_EQ(Black(), (std::vector<CanvasLine>{Rest2}));
  EXPECT_EQ(GreyPoints().count(QPoint(315, 146)), 1u);
  EXPECT_EQ(String2Span().second, -1);  // nothing grey on string 2
}

TEST_F(StringsTest, EachDrawingWipesThePrevious) {
  form_->SvingStreng.Run();
  const std::size_t vibrating = Lines().size();
  form_->SvingStreng.Run();
  EXPECT_EQ(Lines().size(), vibrating);
  form_->StopStreng.Run();
  EXPECT_EQ(Lines(), (std::vector<CanvasLine>{Rest1, Rest2}));
}

TEST_F(StringsTest, AfterAResizeTheDrawingFollowsTheWindow) {
  form_->SetWidth(900);
  form_->SetHeight(600);
  form_->StopStreng.Run();
  EXPECT_EQ(Lines(), (std::vector<CanvasLine>{{{41, 170}, {695, 170}, 2, clBlack},
                                              {{41, 250}, {695, 250}, 2, clBlack}}));
  form_->SvingStreng1.Run();
  // The eraser wipes only the board (x 16 to 624): the rest lines' ends beyond it stay. String 2
  // is drawn at 226 and string 1's centre line lies at 137.75 + 20 (curve 4: y 158).
  EXPECT_EQ(Black(), (std::vector<CanvasLine>{{{625, 170}, {695, 170}, 2, clBlack},
                                              {{625, 250}, {695, 250}, 2, clBlack},
                                              {{41, 226}, {695, 226}, 2, clBlack}}));
  EXPECT_EQ(GreyPoints().count(QPoint(368, 158)),
            1u);  // x = Round(50 / 100 × 900 × 16 / 22 + 900 / 22)
  // The block and the string shapes do not move with the window.
  EXPECT_EQ(form_->klods->Left(), 101);
  EXPECT_EQ(form_->string1->Left(), 40);
}

TEST_F(StringsTest, Timer1DrawsOnceOnItsFourthTick) {
  for (int tick = 1; tick <= 3; ++tick) form_->Timer1.Fire();
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(form_->Timer1.Enabled());
  form_->Timer1.Fire();
  EXPECT_EQ(GreyPoints().count(QPoint(315, 146)), 1u);
  EXPECT_FALSE(form_->Timer1.Enabled());
  EXPECT_EQ(form_->Strings().Timer1Ticks, 4);
}

TEST_F(StringsTest, VibrationIsOnScreen) {
  ShowWindow();
  form_->SvingStreng.Run();
  const QImage shot = form_->grab().toImage();
  EXPECT_EQ(shot.pixelColor(315, 146), clGray);
  EXPECT_EQ(shot.pixelColor(346, 238), clGray);
  EXPECT_EQ(shot.pixelColor(60, 226), clBlack);
  EXPECT_EQ(shot.pixelColor(315, 140), clBtnFace);
}

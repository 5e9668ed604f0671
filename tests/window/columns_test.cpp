// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spectrum view: columns, labels, axes, arrowheads and zoom.

#include <gtest/gtest.h>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"

namespace {

// What is expected of one partial's column, in pixels. The label has no field of its own, as its
// place and visibility follow from the column's.
struct Column {
  int left, top, height;
  bool shown;
};

}  // namespace

class SpectrumTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_->START->Click();
    // Counting starts after START is clicked, so redraws during the start are left out and a
    // test's first view change counts as 1.
    redraws_ = &CountRuns(form_->opdatersojler);
  }

  void ChooseSpectrumView() { form_->Visfrek->SetChecked(true); }
  // Writing the length to the model redraws nothing, so the update is run by hand. Each call
  // therefore adds one to the redraw count.
  void SetLength(double L) {
    Instrument().String2Length = L;
    form_->opdatersojler.Run();
  }
  // Strings and partials count from 1, while the list holds string 1's eight columns and then
  // string 2's. String 2's partial 3 is at 8 × 1 + 3 - 1 = 10. The labels lie in the same order.
  TShape& ColumnOf(int string, int partial) {
    return *form_->ColumnShapes()[8 * (string - 1) + partial - 1];
  }
  TPanel& LabelOf(int string, int partial) {
    return *form_->ColumnLabels()[8 * (string - 1) + partial - 1];
  }
  void ExpectColumns(int string, const std::vector<Column>& expected) {
    for (int k = 1; k <= int(expected.size()); ++k) {
      SCOPED_TRACE(testing::Message() << "string " << string << ", partial " << k);
      const Column& e = expected[k - 1];
      EXPECT_EQ(ColumnOf(string, k).Left(), e.left);
      EXPECT_EQ(ColumnOf(string, k).Top(), e.top);
      EXPECT_EQ(ColumnOf(string, k).Height(), e.height);
      EXPECT_EQ(ColumnOf(string, k).Visible(), e.shown);
      EXPECT_EQ(LabelOf(string, k).Visible(), e.shown);
      EXPECT_EQ(LabelOf(string, k).Left(), e.left - 12);
    }
  }
  // The four strokes in the order they are drawn, string 1's axis first, because the tests compare
  // whole lists. Each head has its tip at x = 592 and reaches back 10 pixels, above and below its
  // axis.
  std::vector<CanvasLine> Arrowheads() const {
    const auto strokes = [](int y) {
      return std::vector<CanvasLine>{{{582, y - 10}, {592, y}, 2, clBlack},
                                     {{592, y}, {582, y + 10}, 2, clBlack}};
    };
    std::vector<CanvasLine> lines = strokes(147);
    for (const CanvasLine& line : strokes(240)) lines.push_back(line);
    return lines;
  }

  int* redraws_ = nullptr;
};

TEST_F(SpectrumTest, ColumnsAfterStart) {
  ChooseSpectrumView();
  // The lefts fit 0.46 × frequency - 5, so 220 Hz gives 96 and 462 Hz gives 208. The heights fit 2
  // + 60 × amplitude: partial 2 at 0.5 is 32 high. Top and height add up to 146 throughout, so the
  // columns stand on a common line, and string 2's stand 93 pixels lower, at 239.
  ExpectColumns(1, {{96, 84, 62, true},
                    {208, 114, 32, true},
                    {323, 126, 20, true},
                    {441, 129, 17, true},
                    {567, 132, 14, true},
                    {683, 136, 10, false},
                    {823, 138, 8, false},
                    {932, 144, 2, false}});
  ExpectColumns(2, {{96, 177, 62, true},
                    {208, 207, 32, true},
                    {323, 219, 20, true},
                    {441, 222, 17, true},
                    {567, 225, 14, true},
                    {683, 229, 10, false},
                    {823, 231, 8, false},
                    {932, 237, 2, false}});
  EXPECT_EQ(LabelOf(1, 1).Top(), 151);
  EXPECT_EQ(LabelOf(2, 1).Top(), 244);
  // These come from the exact factors of the series, not from those rounded to two decimals for
  // the tone: partial 3 is 712.2, where 220 × 3.24 would give 712.8.
  const char* captions[] = {"220", "462", "712.2", "970.2", "1242.4", "1495.6", "1800.4", "2037.4"};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(LabelOf(1, k).Caption(), captions[k - 1]);
    EXPECT_EQ(LabelOf(2, k).Caption(), captions[k - 1]);
  }
  EXPECT_TRUE(form_->Akse1->Visible());
  EXPECT_TRUE(form_->akse2->Visible());
  EXPECT_TRUE(form_->ScBredde->Visible());
  EXPECT_TRUE(form_->ScBredde->Enabled());
  EXPECT_TRUE(form_->PLzoom->Visible());
  for (TShape* shape : {form_->Shape1, form_->Shape2, form_->Shape3, form_->Shape4, form_->klods,
                        form_->string1, form_->string2})
    EXPECT_FALSE(shape->Visible()) << shape->Name();
  // Choosing the view redraws the columns once, not once for each control it shows or hides.
  EXPECT_EQ(*redraws_, 1);
}

TEST_F(SpectrumTest, ZoomSetsTheSpan) {
  ChooseSpectrumView();
  // The scale is 552 / span pixels per hertz: at 2400, partial 8 lands at 2037.4 × 0.23 - 5 = 464,
  // within the picture, so all eight show.
  form_->ScBredde->SetPosition(2400);
  EXPECT_EQ(Instrument().SpectrumSpan, 2400);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(ColumnOf(1, k).Visible()) << k;
  EXPECT_EQ(ColumnOf(1, 8).Left(), 464);
  EXPECT_EQ(ColumnOf(1, 8).Height(), 2);  // amplitude 0: still a column, 2 pixels high

  form_->ScBredde->SetPosition(800);
  EXPECT_EQ(ColumnOf(1, 1).Left(), 147);
  EXPECT_EQ(ColumnOf(1, 2).Left(), 314);
  EXPECT_EQ(ColumnOf(1, 3).Left(), 486);
  // At 800 the scale is 0.69, which puts partial 4 at about 664, beyond the last visible left of
  // 570.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ColumnOf(1, k).Visible(), k <= 3) << k;
  // One redraw for the view and one for each of the two zoom steps.
  EXPECT_EQ(*redraws_, 3);
}

TEST_F(SpectrumTest, VisibilityWindowEndsAtLeft570) {
  ChooseSpectrumView();
  SetLength(176);  // 1250 Hz: Left exactly 570
  EXPECT_EQ(ColumnOf(2, 1).Left(), 570);
  EXPECT_TRUE(ColumnOf(2, 1).Visible());
  EXPECT_TRUE(LabelOf(2, 1).Visible());
  // Now 1252.1 Hz, which rounds to 571, one pixel past the limit. Column and label must disappear
  // together.
  SetLength(175.7);
  EXPECT_EQ(ColumnOf(2, 1).Left(), 571);
  EXPECT_FALSE(ColumnOf(2, 1).Visible());
  EXPECT_FALSE(LabelOf(2, 1).Visible());
}

TEST_F(SpectrumTest, CoincidingPartials) {
  ChooseSpectrumView();
  SetLength(500);  // the plain octave: beside string 1's second partial, not on it
  EXPECT_EQ(ColumnOf(2, 1).Left(), 197);
  EXPECT_EQ(ColumnOf(1, 2).Left(), 208);
  // 220 × 1000 / 476.2 is 462 Hz, the stretched octave. Its own second partial is again 2.1 times
  // higher, 970.2 Hz, which is string 1's partial 4, as 2.1 × 2.1 = 4.41.
  SetLength(476.2);  // 462 Hz: on string 1's partials 2 and 4
  EXPECT_EQ(ColumnOf(2, 1).Left(), 208);
  EXPECT_EQ(ColumnOf(2, 2).Left(), 441);
  EXPECT_EQ(LabelOf(2, 1).Caption(), "462");
  EXPECT_EQ(LabelOf(2, 2).Caption(), "970.2");
}

TEST_F(SpectrumTest, StringViewUpdatesButShowsNothing) {
  // The update places columns and writes captions in the string view as well, but must leave the
  // visibility alone, or the spectrum would appear over the board.
  SetLength(500);
  EXPECT_EQ(ColumnOf(2, 1).Left(), 197);
  EXPECT_EQ(LabelOf(2, 1).Caption(), "440");
  for (TShape* column : form_->ColumnShapes()) EXPECT_FALSE(column->Visible());
  for (TPanel* label : form_->ColumnLabels()) EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(form_->Akse1->Visible());
}

TEST_F(SpectrumTest, ArrowheadsAreDrawnAndRedrawn) {
  ChooseSpectrumView();
  EXPECT_EQ(form_->Canvas().Lines(), Arrowheads());  // the rest lines of START are wiped
  EXPECT_TRUE(form_->TimerPile.Enabled());
  int& arrowheads = CountRuns(form_->KnapPil);
  form_->TimerPile.Fire();
  form_->TimerPile.Fire();
  EXPECT_EQ(arrowheads, 0);
  // The timer draws the arrowheads on its third tick and then switches itself off.
  form_->TimerPile.Fire();  // the third tick
  EXPECT_EQ(arrowheads, 1);
  EXPECT_FALSE(form_->TimerPile.Enabled());
  EXPECT_EQ(form_->Spectrum().TimerPileTicks, 3);
  EXPECT_EQ(form_->Canvas().Lines(), Arrowheads());
  // Updates in the spectrum view draw them again without growing the picture.
  for (int i = 0; i < 50; ++i) form_->opdatersojler.Run();
  // One from the timer and one from each of the 50 updates. The list of lines must still hold just
  // four strokes, so a redraw may not add to the old ones.
  EXPECT_EQ(arrowheads, 51);
  EXPECT_EQ(form_->Canvas().Lines(), Arrowheads());
}

TEST_F(SpectrumTest, StringViewPutsTheBoardBack) {
  ChooseSpectrumView();
  form_->Visstreng->SetChecked(true);
  for (TShape* column : form_->ColumnShapes()) EXPECT_FALSE(column->Visible());
  for (TPanel* label : form_->ColumnLabels()) EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(form_->Akse1->Visible());
  EXPECT_FALSE(form_->akse2->Visible());
  EXPECT_FALSE(form_->ScBredde->Visible());
  // The zoom is hidden but stays enabled.
  EXPECT_TRUE(form_->ScBredde->Enabled());
  EXPECT_FALSE(form_->PLzoom->Visible());
  for (TShape* shape : {form_->Shape1, form_->Shape2, form_->Shape3, form_->Shape4, form_->klods,
                        form_->string1, form_->string2})
    EXPECT_TRUE(shape->Visible()) << shape->Name();
  EXPECT_TRUE(form_->Canvas().Lines().empty());  // the arrowheads are wiped
  // The one redraw is from choosing the spectrum; going back hides the columns without updating
  // them.
  EXPECT_EQ(*redraws_, 1);
}

TEST_F(SpectrumTest, ChoosingTheCheckedViewDoesNothing) {
  ShowWindow();
  // A disabled button ignores mouse clicks, so it is enabled first to let the clicks through.
  form_->Visfrek->SetEnabled(true);
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  // A marker value: had the second click run the view change again, the tick count would not still
  // be 7 and the redraws would be 2.
  form_->Spectrum().TimerPileTicks = 7;
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  EXPECT_EQ(*redraws_, 1);
  EXPECT_EQ(form_->Spectrum().TimerPileTicks, 7);
}

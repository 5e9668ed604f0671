// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window follows its model: an operation of the model that no control asked for is shown
// wherever a control's change is shown (the boxes, the block, the columns, the curve window's
// line), with one update; the operations of a burst with one update when it ends; and what
// the model refuses not at all. A handler that calls the model has nothing to refresh itself.

#include "tests/support/window_fixture.h"

class ModelViewsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    form_->START->Click();
    QTest::mouseClick(form_->Visfrek, Qt::LeftButton);  // the columns show
  }
};

TEST_F(ModelViewsTest, AnOperationIsShownWithoutAControl) {
  TForm1& f = *form_;
  int& updates = CountRuns(f.opdatersojler);

  Instrument().MoveBridgeTo(476.2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(f.klods->Left(), 327);
  EXPECT_EQ(f.streng2->Caption(), "476.2");
  EXPECT_EQ(f.frek2->Caption(), "462Hz");
  EXPECT_EQ(f.PLff21->Caption(), "462");  // string 2's fundamental

  Instrument().SetBaseFrequencyFromSlider(3300);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(f.frek1->Caption(), "330Hz");
  EXPECT_EQ(f.Edit1->Text(), "330Hz");
  EXPECT_EQ(f.frek2->Caption(), "693Hz");
  EXPECT_EQ(f.PLff11->Caption(), "330");
  EXPECT_EQ(f.PLff21->Caption(), "693");

  Instrument().SetAmplitudeFromSlider(1, 50);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(f.sojle11->Height(), 32);  // 60 pixels a unit, half of it, and 2

  EXPECT_EQ(f.sojle11->Left(), 147);  // 330 Hz of 1200 across 552 pixels
  Instrument().SetSpectrumSpan(2400);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(f.sojle11->Left(), 71);

  // What the model refuses is not shown anew.
  EXPECT_EQ(Instrument().TypeLength("20", '.').Result, TypedEntry::Outcome::Rejected);
  EXPECT_EQ(updates, 4);
  Instrument().MoveBridgeTo(FullLength);
  EXPECT_EQ(updates, 5);
  Instrument().HoldTick(BridgeDirection::Longer);  // a held arrow at the limit
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(f.streng2->Caption(), "1000");
}

TEST_F(ModelViewsTest, TheCurveWindowFollowsTheModel) {
  TForm1& f = *form_;
  f.Konsonanskurve->Click();
  ASSERT_TRUE(f.Consonance().Visible());
  f.Consonance().Recompute.Fire();
  Instrument().MoveBridgeTo(476.2);
  EXPECT_EQ(f.Consonance().MarkerX(), f.Consonance().Axis().X(476.2));
  EXPECT_FALSE(f.Consonance().Recompute.Enabled());  // the same timbre: the line moves at once
  Instrument().SetAmplitudeFromSlider(2, 100);
  EXPECT_TRUE(f.Consonance().Recompute.Enabled());  // a new timbre, computed after the burst
}

TEST_F(ModelViewsTest, ABurstIsShownOnceWhenItEnds) {
  TForm1& f = *form_;
  int& updates = CountRuns(f.opdatersojler);
  {
    InstrumentModel::Burst burst(Instrument());
    Instrument().MoveBridgeTo(500);
    Instrument().SetBaseFrequencyFromSlider(4400);
    Instrument().SetSpectrumSpan(800);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(f.streng2->Caption(), "1000");  // not shown yet
  }
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(f.streng2->Caption(), "500");
  EXPECT_EQ(f.frek2->Caption(), "880Hz");
  EXPECT_EQ(f.frek1->Caption(), "440Hz");
  EXPECT_EQ(f.PLff11->Caption(), "440");
}

// The bridge dragged on the curve while an entry is open, then the entry closed with Escape:
// the length from before the entry is in force again, and the block, the boxes and the
// columns show it (they do not stay where the drag left them).
TEST_F(ModelViewsTest, AnEntryClosedAfterADragShowsTheLengthPutBack) {
  TForm1& f = *form_;
  for (TPanel* box : {f.frek2, f.streng2}) {
    SCOPED_TRACE(box->Name());
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(f.NyFrekStreng->Visible());
    f.ConsonanceDragTo(476.2);
    f.ConsonanceDragEnd();
    EXPECT_EQ(f.klods->Left(), 327);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.NyFrekStreng->Visible());
    EXPECT_EQ(Instrument().String2Length, 1000);
    EXPECT_EQ(f.klods->Left(), 37);
    EXPECT_EQ(f.streng2->Caption(), "1000");
    EXPECT_EQ(f.frek2->Caption(), "220Hz");
    EXPECT_EQ(f.PLff21->Caption(), "220");
  }
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stacking, clicks and hints as the pupil meets them: real mouse input through the window.

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "tests/support/window_fixture.h"

namespace {

QPoint CentreOf(const TControl& control) {
  return control.Widget().mapTo(control.Widget().window(), control.Widget().rect().center());
}

}  // namespace

class InputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowWindow();
    form_->OnClick = [this] { ++backgroundClicks_; };
  }

  // A left click at a point of the window, delivered as the window system delivers it.
  void ClickAt(QPoint at) { QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at); }

  // The component that lies on top at a point of the client area.
  const TControl* TopmostAt(QPoint at) {
    QWidget* widget = form_->Host().childAt(at);
    for (const TControl* control : form_->Components())
      if (widget == &control->Widget() || control->Widget().isAncestorOf(widget)) return control;
    return nullptr;
  }

  int backgroundClicks_ = 0;
};

TEST_F(InputTest, StartScreenCoversTheInstrument) {
  int listens = 0, bridgeSteps = 0, starts = 0;
  form_->Button1->OnClick = [&] { ++listens; };
  form_->BitBtn3->OnClick = [&] { ++bridgeSteps; };
  form_->START->OnClick = [&] { ++starts; };

  for (const TControl* below :
       {static_cast<TControl*>(form_->Memo1), static_cast<TControl*>(form_->Button1),
        static_cast<TControl*>(form_->BitBtn1), static_cast<TControl*>(form_->BitBtn2),
        static_cast<TControl*>(form_->BitBtn3), static_cast<TControl*>(form_->BitBtn4)}) {
    SCOPED_TRACE(below->Name());
    EXPECT_EQ(TopmostAt(CentreOf(*below)), form_->MemoIntro);
  }
  EXPECT_EQ(TopmostAt(CentreOf(*form_->START)), form_->START);

  ClickAt(CentreOf(*form_->Button1));
  ClickAt(CentreOf(*form_->BitBtn3));
  ClickAt(CentreOf(*form_->START));
  EXPECT_EQ(listens, 0);
  EXPECT_EQ(bridgeSteps, 0);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(backgroundClicks_, 0);
}

TEST_F(InputTest, OnlyTheBareBackgroundClicksTheForm) {
  ClickAt(CentreOf(*form_->klods));         // a shape
  ClickAt(CentreOf(*form_->Label4));        // a label
  ClickAt(CentreOf(*form_->Image1));        // a picture
  ClickAt(CentreOf(*form_->Partialtoner));  // a disabled button
  ClickAt(CentreOf(*form_->Streng1));       // a panel
  EXPECT_EQ(backgroundClicks_, 0);
  ClickAt(QPoint(300, 110));  // between the title and string 1: nothing lies there
  ClickAt(QPoint(10, 500));
  EXPECT_EQ(backgroundClicks_, 2);
}

TEST_F(InputTest, ClickOnAPanelRunsItsHandler) {
  int clicks = 0;
  form_->frek1->OnClick = [&] { ++clicks; };
  ClickAt(CentreOf(*form_->frek1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backgroundClicks_, 0);
}

TEST_F(InputTest, HintsShowOnlyWhereShowHintIsOn) {
  const auto hoverText = [](TControl& control) {
    QWidget& widget = control.Widget();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint at = widget.rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  EXPECT_EQ(hoverText(*form_->klods), "Flyt den røde klods med pilene nedenfor!");
  EXPECT_EQ(hoverText(*form_->BitBtn1), "Flyt klodsen mange pladser til højre!");
  EXPECT_EQ(hoverText(*form_->streng2), "");  // its hint waits for START
  EXPECT_EQ(form_->streng2->Hint(), "Klik her for at ændre længden!");
  form_->streng2->SetShowHint(true);
  EXPECT_EQ(hoverText(*form_->streng2), "Klik her for at ændre længden!  (Ctrl+L)");
  EXPECT_EQ(hoverText(*form_->Button1), "(Ctrl+P)");  // no hint of its own: the keys alone
}

TEST_F(InputTest, RadioButtonsClickOnlyWhenTheyBecomeChecked) {
  form_->Visstreng->SetEnabled(true);
  form_->Visfrek->SetEnabled(true);
  int stringClicks = 0, spectrumClicks = 0;
  form_->Visstreng->OnClick = [&] { ++stringClicks; };
  form_->Visfrek->OnClick = [&] { ++spectrumClicks; };
  QTest::mouseClick(form_->Visstreng, Qt::LeftButton);  // already checked
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  QTest::mouseClick(form_->Visfrek, Qt::LeftButton);
  EXPECT_EQ(stringClicks, 0);
  EXPECT_EQ(spectrumClicks, 1);
  EXPECT_TRUE(form_->Visfrek->Checked());
  EXPECT_FALSE(form_->Visstreng->Checked());
}

TEST_F(InputTest, ScrollBarChangesOnlyWhenThePositionMoves) {
  TScrollBar& bar = *form_->ScBredde;
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  bar.SetPosition(1200);
  EXPECT_EQ(changes, 0);
  bar.SetPosition(1300);
  bar.SetPosition(9999);  // held at Max
  EXPECT_EQ(bar.Position(), 2400);
  EXPECT_EQ(changes, 2);
  bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
  bar.triggerAction(QAbstractSlider::SliderPageStepSub);  // a click on the track
  EXPECT_EQ(bar.Position(), 2398);
}

// The window as it is drawn, read back pixel by pixel.
TEST_F(InputTest, StartScreenPixels) {
  const QImage shot = form_->grab().toImage();
  const auto at = [&](int x, int y) { return shot.pixelColor(x, y); };
  // The red block at Left 101, Top 225, 9 × 33, with its black outline.
  EXPECT_EQ(at(105, 240), clRed);
  EXPECT_EQ(at(101, 240), clBlack);
  EXPECT_EQ(at(109, 240), clBlack);
  EXPECT_EQ(at(105, 225), clBlack);
  EXPECT_EQ(at(105, 257), clBlack);
  EXPECT_EQ(at(100, 240), clBtnFace);
  EXPECT_EQ(at(110, 240), clBtnFace);
  EXPECT_EQ(at(105, 258), clBtnFace);
  // The pegs: white circles of 12 pixels in their 12 × 33 boxes.
  for (const TShape* peg : {form_->Shape1, form_->Shape2, form_->Shape3, form_->Shape4}) {
    SCOPED_TRACE(peg->Name());
    const int cx = peg->Left() + 6, cy = peg->Top() + 16;
    EXPECT_EQ(at(cx, cy), clWhite);
    EXPECT_LT(at(peg->Left(), cy).lightness(), 160);  // the outline at the left edge
    EXPECT_EQ(at(cx, peg->Top() + 3), clBtnFace);     // above the circle: the box is empty
  }
  // The title: dark serif letters across the label.
  int dark = 0;
  for (int x = 32; x < 420; ++x)
    for (int y = 24; y < 78; ++y) dark += at(x, y).lightness() < 80;
  EXPECT_GT(dark, 1500);
  // START's caption is red.
  int red = 0;
  for (int x = 64; x < 561; ++x)
    for (int y = 472; y < 497; ++y) {
      const QColor c = at(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 40);
  // The face: black lines on light grey at the top-left of its box.
  int ink = 0, grey = 0;
  for (int x = 632; x < 632 + 116; ++x)
    for (int y = 368; y < 368 + 119; ++y) {
      const int l = at(x, y).lightness();
      ink += l < 60;
      grey += l > 200 && l < 235;
    }
  EXPECT_GT(ink, 500);
  EXPECT_GT(grey, 5000);
  EXPECT_EQ(at(632 + 118, 368 + 125), clBtnFace);  // the box beyond the picture
}

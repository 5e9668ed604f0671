// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson flow: START, the two exercises in both views, the explanation panel and the
// background click.

#include <gtest/gtest.h>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"

namespace {

std::vector<std::string> Shown(const TForm1& form, std::initializer_list<const char*> names) {
  std::vector<std::string> shown;
  for (const char* name : names)
    if (form.FindComponent(name)->Visible()) shown.push_back(name);
  return shown;
}

}  // namespace

class LessonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RunGreeting();
  }
  void OpenTheEditorOnce() {
    form_->Partialtoner->Click();
    form_->PartialtonerGem->Click();
  }
  bool AnyColumnShown() const {
    for (TShape* c : form_->ColumnShapes())
      if (c->Visible()) return true;
    return false;
  }
  bool AnyLabelShown() const {
    for (TPanel* l : form_->ColumnLabels())
      if (l->Visible()) return true;
    return false;
  }
};

TEST_F(LessonTest, StartLeadsIntoTheInstrument) {
  TForm1& f = *form_;
  f.START->Click();
  EXPECT_EQ(Instrument().String2Length, 1000);
  EXPECT_EQ(f.klods->Left(), 37);
  EXPECT_EQ(f.streng2->Caption(), "1000");
  EXPECT_EQ(f.frek2->Caption(), "220Hz");
  EXPECT_FALSE(f.MemoIntro->Visible());
  EXPECT_FALSE(f.START->Visible());
  for (TControl* c : std::initializer_list<TControl*>{f.Memo1, f.BitBtn1, f.BitBtn2, f.BitBtn3,
                                                      f.BitBtn4, f.Button1, f.Button2})
    EXPECT_TRUE(c->Visible()) << c->Name();
  for (TControl* c : std::initializer_list<TControl*>{f.Partialtoner, f.Visstreng, f.Visfrek,
                                                      f.PartialtonerGem, f.ScrollBar1})
    EXPECT_TRUE(c->Enabled()) << c->Name();
  EXPECT_TRUE(f.streng2->ShowHint());
  EXPECT_TRUE(f.frek2->ShowHint());
  EXPECT_EQ(f.ScrollBar1->Position(), 2200);
  EXPECT_EQ(f.Canvas().Lines().size(), 2u);  // the strings at rest
  EXPECT_FALSE(f.Opg1->Visible());           // only after the editor has been closed once
  OpenTheEditorOnce();
  EXPECT_TRUE(f.Opg1->Visible());
  EXPECT_TRUE(f.Opg2->Visible());
}

TEST_F(LessonTest, StartMovesTheSliderToTheBaseFrequency) {
  Instrument().BaseFrequency = 330;  // as if the slider stood elsewhere
  form_->START->Click();
  EXPECT_EQ(form_->ScrollBar1->Position(), 3300);
  EXPECT_EQ(form_->frek1->Caption(), "330Hz");  // its change handler ran
  EXPECT_EQ(form_->frek2->Caption(), "330Hz");
}

TEST_F(LessonTest, ExerciseOneInBothViews) {
  TForm1& f = *form_;
  f.START->Click();
  OpenTheEditorOnce();
  for (bool spectrum : {false, true}) {
    SCOPED_TRACE(spectrum ? "spectrum view" : "string view");
    (spectrum ? f.Visfrek : f.Visstreng)->SetChecked(true);
    f.Opg1->Click();
    EXPECT_FALSE(AnyColumnShown());
    EXPECT_FALSE(AnyLabelShown());
    EXPECT_EQ(Shown(f, {"MemoOpg1", "LukOpg1", "Gem", "Panel3", "Panel6", "Opg1", "Opg2", "Button2",
                        "Visstreng", "Visfrek"}),
              (std::vector<std::string>{"MemoOpg1", "LukOpg1", "Gem", "Panel3", "Panel6"}));
    f.LukOpg1->Click();
    EXPECT_EQ(Shown(f, {"MemoOpg1", "LukOpg1", "Gem", "Panel3", "Panel6", "Opg1", "Opg2", "Button2",
                        "Visstreng", "Visfrek"}),
              (std::vector<std::string>{"Opg1", "Opg2", "Button2", "Visstreng", "Visfrek"}));
    EXPECT_EQ(AnyColumnShown(), spectrum);  // the columns within the view come back
    EXPECT_EQ(AnyLabelShown(), spectrum);
    EXPECT_EQ(f.string1->Visible(), !spectrum);
  }
}

TEST_F(LessonTest, ExerciseTwoKeepsTheColumnsAndTheViewSwitch) {
  TForm1& f = *form_;
  ShowWindow();
  f.START->Click();
  OpenTheEditorOnce();
  f.Visfrek->SetChecked(true);
  f.Opg2->Click();
  EXPECT_TRUE(AnyColumnShown());
  EXPECT_FALSE(AnyLabelShown());
  EXPECT_EQ(Shown(f, {"MemoOpg2", "LukOpg2", "Gem", "Panel3", "Panel6", "Opg1", "Opg2", "Button2",
                      "Visstreng", "Visfrek"}),
            (std::vector<std::string>{"MemoOpg2", "LukOpg2", "Gem", "Panel3", "Panel6", "Visstreng",
                                      "Visfrek"}));
  // The view switch lies above the mask; the labels and the zoom slider come up over the text.
  f.Visstreng->SetChecked(true);
  f.Visfrek->SetChecked(true);
  EXPECT_TRUE(AnyLabelShown());
  const QPoint label = form_->ColumnLabels()[0]->Widget().geometry().center();
  EXPECT_EQ(f.Host().childAt(label), &form_->ColumnLabels()[0]->Widget());
  EXPECT_EQ(f.Host().childAt(f.ScBredde->Widget().geometry().center()), &f.ScBredde->Widget());
  EXPECT_EQ(f.Host().childAt(f.Visfrek->Widget().geometry().center()), &f.Visfrek->Widget());
  // The whole text can be read: the instruction memo makes way, the listen button stays.
  EXPECT_FALSE(f.Memo1->Visible());
  EXPECT_TRUE(f.Host().childAt(f.Memo1->Widget().geometry().center()) == f.MemoOpg2->viewport() ||
              f.Host().childAt(f.Memo1->Widget().geometry().center()) == &f.MemoOpg2->Widget());
  EXPECT_EQ(f.Host().childAt(f.Button1->Widget().geometry().center()), &f.Button1->Widget());
  f.Visstreng->SetChecked(true);
  f.LukOpg2->Click();
  EXPECT_EQ(Shown(f, {"MemoOpg2", "LukOpg2", "Gem", "Panel3", "Panel6", "Opg1", "Opg2", "Button2",
                      "string1", "string2"}),
            (std::vector<std::string>{"Opg1", "Opg2", "Button2", "string1", "string2"}));
  EXPECT_TRUE(f.Memo1->Visible());
}

TEST_F(LessonTest, ClosingExerciseTwoInTheSpectrumViewShowsTheLabelsAgain) {
  TForm1& f = *form_;
  f.START->Click();
  f.Visfrek->SetChecked(true);
  f.Opg2->Click();
  f.LukOpg2->Click();
  EXPECT_TRUE(AnyLabelShown());
  EXPECT_FALSE(f.Panel3->Visible());
}

TEST_F(LessonTest, ExplanationPanelCoversTheWindowAsItIsNow) {
  TForm1& f = *form_;
  ShowWindow();
  f.HvorforPaaFnasko->Click();  // on the start screen too
  EXPECT_TRUE(f.fnaskoforklaring->Visible());
  EXPECT_FALSE(f.HvorforPaaFnasko->Visible());
  EXPECT_EQ(f.fnaskoforklaring->Widget().geometry(), QRect(7, 0, 740, 513));
  EXPECT_EQ(f.Host().childAt(300, 300), &f.Image2->Widget());  // above everything else
  f.LukFnasko->Click();
  EXPECT_FALSE(f.fnaskoforklaring->Visible());
  EXPECT_TRUE(f.HvorforPaaFnasko->Visible());
  EXPECT_TRUE(f.START->Visible());  // the screen below is as it was

  f.SetWidth(900);
  f.SetHeight(600);
  f.HvorforPaaFnasko->Click();
  EXPECT_EQ(f.fnaskoforklaring->Width(), 870);
  EXPECT_EQ(f.fnaskoforklaring->Height(), 562);
  f.SetWidth(1000);  // resizing while it is open does not resize it
  EXPECT_EQ(f.fnaskoforklaring->Width(), 870);
}

TEST_F(LessonTest, BackgroundClickPutsTheBlockBack) {
  TForm1& f = *form_;
  f.START->Click();
  f.Lessons().FormClick();
  EXPECT_EQ(f.klods->Left(), 37);  // nothing changed: it stays
  Instrument().String2Length = 250;
  f.Lessons().FormClick();
  EXPECT_EQ(f.klods->Left(), 452);
  ShowWindow();  // and through a real click on the bare background
  Instrument().String2Length = 500;
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, QPoint(300, 110));
  EXPECT_EQ(f.klods->Left(), 314);
}

// Qt's own show() and hide(), called where the layer's Show() and Hide() were meant, keep the
// window's rules: an exercise so shown hides the curve's button (it would give the answer
// away), and a panel so shown and hidden leaves no drawing where it lay.
TEST_F(LessonTest, QtsOwnShowAndHideKeepTheWindowsRules) {
  form_->START->Click();
  ASSERT_TRUE(form_->Konsonanskurve->Visible());
  form_->MemoOpg1->show();
  EXPECT_FALSE(form_->Konsonanskurve->Visible());
  form_->MemoOpg1->hide();
  EXPECT_TRUE(form_->Konsonanskurve->Visible());

  const QRect panel = form_->Panel1->geometry();
  const auto under = [&] {
    int lines = 0;
    for (const CanvasLine& line : form_->Canvas().Lines())
      if (QRect(line.From, line.To).normalized().intersects(panel)) ++lines;
    return lines;
  };
  ASSERT_GT(under(), 0);  // the strings on the board
  form_->Panel1->show();
  form_->Panel1->hide();
  EXPECT_EQ(under(), 0);
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stretch of the partial series as the pupil moves it: "Strækning" on the scale's page,
// reached with Tab and moved with the arrow keys. The columns, the listen tone, the curve with
// its dips' names, and the scale follow at once; moved back to 2,10, every byte of the tone and
// every pixel of both windows is as it was.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "instrument/lesson.h"
#include "instrument/tone.h"
#include "tests/support/window_fixture.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

InstrumentModel Started() {
  InstrumentModel model;
  model.SetStartValues();
  model.SetStartPartials();
  return model;
}

}  // namespace

class StretchTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    QTest::mouseClick(form_->START, Qt::LeftButton);
    // The bridge at the pseudo-octave, the curve open.
    Instrument().String2Length = 476.2;
    form_->RefreshBridge();
    form_->opdatersojler.Run();
    QTest::mouseClick(form_->Konsonanskurve, Qt::LeftButton);
    ASSERT_TRUE(Curve().Visible());
    Curve().RecomputeTimer();
  }
  TTeachWindow& Teach() { return form_->Teach(); }
  TConsonanceWindow& Curve() { return form_->Consonance(); }

  // The scale's page, from the main window's Ctrl+D, and Tab from its first button to the
  // stretch (past the two buttons that save the scale).
  void FocusStretch() {
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Teach().Visible());
    QApplication::setActiveWindow(&Teach());
    ASSERT_TRUE(Teach().PlayScale->hasFocus());
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Teach().Stretch->hasFocus());
  }
  void Press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Teach().Stretch, key);
    // The curve is computed anew once the burst of changes is over.
    Curve().RecomputeTimer();
  }
  // The listen button's tone, as the player receives it.
  std::vector<std::uint8_t> Listen() {
    sound_.images.clear();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    for (int tick = 0; tick < 6 && form_->Timer2.Enabled(); ++tick) form_->Timer2.Fire();
    EXPECT_EQ(sound_.images.size(), 1u);
    return sound_.images.empty() ? std::vector<std::uint8_t>{} : sound_.images.back();
  }
  std::vector<std::string> CurveLabels() {
    std::vector<std::string> labels;
    for (const auto& label : Curve().Labels())
      labels.push_back(label.Ratio.toStdString() + " " + label.Name.toStdString());
    return labels;
  }
  std::string SpokenValue() {
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(Teach().Stretch);
    return slider->text(QAccessible::Value).toStdString();
  }
};

TEST_F(StretchTest, EverythingFollowsAndComesBackAt210) {
  const std::vector<std::uint8_t> tone = Listen();
  EXPECT_EQ(tone, ListenToneSound(Instrument()).Image);
  const std::vector<std::string> labels = CurveLabels();
  const QImage curvePicture = Curve().grab().toImage();
  const QImage mainPicture = form_->grab().toImage();
  const std::string column12 = form_->PLff12->Caption();
  EXPECT_EQ(column12, "462");
  FocusStretch();
  EXPECT_EQ(Teach().StretchValue->Caption(), "2.10");
  EXPECT_EQ(SpokenValue(), "2.10");
  const std::vector<std::string> scale = Teach().ScaleTable->Lines();
  const std::vector<std::string> answer = Teach().AnswerList->Lines();
  EXPECT_TRUE(std::any_of(answer.begin(), answer.end(), [](const std::string& line) {
    return Contains(line, "Ved kortere længder (over to pseudo-oktaver) har kurven ");
  }));
  EXPECT_EQ(scale.front(),
            "Dalene fra primen til to pseudo-oktaver (2.10 × 2.10), grundtone 220 Hz:");

  // Ten steps left: the ordinary octave.
  Press(Qt::Key_Left, 10);
  EXPECT_EQ(Instrument().Stretch(), 2.0);
  EXPECT_EQ(Teach().StretchValue->Caption(), "2.00");
  EXPECT_EQ(SpokenValue(), "2.00");
  EXPECT_EQ(form_->PLff12->Caption(), "440");  // string 1's second partial
  EXPECT_EQ(Teach().ScaleTable->Lines().front(),
            "Dalene fra primen til to oktaver (2.00 × 2.00), grundtone 220 Hz:");
  bool octaveRow = false;
  for (const std::string& row : Teach().ScaleTable->Lines())
    octaveRow = octaveRow || (Contains(row, "2.00   1200 cent   længde 500   440 Hz") &&
                              Contains(row, "   oktav"));
  EXPECT_TRUE(octaveRow);
  // The answer's page counts the dips beyond two octaves of the series, named as it names them.
  bool beyond = false;
  for (const std::string& line : Teach().AnswerList->Lines())
    beyond = beyond || Contains(line, "Ved kortere længder (over to oktaver) har kurven ");
  EXPECT_TRUE(beyond);
  const std::vector<std::string> moved = CurveLabels();
  EXPECT_NE(std::find(moved.begin(), moved.end(), "2.00 oktav"), moved.end());
  for (const std::string& label : moved) EXPECT_FALSE(Contains(label, "pseudo")) << label;
  EXPECT_NE(Curve().grab().toImage(), curvePicture);
  const std::vector<std::uint8_t> ordinary = Listen();
  EXPECT_NE(ordinary, tone);
  EXPECT_EQ(
      ordinary,
      BuildTone(3000, 100, 220, 462, Instrument().PartialAmplitudes, ToneFactorsOf(2.0)).Image);

  // End: the widest stretch; then back, a step at a time, to the instrument's own.
  Press(Qt::Key_End);
  EXPECT_EQ(Instrument().Stretch(), 2.2);
  EXPECT_EQ(form_->PLff12->Caption(), "484");
  Press(Qt::Key_Left, 10);
  EXPECT_EQ(Instrument().Stretch(), 2.1);
  EXPECT_EQ(Teach().ScaleTable->Lines(), scale);
  EXPECT_EQ(Teach().AnswerList->Lines(), answer);
  EXPECT_EQ(CurveLabels(), labels);
  EXPECT_EQ(form_->PLff12->Caption(), column12);
  EXPECT_EQ(Listen(), tone);
  EXPECT_EQ(Curve().grab().toImage(), curvePicture);
  EXPECT_EQ(form_->grab().toImage(), mainPicture);
}

// While the tone is held the live tone follows the stretch, as it follows the partial sliders.
TEST_F(StretchTest, TheHeldToneFollows) {
  QTest::mouseClick(Curve().HoldTone, Qt::LeftButton);
  ASSERT_TRUE(Curve().HoldTone->Checked());
  FocusStretch();
  Press(Qt::Key_Home);
  EXPECT_EQ(Instrument().Stretch(), 2.0);
  EXPECT_EQ(form_->Live().LastAsked().Factors, ToneFactorsOf(2.0));
  Press(Qt::Key_Right, 10);
  EXPECT_EQ(form_->Live().LastAsked().Factors, ToneFactors);
}

// A lesson keeps the stretch: opened, it moves the slider as the pupil would, and everything
// follows; a lesson without it brings back the instrument's own.
TEST_F(StretchTest, ALessonSetsTheSlider) {
  QTemporaryDir folder;
  const QString stretched = folder.filePath("oktav.strimbel");
  InstrumentModel model = Instrument();
  model.SetStretch(2.0);
  ASSERT_EQ(SaveFileAtomically(stretched, LessonText(LessonOf(model, {false, true, false}))), "");
  ASSERT_TRUE(form_->OpenLesson(stretched));
  EXPECT_EQ(Teach().Stretch->Position(), 200);
  EXPECT_EQ(Instrument().Stretch(), 2.0);
  EXPECT_EQ(form_->PLff12->Caption(), "440");
  Curve().RecomputeTimer();
  EXPECT_EQ(Curve().Curve().Names(), Octaves::Stretched(2.0));

  const QString plain = folder.filePath("pseudo.strimbel");
  ASSERT_EQ(SaveFileAtomically(plain, LessonText(LessonOf(Started(), {}))), "");
  ASSERT_TRUE(form_->OpenLesson(plain));
  EXPECT_EQ(Teach().Stretch->Position(), 210);
  EXPECT_EQ(Instrument().Stretch(), 2.1);
  EXPECT_EQ(form_->PLff12->Caption(), "462");
}

// Under Danish regional settings the stretch is shown and read with a comma, as every number of
// the window.
class DanishStretchTest : public StretchTest {
 protected:
  DanishStretchTest() { separator_ = ','; }
};

TEST_F(DanishStretchTest, ShownAndReadWithAComma) {
  FocusStretch();
  EXPECT_EQ(Teach().StretchValue->Caption(), "2,10");
  EXPECT_EQ(SpokenValue(), "2,10");
  Press(Qt::Key_Left);
  EXPECT_EQ(Teach().StretchValue->Caption(), "2,09");
  EXPECT_EQ(SpokenValue(), "2,09");
  EXPECT_EQ(Teach().ScaleTable->Lines().front(),
            "Dalene fra primen til to pseudo-oktaver (2,09 × 2,09), grundtone 220 Hz:");
}

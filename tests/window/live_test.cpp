// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live tone as the pupil meets it: a drag on the curve sounds both strings with the
// bridge following, "Hold tonen" keeps them sounding while every control is heard at once,
// the listen buttons play as before (after the live tone's fade), and nothing sounds by
// itself.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "instrument/consonance.h"
#include "instrument/state.h"
#include "instrument/tone.h"
#include "tests/support/window_fixture.h"
#include "texts/translate.h"

class LiveToneTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    form_->START->Click();
    QTest::mouseClick(form_->Konsonanskurve, Qt::LeftButton);
    ASSERT_TRUE(Curve().Visible());
  }

  TConsonanceWindow& Curve() { return form_->Consonance(); }
  const LiveTone& Live() { return form_->Live(); }
  // What the window asks the live tone to sound now: the strings as the listen button plays
  // them (string 2 at its played frequency, whole hertz), with the live amplitudes.
  LiveSound Strings() const {
    return {true, Instrument().BaseFrequency, double(Instrument().PlayedFrequency2()),
            Instrument().PartialAmplitudes};
  }
  // A point on the plot at x of the client area (the bridge's scale).
  QPoint At(int x) const { return QPoint(x, 60) - form_->Consonance().Plot->pos(); }
  void Hold(bool on) {
    if (Curve().HoldTone->Checked() != on) QTest::mouseClick(Curve().HoldTone, Qt::LeftButton);
  }
};

// A press on the curve that moves sounds both strings, the bridge following the pointer to
// the places the curve is drawn at; the release fades the tone out; nothing of it is a listen.
TEST_F(LiveToneTest, ADragSoundsBothStringsWithTheBridgeFollowing) {
  TPaintBox* plot = Curve().Plot;
  QTest::mousePress(plot, Qt::LeftButton, {}, At(300));
  EXPECT_FALSE(Live().Asked());  // a press alone is not yet a drag
  for (int x = 310; x <= 350; x += 10) {
    SCOPED_TRACE(x);
    QTest::mouseMove(plot, At(x));
    if (Curve().Recompute.Enabled()) Curve().Recompute.Fire();  // as the message loop would
    const double length = Instrument().String2Length;
    EXPECT_EQ(length, DraggedLength(Instrument().BaseFrequency, x));
    EXPECT_EQ(CurveX(length), x);
    // A whole hertz: the length's frequency lies within its tenth of the played one.
    EXPECT_NEAR(String2Frequency(220, length), double(Instrument().PlayedFrequency2()), 0.1);
    EXPECT_EQ(Live().LastAsked(), Strings());
    EXPECT_EQ(form_->klods->Left(), BlockLeft(length));
    EXPECT_EQ(form_->frek2->Caption(), FrequencyText(220, length, '.'));
    EXPECT_EQ(Curve().MarkerX(), x);
  }
  // Across the pseudo-octave's dip: string 2 rose through 462 Hz, string 1's second partial.
  EXPECT_GT(Instrument().PlayedFrequency2(), 462);
  // Meanwhile the curve is the live tone's (nothing folds), and says so.
  EXPECT_EQ(Curve().Curve().Roughness().Sampling().Kind, ToneSampling::Above::LeftOut);
  EXPECT_EQ(Curve().ToneShown->Caption(), "Kurven: tonen, der klinger");
  QTest::mouseRelease(plot, Qt::LeftButton, {}, At(350));
  EXPECT_FALSE(Live().LastAsked().Sounding);
  Curve().Recompute.Fire();
  EXPECT_EQ(Curve().Curve().Roughness().Sampling().Kind, ToneSampling::Above::Folds);
  EXPECT_EQ(Curve().ToneShown->Caption(), "Kurven: lyttetonerne");
  EXPECT_TRUE(sound_.images.empty());
  EXPECT_FALSE(form_->LiveFade.Enabled());

  // A plain click still moves the bridge and plays the listen tone.
  QTest::mouseClick(plot, Qt::LeftButton, {}, At(200));
  EXPECT_EQ(Instrument().String2Length, Curve().Curve().ClickedLength(200));
  EXPECT_FALSE(Live().LastAsked().Sounding);
}

// By default (no drag, the toggle off) the bridge, the slider and the partials make no
// sound, as ever; the stream is not even woken.
TEST_F(LiveToneTest, NothingSoundsByItself) {
  form_->BitBtn3->Click();
  form_->ScrollBar1->SetPosition(2500);
  form_->BTsinus->Click();
  EXPECT_TRUE(stream_.wakes.empty());
  EXPECT_FALSE(Live().Asked());
  EXPECT_TRUE(sound_.images.empty());
}

// "Hold tonen": both strings sound until it is turned off, and every change of the sound is
// heard at once; the strings are drawn vibrating while it sounds and at rest after.
TEST_F(LiveToneTest, HoldToneHearsEveryChangeAtOnce) {
  form_->streng2->Click();  // the bridge where a step changes the whole hertz
  form_->NyStrengFelt->SetText("500");
  form_->StrengLuk->Click();
  int& vibrating = CountRuns(form_->SvingStreng);
  int& atRest = CountRuns(form_->StopStreng);
  Hold(true);
  EXPECT_EQ(Live().LastAsked(), Strings());
  EXPECT_EQ(vibrating, 1);
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a step of the bridge", [&] { form_->BitBtn3->Click(); }},
      {"a held double arrow",
       [&] {
         form_->BitBtn1MouseDown();
         for (int tick = 0; tick < 5; ++tick) form_->Timer3.Fire();
         form_->BitBtn1MouseUp();
       }},
      {"the base-frequency slider", [&] { form_->ScrollBar1->SetPosition(2600); }},
      {"a partial slider", [&] { form_->SBpar2->SetPosition(30); }},
      {"a preset", [&] { form_->Klarinet->Click(); }},
      {"a typed length",
       [&] {
         form_->streng2->Click();
         form_->NyStrengFelt->SetText("600");
         form_->StrengLuk->Click();
       }},
      {"the curve's keys",
       [&] {
         QTest::keyClick(Curve().Plot, Qt::Key_Right);
         QTest::keyClick(Curve().Plot, Qt::Key_Space);
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    const LiveSound before = Live().LastAsked();
    const int drawn = vibrating;
    c.change();
    EXPECT_EQ(Live().LastAsked(), Strings());
    EXPECT_NE(Live().LastAsked(), before);
    EXPECT_GT(vibrating, drawn);
    EXPECT_TRUE(sound_.images.empty());  // heard live, not as a listen
  }
  Hold(false);
  EXPECT_FALSE(Live().LastAsked().Sounding);
  EXPECT_EQ(atRest, 1);
  EXPECT_TRUE(form_->string1->Visible());
  EXPECT_TRUE(form_->string2->Visible());
}

// A listen button pressed while the live tone sounds: the live tone fades out first, then the
// listen tone plays exactly as ever, and the held tone sounds again after it.
TEST_F(LiveToneTest, AListenWaitsForTheLiveToneToFade) {
  Hold(true);
  ASSERT_TRUE(stream_.open);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  EXPECT_FALSE(Live().LastAsked().Sounding);
  EXPECT_TRUE(form_->LiveFade.Enabled());
  form_->LiveFade.Fire();  // still fading: nothing yet
  EXPECT_FALSE(form_->Timer2.Enabled());
  stream_.PlayOut();  // the fade has been played, the device let go
  form_->LiveFade.Fire();
  EXPECT_FALSE(form_->LiveFade.Enabled());
  ASSERT_TRUE(form_->Timer2.Enabled());
  EXPECT_FALSE(Live().LastAsked().Sounding);  // not during the listen
  for (int tick = 0; tick < 5 && form_->Timer2.Enabled(); ++tick) form_->Timer2.Fire();
  ASSERT_EQ(sound_.images.size(), 1u);
  EXPECT_EQ(sound_.images[0], ToneImage(3000, 100, 220, double(Instrument().PlayedFrequency2()),
                                        Instrument().PartialAmplitudes));
  EXPECT_EQ(Live().LastAsked(), Strings());  // held again
}

// The toggle is a control like the others: Tab reaches it, Ctrl+H turns it on and off (and F1
// lists the key), a screen reader hears its name and state; an exercise (which hides the
// curve) turns it off.
TEST_F(LiveToneTest, TheToggleByKeysAndScreenReaders) {
  TCheckBox* toggle = Curve().HoldTone;
  Curve().OrdinaryString->SetFocus();
  QTest::keyClick(Curve().OrdinaryString, Qt::Key_Tab);
  EXPECT_EQ(Curve().focusWidget(), static_cast<QWidget*>(toggle));
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(toggle);
  EXPECT_EQ(access->text(QAccessible::Name), "Hold tonen");
  EXPECT_EQ(access->role(), QAccessible::CheckBox);
  EXPECT_FALSE(access->state().checked);
  Curve().activateWindow();  // Ctrl+H is the curve window's key
  ASSERT_TRUE(QTest::qWaitForWindowActive(Curve().windowHandle()));
  QTest::keyClick(Curve().windowHandle(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(toggle->Checked());
  EXPECT_TRUE(access->state().checked);
  EXPECT_TRUE(Live().LastAsked().Sounding);
  QTest::keyClick(Curve().windowHandle(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(toggle->Checked());
  EXPECT_FALSE(Live().LastAsked().Sounding);
  // Held down, the key's repeats do not switch the tone off and on again.
  for (const bool repeat : {false, true, true, true}) {
    QKeyEvent held(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QString(), repeat);
    QApplication::sendEvent(&Curve(), &held);
  }
  EXPECT_TRUE(toggle->Checked());
  QTest::keyClick(Curve().windowHandle(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(toggle->Checked());
  // The keyboard help of the curve window lists the key.
  QTest::keyClick(Curve().windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(form_->Help().Visible());
  std::string help;
  for (const std::string& line : form_->Help().Keys->Lines()) help += line + "\n";
  EXPECT_NE(help.find("Ctrl+H: Hold tonen"), std::string::npos) << help;
  form_->Help().Hide();

  Hold(true);
  form_->Opg1->Click();
  EXPECT_FALSE(Curve().Visible());
  EXPECT_FALSE(toggle->Checked());
  EXPECT_FALSE(Live().LastAsked().Sounding);
  form_->BitBtn3->Click();
  EXPECT_FALSE(Live().LastAsked().Sounding);
}

// The held tone's device did not come back: "Hold tonen" goes off, the caption says the curve
// is the listen tones' again, and the pupil is told why, in a notice that takes no focus.
TEST_F(LiveToneTest, AToneGivenUpTurnsHoldToneOffAndSaysSo) {
  Hold(true);
  ASSERT_TRUE(Live().Sounding());
  ASSERT_EQ(Curve().ToneShown->Caption(), Tr(Text::CurveOfLiveTone));
  stream_.GiveUp();
  QCoreApplication::processEvents();  // the stream's word reaches the window's thread …
  EXPECT_FALSE(Curve().HoldTone->Checked());
  QCoreApplication::processEvents();  // … and the notice it shows
  EXPECT_FALSE(Live().Sounding());
  EXPECT_EQ(Curve().ToneShown->Caption(), Tr(Text::CurveOfListenTones));
  std::vector<QMessageBox*> notices;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible())
      notices.push_back(box);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->text().toStdString(), Text::HoldToneGivenUp);
  EXPECT_TRUE(notices[0]->testAttribute(Qt::WA_ShowWithoutActivating));
  notices[0]->button(QMessageBox::Ok)->click();
  // A new start is heard again.
  Hold(true);
  EXPECT_TRUE(Live().Sounding());
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consonance curve window as a blind pupil meets it: the curve one value control for its
// whole life, its value the chosen dip, and what a screen reader is told as the keys choose a
// dip, move the bridge there and hold the tone. Orca itself walks it in
// tests/e2e/orca_exercise1.sh.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>

#include "tests/support/window_fixture.h"

namespace {

// The text a form's notice (TForm::Announce) tells, once it has shown.
std::string Notice(const QWidget& form) {
  const auto* notice = form.findChild<QWidget*>("Notice");
  return notice != nullptr ? notice->accessibleName().toStdString() : "(no notice)";
}

std::string Words(QAccessibleInterface& iface) {
  QAccessibleTextInterface* text = iface.textInterface();
  return text != nullptr ? text->text(0, text->characterCount()).toStdString() : "(no text)";
}

}  // namespace

class CurveScreenReaderTest : public WindowTest {
 protected:
  CurveScreenReaderTest() { separator_ = ','; }
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    LeaveTheStartScreen();
  }
  TConsonanceWindow& Curve() { return form_->Consonance(); }
  QAccessibleInterface& Plot() { return *QAccessible::queryAccessibleInterface(Curve().Plot); }
  void Open() {
    QTest::keyClick(form_.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(Curve().Visible());
    Curve().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Curve().windowHandle()));
  }
  // A key pressed on the curve, which has the focus once the window opens; a shortcut in the
  // curve window.
  void Key(Qt::Key key) { QTest::keyClick(Curve().Plot, key); }
  void Shortcut(Qt::Key key) { QTest::keyClick(Curve().windowHandle(), key, Qt::ControlModifier); }
  // The together sequence's ticks, as the listen button's timer gives them.
  void RunTogetherSequence() {
    for (int tick = 0; tick < 5 && form_->Timer2.Enabled(); ++tick) form_->Timer2.Fire();
  }
};

// The curve is a value control from the start, before it is ever shown, to its end: a screen
// reader keeps the role and the interfaces it first met, and would not hear a value that came
// later. Its value is the chosen dip, or that none is chosen.
TEST_F(CurveScreenReaderTest, TheCurveIsOneValueControlForItsWholeLife) {
  const auto check = [&](const char* when, const std::string& words) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Plot().role(), QAccessible::SpinBox);
    ASSERT_NE(Plot().valueInterface(), nullptr);
    EXPECT_EQ(Words(Plot()), words);
    EXPECT_EQ(Plot().text(QAccessible::Name).toStdString(), "Konsonanskurve");
  };
  check("never shown", "ingen dal valgt");
  Open();
  check("opened", "ingen dal valgt");
  Key(Qt::Key_Right);
  check("a dip chosen", "kvart, 1,36, 534 cent, længde 733,3, ruhed 34 %");
  EXPECT_DOUBLE_EQ(Plot().valueInterface()->currentValue().toDouble(), 733.3);
  // A click between dips takes the bridge off every dip: none is chosen.
  QTest::mouseClick(Curve().Plot, Qt::LeftButton, {}, QPoint(180, 60) - Curve().Plot->pos());
  ASSERT_FALSE(Curve().Highlighted());
  check("chosen by a click off every dip", "ingen dal valgt");
  RunTogetherSequence();
  Curve().Hide();
  check("hidden", "ingen dal valgt");
}

// What the pupil hears in the curve window: the dip each arrow chooses (the curve's value),
// where Space took the bridge and how rough it sounds there, what Ctrl+H did with the curve's
// new caption, and with every bridge move while the window is open, the roughness.
TEST_F(CurveScreenReaderTest, WhatTheKeysTell) {
  Open();
  // What the main window told last as the start screen gave way.
  const char* started =
      "Instrumentet vises. Opgave 1 og 2 kommer frem, når partialtonerne har været åbnet. F1 "
      "viser tasterne.";
  const struct {
    Qt::Key key;
    bool shortcut;
    const char* curve;       // the curve's value
    const char* mainNotice;  // the main window's notice
    const char* curveNotice;
  } steps[] = {
      {Qt::Key_Right, false, "kvart, 1,36, 534 cent, længde 733,3, ruhed 34 %", started, ""},
      {Qt::Key_Right, false, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %", started, ""},
      {Qt::Key_Right, false, "stor sekst, 1,74, 963 cent, længde 572,9, ruhed 21 %", started, ""},
      {Qt::Key_Left, false, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %", started, ""},
      {Qt::Key_Space, false, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %",
       "Længde 649, 339 Hz, ruhed 16 %; ved dalen: kvint", ""},
      {Qt::Key_H, true, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %",
       "Længde 649, 339 Hz, ruhed 16 %; ved dalen: kvint",
       "Hold tonen til. Kurven: tonen, der klinger"},
      {Qt::Key_H, true, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %",
       "Længde 649, 339 Hz, ruhed 16 %; ved dalen: kvint", "Hold tonen fra. Kurven: lyttetonerne"},
      // Ctrl+→, the main window's key, works here too.
      {Qt::Key_Right, true, "kvint, 1,54, 751 cent, længde 649, ruhed 16 %",
       "Længde 648, 339,5 Hz, ruhed 17 %; ved dalen: kvint",
       "Hold tonen fra. Kurven: lyttetonerne"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.curve);
    if (step.shortcut) {
      Shortcut(step.key);
    } else {
      Key(step.key);
    }
    RunTogetherSequence();
    EXPECT_EQ(Words(Plot()), step.curve);
    EXPECT_EQ(Notice(*form_), step.mainNotice);
    EXPECT_EQ(Notice(Curve()), step.curveNotice);
  }
  EXPECT_EQ(sound_.images.size(), 1u);  // Space played the strings; the arrows only chose
  // A bridge step with the window closed is told as ever.
  Curve().Hide();
  form_->BitBtn3->Click();
  EXPECT_EQ(Notice(*form_), "Længde 647, 340 Hz");
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fresh main window per test, with the sound and the message box recorded and the
// regional decimal separator fixed to a point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include "instrument/model.h"
#include "platform/core/regional.h"
#include "tests/support/recorders.h"
#include "window/form1.h"

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(separator_);
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
  }
  void TearDown() override {
    Form1 = nullptr;
    form_.reset();
  }

  // Shows the window on screen (the offscreen platform) so that real input reaches it.
  void ShowWindow() {
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->windowHandle()));
  }

  // Shown and the active window, as the pupil has it once the greeting is over, its tone
  // forgotten.
  void ShowActiveAfterGreeting() {
    ShowWindow();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->windowHandle()));
    RunGreeting();
    sound_.images.clear();
  }

  // The greeting as the message loop runs it: Timer2's five ticks.
  void RunGreeting() {
    for (int tick = 0; tick < 5; ++tick) form_->Timer2.Fire();
  }

  // The greeting over and START pressed: the working instrument.
  void LeaveTheStartScreen() {
    RunGreeting();
    form_->START->Click();
  }

  // Counts the runs of a named action from now on.
  static int& CountRuns(TAction& action) {
    action.Runs = 0;
    return action.Runs;
  }

  // The instrument the window shows.
  InstrumentModel& Instrument() const { return form_->Model(); }

  TControl& Component(const std::string& name) const {
    TControl* control = form_->FindComponent(name);
    if (control == nullptr) throw std::runtime_error("no component " + name);
    return *control;
  }

  char separator_ = '.';
  SoundRecorder sound_;
  StreamRecorder stream_;
  MessageRecorder messages_;
  std::unique_ptr<TForm1> form_;
};

// The caption or text of a component of any kind, or nothing for kinds without one.
std::optional<std::string> CaptionOf(const TControl& control);
// The name of the component's parent: a panel's name, or "Form1" for the window.
std::string ParentNameOf(const TControl& control);

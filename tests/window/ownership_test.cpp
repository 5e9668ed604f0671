// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who owns what: the form its components, the main window its curve window, once.

#include <gtest/gtest.h>

#include <QPointer>

#include "tests/support/window_fixture.h"

class OwnershipTest : public WindowTest {};

TEST_F(OwnershipTest, TheWindowTakesItsComponentsAndTheCurveWindowWithIt) {
  LeaveTheStartScreen();
  form_->Konsonanskurve->Click();
  TConsonanceWindow& curve = form_->Consonance();
  ASSERT_TRUE(curve.Visible());
  // The curve window is the main window's child on the desktop, and owned by it once.
  EXPECT_EQ(curve.parentWidget(), form_.get());
  const QPointer<QWidget> curveWindow(&curve);
  const QPointer<QWidget> plot(&curve.Plot->Widget());
  std::vector<QPointer<QWidget>> components;
  for (TControl* control : form_->Components()) components.emplace_back(&control->Widget());
  ASSERT_GT(components.size(), 100u);

  Form1 = nullptr;
  form_.reset();  // under AddressSanitizer a second deletion of anything would fail here
  EXPECT_TRUE(curveWindow.isNull());
  EXPECT_TRUE(plot.isNull());
  for (const QPointer<QWidget>& component : components) EXPECT_TRUE(component.isNull());
}

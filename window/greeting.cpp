// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up greeting: the last steps of FormCreate arm a two-second tone of both strings,
// which Timer2's sequence plays as soon as the window is shown, and leave START focused.

#include "window/form1.h"

void TForm1::Greet() {
  Button33.Run();
  model_.ArmTogetherTone(StartValue::ToneDuration);
  disabled.Run();
  model_.RestartSequence();
  Timer2.SetEnabled(true);
}

// Sets the eight partial sliders from the stored default amplitudes.
void TForm1::Button33Click() {
  editor_->SetPartialSlidersFromDefaults();
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The strings on the board, drawn at rest or vibrating on the window's canvas: each vibrating
// string is a still fan of seven grey half-sine curves between its fixed ends.

#include <cstdint>

#include "instrument/model.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"

// The erase step: showing the eraser panel over the board and hiding it at once wipes what was
// drawn on the canvas there.
void EraseStep(TPanel& eraser);

class TStringView {
 public:
  // The components it draws with.
  struct Components {
    TShape* string1;
    TShape* string2;
    TPanel* Panel1;  // the eraser
    TAction* SvingStreng;
  };
  TStringView(TForm& form, TTimer& timer1, const Components& components,
              const InstrumentModel& model)
      : form_(form), Timer1(timer1), c_(components), model_(model) {}

  void SvingStrengClick();
  void SvingStreng1Click();
  void SvingStreng2Click();
  void StopStrengClick();
  void Timer1Timer();

  // The view's own state: the ticks of Timer1 since start (the fourth draws the first
  // vibration), and where the vibrating span of string 2 was last drawn, from the bridge
  // (VibrationBridgeX) to its right end, the full length mapped onto VibrationLeftX to
  // VibrationRightX.
  std::int32_t Timer1Ticks = 0;
  std::int32_t VibrationLeftX = 0;
  std::int32_t VibrationRightX = 0;
  std::int32_t VibrationBridgeX = 0;

 private:
  // Where the vibrating span of string 2 lies for the length in force.
  void PlaceVibratingSpan();
  void DrawString1Vibrating(double centre, double scale);
  void DrawString2Vibrating(double firstCentre, double centre, double scale);

  TForm& form_;
  TTimer& Timer1;
  Components c_;
  const InstrumentModel& model_;
};

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A length chosen on the consonance curve: the bridge goes there as a typed length does, and
// the two strings sound as the listen button plays them; while the tone is held, the live
// tone glides there instead.

#include "window/form1.h"

// It does what a click on the listen button does, and only where that click could be made:
// nothing while a tone or a lock holds (the button disabled, a sequence still running) or while
// an entry panel or the explanation covers the button (the rule for covered controls).
bool TForm1::ConsonanceLengthChosen(double length) {
  if (!Reachable(*Button1) || ListenSequenceRunning()) return false;
  model_.MoveBridgeTo(length);
  TellTheNewLength();  // where the bridge went, and how rough it sounds there
  if (!live_.Asked()) Button1->Click();
  return true;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil is told once, in the window's language, when there is no sound; the lesson goes
// on under the notice.

#include "platform/core/sound.h"
#include "platform/widgets/modalbox.h"
#include "texts/translate.h"
#include "window/form1.h"

void TellOfSilence() {
  SetOnFirstSilence([] { ShowNotice(Text::ApplicationTitle, Tr(Text::NoSound)); });
}

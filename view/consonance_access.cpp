// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consonance curve window as a screen reader tells it, beyond the curve's own value and
// description: the roughness where the bridge has gone, and what Ctrl+H did.

#include <QString>

#include "instrument/numbers.h"
#include "platform/core/regional.h"
#include "texts/translate.h"
#include "view/consonance.h"

std::string TConsonanceWindow::RoughnessWords() const {
  if (!Visible() || !curve_) return {};
  const double length = model_.String2Length;
  const BridgeReading reading = curve_->Reading(length);
  if (!reading.RoughnessPercent) return {};  // the tone is refused there: nothing to tell
  QString words =
      QString::fromStdString(Tr(Text::ChosenDipRoughness)).arg(*reading.RoughnessPercent);
  // At a dip as Why tells it: where the bridge's place on the curve takes its dip.
  if (const std::optional<std::size_t> dip = curve_->ClickedDip(CurveX(length)))
    words += QString::fromStdString(Tr(Text::NoticeAtDip))
                 .arg(QString::fromStdString(NameOf(*curve_, *dip, curve_->Names())));
  return words.toStdString();
}

void TConsonanceWindow::TellHoldTone() {
  // The key leaves the focus where it was: the check box's new state is not spoken by itself.
  Announce(Tr(HoldTone->Checked() ? Text::HoldToneOn : Text::HoldToneOff) + ". " +
           ToneShown->Caption());
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving the bridge block with the four arrow buttons: one unit per click, or one unit per
// timer tick while a double arrow is held. The right arrows shorten string 2, the left ones
// lengthen it. And what every change of the model shows: the block and the boxes.

#include "platform/core/regional.h"
#include "window/form1.h"

// Every change of the model ends here: the base frequency's box and field, the bridge block and
// the boxes of string 2 show it, and the columns, the curve window and the live tone follow
// through opdatersojler.
void TForm1::InstrumentChanged(ModelChanges changed) {
  if (changed.Has(ModelChange::BaseFrequency)) {
    frek1->SetCaption(HertzText(model_.BaseFrequency, DecimalSeparator()));
    Edit1->SetText(frek1->Caption());
  }
  if (changed.Has(ModelChange::Bridge) || changed.Has(ModelChange::BaseFrequency)) RefreshBridge();
  opdatersojler.Run();
}

void TForm1::RefreshBridge() {
  const BridgeView bridge = model_.Bridge(DecimalSeparator());
  klods->SetLeft(bridge.BlockLeft);
  streng2->SetCaption(bridge.Length);
  frek2->SetCaption(bridge.Frequency);
  DescribeTheBoard();
}

std::array<TBitBtn*, 2> TForm1::Arrows(BridgeDirection direction) const {
  if (direction == BridgeDirection::Shorter) return {BitBtn1, BitBtn3};
  return {BitBtn2, BitBtn4};
}

TTimer& TForm1::HoldTimer(BridgeDirection direction) {
  return direction == BridgeDirection::Shorter ? Timer3 : Timer4;
}

void TForm1::SetArrowsEnabled(BridgeDirection direction, bool enabled) {
  for (TBitBtn* arrow : Arrows(direction)) arrow->SetEnabled(enabled);
}

// What an arrow did to the arrows: each pair that the model frees or locks. (The block and the
// boxes follow the model's change.)
void TForm1::ApplyBridgeMove(const BridgeMove& move) {
  for (BridgeDirection direction : {BridgeDirection::Shorter, BridgeDirection::Longer})
    if (move.Of(direction) != ArrowChange::Keep)
      SetArrowsEnabled(direction, move.Of(direction) == ArrowChange::Free);
}

void TForm1::BitBtn3Click() {
  ApplyBridgeMove(model_.ClickArrow(BridgeDirection::Shorter));
  TellTheNewLength();
}

void TForm1::BitBtn4Click() {
  ApplyBridgeMove(model_.ClickArrow(BridgeDirection::Longer));
  TellTheNewLength();
}

// With the curve window open, the roughness where the bridge has gone is told with it.
void TForm1::TellTheNewLength() {
  if (!klods->Focused()) Announce(BridgeWords() + consonance_->RoughnessWords());
}

bool TForm1::BridgeKey(int key) {
  const auto places = [](int key) -> std::pair<BridgeDirection, int> {
    switch (key) {
      case Qt::Key_Right:
        return {BridgeDirection::Shorter, 1};
      case Qt::Key_Left:
        return {BridgeDirection::Longer, 1};
      case Qt::Key_PageDown:
        return {BridgeDirection::Shorter, BridgePageSteps};
      case Qt::Key_PageUp:
        return {BridgeDirection::Longer, BridgePageSteps};
      case Qt::Key_End:
        return {BridgeDirection::Shorter, BridgeSteps};
      case Qt::Key_Home:
        return {BridgeDirection::Longer, BridgeSteps};
      default:
        return {BridgeDirection::Shorter, 0};
    }
  };
  const auto [direction, steps] = places(key);
  if (steps == 0) return false;
  TBitBtn& arrow = *Arrows(direction)[1];
  for (int i = 0; i < steps && arrow.Enabled() && arrow.Visible(); ++i) {
    const double before = model_.String2Length;
    arrow.Click();
    if (model_.String2Length == before) break;
  }
  return true;
}

void TForm1::Hold(BridgeDirection direction, bool held) {
  HoldTimer(direction).SetEnabled(held);
}

// A tick of a held double arrow: a step, and at the limit the pair locks and the hold ends.
void TForm1::HeldStep(BridgeDirection direction) {
  const BridgeMove move = model_.HoldTick(direction);
  ApplyBridgeMove(move);
  if (move.HoldEnds) HoldTimer(direction).SetEnabled(false);
}

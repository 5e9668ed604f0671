// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/window_fixture.h"

// Both helpers probe a control's runtime type with dynamic_cast; a kind not listed here gives
// nullopt, which stays distinct from an empty caption.
std::optional<std::string> CaptionOf(const TControl& control) {
  if (auto* c = dynamic_cast<const TLabel*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const TPanel*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const TButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const TRadioButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const TEdit*>(&control)) return c->Text();
  return std::nullopt;
}

std::string ParentNameOf(const TControl& control) {
  // Casting the address yields null on a mismatch, so a parent other than a TPanel counts as the
  // window.
  if (auto* panel = dynamic_cast<const TPanel*>(&control.Parent())) return panel->Name();
  return "Form1";
}

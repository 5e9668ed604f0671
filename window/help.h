// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keyboard help, opened by F1 and by the small "?" button: a window beside the instrument
// with the keys of the screen the pupil is on (texts/keys.h) and, under them, about Strimbel
// (version, licence, where the sources are, the fonts and libraries it uses). It is read-only
// text that a screen reader reads line by line; Escape or its button closes it and gives the
// focus back to the window it came from.

#include "platform/widgets/form.h"
#include "texts/keys.h"

class THelpWindow final : public TForm {
 public:
  explicit THelpWindow(TForm& main);

  // Shows the keys of `screen`, opened from `from` (which gets the focus back).
  void ShowFor(HelpScreen screen, TForm& from);
  // The help's lines: the keys of the screen, then about Strimbel.
  static std::vector<std::string> Lines(HelpScreen screen);

  TMemo* Keys;
  TButton* Close;

 private:
  void CloseHelp();

  TForm& main_;
  TForm* from_ = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/core/messagebox.h"

// The real message box: modal, with one OK button, centred on the main window.
class ModalMessageBox final : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text) override;
};

// A notice: a box with the text and one OK button that leaves the windows under it in use
// (not modal), centred on the main window; it goes when OK is pressed. Shown as soon as the
// message loop runs, also when called while a tone holds the thread or from another thread;
// it never takes the focus from the window that has it.
void ShowNotice(const std::string& caption, const std::string& text);

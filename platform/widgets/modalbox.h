// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/core/messagebox.h"

// The real message box: modal, with one OK button, centred on the main window.
class ModalMessageBox final : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text) override;
};

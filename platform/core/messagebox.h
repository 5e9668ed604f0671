// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/core/service.h"

// The application's title: it names the program on the task bar and is the caption of
// every message box.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);

// Shows a message with one OK button, captioned with the application title, and returns when
// it has been closed (the window part makes it a modal box).
void ShowMessage(const std::string& text);

// Where ShowMessage sends its text: by default, to stderr; the window part installs the modal
// box as the default, and tests install a recorder.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Show(const std::string& caption, const std::string& text) = 0;
};
using MessageBoxes = Replaceable<MessageBoxService>;

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/messagebox.h"

#include <cstdio>

namespace {

std::string& Title() {
  static std::string title;
  return title;
}

// Without a window there is no one to press OK: the message goes to stderr.
class MessageOnStderr final : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
};

[[maybe_unused]] const bool registered = [] {
  static MessageOnStderr onStderr;
  MessageBoxes::SetDefault(onStderr);
  return true;
}();

}  // namespace

const std::string& ApplicationTitle() {
  return Title();
}

void SetApplicationTitle(std::string title) {
  Title() = std::move(title);
}

void ShowMessage(const std::string& text) {
  MessageBoxes::Current().Show(ApplicationTitle(), text);
}

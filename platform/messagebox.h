#pragma once

#include <string>

// The modal message box: shows a text with one OK button, captioned with the application
// title, and returns when it has been closed.
void ShowMessage(const std::string& text);

// Where ShowMessage sends its text. The program uses the real modal box; tests install a
// recorder. Installing nullptr brings the real box back.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Show(const std::string& caption, const std::string& text) = 0;
};
MessageBoxService* InstallMessageBox(MessageBoxService* service);

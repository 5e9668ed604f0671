#pragma once

#include "platform/core/messagebox.h"

// The real message box: modal, with one OK button, centred on the main window.
class ModalMessageBox final : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text) override;
};

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/messagebox.h"

class TForm;

// Puts the window part's services in place of the plain ones: the modal message box, and the
// repaint of every window before a tone holds the thread. The application does it at start;
// tests that build windows without it call it themselves.
void UseWidgetServices();

// Shows the program in a language ("da", "en"), in place of the one before: Qt's own texts
// from its translations, the program's from `<programTranslations>_<language>.qm` where there
// is one (the texts as written need none).
void UseLanguage(const std::string& language, const std::string& programTranslations);

// The application object: title, forms, message loop. The first form created is the main
// form; closing it ends the run.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  const std::string& Title() const { return ApplicationTitle(); }
  void SetTitle(std::string title);
  void SetIcon(const QIcon& icon) { QApplication::setWindowIcon(icon); }
  void SetVersion(const std::string& version);
  void UseLanguage(const std::string& language, const std::string& programTranslations) {
    ::UseLanguage(language, programTranslations);
  }
  // The desktop entry (its file name without ".desktop") that docks and task bars match the
  // program's windows with, for its name and icon there.
  void SetDesktopFileName(const std::string& name);

  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    Adopt(std::move(form));
  }

  // Runs `task` once the main form has painted its first frame, when the message loop has
  // come back from that paint: for what the window's first appearance need not wait for.
  void AfterFirstFrame(std::function<void()> task) { afterFirstFrame_ = std::move(task); }

  // Shows the main form and runs the message loop until it is closed.
  int Run();

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::jthread fontSetUp_;  // started before qt_, see the constructor
  QApplication qt_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::function<void()> afterFirstFrame_;
};

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A named action of a window without a widget: what another toolkit would hang on a hidden
// button. Handlers run it by name (`opdatersojler.Run()`), and the window wires it to its
// handler (OnRun), as it wires a component's click.

#include <functional>
#include <string>

class TAction {
 public:
  explicit TAction(std::string name) : name_(std::move(name)) {}
  TAction(const TAction&) = delete;
  TAction& operator=(const TAction&) = delete;

  const std::string& Name() const { return name_; }
  void Run() {
    ++Runs;
    if (OnRun) OnRun();
  }

  std::function<void()> OnRun;
  // How often it has run; a test sets it to 0 and counts (the redraws of the columns, say).
  int Runs = 0;

 private:
  std::string name_;
};

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/startup.sh: an empty Qt Widgets window with the main window's
// client area, 754 × 512, and nothing else. What the real program takes beyond this is its own.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.resize(754, 512);
  window.show();
  return QApplication::exec();
}

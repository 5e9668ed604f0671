// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/startup.sh: a Qt Widgets window with the main window's client area,
// 754 × 512, and one line of text in it, so that it loads fonts as any real window does. What
// the real program takes beyond this is its own.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.resize(754, 512);
  QLabel line("A bare window with one line of text", &window);
  line.move(10, 10);
  window.show();
  return QApplication::exec();
}

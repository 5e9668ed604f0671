// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#ifndef _WIN32  // look_win.cpp has Windows' own fonts
QString FontFamily(const std::string& name) {
  if (name == "MS Serif") return "Liberation Serif";
  if (name == "MS Sans Serif" || name == "Arial") return "Liberation Sans";
  return QString::fromStdString(name);
}

QFont ToQFont(const TFont& font) {
  QFont q(FontFamily(font.Name));
  q.setPixelSize(font.Height);
  q.setBold(font.Bold);
  q.setStyleHint(font.Name == "MS Serif" ? QFont::Serif : QFont::SansSerif);
  // MS Sans Serif is a narrow screen font with narrow blanks: its stand-in is set a little
  // tighter, so that text laid out for it (lines that fill a memo, figures spaced out with
  // blanks to stand over sliders) keeps its place.
  if (font.Name == "MS Sans Serif") {
    q.setStretch(94);
    q.setLetterSpacing(QFont::AbsoluteSpacing, -0.03 * font.Height);
  }
  return q;
}
#endif

void ApplyToolkitLook() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette palette = QApplication::palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, clBtnFace);
    palette.setColor(group, QPalette::Button, clBtnFace);
    palette.setColor(group, QPalette::Base, clWhite);
  }
  palette.setColor(QPalette::Active, QPalette::WindowText, clWindowText);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, clWindowText);
  palette.setColor(QPalette::Active, QPalette::ButtonText, clWindowText);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, clWindowText);
  QApplication::setPalette(palette);
  QFont font = ToQFont(TFont{});
  QApplication::setFont(font);
}

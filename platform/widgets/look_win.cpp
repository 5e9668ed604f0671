// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontDatabase>

#include "platform/widgets/look.h"

// Windows has the fonts the texts were laid out for, or their TrueType twins: MS Sans Serif's
// screen font is drawn as Microsoft Sans Serif (as Windows itself substitutes it), MS Serif
// as Times New Roman. Where one is missing the Liberation fonts stand in, as on Linux.
QString FontFamily(const std::string& name) {
  const auto first = [](const char* windows, const char* liberation) {
    return QFontDatabase::hasFamily(windows) ? QString(windows) : QString(liberation);
  };
  if (name == "MS Sans Serif") return first("Microsoft Sans Serif", "Liberation Sans");
  if (name == "MS Serif") return first("Times New Roman", "Liberation Serif");
  if (name == "Arial") return first("Arial", "Liberation Sans");
  return QString::fromStdString(name);
}

QFont ToQFont(const TFont& font) {
  QFont q(FontFamily(font.Name));
  q.setPixelSize(font.Height);
  q.setBold(font.Bold);
  q.setStyleHint(font.Name == "MS Serif" ? QFont::Serif : QFont::SansSerif);
  // Liberation Sans standing in for MS Sans Serif's narrow screen font is set a little
  // tighter, as on Linux (and drawn by the same FreeType, UseFreeTypeFontEngine); Microsoft
  // Sans Serif has the narrow blanks itself.
  if (font.Name == "MS Sans Serif" && q.family() == "Liberation Sans") {
    q.setStretch(94);
    q.setLetterSpacing(QFont::AbsoluteSpacing, -0.03 * font.Height);
  }
  return q;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QIcon>

// The pictures compiled into the program with the Qt resource system (see CMakeLists.txt).

namespace Picture {
inline constexpr const char* Face = ":/assets/face.svg";
inline constexpr const char* Portrait = ":/assets/portrix.svg";
// The explanation table has its words in the picture: each language its own drawing, named
// by the translation.
inline constexpr const char* Explanation = QT_TRANSLATE_NOOP("Picture", ":/assets/explanation.svg");
inline QString ExplanationInTheWindowsLanguage() {
  return QCoreApplication::translate("Picture", Explanation);
}
inline constexpr const char* GlyphManyRight = ":/assets/glyph_right2.svg";
inline constexpr const char* GlyphManyLeft = ":/assets/glyph_left2.svg";
inline constexpr const char* GlyphOneRight = ":/assets/glyph_right1.svg";
inline constexpr const char* GlyphOneLeft = ":/assets/glyph_left1.svg";
inline constexpr const char* Icon = ":/assets/strimbel.svg";
inline constexpr const char* IconSmall = ":/assets/strimbel-16.svg";

// The pineapple, with its own drawing for the smallest size. One icon serves the application
// and every window: Qt caches the pixmaps it renders from an icon for the window manager, so
// they are drawn once, not once per window.
inline const QIcon& ProgramIcon() {
  static const QIcon icon = [] {
#ifdef _WIN32
    // The drawings as their PNGs (platform/widgets/drawing.h).
    QIcon pineapple;
    for (const char* scale : {"1", "1.5", "2", "3"})
      pineapple.addFile(QString(Icon) + "@" + scale + "x.png");
    pineapple.addFile(QString(IconSmall) + "@1x.png", QSize(16, 16));
#else
    QIcon pineapple(Icon);
    pineapple.addFile(IconSmall, QSize(16, 16));
#endif
    return pineapple;
  }();
  return icon;
}
}  // namespace Picture

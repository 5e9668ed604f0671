// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QIcon>

#include "platform/widgets/icon.h"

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

// The pineapple, with its own drawing for the smallest size (platform/widgets/icon.h): 16 px
// has the 16-px drawing, every larger size the detailed one. One icon serves the application
// and every window: each size the window manager asks for is drawn once, not once per window.
inline const QIcon& ProgramIcon() {
  static const QIcon icon = DrawnIcon({Icon, IconSmall});
  return icon;
}
}  // namespace Picture

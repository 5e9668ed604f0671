// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours and fonts of the window toolkit, mapped onto what a Linux desktop has.

#include <QColor>
#include <QFont>
#include <string>

using TColor = QColor;

inline const TColor clBtnFace(240, 240, 240);
inline const TColor clWindowText(0, 0, 0);
inline const TColor clBlack(0, 0, 0);
inline const TColor clWhite(255, 255, 255);
inline const TColor clGray(128, 128, 128);
inline const TColor clRed(255, 0, 0);
inline const TColor clBtnHighlight(255, 255, 255);
inline const TColor clBtnShadow(160, 160, 160);
// The brush a shape gets when none is chosen: the window colour of the desktop, white.
inline const TColor clDefault(255, 255, 255);

// A font as the window's components name it: a family, a character height in pixels, bold or
// not, a colour.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;
  bool Bold = false;
  TColor Color = clWindowText;
};

// The installed family that stands in for a named one ("MS Sans Serif" → Liberation Sans).
QString FontFamily(const std::string& name);
QFont ToQFont(const TFont& font);

// Gives the application the toolkit's look: one style on every desktop, the button-face
// colour for windows and buttons.
void ApplyToolkitLook();

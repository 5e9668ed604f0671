// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keyboard help (F1): for each screen the pupil can be on, its keys as a table of rows
// (the keys, what they do), in Danish; Tr() gives each in the window's language. A control
// that gets keys of its own adds a row to the table of its screen here.

#include <QtGlobal>
#include <string>
#include <vector>

enum class HelpScreen { Start, Instrument, Editor, Exercise, Explanation, Entry, Curve };

struct KeyRow {
  std::string Keys;
  std::string Does;
};

const std::vector<KeyRow>& KeyRows(HelpScreen screen);

namespace Text {
inline const std::string HelpCaption = QT_TRANSLATE_NOOP("Text", "Strimbel – tastatur");
inline const std::string HelpButton = QT_TRANSLATE_NOOP("Text", "?");
inline const std::string HintHelp = QT_TRANSLATE_NOOP("Text", "Tastaturet og om Strimbel");
inline const std::string NameHelp = QT_TRANSLATE_NOOP("Text", "Tasterne og om Strimbel");
inline const std::string HelpKeysHeading = QT_TRANSLATE_NOOP("Text", "Tasterne her:");
inline const std::string HelpClose = QT_TRANSLATE_NOOP("Text", "Luk");

// About the program, under the keys.
inline const std::string AboutHeading = QT_TRANSLATE_NOOP("Text", "Om Strimbel");
inline const std::string AboutVersion = QT_TRANSLATE_NOOP("Text", "version");
inline const std::string AboutLicence = QT_TRANSLATE_NOOP(
    "Text",
    "Fri software under GNU General Public License, version 3 eller (efter dit valg) en senere "
    "version (GPL-3.0-or-later). Der er ingen garanti.");
inline const std::string AboutSources = QT_TRANSLATE_NOOP(
    "Text",
    "Kildekoden: kildepakken strimbel i Debian (apt source strimbel); licensen og "
    "ophavsretten står i /usr/share/doc/strimbel/copyright.");
inline const std::string AboutFonts = QT_TRANSLATE_NOOP(
    "Text",
    "Skrifttyper: Liberation Sans og Liberation Serif (SIL Open Font License 1.1), DejaVu Sans "
    "(Bitstream Vera-licensen).");
inline const std::string AboutLibraries = QT_TRANSLATE_NOOP(
    "Text",
    "Biblioteker: Qt 6 (LGPL-3.0), ALSA (LGPL-2.1), Fontconfig (MIT). Billeder og glyffer er "
    "tegnet til Strimbel.");
}  // namespace Text

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of texts/texts.h in the window's language: Danish as written there, or the
// translation that the program loaded at start (`--language en`).

#include <string>
#include <vector>

#include "texts/texts.h"

std::string Tr(const std::string& danish);

// A memo, line by line.
std::vector<std::string> Tr(const std::vector<std::string>& lines);

namespace Text {
// The window's caption: its title, then far to the right the credit line.
std::string WindowCaption();
}  // namespace Text

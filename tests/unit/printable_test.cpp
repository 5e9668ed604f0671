// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts from outside quoted in a message: short, and never a terminal's command.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/printable.h"

TEST(PrintableExcerpt, EscapesControlsAndCutsLongTexts) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"\x1B[31mred\x1B[0m", "\\e[31mred\\e[0m"},
      {"a\nb\tc\x07\x7F", "a\\nb\\tc\\x07\\x7F"},
      {"back\\slash", "back\\\\slash"},
      {"\xC2\x9B"
       "2J",
       "\\u009B2J"},  // the C1 control sequence introducer in UTF-8
      {"bad \xFF\x80 bytes", "bad \\xFF\\x80 bytes"},
      {"længde 476,2 Hz – ♪", "længde 476,2 Hz – ♪"},
      {std::string(100, 'x'), std::string(80, 'x') + "…"},
      {std::string(79, 'x') + "ø", std::string(79, 'x') + "ø"},  // 80 characters, 81 bytes
      {std::string(80, 'x') + "\x1B", std::string(80, 'x') + "…"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableExcerpt(c.text), c.shown) << c.text;
}

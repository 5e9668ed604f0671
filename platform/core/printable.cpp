// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/printable.h"

#include <cstdio>

namespace {

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t CharacterLength(std::string_view text) {
  // The caller must pass at least one byte.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80         ? 1
                             : lead >> 5 == 0x6  ? 2
                             : lead >> 4 == 0xE  ? 3
                             : lead >> 3 == 0x1E ? 4
                                                 : 0;
  // A character cut off by the end of the text counts as malformed, so the loop below stays within
  // the text.
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

std::string Escaped(const char* format, unsigned value) {
  char escaped[12];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

}  // namespace

// The limit counts characters of the source, not of the result: an escape or a stray byte counts
// as one. The cut is tested only while text remains, so a text of exactly `limit` characters gets
// no "…".
std::string PrintableExcerpt(std::string_view text, std::size_t limit) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    if (characters == limit) return shown + "…";
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = CharacterLength(text.substr(at));
    if (length == 0) {  // not UTF-8: the byte's value
      shown += Escaped("\\x%02X", c);
      ++at;
      continue;
    }
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == 0x1B) {
      shown += "\\e";
    } else if (c == '\\') {
      // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape.
      shown += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      shown += Escaped("\\x%02X", c);
    } else if (c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      // The C1 controls, U+0080 to U+009F, which terminals also obey.
      shown += Escaped("\\u%04X", static_cast<unsigned char>(text[at + 1]));
    } else {
      shown += text.substr(at, length);
    }
    at += length;
  }
  return shown;
}

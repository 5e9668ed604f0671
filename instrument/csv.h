// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A table as a spreadsheet reads it, the one writer of every CSV the program saves (the curve,
// the scale of the dips): UTF-8 with a byte-order mark, so that a spreadsheet does not take it
// for another encoding; fields parted by the separator given (';' where numbers carry a decimal
// comma, so that "476,19" stays one field), each quoted where it holds the separator, a quote
// or a line break, a quote inside doubled; lines ending with CR LF, as RFC 4180 has it.

#include <string>
#include <vector>

class CsvWriter {
 public:
  explicit CsvWriter(char separator);
  void Row(const std::vector<std::string>& fields);
  // The text so far: the byte-order mark, then every row.
  const std::string& Text() const { return text_; }

 private:
  char separator_;
  std::string text_;
};

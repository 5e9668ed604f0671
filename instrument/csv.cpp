// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/csv.h"

// Builds the table as one growing string begun with the byte-order mark, rows standing in the
// order of the Row calls.
CsvWriter::CsvWriter(char separator) : separator_(separator), text_("\xEF\xBB\xBF") {}

void CsvWriter::Row(const std::vector<std::string>& fields) {
  const std::string special = std::string(1, separator_) + "\"\r\n";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text_.push_back(separator_);
    const std::string& field = fields[i];
    // With ';' as separator, 476,19 goes out bare and a;b becomes "a;b"; an empty field adds
    // nothing.
    if (field.find_first_of(special) == std::string::npos) {
      text_.append(field);
      continue;
    }
    text_.push_back('"');
    for (const char c : field) {
      text_.push_back(c);
      if (c == '"') text_.push_back(c);
    }
    text_.push_back('"');
  }
  // Appended even without fields, which gives a blank line.
  text_.append("\r\n");
}

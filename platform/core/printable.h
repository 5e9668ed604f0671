// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text from outside (a command-line argument, an environment variable) made safe to quote in
// a message on a terminal: control characters shown as escapes (\n, \t, \e, \xHH) and at most
// `limit` characters of the text, with "…" where it was cut. UTF-8 passes as it is.
std::string PrintableExcerpt(std::string_view text, std::size_t limit = 80);

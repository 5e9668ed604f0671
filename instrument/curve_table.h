// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The consonance curve as a table a spreadsheet reads: a row for every frequency a place of the
// bridge plays string 2 at, from the full length to the shortest (towards the short end the
// places lie hertz, then tens of hertz apart), with its length, its frequency, the roughness
// there in percent of the curve's highest point, and, at a dip, its name and the pair of
// partials that meets there.
//
// Fields are separated by ';' and numbers carry the decimal separator the window shows (a
// comma under Danish settings): a spreadsheet under the same regional settings reads the
// numbers as numbers (a comma-separated file would split "476,19" in two). The text is UTF-8
// with a byte-order mark, so that a spreadsheet does not take it for another encoding, and its
// lines end with CR LF, as RFC 4180 has it.

#include <QByteArray>
#include <functional>
#include <string>

#include "instrument/consonance.h"

// `translate` gives a text of texts/files.h or of the interval names in the window's language.
QByteArray CurveTable(const ConsonanceCurve& curve, char separator,
                      const std::function<std::string(const char*)>& translate);

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's one rounding rule, its one way of showing a number and its one way of
// reading one. Nothing here depends on the C library's locale: the decimal separator is
// always passed in (the user's regional one, see platform/regional.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Nearest integer, exact halves to the even neighbour: Round(452.5) = 452, Round(453.5) = 454.
// x must be finite and its rounding must fit a signed 64-bit integer.
std::int64_t Round(double x);

// The same rounding, or nothing when x is not finite or its rounding does not fit a signed
// 64-bit integer (1e20, for one).
std::optional<std::int64_t> RoundToInt64(double x);

// A value shown with one decimal: Round(x × 10) / 10.
double RoundToTenths(double x);

// The general number format: the shortest decimal form of x with at most 15 significant
// digits, without trailing zeros or thousands separators, with the given decimal separator.
// Very large and very small magnitudes are written with an exponent ("1E20", "1,5E-6").
std::string GeneralFormat(double x, char separator);

// Reads a number typed by the pupil: optional blanks, an optional sign, decimal digits with
// at most one decimal separator (the given one), an optional exponent (E or e, an optional
// sign, digits), optional blanks. Anything else, or a value beyond the range of a double,
// gives nothing; a value too small for a double reads as zero.
std::optional<double> ReadNumber(std::string_view text, char separator);

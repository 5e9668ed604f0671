// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

std::int64_t Round(double x) {
  // x - floor(x) is exact for every double, so the half test is exact too.
  const double below = std::floor(x);
  const double fraction = x - below;
  double result = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
  return static_cast<std::int64_t>(result);
}

std::optional<std::int64_t> RoundToInt64(double x) {
  // Doubles at or beyond 2^52 are whole numbers, so rounding keeps a value inside
  // [-2^63, 2^63) exactly when the value is inside it already.
  constexpr double limit = 9223372036854775808.0;
  if (!std::isfinite(x) || x < -limit || x >= limit) return std::nullopt;
  return Round(x);
}

double RoundToTenths(double x) {
  return static_cast<double>(Round(x * 10.0)) / 10.0;
}

std::string GeneralFormat(double x, char separator) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0.0) return "0";

  // Fifteen significant digits in scientific form, e.g. "2.48600000000000e+02".
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = scientific.find('e');
  const bool negative = scientific.front() == '-';
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

  std::string text = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += 'E' + std::to_string(exponent);
  } else if (exponent < 0) {
    text += '0';
    text += separator;
    text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += digits.substr(0, whole);
      text += separator;
      text += digits.substr(whole);
    }
  }
  return text;
}

std::optional<double> ReadNumber(std::string_view text, char separator) {
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') ++at;
  };
  const auto isDigit = [&] { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };

  // Copies the recognised number into the C form that from_chars reads, and notes where its
  // first significant digit stands: `lead` digits before the decimal mark (negative or zero
  // when it stands after it), so that an out-of-range value can be told tiny from huge.
  std::string plain;
  long long lead = 0;
  bool significant = false;
  const auto noteDigit = [&](bool beforeMark) {
    if (!significant && text[at] != '0') significant = true;
    if (beforeMark ? significant : !significant) lead += beforeMark ? 1 : -1;
  };
  skipBlanks();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') plain += '-';
    ++at;
  }
  bool anyDigit = false;
  while (isDigit()) noteDigit(true), plain += text[at++], anyDigit = true;
  if (at < text.size() && text[at] == separator) {
    plain += '.';
    ++at;
    while (isDigit()) noteDigit(false), plain += text[at++], anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    plain += 'e';
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
    if (!isDigit()) return std::nullopt;
    const bool negativeExponent = plain.back() == '-';
    long long exponent = 0;
    while (isDigit()) {
      // Saturates far beyond any double's range; the digits still go to from_chars.
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000'000LL);
      plain += text[at++];
    }
    lead += negativeExponent ? -exponent : exponent;
  }
  skipBlanks();
  if (at != text.size()) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  // A value too small for a double is a well-formed number whose value is zero (1e-400);
  // one too large (1e400) has no value.
  if (error == std::errc::result_out_of_range && lead <= 0) return plain[0] == '-' ? -0.0 : 0.0;
  if (error != std::errc()) return std::nullopt;
  return value;
}

// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Checks the number helpers from rounding through formatting to parsing, mostly with tables of an
// input and its exact expected result. Comparisons use no tolerance, so a result one bit off
// fails. Rounding to an integer and reading text both report failure as an empty optional, which
// the tests keep apart from a value of zero.
TEST(Round, NearestWithHalvesToEven) {
  const struct {
    double x;
    std::int64_t rounded;
  } cases[] = {{452.5, 452}, {453.5, 454}, {2485.875, 2486}, {0.5, 0},       {1.5, 2},   {-0.5, 0},
               {-1.5, -2},   {-2.5, -2},   {2.4999999, 2},   {2.5000001, 3}, {-7.6, -8}, {0.0, 0}};
  // A half goes to the even neighbour: 452.5 gives 452, but 453.5 gives 454. The row's input is
  // printed on failure, since the loop hides which row it was.
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.rounded) << c.x;
  EXPECT_EQ(RoundToTenths(29.96), 30.0);
  EXPECT_EQ(RoundToTenths(29.94), 29.9);
  EXPECT_EQ(RoundToTenths(733.3), 733.3);
}

TEST(Round, ToInt64FailsOutsideItsRange) {
  // 2^63 is exact as a double and one more than the largest int64, so the range includes its lower
  // end, -2^63, but excludes its upper end.
  constexpr double two63 = 9223372036854775808.0;
  EXPECT_EQ(RoundToInt64(7333.5), 7334);
  EXPECT_EQ(RoundToInt64(-two63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(RoundToInt64(9.2e18), std::int64_t(9200000000000000000));
  EXPECT_FALSE(RoundToInt64(two63));
  EXPECT_FALSE(RoundToInt64(1e20 * 10));
  EXPECT_FALSE(RoundToInt64(-1e19));
  EXPECT_FALSE(RoundToInt64(std::numeric_limits<double>::infinity()));
  // Every ordered comparison with NaN is false, so a check that only looks for values too low or
  // too high would let it through.
  EXPECT_FALSE(RoundToInt64(std::nan("")));
}

TEST(GeneralFormat, ShortestFormUpToFifteenDigits) {
  const struct {
    double x;
    char separator;
    const char* text;
  } cases[] = {
      {248.6, ',', "248,6"},
      {248.6, '.', "248.6"},
      {885, '.', "885"},
      {1000, ',', "1000"},
      {7333.3, ',', "7333,3"},
      {220.1, '.', "220.1"},
      {0.1 + 0.2, '.', "0.3"},
      {1.0 / 3.0, ',', "0,333333333333333"},
      {2.0 / 3.0, '.', "0.666666666666667"},
      {123456789012345.0, '.', "123456789012345"},
      {1e15, '.', "1E15"},
      {1e20, ',', "1E20"},
      {0.00001, '.', "0.00001"},
      {0.0000015, ',', "1,5E-6"},
      {-220, '.', "-220"},
      {-0.25, ',', "-0,25"},
      {0.0, '.', "0"},
      {-0.0, '.', "0"},
  };
  // 0.1 + 0.2 is slightly above 0.3 as a double, and fifteen digits hide the excess. 1e15 would
  // need sixteen digits, so it takes an exponent.
  for (const auto& c : cases) EXPECT_EQ(GeneralFormat(c.x, c.separator), c.text) << c.x;
}

TEST(ReadNumber, RegionalSyntax) {
  const struct {
    const char* text;
    char separator;
    std::optional<double> value;
  } cases[] = {
      {"733,3", ',', 733.3},
      {"733.3", ',', std::nullopt},  // a point is not a decimal mark under Danish settings
      {"733.3", '.', 733.3},
      {"733,3", '.', std::nullopt},
      {"500", ',', 500.0},
      {"  500  ", ',', 500.0},
      {"+29,96", ',', 29.96},
      {"-220", ',', -220.0},
      {",5", ',', 0.5},
      {"5,", ',', 5.0},
      {"1e20", ',', 1e20},
      {"2,5E+2", ',', 250.0},
      {"7e-1", '.', 0.7},
      {"", ',', std::nullopt},
      {"   ", ',', std::nullopt},
      {"abc", ',', std::nullopt},
      {"5a", ',', std::nullopt},
      {"Hz", ',', std::nullopt},
      {"220Hz", ',', std::nullopt},
      {",", ',', std::nullopt},
      {"1,2,3", ',', std::nullopt},
      {"- 5", ',', std::nullopt},
      {"+-5", ',', std::nullopt},
      {"1e", ',', std::nullopt},
      {"e5", ',', std::nullopt},
      {"1e+", ',', std::nullopt},
      {"1 000", ',', std::nullopt},
      {"1e400", ',', std::nullopt},  // too large for a double: no value
      {"-1e400", ',', std::nullopt},
      {"1e-400", ',', 0.0},  // too small for a double: a number whose value is 0
      {"-1e-400", ',', -0.0},
      {"1e-2147483649", ',', 0.0},
      {"0,0001e-320", ',', 0.0},
      {"100000e-400", ',', 0.0},
      {"0,00001e400", ',', std::nullopt},
      {"1e-320", ',', 1e-320},  // subnormal, still a value
      {"0e999999999999", ',', 0.0},
  };
  // An empty optional never equals one holding 0, so underflow must still give a value. The
  // mantissa counts too: 0,00001e400 is 1e395, still too large. As -0.0 equals 0.0, the sign of a
  // zero goes unchecked.
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text, c.separator), c.value) << c.text;
}

TEST(ReadNumber, ReadsButCannotRoundHugeNumbers) {
  const std::optional<double> v = ReadNumber("1e20", ',');
  // Stops the test here when nothing was read, because the next line dereferences the optional.
  ASSERT_TRUE(v);
  EXPECT_FALSE(RoundToInt64(*v * 10));
}

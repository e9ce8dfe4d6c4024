/*
 * Pins the exact text NumberText gives for single-precision values: a table for the general form,
 * single checks for two decimals, miles and percent.
 */
#include "game/state/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, GeneralFormOfASinglePrecisionNumber) {
  struct Case {
    float value;
    const char* text;
  };
  // Seven significant digits are the limit: 1234567 stays plain, while 12345678 rounds to
  // 1.234568E+07. Negative zero loses its sign.
  const Case cases[] = {
      {0.0f, "0"},           {-0.0f, "0"},           {62.5f, "62.5"},
      {250.0f, "250"},       {211.9f, "211.9"},      {0.1f, "0.1"},
      {-21.0f, "-21"},       {1234567.0f, "1234567"}, {1000000.0f, "1000000"},
      {12345678.0f, "1.234568E+07"}, {10000000.0f, "1E+07"}, {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},   {3.4e38f, "3.4E+38"},   {1.0f / 3.0f, "0.3333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::general(c.value), c.text) << c.value;
}

TEST(NumberText, DistancesWithTwoDecimals) {
  EXPECT_EQ(NumberText::twoDecimals(37.5f), "37.50");
  EXPECT_EQ(NumberText::twoDecimals(0.0f), "0.00");
  EXPECT_EQ(NumberText::miles(12.5f), "12.50 MILES");
  EXPECT_EQ(NumberText::percent(0.6f), "60 %");
  EXPECT_EQ(NumberText::percent(0.0f), "0 %");
}

}  // namespace

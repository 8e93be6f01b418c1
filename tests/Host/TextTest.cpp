/*
 * Checks how numbers, templates and countdowns become text, and how amounts are scaled and
 * rounded. Most tests compare fixed inputs with exact results; the last sweeps many figures and
 * compares floating-point results with whole-number division.
 */
#include <gtest/gtest.h>

#include "Config/Amounts.h"
#include "headless/services/Bindings.h"
#include "host/Text.h"
#include "host/Util.h"

namespace drossmere::headless {

namespace {

TEST(TextTest, NumbersHaveTheirShortestFormAndNoExponent) {
  // In binary, 0.1 + 0.2 is slightly more than 0.3. Rounding to 14 significant digits hides that,
  // and 2 / 3 shows all 14. Negative zero loses its sign.
  const std::pair<double, const char*> cases[]{
      {12, "12"},
      {12.5, "12.5"},
      {100000, "100000"},
      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},
      {1e-7, "0.0000001"},
      {-8.5, "-8.5"},
      {1e15, "1000000000000000"},
      {2.0 / 3, "0.66666666666667"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
  EXPECT_EQ(ZeroPadded(42, 5), "00042");
  // The minus sign counts towards the width of 5; a number that is already longer is not cut.
  EXPECT_EQ(ZeroPadded(-42, 5), "-0042");
  EXPECT_EQ(ZeroPadded(123456, 5), "123456");
  EXPECT_EQ(Util::GetMoneyString(-123456), "-123,456");
  EXPECT_EQ(Util::GetMoneyString(1000), "1,000");
}

TEST(TextTest, TemplatesAreFilledInOnePass) {
  // The "{1}" that comes from an argument stays as it is, since inserted text is not searched
  // again.
  EXPECT_EQ(Util::Format("{0} beats {1}", "{1}", 7), "{1} beats 7");
  // What cannot be filled stays: "{2}" has no argument, and the others are no numbered places.
  EXPECT_EQ(Util::Format("{1}{0}{2} {x} {} {0", "a", "b"), "ba{2} {x} {} {0");
}

TEST(TextTest, CountdownsHaveFiveForms) {
  using enum COUNT_DOWN_TYPE;
  // 90000 seconds are 25 hours: `STAGE` keeps only the largest unit, "1d", and `TWOSTAGE` the two
  // largest, "1d 1h". `NORMAL` does not turn hours into days, so 360000 gives 100 hours.
  const struct {
    int seconds;
    COUNT_DOWN_TYPE type;
    const char* text;
  } cases[]{
      {3661, NORMAL, "01:01:01"}, {360000, NORMAL, "100:00:00"},
      {3599, CHAR, "59m 59s"},    {3600, CHAR, "1h 0m"},
      {59, CHAR, "59s"},          {90000, STAGE, "1d"},
      {3661, STAGE, "1h"},        {61, STAGE, "1m"},
      {90000, TWOSTAGE, "1d 1h"}, {3661, TWOSTAGE, "1h 1m"},
      {3, FULL_CHAR, "0h 0m 3s"},
  };
  for (const auto& [seconds, type, text] : cases) EXPECT_EQ(CountDownText(seconds, type), text);
  EXPECT_EQ(Util::GetCharCountDown(-5), "0s");
  // The product is a hair above 7 in binary, so plain rounding up would show 8 seconds.
  EXPECT_EQ(Util::GetCharCountDown(100 * 0.07), "7s");
}

TEST(AmountsTest, QuotientsAreExactAndBarsStayInRange) {
  EXPECT_EQ(ScaleDown(29, 100, 100), 29);
  // Rounds towards minus infinity, where the division of C++ would cut -1 / 6 to 0.
  EXPECT_EQ(ScaleDown(-1, 1, 6), -1);
  // 150 * 85 / 100 is 127.5, which goes up to 128; the next line is exactly 7 and stays.
  EXPECT_EQ(ScaleUp(150, 85, 100), 128);
  EXPECT_EQ(ScaleUp(100, 7, 100), 7);
  // The product, 4 * 10^18, still fits a signed 64-bit number but is far too large for 32 bits.
  EXPECT_EQ(ScaleDown(2'000'000'000, 2'000'000'000, 1'000'000'000), 4'000'000'000);
  // An empty whole gives an empty bar instead of a division by zero.
  EXPECT_EQ(Fraction(5, 0), 0);
  EXPECT_EQ(Fraction(7, 5), 1);
  EXPECT_EQ(Fraction(-1, 5), 0);
}

TEST(AmountsTest, AFloorOfTableFiguresIsTheExactOne) {
  // A figure raised by a whole percent, and by hundredths of a percent over 10000.
  for (std::int64_t base = 0; base <= 20000; base += 7) {
    for (std::int64_t percent = 0; percent <= 100; ++percent) {
      // Binary error can land just below a whole number: 100 * 1.15 comes out as
      // 114.99999999999999, whose plain floor is 114, while the exact 100 * 115 / 100 is 115.
      const double raised = static_cast<double>(base) * (1 + static_cast<double>(percent) / 100);
      ASSERT_EQ(ExactFloor(raised), static_cast<double>(ScaleDown(base, 100 + percent, 100)))
          << base << " and " << percent << "%";
      ASSERT_EQ(ExactFloor(raised / 100),
                static_cast<double>(ScaleDown(base, 100 + percent, 10000)))
          << base << " and " << percent << "%, in hundredths";
    }
  }
  EXPECT_EQ(ExactFloor(-0.5), -1);
  EXPECT_EQ(ExactFloor(2.999999), 2);
  // Large figures floor as well: only binary error is rounded away, never a true fraction.
  EXPECT_EQ(ExactFloor(1e7 + 0.995), 1e7);
  EXPECT_EQ(ExactFloor(2e9 + 0.9), 2e9);
}

}  // namespace

}  // namespace drossmere::headless

#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "Enum/PASSIVEBUFF_TYPE.h"
#include "host/Widgets.h"

// The arithmetic and wording of amounts that screens share.

namespace drossmere {

/// floor(value x numerator / denominator), exactly. The denominator must be above 0.
constexpr std::int64_t ScaleDown(std::int64_t value, std::int64_t numerator,
                                 std::int64_t denominator) {
  const std::int64_t product = value * numerator;
  return product / denominator - (product % denominator < 0 ? 1 : 0);
}

/// ceil(value x numerator / denominator), exactly. The denominator must be above 0.
constexpr std::int64_t ScaleUp(std::int64_t value, std::int64_t numerator,
                               std::int64_t denominator) {
  return -ScaleDown(-value, numerator, denominator);
}

/// floor(value), where a value within binary error of a whole number is that number: what is
/// left of a product or a quotient of table figures (10000 x 1.13 is 11299.999...) is binary
/// error, as such figures have few decimals and their true results lie much further from a whole
/// number.
double ExactFloor(double value);

/// value x 2 to the power `times`, held at the largest amount instead of overflowing. The value
/// must not be below 0.
constexpr std::int64_t Doubled(std::int64_t value, int times) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < times && value > 0; ++i) value = value > kLargest / 2 ? kLargest : value * 2;
  return value;
}

/// part / whole, held to 0..1; 0 when the whole is not above 0.
double Fraction(std::int64_t part, std::int64_t whole);

/// Fills a bar to part / whole. Without a whole above 0 the bar stays as it is.
void ShowFraction(Slider bar, std::int64_t part, std::int64_t whole);
void ShowFraction(Sprite bar, std::int64_t part, std::int64_t whole);

/// A cost or a time after the player's passive buff of that kind. An unset cell is 0.
int Reduced(PASSIVEBUFF_TYPE buff, int cell);

/// As in "3/5".
inline std::string OutOf(const Text& part, const Text& whole) { return Join(part, "/", whole); }

/// A price in the money form, red while the player holds less.
std::string PriceText(int itemId, std::int64_t amount);

}  // namespace drossmere

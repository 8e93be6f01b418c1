/*
 * Implements the shared amount helpers: rounding that forgives binary error, bar fractions, buffed
 * costs and price texts. Both bar overloads rely on Fraction for the clamped value.
 */
#include "Config/Amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataPassiveBuff.h"

namespace drossmere {

double ExactFloor(double value) {
  // A few steps of the last binary place: what a handful of products and quotients can be off by.
  constexpr double kBinaryError = 64 * std::numeric_limits<double>::epsilon();
  const double nearest = std::round(value);
  // The tolerance grows with the value, as floating-point error does, but never shrinks below that
  // for 1. So 2.9999999999999996 becomes 3, while 2.99 is still floored to 2.
  return std::abs(value - nearest) <= kBinaryError * std::max(1.0, std::abs(value))
             ? nearest
             : std::floor(value);
}

double Fraction(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  // Dividing as doubles keeps the fraction, which integer division would drop.
  return std::clamp(static_cast<double>(part) / static_cast<double>(whole), 0.0, 1.0);
}

void ShowFraction(Slider bar, std::int64_t part, std::int64_t whole) {
  if (whole > 0) bar.SetValue(Fraction(part, whole));
}

void ShowFraction(Sprite bar, std::int64_t part, std::int64_t whole) {
  if (whole > 0) bar.SetFillAmount(Fraction(part, whole));
}

int Reduced(PASSIVEBUFF_TYPE buff, int cell) {
  return TABLE::IsInvalidInt32(cell) ? 0 : DataPassiveBuff::GetPassiveBuffValueMinus(buff, cell);
}

std::string PriceText(int itemId, std::int64_t amount) {
  return Util::GetNeedColor(itemId, amount) + Util::GetMoneyString(amount);
}

}  // namespace drossmere

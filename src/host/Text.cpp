/*
 * Turns numbers into text and fills numbered placeholders in a pattern, with no state kept between
 * calls.
 */
#include "host/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace drossmere {

std::string NumberText(double number) {
  constexpr int kSignificantDigits = 14;
  if (number == 0 || !std::isfinite(number)) return "0";

  // The scientific form does the rounding; the fixed form of its value has no exponent.
  std::array<char, 400> digits{};
  // Fixed notation of the tiniest doubles runs past 300 characters, which the buffer must hold.
  char* const first = digits.data();
  char* const last = first + digits.size();
  const auto rounded =
      std::to_chars(first, last, number, std::chars_format::scientific, kSignificantDigits - 1);
  // Reading the rounded text back drops noise digits: 0.1 + 0.2 gives 3.0000000000000e-01, then
  // 0.3.
  std::from_chars(first, rounded.ptr, number);
  return {first, std::to_chars(first, last, number, std::chars_format::fixed).ptr};
}

std::string ZeroPadded(std::int64_t number, int digits) {
  std::string text = std::to_string(number);
  const auto zeros = std::max<std::ptrdiff_t>(0, digits - std::ssize(text));
  // The sign counts towards the width and stays in front: -5 at width 3 becomes -05.
  text.insert(number < 0 ? 1 : 0, static_cast<std::size_t>(zeros), '0');
  return text;
}

std::string Util::Format(std::string_view pattern, Texts values) {
  std::string filled;
  const char* const end = pattern.data() + pattern.size();
  for (const char* next = pattern.data(); next != end; ++next) {
    if (*next == '{') {
      std::size_t index = 0;
      const auto [close, error] = std::from_chars(next + 1, end, index);
      // Otherwise, as with {x} or an index past the values, the brace is copied literally.
      if (error == std::errc{} && close != end && *close == '}' && index < values.size()) {
        filled += values.begin()[index].str();
        // Inserted text is not scanned again, so its own braces stay.
        next = close;
        continue;
      }
    }
    filled += *next;
  }
  return filled;
}

}  // namespace drossmere

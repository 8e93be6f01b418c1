#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "host/Values.h"

// How values become text. The layer defines these itself, so that every host words them alike.

namespace drossmere {

/// The shortest form of a number, with at most 14 significant digits and no exponent: 12, 12.5,
/// 0.3.
std::string NumberText(double number);

/// A whole number with leading zeros, for row names that must sort as numbers do.
std::string ZeroPadded(std::int64_t number, int digits);

/// Anything that a label or a prompt can show: a text or a number.
class Text {
 public:
  Text(std::string text) : m_Text(std::move(text)) {}
  Text(std::string_view text) : m_Text(text) {}
  Text(const char* text) : m_Text(text) {}
  template <Number N>
  Text(N number) {
    if constexpr (std::integral<N>) {
      m_Text = std::to_string(number);
    } else {
      m_Text = NumberText(number);
    }
  }

  const std::string& str() const { return m_Text; }

 private:
  std::string m_Text;
};

/// The values for a template's {0}, {1}, ...
using Texts = std::initializer_list<Text>;

/// The parts, one after another: `Join("Lv.", level)`.
template <std::convertible_to<Text>... Parts>
std::string Join(const Parts&... parts) {
  std::string joined;
  ((joined += Text(parts).str()), ...);
  return joined;
}

namespace Util {

/// Fills {0}, {1}, ... in one pass, so a value is never taken for a placeholder. A placeholder
/// without a value stays.
std::string Format(std::string_view pattern, Texts values);

template <std::convertible_to<Text>... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return Format(pattern, {Text(values)...});
}

}  // namespace Util

}  // namespace drossmere

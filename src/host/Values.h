#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace drossmere {

/// What a table's number cell holds when it is not set, or sets no limit. Test for it with
/// `TABLE::IsInvalidInt32` before any arithmetic, and never show it.
inline constexpr int kInvalidInt32 = std::numeric_limits<std::int32_t>::min();

/// A pair cell: most often an item and an amount. Unset unless given values.
struct Int2 {
  int field1 = kInvalidInt32;
  int field2 = kInvalidInt32;

  bool operator==(const Int2&) const = default;
};

/// A triple cell: an award's kind, id and amount, a position or a colour. Unset unless given
/// values.
struct Int3 {
  int field1 = kInvalidInt32;
  int field2 = kInvalidInt32;
  int field3 = kInvalidInt32;

  bool operator==(const Int3&) const = default;
};

/// A cell of four numbers: a rectangle. Unset unless given values.
struct Int4 {
  int field1 = kInvalidInt32;
  int field2 = kInvalidInt32;
  int field3 = kInvalidInt32;
  int field4 = kInvalidInt32;
};

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

/// A position, scale, size or rotation. The scale of a sprite or label is its size in pixels.
struct Vector3 {
  constexpr Vector3() = default;
  template <Number X, Number Y, Number Z = int>
  constexpr Vector3(X atX, Y atY, Z atZ = 0)
      : x(static_cast<double>(atX)), y(static_cast<double>(atY)), z(static_cast<double>(atZ)) {}
  constexpr explicit Vector3(Int2 cell) : Vector3(cell.field1, cell.field2) {}
  constexpr explicit Vector3(Int3 cell) : Vector3(cell.field1, cell.field2, cell.field3) {}

  bool operator==(const Vector3&) const = default;

  double x = 0;
  double y = 0;
  double z = 0;
};

/// A colour whose parts run from 0 to 1.
struct Color {
  /// The opaque colour whose parts, from 0 to 255, are given.
  static constexpr Color Rgb(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0};
  }

  bool operator==(const Color&) const = default;

  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};

}  // namespace drossmere

#pragma once

namespace drossmere {

/// The armour that a unit wears.
enum class ARMOR_TYPE {
  LIGHT = 1,
  STRONG = 2,
  COMPLEX = 3,
  HERO = 4,
};

}  // namespace drossmere

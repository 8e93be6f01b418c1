#pragma once

namespace drossmere {

/// Where a hero wears a piece of equipment.
enum class EQUIPPART {
  Weapon = 0,
  Hat = 1,
  Jacket = 2,
  Trousers = 3,
  Shoe = 4,
  Accessories = 5,
};

}  // namespace drossmere

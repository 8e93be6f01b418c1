#pragma once

namespace drossmere {

/// The figures of a unit; `Count` is how many there are.
enum class ATTRENUM {
  Attack = 0,
  Defense = 1,
  Hp = 2,
  Critical = 3,
  ImmuneCrit = 4,
  Hit = 5,
  Dodge = 6,
  Vampire = 7,
  AttackSpeed = 8,
  Count = 9,
};

}  // namespace drossmere

#pragma once

namespace drossmere {

/// How a unit or a plane affects its target.
enum class ATTACK_TYPE {
  IMPALE = 1,
  BIGBANG = 2,
  POWER = 3,
  HERO = 4,
  TREAT = 5,
  SPEED = 6,
  CUT_ATTACK = 7,
};

}  // namespace drossmere

#pragma once

namespace drossmere {

/// What can stand on a battlefield.
enum class CREATURE_ENUM {
  AIRSUPPORT = 0,
  CASTLE = 1,
  TOWER = 2,
  HERO = 3,
  SOLIDER = 4,
  TRAP = 5,
};

}  // namespace drossmere

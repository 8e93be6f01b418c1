#pragma once

namespace drossmere {

/// Why the battle scene was loaded.
enum class FIGHTING_TYPE {
  PVE = 0,
  PVP = 1,
  FORMATION = 2,
  FORMATION_LEGION_WAR = 3,
  VIDEO = 4,
  FAST_FIGHTING = 5,
  FIRST_FIGHTING = 6,
  TEACH = 7,
  PATH_OF_HERO = 8,
  WANTED = 9,
  LEGION_WAR = 10,
};

}  // namespace drossmere

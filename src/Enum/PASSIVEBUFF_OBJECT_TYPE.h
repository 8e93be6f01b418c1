#pragma once

namespace drossmere {

/// Who is affected by a passive buff.
enum class PASSIVEBUFF_OBJECT_TYPE {
  SELF = 0,
  ENEMY_HERO = 1,
  HERO = 2,
  OWNCORPS = 3,
  ENEMYCORPS = 4,
  OWNARMORTYPE = 5,
  ENEMYARMORTYPE = 6,
  OWNATTACKTYPE = 7,
  ENEMYATTACKTYPE = 8,
  OWNWALL = 9,
  ENEMYWALL = 10,
  ENEMYAIRSUPPORT = 11,
  OWNAIRSUPPORT = 12,
};

}  // namespace drossmere

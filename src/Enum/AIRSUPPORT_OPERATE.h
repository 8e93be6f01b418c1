#pragma once

namespace drossmere {

/// What a player can do with a plane.
enum class AIRSUPPORT_OPERATE {
  OUT_FIGHTING = 0,
  TAKE_BACK = 1,
  FIRE = 2,
  REPAIR = 3,
  LEVEL_UP = 4,
};

}  // namespace drossmere

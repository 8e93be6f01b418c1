#pragma once

namespace drossmere {

/// The function buttons of the city hub.
enum class MAIN_BUTTON_TYPE {
  PVP = 0,
  PVE = 1,
  TASK = 2,
  LEGION_HELP = 3,
  SHOP = 4,
  HERO = 5,
  MAIL = 6,
  RANK = 7,
  BAG = 8,
  ACTIVITY = 9,
  VIP = 10,
  BUG = 11,
  MONTHCARD = 12,
};

}  // namespace drossmere

#pragma once

namespace drossmere {

/// The amounts that have a cap.
enum class LIMIT_TYPE {
  PEOPLE = 0,
  PVP_NUMBER = 1,
  CP = 2,
  BAG_COUNT = 3,
  QUEUE = 4,
  USE_CP_ITEM = 5,
  USE_PVP_ITEM = 6,
  WAR_CP = 7,
};

}  // namespace drossmere

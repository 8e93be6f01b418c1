#pragma once

#include <vector>

namespace drossmere {

/// One unit of a saved formation.
struct FormationSlotInfo {
  int posX = 0;
  int posY = 0;
  int tableId = 0;
  bool isHero = false;
};

using Formation = std::vector<FormationSlotInfo>;

}  // namespace drossmere

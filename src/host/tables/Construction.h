#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

// What it takes to put up a new building.

namespace drossmere {

/// How many buildings of a kind a city may have.
struct BuildNumLimitRow {
  int index = 0;  ///< The kind.
  /// For the first building, the second and so on, its conditions; `field3` of each is a level.
  std::vector<std::vector<Int3>> Arrays;
};
FIELDS(BuildNumLimitRow, index, Arrays);

/// Where the player stands with a kind's limit.
struct BuildAllowance {
  int allowed = 0;
  int playerLevel = 0;    ///< What one more takes; 0 for no such condition.
  int buildingLevel = 0;  ///< Likewise.
  bool unique = false;    ///< There can never be a second one.
};

namespace TableManager {

inline constexpr auto& TableBuildNumLimit = Table<BuildNumLimitRow>;
/// The currency and the amount that one more building costs; currency 0 when it is free.
Int2 GetBuildBuyMoney(int tableId);
int GetBuildCountByTableId(int tableId);
BuildAllowance GetBuildMaxCountByTableId_Lua(int tableId);

}  // namespace TableManager

}  // namespace drossmere

#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A tech's id is a multiple of this; its row at a level is id + level.
inline constexpr int kTechIdStep = 10000;

/// One level of a tech, with what it takes to research the next.
struct TechLevelRow {
  int index = 0;
  std::string Name;
  std::string Image;
  std::string Text;  ///< The description.

  int UpgradePlayerLv = 0;
  int UpgradeNeedMoney = kInvalidInt32;
  int UpgradeNeedRare = kInvalidInt32;
  int UpgradeNeedTime = 0;
};
FIELDS(TechLevelRow, index, Name, Image, Text, UpgradePlayerLv, UpgradeNeedMoney, UpgradeNeedRare,
       UpgradeNeedTime);

namespace TableManager {

/// Every level of every tech.
inline constexpr auto& TableTechInfo = Table<TechLevelRow>;

}  // namespace TableManager

}  // namespace drossmere

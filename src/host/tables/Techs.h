#pragma once

#include <string>

#include "host/Values.h"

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

}  // namespace drossmere

#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

enum class HeroPathStep { Battle = 1, SmallBox = 2, BigBox = 3 };

/// A step of the hero ladder. Steps count from 1, and battles and boxes take turns.
struct HeroPathRow {
  int index = 0;
  HeroPathStep type = HeroPathStep::Battle;
  std::string name;
  int dropOut = kInvalidInt32;  ///< A box's drop list; unset when it holds only coins.
};
FIELDS(HeroPathRow, index, type, name, dropOut);

namespace TableManager {

inline constexpr auto& TableHeroPath = Table<HeroPathRow>;

}  // namespace TableManager

}  // namespace drossmere

#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A war building of a camp, keyed by its id from 1 to 7.
struct LegionCityRow {
  int index = 0;
  std::string Name;
  int Score = 0;  ///< What destroying it is worth.
};
FIELDS(LegionCityRow, index, Name, Score);

/// A war building at one level. Its id is the building's id x 1000 + the level.
struct LegionCityLevelRow {
  int index = 0;
  std::string Text;       ///< What the building does at this level.
  std::string AttrImage;  ///< Its icon.
  std::string File;       ///< Its model.
  int StationNum = 0;     ///< How many defence posts it has.
  int NeedMoney = 0;      ///< The war funds that the next level costs.
  int Time = 0;           ///< The seconds that the next level takes.
};
FIELDS(LegionCityLevelRow, index, Text, AttrImage, File, StationNum, NeedMoney, Time);

constexpr int LegionCityLevelId(int tableId, int level) { return tableId * 1000 + level; }

namespace TableManager {

inline constexpr auto& TableLegionCity = Table<LegionCityRow>;
inline constexpr auto& TableLegionCityLevel = Table<LegionCityLevelRow>;

}  // namespace TableManager

}  // namespace drossmere

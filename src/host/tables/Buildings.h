#pragma once

#include <array>
#include <string>
#include <vector>

#include "Enum/BUILDTYPE.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A kind of building.
struct BuildingRow {
  int index = 0;
  BUILDTYPE Type = BUILDTYPE::Decorate;
  std::string BuildText;  ///< The description.
  std::string ImageName;
  int ShopType = 0;  ///< The shop's tab: 1 basic, 2 military, else none.
};
FIELDS(BuildingRow, index, Type, BuildText, ImageName, ShopType);

/// The figures of a kind of building at one level, and the price of the step to the next.
struct BuildingLevelRow {
  int index = 0;
  std::string Name;
  std::string File;  ///< The model.

  Int2 NeedBuild;  ///< A kind of building and the level that it must have.
  int NeedPlayerLv = kInvalidInt32;
  std::vector<Int2> NeedResource;  ///< Only the first is charged; empty at the top level.
  int UpgradeTimer = kInvalidInt32;
  int LevelUpExp = 0;

  int Max = 0;  ///< The units that a factory can queue.
  /// The time bonus: hundredths of a percent while `TimerType` is 0, else seconds.
  int Timer = 0;
  int TimerType = 0;
  Int2 Earnings{0, 0};
  int EarningsType = 0;
  Int2 MaxStore{0, 0};
  int PeopleNum = 0;
  int WallHP = 0;
  int WallLayout = kInvalidInt32;

  std::vector<int> Corps;        ///< The base ids that a factory trains or an institute raises.
  std::vector<Int3> ModelPos;    ///< One for each of `Corps`.
  std::vector<Int3> ModelSocal;  ///< One scale for each of `Corps`.
  std::vector<int> Tech;
};
FIELDS(BuildingLevelRow, index, Name, File, NeedBuild, NeedPlayerLv, NeedResource, UpgradeTimer,
       LevelUpExp, Max, Timer, TimerType, Earnings, EarningsType, MaxStore, PeopleNum, WallHP,
       WallLayout, Corps, ModelPos, ModelSocal, Tech);

/// The defenders on a wall.
struct WallLayoutRow {
  int index = 0;
  std::array<Int2, 6> Wall;  ///< A corps row's key in `field1`; unset for an empty post.
};
FIELDS(WallLayoutRow, index, Wall);

namespace TableManager {

inline constexpr auto& TableBuilding = Table<BuildingRow>;
inline constexpr auto& TableWallLayout = Table<WallLayoutRow>;
/// Null when the kind has no such level. Level 0 is the building before it is built.
const BuildingLevelRow* GetDataBaseByData(const BuildingRow& building, int level);
/// The highest level among the player's buildings of a kind; 0 without any.
int GetBuildMaxLevelByTableId(int tableId);
/// How much of an item the player's buildings can store.
int GetWarehouseMaxStore(int itemId);

}  // namespace TableManager

}  // namespace drossmere

#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/stores/BuildStore.h"

namespace drossmere::headless {

struct City {
  std::vector<BuildingRef> buildings;
};
FIELDS(City, buildings);

constexpr int kLevelsOfABuilding = 100;
/// The highest table id whose level rows have ids.
constexpr int kTopTableId = 999999;
/// The key of a kind's row at a level in TableBuildingLevel.
constexpr int LevelRowId(int tableId, int level) { return tableId * kLevelsOfABuilding + level; }

/// Gives the player a building of a kind, at level 1.
BuildingRef AddBuilding(int tableId);

/// The player's first building of a type; null without one.
BuildingRef FindBuilding(BUILDTYPE type);

}  // namespace drossmere::headless

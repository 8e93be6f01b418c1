/*
 * Holds the player's buildings and derives levels, storage, earnings and upgrade conditions from
 * them. Each building carries a table id and a level, which LevelRowId joins into the key of its
 * level row; most figures come from that row and count as 0 without one. Buildings are shared
 * pointers in the City store, so a caller's change to one is seen everywhere. Both LoadCity and
 * AddBuilding start the gathering timer, which GatherResourceNumber needs.
 */
#include "headless/state/City.h"

#include <algorithm>

#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/TABLE.h"

namespace drossmere {

namespace headless {

/// A resource building fills up in this time. Nobody collects, so it then stays full.
constexpr int kGatherHours = 8;

static void StartGathering(const BuildingInfo& building) {
  // The timer runs in seconds, 28800 for the 8 hours.
  building.GatherTimeCallBack.Start(kGatherHours * 60 * 60);
}

/// A level row's id holds the building's table id and its level.
static void Describe(Fields& in, BuildingInfo& building) {
  in.Listed(building);
  in.RequireWithin("TableId", 0, kTopTableId);
  // A level must stay below 100 or keys would collide: table 12 at level 100 would give 1300, the
  // key of table 13 at level 0. With the highest table id the key is at most 99999999, which fits
  // an int.
  in.RequireWithin("Level", 0, kLevelsOfABuilding - 1);
}

static void Describe(Fields& in, City& city) {
  in.Listed(city);
  in.RequireUnique(city.buildings, &BuildingInfo::BuildId);
}

void LoadCity(Loader& load) {
  load.Table<BuildingRow>("TableBuilding");
  load.Table<BuildingLevelRow>("TableBuildingLevel");
  load.Table<WallLayoutRow>("TableWallLayout");
  load.Player<City>("City");
  for (const BuildingRef& building : Store<City>().buildings) StartGathering(*building);
}

// The new id is one above the highest in use, so ids 3 and 7 lead to 8. Adding may move the
// vector's storage, so this must not be called while looping over the buildings; BuildingRefs
// already held stay valid.
BuildingRef AddBuilding(int tableId) {
  std::vector<BuildingRef>& buildings = Store<City>().buildings;
  auto added = std::make_shared<BuildingInfo>();
  for (const BuildingRef& other : buildings)
    added->BuildId = std::max(added->BuildId, other->BuildId);
  ++added->BuildId;
  added->TableId = tableId;
  StartGathering(*added);
  return buildings.emplace_back(std::move(added));
}

// Keeps the order of the city's list, which decides the building that FindBuilding returns and the
// ring in GetNextBuildInfo. Buildings whose table id has no row are left out.
static std::vector<BuildingRef> BuildingsOf(BUILDTYPE type) {
  std::vector<BuildingRef> found;
  for (const BuildingRef& building : Store<City>().buildings) {
    const BuildingRow* const kind = building->DataBuilding();
    if (kind && kind->Type == type) found.push_back(building);
  }
  return found;
}

BuildingRef FindBuilding(BUILDTYPE type) {
  const std::vector<BuildingRef> found = BuildingsOf(type);
  return found.empty() ? nullptr : found.front();
}

// Table 12 at level 3 is looked up as 1203. Null when there is no such row.
static const BuildingLevelRow* LevelRow(int tableId, int level) {
  return Store<ConfigTable<BuildingLevelRow>>().GetElement(LevelRowId(tableId, level));
}

// The price follows the time left at the moment of the call, so the text goes out of date as the
// countdown runs.
static std::string SpeedUpText(const TimeCallBack& countdown) {
  return CostText(std::array{SpeedUpCost(countdown.SurplusTime())});
}

}  // namespace headless

using namespace headless;

const BuildingLevelRow* TableManager::GetDataBaseByData(const BuildingRow& building, int level) {
  return LevelRow(building.index, level);
}

// Gives 0 when the player has no such building, which lets IsUpgrade treat a missing building as
// one of too low a level.
int TableManager::GetBuildMaxLevelByTableId(int tableId) {
  int highest = 0;
  for (const BuildingRef& building : Store<City>().buildings) {
    if (building->TableId == tableId) highest = std::max(highest, building->Level);
  }
  return highest;
}

int BuildStore::GetBuildMaxLevel(int tableId) {
  return TableManager::GetBuildMaxLevelByTableId(tableId);
}

int TableManager::GetWarehouseMaxStore(int itemId) {
  int cap = 0;
  for (const BuildingRef& building : Store<City>().buildings) {
    const BuildingLevelRow* const row = building->DataBase();
    // Each building that stores this item adds its share, so two with 5000 and 3000 give 8000. An
    // invalid amount adds 0.
    if (row && row->MaxStore.field1 == itemId) cap += TABLE::ValueOr(row->MaxStore.field2, 0);
  }
  return cap;
}

const BuildingRow* BuildingInfo::DataBuilding() const {
  return TableManager::TableBuilding().GetElement(TableId);
}

const BuildingLevelRow* BuildingInfo::DataBase() const { return LevelRow(TableId, Level); }

std::string BuildingInfo::GetUpgradeSpeedUpNeedItem() const {
  return SpeedUpText(UpgradeTimeCallBack);
}

std::string BuildingInfo::GetOperateSpeedUpNeedItem() const {
  return SpeedUpText(MarkOverTimeCallBack);
}

double BuildingInfo::OperateSurplusTime() const { return MarkOverTimeCallBack.SurplusTime(); }

// Grows evenly with the time passed and is rounded down. With a maximum of 800 and 21600 of 28800
// seconds left, 200 are ready. The timer must have been started, as its duration is the divisor.
int BuildingInfo::GatherResourceNumber() const {
  const double duration = GatherTimeCallBack.Duration();
  return static_cast<int>(MaxGatherResourceNumber() *
                          (duration - GatherTimeCallBack.SurplusTime()) / duration);
}

int BuildingInfo::MaxGatherResourceNumber() const {
  const BuildingLevelRow* const row = DataBase();
  // The row holds the earnings of one hour, so 100 an hour fills up at 800.
  return row ? TABLE::ValueOr(row->Earnings.field2, 0) * kGatherHours : 0;
}

int BuildingInfo::QueueMaxNumber() const {
  const BuildingLevelRow* const row = DataBase();
  return row ? TABLE::ValueOr(row->Max, 0) : 0;
}

int BuildStore::GetAssetsMaxNum() {
  int coins = 0;
  for (const BuildingRef& building : BuildingsOf(BUILDTYPE::Assets)) {
    const BuildingLevelRow* const row = building->DataBase();
    // Adds plain hourly earnings, without the factor kGatherHours, and only where the building
    // earns coins.
    if (row && row->Earnings.field1 == ITEM_ID::MONEY) coins += row->Earnings.field2;
  }
  return coins;
}

BuildingRef BuildStore::GetBuildInfoById(int buildId) {
  for (const BuildingRef& building : Store<City>().buildings) {
    if (building->BuildId == buildId) return building;
  }
  return nullptr;
}

int BuildStore::GetBuildNumByBuildType(BUILDTYPE type) {
  return static_cast<int>(BuildingsOf(type).size());
}

// Steps through the buildings of one type as a ring. With ids 4, 7 and 9, forward from 9 leads to
// 4, and backward from 4 leads to 9.
BuildingRef BuildStore::GetNextBuildInfo(bool forward, int buildId, BUILDTYPE type) {
  std::vector<BuildingRef> ring = BuildingsOf(type);
  if (!forward) std::reverse(ring.begin(), ring.end());
  const auto present = std::ranges::find(ring, buildId, &BuildingInfo::BuildId);
  // Without this test a lone building would be returned as its own neighbour.
  if (present == ring.end() || ring.size() < 2) return nullptr;
  return present + 1 == ring.end() ? ring.front() : *(present + 1);
}

// Counts up from level 1 and stops at the first missing row, so rows for 1, 2 and 4 give 2.
int BuildStore::GetBuildOpenMaxLevel(int tableId) {
  int level = 0;
  while (LevelRow(tableId, level + 1)) ++level;
  return level;
}

// The condition is read from the row of the current level. A need of (12, 3) asks for a building
// of table 12 at level 3 or more; an invalid need asks for nothing. An unknown building id gives
// false.
bool BuildStore::IsUpgrade(int buildId) {
  const BuildingRef building = GetBuildInfoById(buildId);
  const BuildingLevelRow* const row = building ? building->DataBase() : nullptr;
  return row &&
         (TABLE::IsInvalid(row->NeedBuild) ||
          TableManager::GetBuildMaxLevelByTableId(row->NeedBuild.field1) >= row->NeedBuild.field2);
}

}  // namespace drossmere

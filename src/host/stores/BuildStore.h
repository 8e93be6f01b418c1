#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/tables/Buildings.h"
#include "host/tables/Units.h"

namespace drossmere {

/// One building of the player's city.
struct BuildingInfo {
  /// The rows of its kind and of its present level; null when the table has none.
  const BuildingRow* DataBuilding() const;
  const BuildingLevelRow* DataBase() const;

  /// The price of finishing now, as text for a prompt.
  std::string GetUpgradeSpeedUpNeedItem() const;
  std::string GetOperateSpeedUpNeedItem() const;
  /// The seconds until the whole operation is done.
  double OperateSurplusTime() const;

  /// The output that waits in a resource building, and the most that can.
  int GatherResourceNumber() const;
  int MaxGatherResourceNumber() const;

  // A factory's queue. The host carries the edits to the server, and tells `Factory` of changes.

  /// Begins an edit with a fresh local copy of the queue.
  void InitializeQueue();
  /// Queues a unit, or tells the player why not. False only when the price falls short, which the
  /// host then offers to make up.
  bool MakeCorps(int baseId, int needPlayerLevel);
  /// Queues a unit whose shortfall has been bought.
  void AddCorps(int baseId);
  void DeleteCorps(int baseId);
  /// Empties the local copy only: the server still trains the units.
  void ClearMakeQueue();
  /// The queued units of one type, and of all.
  int GetNumber(int baseId) const;
  int OperateNumber() const;
  int QueueMaxNumber() const;

  int BuildId = 0;  ///< Names the building in requests.
  int TableId = 0;
  int Level = 1;
  bool IsUpgrading = false;
  bool IsOperate = false;   ///< It is training or researching.
  bool IsSeekHelp = false;  ///< The legion may still be asked to help with what is running.
  /// The corps row of the unit in production; in a tech or institute, what is researched.
  int CurrentOperateID = 0;
  TimeCallBack UpgradeTimeCallBack;
  TimeCallBack GatherTimeCallBack;    ///< Until a resource building is full.
  TimeCallBack OperateTimeCallBack;   ///< Until the unit in production is done.
  TimeCallBack MarkOverTimeCallBack;  ///< Until the whole operation is done.
};
FIELDS(BuildingInfo, BuildId, TableId, Level);

using BuildingRef = std::shared_ptr<BuildingInfo>;

/// The player's city.
namespace BuildStore {

/// Null when there is no such building.
BuildingRef GetBuildInfoById(int buildId);
int GetBuildNumByBuildType(BUILDTYPE type);
/// The building of that type after or before one, round and round; null when there is no other.
BuildingRef GetNextBuildInfo(bool forward, int buildId, BUILDTYPE type);
/// The highest level among the player's buildings of a kind; 0 without one.
int GetBuildMaxLevel(int tableId);
/// How many buildings of a kind stand at that level or above.
int GetBuildNumber(int tableId, int level);
/// Whether a tech, or a corps type, is being researched.
bool isTechUping(int techId);
bool isCorpUping(int baseId);
/// The highest level that a kind of building may reach now.
int GetBuildOpenMaxLevel(int tableId);
/// False while the building that the next level needs is missing or too low.
bool IsUpgrade(int buildId);
/// The coins that all resource buildings together earn.
int GetAssetsMaxNum();

/// Given to `SelectBuild`, it clears the selection.
inline constexpr int kNoBuilding = -1;
void SelectBuild(int buildId);
/// How many buildings of a shop's tab could be put up now.
int CanBuildNum(int shopType);
/// Whether a kind is kept out of the shop.
bool IsBuildLimit(int tableId);
/// The corps types that the legion may be asked for, by base id, with their base rows.
std::map<int, const CorpsRow*> CanMarkCorpsList();
/// Lets the player place a new building. Asking the server for it is the host's part.
void InitializeCreateBuild(int tableId);

}  // namespace BuildStore

}  // namespace drossmere

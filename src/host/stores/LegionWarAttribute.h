#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/BoundValue.h"
#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"
#include "host/Widgets.h"
#include "host/tables/LegionWar.h"

namespace drossmere {

/// The phase of the legion's war.
enum class WarPhase { Normal = 0, Preparation = 1, Fighting = 2, Rest = 3 };

/// The defender on one post of a war building.
struct WarPostInfo {
  int posId = 0;  ///< The post, from 1.
  std::int64_t playerId = 0;
  std::string name;
  int level = 0;
  int fightingVal = 0;
  int head = 0;
  std::string head_url;
  bool isDie = false;       ///< Beaten in this war.
  bool isFighting = false;  ///< Someone fights this defender now.
  TimeCallBack ReturnCD;    ///< Until a beaten defender may be attacked again.
};
FIELDS(WarPostInfo, posId, playerId, name, level, fightingVal, head, head_url, isDie, isFighting,
       ReturnCD);

/// One war building of a camp.
struct WarBuildInfo {
  /// Null when the tables have no such building, or no row for its level.
  const LegionCityRow* Data() const;
  const LegionCityLevelRow* DataBase() const;
  const LegionCityLevelRow* NextDataBase() const;

  int TableId = 0;  ///< From 1 to 7, a `LEGIONBUILDTYPE`.
  int Level = 1;
  int State = 0;  ///< Its tier: it may be attacked once the camp has reached it.
  bool IsDie = false;
  bool IsUpgrading = false;
  TimeCallBack Timer;                ///< Of the running upgrade.
  std::vector<WarPostInfo> Players;  ///< The posts that are taken.
};
FIELDS(WarBuildInfo, TableId, Level, State, IsDie, IsUpgrading, Timer, Players);

/// A legion's camp. A camp that is absent has no name, no buildings and a score of 0.
struct WarCampInfo {
  int LegionId = 0;
  std::string Name;
  std::int64_t Value = 0;  ///< The war score.
  int State = 0;           ///< The tier that the camp has reached.
  std::vector<WarBuildInfo> WarBuildList;
};
FIELDS(WarCampInfo, LegionId, Name, Value, State, WarBuildList);

/// A legion that war may be declared on.
struct WarCandidateInfo {
  int id = 0;
  std::string name;
  int level = 0;
  int curNum = 0;  ///< Its members.
};
FIELDS(WarCandidateInfo, id, name, level, curNum);

/// One fight of the legion war, told from the own legion's side.
struct WarReportInfo {
  bool win = false;  ///< The own fighter won.
  std::string self;  ///< The own fighter.
  std::string target;
  int value = 0;  ///< The points that the fight gave its winner.
};
FIELDS(WarReportInfo, win, self, target, value);

/// A fighter of one camp and the points won in the war.
struct WarRankInfo {
  std::string name;
  int value = 0;
};
FIELDS(WarRankInfo, name, value);

/// The legion's war.
struct LegionWarAttribute : HostStore<LegionWarAttribute> {
  /// For a candidate's state: whether it is at war, and whether it rests after one.
  static bool IsFighting(int state);
  static bool IsFightingReset(int state);
  /// Keeps a label on the rest of that legion's rest after its war.
  void InitLableAndDeclareTime(int legionId, Label label) const;
  /// Marks a model as destroyed or out of reach, and takes the mark off again.
  static void SetBuildColor(Object model);
  static void ResetBuildColor(Object model);

  /// Null when the camp has no such building.
  const WarBuildInfo* GetSelfBuildInfoByTableId(int tableId) const;
  const WarBuildInfo* GetTargetBuildInfoByTableId(int tableId) const;
  const WarBuildInfo* GetBuildInfo(bool self, int tableId) const;
  /// Whether a post of a building is free.
  bool IsDeployment(bool self, int tableId, int post) const;
  /// Whether the player defends a post of the own camp.
  bool IsFormation() const;
  /// Whether the defender of a post of the enemy camp is beaten.
  bool IsDie(int tableId, int post) const;
  /// Until a beaten defender may be attacked again; null for a post that has none.
  const TimeCallBack* GetTimeCallBack(int tableId, int post, bool self) const;
  /// The fighters of the own camp, or of the enemy's, best first.
  std::vector<WarRankInfo> SortRank(bool self) const;
  int BattleMoney() const { return BattleMoneyValue.Get(); }

  WarPhase WarType = WarPhase::Normal;
  TimeCallBack WarTimeCallBack;  ///< Of the running phase.
  bool IsAttacker = false;       ///< The own legion declared the war.
  bool IsWin = false;            ///< The own legion won the war that has ended.
  WarCampInfo SelfInfo;
  WarCampInfo TargetInfo;
  bool PlayerFail = false;  ///< The player is beaten out of the fighting for a while.
  TimeCallBack PlayerCD;    ///< Until the beaten player may fight again.
  TimeCallBack WarCpCD;     ///< Until the next action point.
  BoundValue BattleMoneyValue;
  TimeCallBack JoinLegionWarCD;  ///< Until a new member may take part.
  /// How long each legion that has fought rests, by its id.
  std::map<int, TimeCallBack> DeclareTimes;
  std::vector<WarReportInfo> ReportDatas;  ///< The fights of the war, the first first.

  // What the post window last asked about, for the host.
  int BuildId = 0;
  bool IsSelf = true;
};
FIELDS(LegionWarAttribute, WarType, WarTimeCallBack, IsAttacker, IsWin, SelfInfo, TargetInfo,
       PlayerFail, PlayerCD, WarCpCD, BattleMoneyValue, JoinLegionWarCD, ReportDatas);

}  // namespace drossmere

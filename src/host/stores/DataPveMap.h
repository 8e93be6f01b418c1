#pragma once

#include <map>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"
#include "host/Values.h"
#include "host/stores/Formations.h"
#include "host/tables/Stages.h"

namespace drossmere {

/// Stands for the highest chapter that the player has reached.
inline constexpr int kHighestChapter = -1;

/// A stage that the player has unlocked.
struct PveStageInfo {
  int Id = 0;
  int starCount = 0;  ///< Of the best win, up to 3.
  int count = 0;      ///< The attempts used.
};
FIELDS(PveStageInfo, Id, starCount, count);

/// The player's progress in a chapter.
struct PveChapterInfo {
  /// Null when the table has no such row.
  const InstanceRewardRow* InstanceReward() const;
  int StarNumber() const;

  int SuperiorId = 0;                        ///< The chapter.
  std::map<int, PveStageInfo> InstanceInfo;  ///< By stage id.
};

/// The campaign and the saved formations.
struct DataPveMap : HostStore<DataPveMap> {
  /// Whether the server has sent that chapter.
  static bool ContainsInfo(int chapter);
  /// Null until it has.
  static const PveChapterInfo* GetLevelInfo(int chapter);
  static int GetInstanceStar(int stageId);

  /// The stars that count towards a chapter's rewards.
  static int GetMaxStarCount(int chapter);
  /// The claimed tiers of those rewards, to be read with `Util::getIntegerSomeBit`.
  static int GetAwardTypeByIndex(int chapter);
  /// Whether that tier of a chapter's star rewards has been claimed.
  static bool GetAwardState(int chapter, int tier);
  /// Points the badge `ValueAttribute::RewardValue` at that chapter.
  static void SetRewardValue(int chapter);

  /// Items and amounts, with each item once. An unknown list or stage has none.
  static std::vector<Int2> GetDropOut(int dropListId);
  static std::vector<Int2> GetInstanceDropOut(int stageId);

  bool IsInitialize = false;          ///< A first chapter has arrived.
  int CurSuperiorId = 1;              ///< The highest chapter reached.
  int CurInstanceId = 0;              ///< The stage to play next.
  int SelectLevel = kHighestChapter;  ///< The chapter that the map opens on.
  TimeCallBack CpTimeCallBack;        ///< Until the next point of stamina.

  Formation formation1;
  Formation formation2;
  Formation formationDefense;  ///< Empty until the server has sent it.
};

namespace Util {

/// 0 or 1; the lowest bit is bit 0.
int getIntegerSomeBit(int value, int bit);

}  // namespace Util

}  // namespace drossmere

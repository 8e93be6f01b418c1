/*
 * Measures task progress from the player's live state through one table, kKinds, that pairs a task
 * type with a measuring function and two class flags. GetProgressNumber finds the entry, fetches
 * the task's row and runs the function on it; the three class queries look at the same entry, so a
 * new kind needs one function and one table line. The two Find functions turn a rule's name into a
 * pointer to these functions.
 */
#include "LOGIC/Task/TaskEngine.h"

#include <algorithm>
#include <iterator>

#include "host/TABLE.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/AirSupportAttribute.h"
#include "host/stores/BuildStore.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/DataReward.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/TechAttribute.h"

namespace drossmere::TaskEngine {

namespace {

// A tech or corps type that is being raised counts at the level that it is reaching.

Progress BuildLevel(const TaskRow& row) { return BuildStore::GetBuildMaxLevel(row.TargetID); }

// A tech at level 3 with its upgrade under way gives 3 + 1 = 4.
Progress TechLevel(const TaskRow& row) {
  return TechAttribute::GetTechLevel(row.TargetID) +
         (BuildStore::isTechUping(row.TargetID) ? 1 : 0);
}

// The comparison gives a bool, so the variant holds its truth value and not an int. With
// TargetArg1 at 3, two stars give false and three give true.
Progress StageCleared(const TaskRow& row) {
  return DataPveMap::GetInstanceStar(row.TargetID) >= row.TargetArg1;
}

Progress MilitaryRank(const TaskRow&) { return PlayerInfo::Instance().Rank; }

Progress ItemsHeld(const TaskRow& row) { return DataItem::GetItemCount(row.TargetID); }

Progress ItemsOfAQualityHeld(const TaskRow& row) {
  return DataItem::GetItemCount(static_cast<ITEMTYPE>(row.TargetID), row.TargetArg1,
                                row.TargetArg2);
}

Progress MedalLevel(const TaskRow& row) {
  return DataHero::Instance().GetMedalMaxLevel(row.TargetID);
}

Progress MedalStar(const TaskRow& row) {
  return DataHero::Instance().GetMedalMaxStar(row.TargetID);
}

Progress HeroOwned(const TaskRow& row) {
  return DataHero::Instance().GetHeroByTableId(row.TargetID) != nullptr;
}

// The cast is needed because the variant does not accept an unsigned size as its int: that would
// be a narrowing conversion.
Progress HeroesOwned(const TaskRow&) { return static_cast<int>(DataHero::Instance().Heros.size()); }

Progress InALegion(const TaskRow&) { return DataLegion::Instance().LegionId > 0; }

Progress PlayerLevel(const TaskRow&) { return PlayerInfo::Instance().Level; }

Progress BuildingsOwned(const TaskRow& row) {
  return BuildStore::GetBuildNumber(row.TargetID, TABLE::ValueOr(row.TargetArg1, 0));
}

Progress CorpsLevel(const TaskRow& row) {
  return CorpsAttribute::GetCorpsLevel(row.TargetID) +
         (BuildStore::isCorpUping(row.TargetID) ? 1 : 0);
}

Progress LandExpanded(const TaskRow&) { return PlayerInfo::Instance().ExpandLandNumber; }

Progress VipLevel(const TaskRow&) { return PlayerInfo::Instance().VipLevel; }

Progress LoginRewardTaken(const TaskRow&) { return DataReward::Instance().IsReward_Login(); }

Progress LevelRewardTaken(const TaskRow& row) {
  return !DataReward::Instance().IsReward_Level(row.TargetID);
}

Progress StarRewardTaken(const TaskRow& row) {
  return DataPveMap::GetAwardState(row.TargetID, row.TargetArg1);
}

Progress PlaneLevel(const TaskRow& row) {
  return AirSupportAttribute::GetAirSupportLevel(row.TargetID);
}

Progress AccountBound(const TaskRow&) { return !AccountInfo::Instance().IsPasser; }

/// A kind that is measured live, and its classes. A kind that is not listed is none of them.
struct Kind {
  // Compared as an int in KindOf, since the class queries receive plain numbers.
  TASK_TYPE type;
  Progress (*measure)(const TaskRow&);
  // Must agree with what the measure returns: set it for a truth value, leave it for a count.
  bool once = false;
  bool back = false;
};

// Named so that the table reads in words. The flags are positional, so a line that sets the second
// must also write the first, as !kOnce.
constexpr bool kOnce = true;
constexpr bool kBack = true;

constexpr Kind kKinds[]{
    {TASK_TYPE::BUILD, BuildLevel},
    {TASK_TYPE::TECH, TechLevel},
    {TASK_TYPE::INSTANCE, StageCleared, kOnce},
    {TASK_TYPE::RANK, MilitaryRank, !kOnce, kBack},
    {TASK_TYPE::GATHER_ITEM, ItemsHeld, !kOnce, kBack},
    {TASK_TYPE::GATHER_QUALITY_ITEM, ItemsOfAQualityHeld, !kOnce, kBack},
    {TASK_TYPE::MEDAL_TO_LEVEL, MedalLevel},
    {TASK_TYPE::MEDAL_TO_STAR, MedalStar},
    {TASK_TYPE::GET_HERO, HeroOwned, kOnce},
    {TASK_TYPE::GET_HERO_NUMBER, HeroesOwned},
    {TASK_TYPE::JOIN_LEGION, InALegion, kOnce},
    {TASK_TYPE::PLAYER_LEVEL, PlayerLevel},
    {TASK_TYPE::BUILDING_NUMBER, BuildingsOwned},
    {TASK_TYPE::SOLIDER_LEVEL, CorpsLevel},
    {TASK_TYPE::EXPAND_LAND, LandExpanded},
    {TASK_TYPE::VIP_LEVEL, VipLevel},
    {TASK_TYPE::GET_LOGIN_REWARD, LoginRewardTaken, kOnce},
    {TASK_TYPE::GET_LEVEL_REWARD, LevelRewardTaken, kOnce},
    {TASK_TYPE::GET_STAR_PVE_REWARD, StarRewardTaken, kOnce},
    {TASK_TYPE::AIRSUPPORT_UP_LV, PlaneLevel},
    {TASK_TYPE::GAME_ACCOUNT_BIND, AccountBound, kOnce},
};

// Scans the table from the top, so the first line of a type wins. The pointer leads into the
// constant table and stays valid; null means that the type is not measured live.
const Kind* KindOf(int type) {
  const auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [type](const Kind& kind) {
    return static_cast<int>(kind.type) == type;
  });
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

Progress GetProgressNumber(const TaskInfo& info) {
  const Kind* const kind = KindOf(static_cast<int>(info.Type));
  const TaskRow* const row = info.Data();
  // This 0 is the int alternative of the variant, also for a done-once kind whose row was not
  // found.
  if (!kind || !row) return 0;
  return kind->measure(*row);
}

// A type outside the table answers false here, just as a listed one without the flag does;
// IsRealNumber tells the two apart.
bool IsOnceNumber(int type) {
  const Kind* const kind = KindOf(type);
  return kind && kind->once;
}

bool IsRollBackNumber(int type) {
  const Kind* const kind = KindOf(type);
  return kind && kind->back;
}

bool IsRealNumber(int type) { return KindOf(type) != nullptr; }

// The match is exact, including case. The caller has to test for null before calling through the
// result.
ProgressRule FindProgressRule(std::string_view name) {
  return name == "GetProgressNumber" ? &GetProgressNumber : nullptr;
}

// The three rules share one signature, which lets a single pointer type serve them.
ClassRule FindClassRule(std::string_view name) {
  if (name == "IsOnceNumber") return &IsOnceNumber;
  if (name == "IsRollBackNumber") return &IsRollBackNumber;
  if (name == "IsRealNumber") return &IsRealNumber;
  return nullptr;
}

}  // namespace drossmere::TaskEngine

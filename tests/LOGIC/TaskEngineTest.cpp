/*
 * Checks how the task engine sorts task kinds into classes and how it measures progress for each
 * kind. Measure writes one table row, builds a matching TaskInfo and asks GetProgressNumber, which
 * reads the answer from the player's stores. The tests therefore set those stores first and
 * measure afterwards. A last test compares item counts with DataItem and plane levels with the
 * hangar.
 */
#include <set>
#include <variant>

#include "LOGIC/Task/TaskEngine.h"
#include "headless/state/Campaign.h"
#include "headless/state/City.h"
#include "headless/state/Planes.h"
#include "headless/state/Research.h"
#include "headless/state/Rewards.h"
#include "headless/state/Tasks.h"
#include "headless/state/Units.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataLegion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

using TaskEngine::Progress;

// One row serves every measurement, since Measure overwrites it each time.
constexpr int kTaskRow = 900;

class TaskEngineTest : public GameTest {
 protected:
  /// The progress of a task of that kind, with that target and arguments.
  static Progress Measure(TASK_TYPE type, int target, int arg1 = kInvalidInt32,
                          int arg2 = kInvalidInt32) {
    // All four fields are set on each call, the unused arguments to kInvalidInt32, so nothing from
    // an earlier case leaks into the next one.
    TaskRow& row = EditRow<TaskRow>(kTaskRow);
    row.Type = type;
    row.TargetID = target;
    row.TargetArg1 = arg1;
    row.TargetArg2 = arg2;
    TaskInfo info;
    info.TableId = kTaskRow;
    info.Type = type;
    return TaskEngine::GetProgressNumber(info);
  }

  /// Has a building of that type research `id`.
  static void Research(BUILDTYPE type, int id) {
    const BuildingRef building = FindBuilding(type);
    // ASSERT_NE returns from this helper alone; the calling test goes on with the failure
    // recorded.
    ASSERT_NE(building, nullptr);
    building->IsOperate = true;
    building->CurrentOperateID = id;
  }
};

TEST_F(TaskEngineTest, ClassesCoverExactlyTheirKinds) {
  // The three sets overlap: 4 is both once and live, and 7, 10 and 11 are both back and live. A
  // kind added to the engine must be added to each set it belongs to.
  const std::set<int> once{4, 18, 20, 27, 28, 30, 44};
  const std::set<int> back{7, 10, 11};
  const std::set<int> live{1,  3,  4,  7,  10, 11, 14, 15, 18, 19, 20,
                           21, 22, 23, 24, 26, 27, 28, 30, 40, 44};
  // The range runs past both ends of the listed kinds, 1 to 44, so numbers that name no kind are
  // checked too.
  for (int type = -1; type <= 48; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(TaskEngine::IsOnceNumber(type), once.contains(type));
    EXPECT_EQ(TaskEngine::IsRollBackNumber(type), back.contains(type));
    EXPECT_EQ(TaskEngine::IsRealNumber(type), live.contains(type));
    // A kind that is not live must measure 0 even with a target and both arguments given.
    if (!live.contains(type)) {
      EXPECT_EQ(Measure(static_cast<TASK_TYPE>(type), 100, 1, 1), Progress(0));
    }
  }
  // Rules can be looked up by name; the pointer has to be the very function, and an unknown name
  // gives nullptr.
  EXPECT_EQ(TaskEngine::FindClassRule("IsRealNumber"), &TaskEngine::IsRealNumber);
  EXPECT_EQ(TaskEngine::FindClassRule("IsOnce"), nullptr);
  EXPECT_NE(TaskEngine::FindProgressRule("GetProgressNumber"), nullptr);
}

TEST_F(TaskEngineTest, MeasuresEachLiveKindFromThePlayersState) {
  constexpr int kTech = 1;
  constexpr int kCorps = 10000;
  constexpr int kStage = 101;
  constexpr int kMedal = 30101;
  // Level 3 is stored, but the building is researching this tech, so the table below expects 4:
  // research under way counts as the next level. The corps at level 4 is expected as 5 for the
  // same reason.
  Store<Techs>().levels[kTech] = 3;
  Research(BUILDTYPE::Tech, kTech);
  Store<Army>().troops[kCorps].level = 4;
  Research(BUILDTYPE::Institute, kCorps);
  // Two stars satisfy a task that asks for 2 and fail one that asks for 3.
  ReachStage(kStage).starCount = 2;
  player.Rank = 4;
  player.ExpandLandNumber = 3;
  player.VipLevel = 2;
  SetItem(ITEM_ID::GOLD, 1250);
  Store<OwnedMedals>().medals[kMedal] = {.level = 7, .star = 2};
  DataLegion::Instance().LegionId = 0;
  // The binding task reads this flag inverted: false here means the task is done.
  AccountInfo::Instance().IsPasser = false;
  Store<Rewards>().IsTodayGet = true;
  Store<Rewards>().claimedLevelRewards = {2};
  // Claimed tiers are bits, so 1 << 3 marks tier 3 of entry 1; asking for tier 3 gives true and
  // for tier 2 false.
  Store<Campaign>().claimedTiers[1] = 1 << 3;
  // Heroes and headquarters are read from the starting state instead of being fixed, so the table
  // follows that state. With no heroes the id is 0 and the expected answer is false.
  const int heroes = static_cast<int>(DataHero::Instance().Heros.size());
  const int firstHero = heroes > 0 ? DataHero::Instance().Heros[0]->TableId : 0;
  // The highest level of building type 100; a task asking for hq + 1 must therefore count no
  // building.
  const int hq = BuildStore::GetBuildMaxLevel(100);

  // Kinds that count expect a number, and yes-or-no kinds expect a bool.
  const struct {
    TASK_TYPE type;
    int target;
    int arg1;
    Progress progress;
  } cases[]{
      {TASK_TYPE::BUILD, 100, kInvalidInt32, hq},
      {TASK_TYPE::BUILD, 12345, kInvalidInt32, 0},
      {TASK_TYPE::TECH, kTech, kInvalidInt32, 4},
      {TASK_TYPE::INSTANCE, kStage, 2, true},
      {TASK_TYPE::INSTANCE, kStage, 3, false},
      {TASK_TYPE::RANK, 0, kInvalidInt32, 4},
      {TASK_TYPE::GATHER_ITEM, ITEM_ID::GOLD, kInvalidInt32, 1250},
      {TASK_TYPE::MEDAL_TO_LEVEL, kMedal, kInvalidInt32, 7},
      {TASK_TYPE::MEDAL_TO_STAR, kMedal, kInvalidInt32, 2},
      {TASK_TYPE::GET_HERO, firstHero, kInvalidInt32, heroes > 0},
      {TASK_TYPE::GET_HERO, 98765, kInvalidInt32, false},
      {TASK_TYPE::GET_HERO_NUMBER, 0, kInvalidInt32, heroes},
      {TASK_TYPE::JOIN_LEGION, 0, kInvalidInt32, false},
      {TASK_TYPE::PLAYER_LEVEL, 0, kInvalidInt32, player.Level},
      {TASK_TYPE::BUILDING_NUMBER, 100, kInvalidInt32, 1},
      {TASK_TYPE::BUILDING_NUMBER, 100, hq + 1, 0},
      {TASK_TYPE::SOLIDER_LEVEL, kCorps, kInvalidInt32, 5},
      {TASK_TYPE::EXPAND_LAND, 0, kInvalidInt32, 3},
      {TASK_TYPE::VIP_LEVEL, 0, kInvalidInt32, 2},
      {TASK_TYPE::GET_LOGIN_REWARD, 0, kInvalidInt32, true},
      {TASK_TYPE::GET_LEVEL_REWARD, 2, kInvalidInt32, true},
      {TASK_TYPE::GET_LEVEL_REWARD, 3, kInvalidInt32, false},
      {TASK_TYPE::GET_STAR_PVE_REWARD, 1, 3, true},
      {TASK_TYPE::GET_STAR_PVE_REWARD, 1, 2, false},
      {TASK_TYPE::GAME_ACCOUNT_BIND, 0, kInvalidInt32, true},
  };
  for (const auto& [type, target, arg1, progress] : cases) {
    // Type and target are both traced because several rows share a type.
    SCOPED_TRACE(static_cast<int>(type));
    SCOPED_TRACE(target);
    EXPECT_EQ(Measure(type, target, arg1), progress);
  }
}

TEST_F(TaskEngineTest, CountsItemsOfATypeAndQualityAndPlanesByLevel) {
  // The count of item 201 is the yardstick for the narrowed query below, where the second argument
  // is 0.
  const int rifles = DataItem::GetItemCount(201);
  EXPECT_EQ(Measure(TASK_TYPE::GATHER_QUALITY_ITEM, static_cast<int>(ITEMTYPE::Equip), 1),
            Progress(DataItem::GetItemCount(ITEMTYPE::Equip, 1, kInvalidInt32)));
  EXPECT_EQ(Measure(TASK_TYPE::GATHER_QUALITY_ITEM, static_cast<int>(ITEMTYPE::Equip), 1, 0),
            Progress(rifles));

  // The hangar is emptied so that the plane pushed next is the one measured: no plane gives 0, and
  // the plane {1, 3} gives 3 for target 1.
  Store<Hangar>().planes.clear();
  EXPECT_EQ(Measure(TASK_TYPE::AIRSUPPORT_UP_LV, 1), Progress(0));
  Store<Hangar>().planes.push_back(std::make_shared<AirSupportInfo>(AirSupportInfo{1, 3}));
  EXPECT_EQ(Measure(TASK_TYPE::AIRSUPPORT_UP_LV, 1), Progress(3));
}

}  // namespace

}  // namespace drossmere::headless

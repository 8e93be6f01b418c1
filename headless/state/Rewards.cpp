/*
 * Loads the reward tables and the player's reward store, and tells which rewards are still open.
 * The store is a Rewards, handed out as its base DataReward; methods that need the lists of taken
 * rewards cast back down to it.
 */
#include "headless/state/Rewards.h"

#include <algorithm>

#include "headless/state/Events.h"
#include "headless/state/Loader.h"
#include "host/tables/Rewards.h"

namespace drossmere {

namespace headless {

void LoadRewards(Loader& load) {
  load.Table<LoginRewardRow>("TableLoginReward");
  load.Table<LevelRewardRow>("TableLevelReward");
  load.Table<RecommendRewardRow>("TableRecommendReward");
  load.Table<TimeRewardRow>("TableTimeReward");
  load.Player<Rewards>("DataReward");
}

namespace {

bool Holds(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A recommend reward's index divided by this gives its kind: 203 belongs to kind 2.
constexpr int kRecommendKindSpan = 100;

}  // namespace

}  // namespace headless

using namespace headless;

DataReward& DataReward::Instance() { return Store<Rewards>(); }

bool DataReward::IsReward_Login() const { return IsTodayGet; }

bool DataReward::IsReward_Level(int levelRewardId) const {
  // The cast is unchecked and holds because Instance returns a Rewards; a plain DataReward must
  // not come here.
  return !Holds(static_cast<const Rewards&>(*this).claimedLevelRewards, levelRewardId);
}

// Gives the first untaken row in table order: of 201, 202 and 203, with 201 taken, it is 202. The
// result 0 means that none is left.
int DataReward::getCurRecommendRewardId(int kind) const {
  const auto& taken = static_cast<const Rewards&>(*this).takenRecommendRewards;
  for (const RecommendRewardRow& row : TableManager::TableRecommendReward().Datas()) {
    if (row.index / kRecommendKindSpan == kind && !Holds(taken, row.index)) return row.index;
  }
  return 0;
}

// A kind without rows counts as complete too.
bool DataReward::isCompleteRecommend(int kind) const { return getCurRecommendRewardId(kind) == 0; }

int DataReward::getRecommendConditionCount(int level) const {
  return static_cast<int>(
      std::count_if(Recommends.begin(), Recommends.end(),
                    [level](const RecommendInfo& p) { return p.level >= level; }));
}

bool DataReward::CanReward_Time() const {
  return !TimeRewardIsOver && RewardOverTimeCallBack.IsOver();
}

}  // namespace drossmere

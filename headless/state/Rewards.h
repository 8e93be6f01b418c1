#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/stores/DataReward.h"

namespace drossmere::headless {

/// The reward store, with what the server knows of the rewards already taken.
struct Rewards : DataReward {
  std::vector<int> claimedLevelRewards;
  std::vector<int> takenRecommendRewards;
};
FIELDS(Rewards, LoginDay, NumReward, IsTodayGet, claimedLevelRewards, Recommends,
       RecommendRechargeGold, takenRecommendRewards, RewardOverTimeCallBack, TimeRewardIsOver,
       IsPveReward, PveReward);

}  // namespace drossmere::headless

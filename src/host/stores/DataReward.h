#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/stores/ActivityAttribute.h"

namespace drossmere {

/// A player who came into the game on this player's invitation.
struct RecommendInfo {
  std::int64_t player_id = 0;
  int head_id = 0;
  std::string head_url;
  std::string name;
  int level = 1;
};
FIELDS(RecommendInfo, player_id, head_id, head_url, name, level);

/// Rewards that wait for the player.
struct DataReward {
  /// Defined by the host, which may keep it within a record of its own.
  static DataReward& Instance();

  /// True once today's login reward has been taken.
  bool IsReward_Login() const;
  /// True while that level reward has not been claimed.
  bool IsReward_Level(int levelRewardId) const;

  /// True once every invitation reward of kind 1 (players) or 2 (players at level 20) is taken.
  bool isCompleteRecommend(int kind) const;
  /// The `TableRecommendReward` row of the next invitation reward of kind 1 or 2.
  int getCurRecommendRewardId(int kind) const;
  /// How many of the invited players have reached that level.
  int getRecommendConditionCount(int level) const;

  int LoginDay = 1;         ///< Consecutive days of logging in.
  int NumReward = 0;        ///< Login rewards taken in the present five-day cycle.
  bool IsTodayGet = false;  ///< Today's login reward has been taken.

  std::vector<RecommendInfo> Recommends;
  std::int64_t RecommendRechargeGold = 0;  ///< Earned from invited players' purchases, not taken.

  /// Whether the lucky wheel may be turned now.
  bool CanReward_Time() const;

  TimeCallBack RewardOverTimeCallBack;  ///< Until the next free turn of the lucky wheel.
  bool TimeRewardIsOver = false;        ///< The lucky wheel's turns are used up for today.
  bool IsPveReward = false;             ///< A prize wheel is due after the battle.
  /// The prizes of that wheel: an item or a corps type in `val1`, its amount in `val2`.
  std::vector<ActivityInfo::Entry> PveReward;
};

}  // namespace drossmere
